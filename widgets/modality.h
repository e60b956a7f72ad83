#pragma once

#include <utility>

class QWidget;

namespace widgets
{

// Whether a modal window other than the widget's own window, or one that window opened, is open:
// the window system then keeps the mouse and the keyboard from the widget's window.
bool isBlockedByModalWindow(const QWidget& widget);

// A command handler that does nothing while a modal window blocks the context's window. Assistive
// technology presses buttons and triggers menu entries through calls that no modal window stops,
// as it stops a click; the command refuses them as the window refuses the click.
template <class Handler> auto unlessBlocked(const QWidget* context, Handler handler)
{
    return [context, handler = std::move(handler)] {
        if (!isBlockedByModalWindow(*context))
            handler();
    };
}

} // namespace widgets
