#include "widgets/dialogs.h"

#include "startup/font_set.h"
#include "widgets/window_state.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QShortcut>

#include <limits>

namespace widgets
{
namespace
{
// Makes a dialog at least as wide as its title bar needs, through the minimum width of a child
// that spans the dialog's layout: the dialogs size themselves from their layouts.
void widenForTitle(QDialog& dialog, QWidget& spanningChild)
{
    const QMargins margins = dialog.layout()->contentsMargins();
    spanningChild.setMinimumWidth(titleBarWidth(dialog.windowTitle()) - margins.left() -
                                  margins.right());
}
} // namespace

int titleBarWidth(const QString& title)
{
    // Window managers draw the title in bold, beside the window icon and three buttons.
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(title) + 6 * metrics.height();
}

void showMessage(QWidget* parent, const QString& name, const QString& title, const QString& text)
{
    QMessageBox box(parent);
    box.setObjectName(name);
    box.setWindowTitle(title);
    box.setIcon(QMessageBox::NoIcon);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    keepNormalState(&box);
    widenForTitle(box, *box.findChild<QDialogButtonBox*>());
    // Totals get pasted into notes and chats: Ctrl+C copies the selection, or the whole text.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    auto* copy = new QShortcut(QKeySequence::Copy, &box);
    QObject::connect(copy, &QShortcut::activated, &box, [&box] {
        const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        const QString selected = label ? label->selectedText() : QString();
        QGuiApplication::clipboard()->setText(selected.isEmpty() ? box.text() : selected);
    });
    box.exec();
}

QString promptForText(QWidget* parent, const QString& name, const QString& prompt,
                      const PromptCaptions& captions)
{
    QInputDialog dialog(parent);
    dialog.setObjectName(name);
    dialog.setWindowTitle(captions.title);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setLabelText(prompt);
    dialog.setOkButtonText(captions.ok);
    dialog.setCancelButtonText(captions.cancel);
    // A pasted text reaches the program whole; the field's default limit would cut it silently.
    auto* field = dialog.findChild<QLineEdit*>();
    field->setMaxLength(std::numeric_limits<int>::max());
    startup::showAnyTypedCharacter(*field);
    // Fixed in size like the program's other windows, so the window manager offers no resizing.
    dialog.layout()->setSizeConstraint(QLayout::SetFixedSize);
    keepNormalState(&dialog);
    widenForTitle(dialog, *field);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.textValue();
}

} // namespace widgets
