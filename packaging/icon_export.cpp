// Writes the program icon as SVG and as PNGs of the hicolor sizes, drawn by the same code as the
// window icon.
#include "main_window/artwork.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include <cstdio>

// Exits with 2 on a wrong argument count, 1 when a PNG cannot be written, 0 otherwise; the
// application object exists before any painting starts.
int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SVG-FILE PNG-DIRECTORY\n", argv[0]);
        return 2;
    }
    const QString svgFile = QString::fromLocal8Bit(argv[1]);
    const QString pngDirectory = QString::fromLocal8Bit(argv[2]);

    QSvgGenerator svg;
    svg.setFileName(svgFile);
    svg.setSize(QSize(256, 256));
    svg.setViewBox(QRect(0, 0, 256, 256));
    svg.setTitle(QStringLiteral("Tyrvane Dedizavavoru"));
    {
        QPainter painter(&svg);
        painter.setRenderHint(QPainter::Antialiasing);
        main_window::paintIcon(painter, QRectF(0, 0, 256, 256));
    }
    // Each size is drawn afresh, not scaled from 256: size 48 paints into a 48×48 transparent
    // image and is saved as "DIR/48.png".
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        main_window::paintIcon(painter, QRectF(0, 0, size, size));
        // Painting ends before the save, so the saved image is complete; the first failed save
        // returns at once, leaving the files already written.
        painter.end();
        if (!image.save(QStringLiteral("%1/%2.png").arg(pngDirectory).arg(size)))
            return 1;
    }
    return 0;
}
