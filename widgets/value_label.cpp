#include "widgets/value_label.h"

#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace widgets
{

ValueLabel::ValueLabel(QWidget* parent, QLabel* caption) : QLabel(parent), m_caption(caption)
{
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::NoFocus);
}

void ValueLabel::setValue(const QString& value)
{
    setText(value);
    // Tab only: a click on a value shows no frame, so the mouse leaves the window's look alone.
    setFocusPolicy(value.isEmpty() ? Qt::NoFocus : Qt::TabFocus);
}

QString ValueLabel::reading() const
{
    if (text().isEmpty())
        return {};
    return m_caption ? m_caption->text() + QStringLiteral(": ") + text() : text();
}

void ValueLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    // The frame goes round the text, not round the room the label leaves for a second line.
    QStyleOptionFocusRect frame;
    frame.initFrom(this);
    frame.backgroundColor = palette().color(backgroundRole());
    const QRect textRect = fontMetrics().boundingRect(
        contentsRect(), int(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0), text());
    frame.rect = textRect.adjusted(-1, 0, 2, 1).intersected(rect());
    QStylePainter painter(this);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, frame);
}

} // namespace widgets
