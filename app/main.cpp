#include "main_window/main_window.h"
#include "runtime/fonts.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setDesktopFileName(QStringLiteral("example.tyrvane.Dedizavavoru"));
    runtime::prepareApplication();
    main_window::MainWindow window;
    window.show();
    return app.exec();
}
