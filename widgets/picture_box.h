#pragma once

#include "drawing/picture.h"

#include <QIcon>
#include <QPixmap>
#include <QWidget>

namespace widgets
{

// A static picture. Its pixels come from the resources when they were drawn there at this size
// and ratio, otherwise from drawing; either way they are kept until the size or ratio changes.
class PictureBox : public QWidget
{
    Q_OBJECT
  public:
    PictureBox(QWidget* parent, const drawing::Picture& picture);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    drawing::Picture m_picture;
    QPixmap m_drawn;
};

// An icon with the pre-drawn pixmaps of the picture as its sizes; any other size is drawn.
QIcon pictureIcon(const drawing::Picture& picture);

} // namespace widgets
