// Draws the windows' pictures with the program's own drawing code at the pixel ratios screens
// commonly have, and the window icon at the sizes window systems ask for, into one file of raw
// pixels that the program carries as a resource.
#include "drawing/picture.h"
#include "drawing/rendered_pictures.h"
#include "info_window/banner.h"
#include "main_window/artwork.h"

#include <QFile>
#include <QGuiApplication>

#include <cstdio>

namespace
{

// Screens at other ratios get their pictures drawn at run time.
constexpr qreal kRenderedRatios[] = {1, 2};

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT-FILE\n", argv[0]);
        return 2;
    }
    QByteArray records;
    for (const qreal ratio : kRenderedRatios) {
        for (const auto& [picture, size] :
             {std::pair{main_window::kTitleBanner, main_window::kTitleBannerSize},
              std::pair{info_window::kSignatureBanner, info_window::kSignatureBannerSize}})
            drawing::appendRenderedPicture(records, picture.name,
                                           drawing::drawPicture(picture, size, ratio));
    }
    for (const int size : main_window::kIconSizes)
        drawing::appendRenderedPicture(
            records, main_window::kIcon.name,
            drawing::drawPicture(main_window::kIcon, QSize(size, size), 1));
    QFile output(QString::fromLocal8Bit(argv[1]));
    if (!output.open(QIODevice::WriteOnly) || output.write(records) != records.size())
        return 1;
    return 0;
}
