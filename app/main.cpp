#include "main_window/main_window.h"
#include "runtime/font_set.h"
#include "runtime/fonts.h"
#include "startup.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    if (const auto exitStatus = app::handleCommandLine(argc, argv))
        return *exitStatus;
    QApplication app(argc, argv);
    runtime::limitFontSet(runtime::drawnFamilies(), runtime::desktopFamilies());
    QApplication::setDesktopFileName(QStringLiteral("example.tyrvane.Dedizavavoru"));
    runtime::prepareApplication();
    main_window::MainWindow window;
    window.show();
    return app.exec();
}
