#pragma once

#include <QString>

class QWidget;

namespace runtime
{

// Modal message box with one OK button and no icon. A carriage return in the text starts a new
// line.
void showMessage(QWidget* parent, const QString& title, const QString& text);

// What a text prompt says besides the caller's question.
struct PromptCaptions {
    QString title;
    QString ok;
    QString cancel;
};

// Modal text prompt with an empty field, OK and Cancel; returns the typed text on OK and the
// empty text on Cancel.
QString promptForText(QWidget* parent, const QString& prompt, const PromptCaptions& captions);

} // namespace runtime
