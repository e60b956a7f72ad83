#pragma once

#include <QString>

class QWidget;

namespace widgets
{

// The width a window needs for its title bar to show the whole title: the title in the bold
// title font and room for the window icon and the buttons. The dialogs here widen to it; public
// so that the windows' checks hold them to it as well.
int titleBarWidth(const QString& title);

// Modal message box named `name`, with one OK button and no icon, showing the text as plain text.
void showMessage(QWidget* parent, const QString& name, const QString& title, const QString& text);

// What a text prompt says besides the caller's question.
struct PromptCaptions {
    QString title;
    QString ok;
    QString cancel;
};

// Modal text prompt named `name`, of a fixed size, with an empty field, OK and Cancel; returns the
// typed text on OK and the empty text on Cancel.
QString promptForText(QWidget* parent, const QString& name, const QString& prompt,
                      const PromptCaptions& captions);

} // namespace widgets
