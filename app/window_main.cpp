/*
 * Starts the window as the module's exported entry. The order matters: the teardown limit is made
 * first so that it outlives the application, the Wayland setting comes before the application
 * object, and the fonts are prepared before it and applied after it.
 */
#include "app/application.h"
#include "app/module_entries.h"
#include "app/teardown_limit.h"
#include "app/wayland_client.h"
#include "main_window/main_window.h"
#include "startup/font_set.h"

#include <QApplication>

// Everything else the module holds stays hidden inside it.
extern "C" __attribute__((visibility("default"))) int tyrvane_window_main(int argc, char* argv[])
{
    app::TeardownLimit teardown;
    app::configureWaylandClient();
    startup::FontSetPreparation fonts(app::drawnFamilies(), startup::DesktopFonts::Kept);
    QApplication app(argc, argv);
    fonts.apply();
    QApplication::setDesktopFileName(QStringLiteral("example.tyrvane.Dedizavavoru"));
    app::prepareApplication();
    main_window::MainWindow window;
    window.show();
    return teardown.arm(app.exec());
}
