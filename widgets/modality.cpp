#include "widgets/modality.h"

#include <QApplication>
#include <QWidget>

namespace widgets
{

bool isBlockedByModalWindow(const QWidget& widget)
{
    const QWidget* modal = QApplication::activeModalWidget();
    if (!modal)
        return false;
    // The modal window's own controls, and windows it is the parent of, are not blocked by it.
    for (const QWidget* window = widget.window(); window;
         window = window->parentWidget() ? window->parentWidget()->window() : nullptr) {
        if (window == modal)
            return false;
    }
    return true;
}

} // namespace widgets
