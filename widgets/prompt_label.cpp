#include "widgets/prompt_label.h"

#include <QAccessible>

namespace widgets
{

PromptLabel::PromptLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

void PromptLabel::setPrompt(const QString& prompt)
{
    if (prompt == text())
        return;
    setText(prompt);
    // A hidden window has nothing to announce; its prompt is read when it is shown.
    if (!isVisible())
        return;
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

} // namespace widgets
