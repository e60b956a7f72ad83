#include "runtime/dialogs.h"

#include "text/messages.h"

#include <QInputDialog>
#include <QMessageBox>

namespace runtime
{
namespace
{
QString withLineBreaks(QString text)
{
    return text.replace(u'\r', u'\n');
}
} // namespace

void showMessage(QWidget* parent, const QString& text)
{
    QMessageBox box(parent);
    box.setObjectName(QStringLiteral("messageBox"));
    box.setWindowTitle(QString::fromUtf8(text::kAppTitle));
    box.setIcon(QMessageBox::NoIcon);
    box.setTextFormat(Qt::PlainText);
    box.setText(withLineBreaks(text));
    box.setStandardButtons(QMessageBox::Ok);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box.exec();
}

QString promptForText(QWidget* parent, const QString& prompt, const QString& cancelCaption)
{
    QInputDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("levelPrompt"));
    dialog.setWindowTitle(QString::fromUtf8(text::kAppTitle));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setLabelText(withLineBreaks(prompt));
    dialog.setOkButtonText(QString::fromUtf8(text::kOkButton.de));
    dialog.setCancelButtonText(cancelCaption);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.textValue();
}

} // namespace runtime
