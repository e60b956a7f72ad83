#include "runtime/picture_box.h"

#include <QPainter>

namespace runtime
{

PictureBox::PictureBox(QWidget* parent, Painter painter)
    : QWidget(parent), m_painter(std::move(painter))
{
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    m_painter(painter, QRectF(rect()));
}

} // namespace runtime
