#include "app/application.h"
#include "app/command_line.h"
#include "main_window/main_window.h"
#include "startup/font_set.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    if (const auto exitStatus = app::handleCommandLine(argc, argv))
        return *exitStatus;
    startup::FontSetPreparation fonts(app::drawnFamilies(), startup::DesktopFonts::Kept);
    QApplication app(argc, argv);
    fonts.apply();
    QApplication::setDesktopFileName(QStringLiteral("example.tyrvane.Dedizavavoru"));
    app::prepareApplication();
    main_window::MainWindow window;
    window.show();
    return app.exec();
}
