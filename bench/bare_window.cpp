#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstdio>
#include <cstring>

// One empty window of the given size and nothing else: what the toolkit alone costs to start.
// With "text", the window shows one line of text, which adds the toolkit's font set-up that any
// window with a caption pays.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    int width = 0;
    int height = 0;
    const bool withText = argc == 3 && std::strcmp(argv[2], "text") == 0;
    if ((argc != 2 && !withText) || std::sscanf(argv[1], "%dx%d", &width, &height) != 2 ||
        width <= 0 || height <= 0) {
        std::fprintf(stderr, "usage: bare_window WIDTHxHEIGHT [text]\n");
        return 2;
    }
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare window"));
    window.setFixedSize(width, height);
    if (withText)
        (new QLabel(QStringLiteral("Berechnen"), &window))->move(10, 10);
    window.show();
    return app.exec();
}
