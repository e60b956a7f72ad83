#include <QApplication>
#include <QWidget>

#include <cstdio>

// One empty window of the given size and nothing else: what the toolkit alone costs to start.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    int width = 0;
    int height = 0;
    if (argc != 2 || std::sscanf(argv[1], "%dx%d", &width, &height) != 2 || width <= 0 ||
        height <= 0) {
        std::fprintf(stderr, "usage: bare_window WIDTHxHEIGHT\n");
        return 2;
    }
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare window"));
    window.setFixedSize(width, height);
    window.show();
    return app.exec();
}
