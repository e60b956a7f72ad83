/*
 * Measures the size that the main window and the information window have once shown and painted.
 * Each size is computed on the first call only and kept in a function-local static.
 */
#include "shown_sizes.h"

#include "main_window/main_window.h"
#include "paint_spy.h"

namespace bench
{
namespace
{

QSize shownSize(QWidget& window)
{
    frameAfter(&window, [&] { window.show(); });
    return window.size();
}

} // namespace

QSize mainWindowSize()
{
    // The first call builds and shows a real main window; later calls reuse its size.
    static const QSize size = [] {
        main_window::MainWindow window;
        return shownSize(window);
    }();
    return size;
}

QSize infoWindowSize()
{
    static const QSize size = [] {
        main_window::MainWindow owner;
        info_window::InfoWindow window(&owner, owner.language());
        return shownSize(window);
    }();
    return size;
}

} // namespace bench
