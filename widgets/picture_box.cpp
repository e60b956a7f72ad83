/*
 * Turns a drawing::Picture into pixels for a widget and for icons. PictureBox and the icon engine
 * both first ask drawing::renderedPicture for an image of the exact pixel size, and fall back to
 * drawing::drawPicture when that image is null. PictureBox keeps its result in m_drawn between
 * paints.
 */
#include "widgets/picture_box.h"

#include "drawing/rendered_pictures.h"

#include <QIconEngine>
#include <QPainter>

#include <utility>

namespace widgets
{

PictureBox::PictureBox(QWidget* parent, const drawing::Picture& picture)
    : QWidget(parent), m_picture(picture)
{
}

void PictureBox::paintEvent(QPaintEvent*)
{
    const qreal ratio = devicePixelRatioF();
    // The image is made again only when there is none yet, or when the widget's size or the
    // screen's ratio differs from the kept one: a 40x30 widget at ratio 1.5 asks for a 60x45
    // image.
    if (m_drawn.isNull() || m_drawn.deviceIndependentSize() != QSizeF(size()) ||
        m_drawn.devicePixelRatio() != ratio) {
        QImage image = drawing::renderedPicture(m_picture.name, (QSizeF(size()) * ratio).toSize());
        if (image.isNull())
            image = drawing::drawPicture(m_picture, size(), ratio);
        image.setDevicePixelRatio(ratio);
        m_drawn = QPixmap::fromImage(std::move(image));
    }
    QPainter(this).drawPixmap(0, 0, m_drawn);
}

namespace
{

class PictureIconEngine : public QIconEngine
{
  public:
    explicit PictureIconEngine(const drawing::Picture& picture) : m_picture(picture) {}

    // Draws the picture straight into the rect with antialiasing, and restores the painter
    // afterwards so the caller's painter state is left as it was.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override
    {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        m_picture.paint(*painter, QRectF(rect));
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        QImage image = drawing::renderedPicture(m_picture.name, size);
        if (image.isNull())
            image = drawing::drawPicture(m_picture, size, 1);
        return QPixmap::fromImage(std::move(image));
    }

    // The window system takes these sizes, so showing the window draws nothing.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return drawing::renderedSizes(m_picture.name);
    }

    QIconEngine* clone() const override { return new PictureIconEngine(m_picture); }

  private:
    drawing::Picture m_picture;
};

} // namespace

QIcon pictureIcon(const drawing::Picture& picture)
{
    return QIcon(new PictureIconEngine(picture));
}

} // namespace widgets
