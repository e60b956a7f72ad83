#pragma once

class QWidget;

namespace widgets
{

// Keeps a fixed-size top-level window in its normal state. A request to maximise it or to show it
// full screen, from the title bar the toolkit draws or from code, is answered as the window system
// asks and then undone, so the window returns to its size at once.
void keepNormalState(QWidget* window);

} // namespace widgets
