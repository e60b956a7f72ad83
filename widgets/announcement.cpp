#include "widgets/announcement.h"

#include <QAccessible>

namespace widgets
{

Announcement::Announcement(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    // Hidden until there is something to say: a window that is shown shows its children, and a
    // screen reader would speak an empty notification.
    hide();
}

void Announcement::announce(const QString& text)
{
    m_text = text;
    // Shown for the first time, it is announced by being shown, now or when its window is.
    if (isHidden()) {
        show();
        return;
    }
    if (!isVisible())
        return;
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

} // namespace widgets
