#include "app/accessibility.h"

#include "widgets/announcement.h"
#include "widgets/frame.h"
#include "widgets/modality.h"
#include "widgets/option_button.h"
#include "widgets/picture_box.h"
#include "widgets/prompt_label.h"
#include "widgets/value_label.h"

#include <QAccessibleWidget>
#include <QPushButton>
#include <QTimer>

namespace app
{
namespace
{

// A caption without its mnemonic markers: "&&" is a literal ampersand.
QString withoutMnemonic(const QString& caption)
{
    QString plain;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;
        plain += caption[i];
    }
    return plain;
}

class AccessibleOption : public QAccessibleWidget
{
  public:
    explicit AccessibleOption(widgets::OptionButton* option)
        : QAccessibleWidget(option, QAccessible::RadioButton)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        // The generic name of a widget in a frame is the frame's title; an option's is its own
        // caption.
        if (kind == QAccessible::Name && option()->accessibleName().isEmpty())
            return withoutMnemonic(option()->text());
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = option()->isChecked();
        return state;
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (option()->isEnabled())
            names.prepend(toggleAction());
        return names;
    }

    void doAction(const QString& name) override
    {
        // A modal window keeps the window's controls from assistive technology as from the
        // mouse: the option would be checked before its handler could refuse the choice.
        if (widgets::isBlockedByModalWindow(*option()))
            return;
        if (name == toggleAction() || name == pressAction()) {
            // Run from the event loop, as a button's press is: the click cascade of an extra
            // character can take long, and the assistive technology waits for the call.
            QTimer::singleShot(0, option(), [option = option()] {
                if (option->isEnabled() && !widgets::isBlockedByModalWindow(*option))
                    option->click();
            });
            return;
        }
        QAccessibleWidget::doAction(name);
    }

  private:
    widgets::OptionButton* option() const { return static_cast<widgets::OptionButton*>(widget()); }
};

// A push button as Qt presents it, whose actions a modal window refuses as it refuses a click:
// Qt's own interface presses a button, or gives it the focus, in any window.
class AccessibleButton : public QAccessibleWidget
{
  public:
    explicit AccessibleButton(QPushButton* button) : QAccessibleWidget(button, QAccessible::Button)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && button()->accessibleName().isEmpty())
            return withoutMnemonic(button()->text());
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.pressed = button()->isDown();
        state.defaultButton = button()->isDefault();
        return state;
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (button()->isEnabled())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& name) override
    {
        if (widgets::isBlockedByModalWindow(*button()))
            return;
        if (name == pressAction()) {
            if (button()->isEnabled())
                button()->animateClick();
            return;
        }
        QAccessibleWidget::doAction(name);
    }

  private:
    QPushButton* button() const { return static_cast<QPushButton*>(widget()); }
};

class AccessiblePicture : public QAccessibleWidget, public QAccessibleImageInterface
{
  public:
    explicit AccessiblePicture(widgets::PictureBox* picture)
        : QAccessibleWidget(picture, QAccessible::Graphic)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ImageInterface)
            return static_cast<QAccessibleImageInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString imageDescription() const override { return text(QAccessible::Name); }
    QSize imageSize() const override { return widget()->size(); }
    QPoint imagePosition() const override { return rect().topLeft(); }
};

// The prompt is a notification: screen readers speak one when it is shown, which the label
// announces for each new instruction. Its name is the instruction on show.
class AccessiblePrompt : public QAccessibleWidget
{
  public:
    explicit AccessiblePrompt(widgets::PromptLabel* prompt)
        : QAccessibleWidget(prompt, QAccessible::Notification)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        const auto* prompt = static_cast<const widgets::PromptLabel*>(widget());
        if (kind == QAccessible::Name && prompt->accessibleName().isEmpty())
            return prompt->text();
        return QAccessibleWidget::text(kind);
    }
};

// A value is read with the caption that names it; an empty one has no name, so a screen reader
// does not stop on it. It names itself: a caption as its label would be read twice.
class AccessibleValue : public QAccessibleWidget
{
  public:
    explicit AccessibleValue(widgets::ValueLabel* value)
        : QAccessibleWidget(value, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        const auto* value = static_cast<const widgets::ValueLabel*>(widget());
        if (kind == QAccessible::Name && value->accessibleName().isEmpty())
            return value->reading();
        return QAccessibleWidget::text(kind);
    }
};

// What a window announces is a notification, spoken when it is shown.
class AccessibleAnnouncement : public QAccessibleWidget
{
  public:
    explicit AccessibleAnnouncement(widgets::Announcement* announcement)
        : QAccessibleWidget(announcement, QAccessible::Notification)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return static_cast<const widgets::Announcement*>(widget())->text();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* createInterface(const QString&, QObject* object)
{
    if (auto* option = qobject_cast<widgets::OptionButton*>(object))
        return new AccessibleOption(option);
    if (auto* button = qobject_cast<QPushButton*>(object))
        return new AccessibleButton(button);
    if (auto* picture = qobject_cast<widgets::PictureBox*>(object))
        return new AccessiblePicture(picture);
    if (auto* prompt = qobject_cast<widgets::PromptLabel*>(object))
        return new AccessiblePrompt(prompt);
    if (auto* value = qobject_cast<widgets::ValueLabel*>(object))
        return new AccessibleValue(value);
    if (auto* announcement = qobject_cast<widgets::Announcement*>(object))
        return new AccessibleAnnouncement(announcement);
    if (auto* outline = qobject_cast<widgets::Outline*>(object))
        return new QAccessibleWidget(outline, QAccessible::Grouping);
    return nullptr;
}

} // namespace

void installAccessibleInterfaces()
{
    // Removed first, so that preparing the application twice installs it once.
    QAccessible::removeFactory(createInterface);
    QAccessible::installFactory(createInterface);
}

} // namespace app
