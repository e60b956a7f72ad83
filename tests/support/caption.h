#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>

// The caption of a button, option, label, frame or menu entry, as widgets::setCaption sets it.
namespace support
{

inline QString caption(const QObject* control)
{
    if (auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (auto* frame = qobject_cast<const QGroupBox*>(control))
        return frame->title();
    if (auto* menu = qobject_cast<const QMenu*>(control))
        return menu->title();
    if (auto* action = qobject_cast<const QAction*>(control))
        return action->text();
    return {};
}

} // namespace support
