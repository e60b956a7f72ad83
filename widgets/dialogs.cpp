#include "widgets/dialogs.h"

#include "startup/font_set.h"
#include "widgets/form_dialog.h"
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
#include <QScreen>
#include <QShortcut>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>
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
// Lets a message's lines break anywhere a word is too long for the box, and keeps the box on the
// screen: the message box breaks lines only between words, so a long level ran past its edge.
// Set once the box has sized itself, just after it is shown and before it is first drawn.
class MessageWrap : public QObject
{
  public:
    MessageWrap(QMessageBox& box, QLabel& label) : QObject(&box), m_box(box), m_label(label)
    {
        box.installEventFilter(this);
        label.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_label) {
            if (event->type() == QEvent::Paint)
                wrapAnywhere();
            // A size the box was given without the wrapping here is mended right after.
            else if (event->type() == QEvent::Resize)
                QMetaObject::invokeMethod(this, &MessageWrap::fit, Qt::QueuedConnection);
            return false;
        }
        if (event->type() == QEvent::ShowToParent)
            fit();
        // The box sizes itself again on a layout request, with its own wrapping: fitted again
        // right after.
        else if (event->type() == QEvent::LayoutRequest)
            QMetaObject::invokeMethod(this, &MessageWrap::fit, Qt::QueuedConnection);
        return false;
    }

  private:
    // The label lays out a selectable text in a document of its own, and sets that document's wrap
    // mode whenever it lays out a changed text: laid out first, it keeps the mode set here.
    bool wrapAnywhere()
    {
        auto* document = m_label.findChild<QTextDocument*>();
        if (!document)
            return false;
        m_label.heightForWidth(m_label.width());
        QTextOption option = document->defaultTextOption();
        if (option.wrapMode() != QTextOption::WrapAtWordBoundaryOrAnywhere) {
            option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
            document->setDefaultTextOption(option);
        }
        return true;
    }

    void fit()
    {
        // A maximise request is undone elsewhere; the box's own size comes back with it.
        const QScreen* screen = m_box.screen();
        if (!screen || (m_box.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) ||
            !wrapAnywhere())
            return;
        const QMargins frame = estimatedFrame();
        const int width = std::min(m_box.width(), screen->availableGeometry().width() -
                                                      frame.left() - frame.right());
        // The label is the one part whose height depends on the width.
        const int labelWidth = m_label.width() - (m_box.width() - width);
        const int height =
            m_box.height() + std::max(0, m_label.heightForWidth(labelWidth) - m_label.height());
        if (QSize(width, height) != m_box.size())
            m_box.setFixedSize(width, height);
    }

    QMessageBox& m_box;
    QLabel& m_label;
};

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
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!label)
        qFatal("The message box has no label for its text");
    auto* copy = new QShortcut(QKeySequence::Copy, &box);
    QObject::connect(copy, &QShortcut::activated, &box, [&box, label] {
        const QString selected = label->selectedText();
        QGuiApplication::clipboard()->setText(selected.isEmpty() ? box.text() : selected);
    });
    new MessageWrap(box, *label);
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
