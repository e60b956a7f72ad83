/*
 * Builds two modal dialogs from Qt's stock ones: a plain-text message box whose text can be
 * selected and copied, and a one-line text prompt. Both turn carriage returns in the caller's text
 * into line breaks, and each dialog gets an object name by which it can be found.
 */
#include "runtime/dialogs.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QShortcut>

#include <limits>

namespace runtime
{
namespace
{
// Every "\r" becomes "\n": "a\rb" shows on two lines, and a "\r\n" pair gives two breaks, an empty
// line between.
QString withLineBreaks(QString text)
{
    return text.replace(u'\r', u'\n');
}
} // namespace

void showMessage(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox box(parent);
    box.setObjectName(QStringLiteral("messageBox"));
    box.setWindowTitle(title);
    box.setIcon(QMessageBox::NoIcon);
    box.setTextFormat(Qt::PlainText);
    box.setText(withLineBreaks(text));
    box.setStandardButtons(QMessageBox::Ok);
    // Totals get pasted into notes and chats: Ctrl+C copies the selection, or the whole text.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    auto* copy = new QShortcut(QKeySequence::Copy, &box);
    QObject::connect(copy, &QShortcut::activated, &box, [&box] {
        // If the box has no label by Qt's internal name, nothing counts as selected and the whole
        // text is copied.
        const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        const QString selected = label ? label->selectedText() : QString();
        QGuiApplication::clipboard()->setText(selected.isEmpty() ? box.text() : selected);
    });
    box.exec();
}

QString promptForText(QWidget* parent, const QString& prompt, const PromptCaptions& captions)
{
    QInputDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("levelPrompt"));
    dialog.setWindowTitle(captions.title);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setLabelText(withLineBreaks(prompt));
    dialog.setOkButtonText(captions.ok);
    dialog.setCancelButtonText(captions.cancel);
    // A pasted text reaches the program whole; the field's default limit would cut it silently.
    dialog.findChild<QLineEdit*>()->setMaxLength(std::numeric_limits<int>::max());
    // Cancel or closing the dialog gives the empty text, the same as OK on an empty field.
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.textValue();
}

} // namespace runtime
