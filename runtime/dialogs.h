#pragma once

#include <QString>

class QWidget;

namespace runtime
{

// Modal message box with one OK button, captioned with the application title. A carriage return
// in the text starts a new line.
void showMessage(QWidget* parent, const QString& text);

// Modal text prompt with an empty field, OK and Cancel; returns the typed text on OK and the
// empty text on Cancel.
QString promptForText(QWidget* parent, const QString& prompt, const QString& cancelCaption);

} // namespace runtime
