#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QRectF>
#include <QWidget>

namespace widgets
{

// A picture drawn from shapes, so it is sharp at any screen scale. The render tool draws each
// picture at the usual pixel ratios at build time into the program's resources; the drawing
// code stays the one source and draws any other size at run time.
struct Picture {
    const char* name;
    void (*paint)(QPainter& painter, const QRectF& area);
};

// The picture drawn at a size given in device-independent pixels and a device pixel ratio, the
// way both the render tool and the program draw it.
QImage drawPicture(const Picture& picture, QSize size, qreal ratio);

// A static picture. Its pixels come from the resources when they were drawn there at this size
// and ratio, otherwise from drawing; either way they are kept until the size or ratio changes.
class PictureBox : public QWidget
{
    Q_OBJECT
  public:
    PictureBox(QWidget* parent, const Picture& picture);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Picture m_picture;
    QPixmap m_drawn;
};

// An icon with the pre-drawn pixmaps of the picture as its sizes; any other size is drawn.
QIcon pictureIcon(const Picture& picture);

} // namespace widgets
