/*
 * Draws grouping boxes. Frame paints its own box with the top line half a text line down and, when
 * it has a title, a caption laid over that line; Outline is a plain one-pixel box.
 */
#include "widgets/frame.h"

#include <QPainter>

namespace widgets
{

void Frame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFontMetrics metrics(font());
    // Half the text height puts the top line through the middle of the caption.
    const int lineTop = metrics.height() / 2;
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(QRectF(0.5, lineTop + 0.5, width() - 1.0, height() - lineTop - 1.0));
    if (title().isEmpty())
        return;
    const QRect captionRect(6, 0, metrics.horizontalAdvance(title()) + 4, metrics.height());
    painter.fillRect(captionRect, palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(captionRect, Qt::AlignCenter | Qt::TextSingleLine, title());
}

Outline::Outline(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
}

} // namespace widgets
