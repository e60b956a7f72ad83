#pragma once

#include <QString>

class QWidget;

namespace runtime
{

// The width a window needs for its title bar to show the whole title: the title in the bold
// title font and room for the window icon and the buttons.
int titleBarWidth(const QString& title);

// Modal message box with one OK button and no icon, showing the text as plain text.
void showMessage(QWidget* parent, const QString& title, const QString& text);

// What a text prompt says besides the caller's question.
struct PromptCaptions {
    QString title;
    QString ok;
    QString cancel;
};

// Modal text prompt of a fixed size with an empty field, OK and Cancel; returns the typed text on
// OK and the empty text on Cancel.
QString promptForText(QWidget* parent, const QString& prompt, const PromptCaptions& captions);

} // namespace runtime
