/*
 * Turns painter functions into widgets, icons and fitted text paths. PictureBox keeps one pixmap
 * for the current size and pixel ratio and copies it on every paint; PaintedIconEngine calls the
 * painter again for each size Qt asks an icon for.
 */
#include "runtime/picture_box.h"

#include <QIconEngine>
#include <QPainter>

#include <algorithm>

namespace runtime
{

PictureBox::PictureBox(QWidget* parent, Painter painter)
    : QWidget(parent), m_painter(std::move(painter))
{
}

void PictureBox::paintEvent(QPaintEvent*)
{
    const qreal ratio = devicePixelRatioF();
    // The drawing is redone when there is none yet, after a resize, or on a screen of another
    // ratio: a 101×41 box at ratio 1.5 gets a 152×62 pixmap (151.5 and 61.5 rounded).
    if (m_drawn.isNull() || m_drawn.deviceIndependentSize() != QSizeF(size()) ||
        m_drawn.devicePixelRatio() != ratio) {
        m_drawn = QPixmap((QSizeF(size()) * ratio).toSize());
        m_drawn.setDevicePixelRatio(ratio);
        m_drawn.fill(Qt::transparent);
        QPainter painter(&m_drawn);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        // The painter gets logical coordinates; the pixmap's ratio maps them to device pixels.
        m_painter(painter, QRectF(rect()));
    }
    QPainter(this).drawPixmap(0, 0, m_drawn);
}

namespace
{

class PaintedIconEngine : public QIconEngine
{
  public:
    explicit PaintedIconEngine(PictureBox::Painter painter) : m_painter(std::move(painter)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override
    {
        // Save and restore keep the antialiasing hint from leaking into the caller's painter.
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        m_painter(*painter, QRectF(rect));
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }

    QIconEngine* clone() const override { return new PaintedIconEngine(m_painter); }

  private:
    PictureBox::Painter m_painter;
};

} // namespace

QIcon paintedIcon(PictureBox::Painter painter)
{
    return QIcon(new PaintedIconEngine(std::move(painter)));
}

QPainterPath fittedText(const QString& text, const QFont& font, const QRectF& box)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF bounds = path.boundingRect();
    // One scale for both axes keeps the text's proportions: a 200×50 path in a 100×100 box scales
    // by 0.5 to 100×25. Read bottom-up, the transform moves the path's centre to the origin,
    // scales, then moves it to the box's centre.
    const qreal scale = std::min(box.width() / bounds.width(), box.height() / bounds.height());
    QTransform transform;
    transform.translate(box.center().x(), box.center().y());
    transform.scale(scale, scale);
    transform.translate(-bounds.center().x(), -bounds.center().y());
    return transform.map(path);
}

} // namespace runtime
