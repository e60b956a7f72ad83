/*
 * Sets a control's caption through whichever setter its type has, so callers can caption any
 * control by object without knowing its type. A type with no matching setter stops the program
 * through qFatal.
 */
#include "widgets/caption.h"

#include "widgets/prompt_label.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>

namespace widgets
{

void setCaption(QObject* control, const QString& caption)
{
    // The checks run in order and the first match wins. PromptLabel is tested first so that, if it
    // also matches a later type, it still goes through setPrompt.
    if (auto* prompt = qobject_cast<PromptLabel*>(control))
        prompt->setPrompt(caption);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(caption);
    else if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(caption);
    else if (auto* frame = qobject_cast<QGroupBox*>(control))
        frame->setTitle(caption);
    else if (auto* menu = qobject_cast<QMenu*>(control))
        menu->setTitle(caption);
    else if (auto* action = qobject_cast<QAction*>(control))
        action->setText(caption);
    else
        qFatal("%s has no caption to set", qPrintable(control->objectName()));
}

} // namespace widgets
