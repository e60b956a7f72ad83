/*
 * Checks that pictures drawn at build time and fetched by name and pixel size match what
 * drawPicture draws now at screen scales 1 and 2, and that the current drawing stays within a
 * pixel tolerance of approved PNG files. It also checks that a PictureBox shows exactly the drawn
 * picture, that the application icon offers its pre-drawn sizes and draws any other size, and that
 * ProgramStyle draws the toolbar extension icons exactly as Fusion does and differs from Fusion's
 * option circles only in a ring band and a greyed dot. Banner sizes come from real windows, so
 * pre-drawn images that do not match those sizes fail here.
 */
#include "app/program_style.h"
#include "drawing/picture.h"
#include "drawing/rendered_pictures.h"
#include "info_window/banner.h"
#include "info_window/info_window.h"
#include "main_window/artwork.h"
#include "main_window/main_window.h"
#include "support/gui_test_main.h"
#include "text/bitext.h"
#include "widgets/picture_box.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QMenuBar>
#include <QRadioButton>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>

// The pixels drawn at build time must be what the drawing code draws now: a stale or mismatched
// resource would show an outdated picture only on some screens.
class TestPictures : public QObject
{
    Q_OBJECT
  private slots:
    void preDrawnPicturesMatchTheDrawing_data();
    void preDrawnPicturesMatchTheDrawing();
    void drawingMatchesItsReference_data();
    void drawingMatchesItsReference();
    void pictureBoxShowsThePictureAtAnySize_data();
    void pictureBoxShowsThePictureAtAnySize();
    void iconHasThePreDrawnSizesAndDrawsOthers();
    void extensionIconIsFusionsWhenShown();
    void optionCirclesDifferFromFusionsInTheRingOnly();
};

namespace
{
// The pictures' sizes as the windows lay them out.
QSize titleBannerSize()
{
    // The window is built but never shown, and the banner's size is read from it as the
    // constructor left it.
    main_window::MainWindow window;
    return window.findChild<widgets::PictureBox*>(QStringLiteral("Image1"))->size();
}

QSize signatureBannerSize()
{
    info_window::InfoWindow window(nullptr, text::Language::German);
    return window.findChild<widgets::PictureBox*>(QStringLiteral("Image1"))->size();
}
} // namespace

void TestPictures::preDrawnPicturesMatchTheDrawing_data()
{
    QTest::addColumn<const drawing::Picture*>("picture");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("ratio");
    const QSize title = titleBannerSize();
    const QSize signature = signatureBannerSize();
    // Two banners at two scales give four rows; the pre-drawn image is asked for in device pixels.
    for (const qreal ratio : {1.0, 2.0}) {
        QTest::addRow("title banner at %g", ratio) << &main_window::kTitleBanner << title << ratio;
        QTest::addRow("signature banner at %g", ratio)
            << &info_window::kSignatureBanner << signature << ratio;
    }
}

void TestPictures::preDrawnPicturesMatchTheDrawing()
{
    QFETCH(const drawing::Picture*, picture);
    QFETCH(QSize, size);
    QFETCH(qreal, ratio);
    // Fetches the build-time image at the device size, e.g. at ratio 2 twice the logical size; a
    // null image means nothing was pre-drawn at that size.
    QImage preDrawn = drawing::renderedPicture(picture->name, size * ratio);
    QVERIFY(!preDrawn.isNull());
    // Gives the fetched image the same ratio that drawPicture's result is drawn at, so the two
    // images carry the same ratio.
    preDrawn.setDevicePixelRatio(ratio);
    QCOMPARE(preDrawn, drawing::drawPicture(*picture, size, ratio));
}

void TestPictures::drawingMatchesItsReference_data()
{
    QTest::addColumn<const drawing::Picture*>("picture");
    QTest::addColumn<QSize>("size");
    // Drawn at the fixed sizes the reference PNG files have; the icon is checked at 64 by 64.
    QTest::addRow("title banner") << &main_window::kTitleBanner << main_window::kTitleBannerSize;
    QTest::addRow("signature banner")
        << &info_window::kSignatureBanner << info_window::kSignatureBannerSize;
    QTest::addRow("icon") << &main_window::kIcon << QSize(64, 64);
}

// The pictures as they were approved, kept in reference/ beside this file. Another toolkit
// release may place the glyphs' edges a fraction of a pixel apart: the lettering moved by an eighth
// of a pixel changes no more than 3 pixels of a banner by more than 48 in a channel (the largest
// by 57), while a word scaled past its box changes thousands, a subtitle filled in its outline's
// colour over 1,200 and an icon without its yellow rim over 800. The fonts' Type 1 and OpenType
// files draw alike.
void TestPictures::drawingMatchesItsReference()
{
    QFETCH(const drawing::Picture*, picture);
    QFETCH(QSize, size);
    // A pixel counts as changed when one of its four channels differs by more than 48, and up to
    // 50 changed pixels are allowed; this is well above the 3 that a glyph shift changes and well
    // below the hundreds or thousands that a real drawing error changes.
    constexpr int kChannelTolerance = 48;
    constexpr int kChangedPixels = 50;
    // Fails with a clear message when a font is missing, rather than with thousands of differing
    // pixels from a substitute font.
    for (const char* family : {"Liberation Serif", "Liberation Sans", "Z003"}) {
        const QString wanted = QString::fromLatin1(family);
        QVERIFY2(QFontDatabase::hasFamily(wanted),
                 qPrintable(wanted + QStringLiteral(" is not installed: the pictures would be "
                                                    "drawn in another font")));
    }
    const QString name = QString::fromLatin1(picture->name);
    // The directory macro is joined to the literal at compile time, and %1 is the picture's name.
    const QString referencePath = QStringLiteral(TYRVANE_REFERENCE_DIR "/%1.png").arg(name);
    // A missing file loads as a null image, whose size never matches, so the failure below names
    // the reference path.
    const QImage reference =
        QImage(referencePath).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage drawn = drawing::drawPicture(*picture, size, 1)
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The difference map is black where the two match, dark blue where they differ within the
    // tolerance, and red fading to pale where they differ beyond it: 255 apart gives (255, 0, 0),
    // 49 apart gives (255, 206, 206).
    QImage difference(drawn.size(), QImage::Format_RGB32);
    difference.fill(Qt::black);
    int changed = 0;
    int largest = 0;
    if (reference.size() == drawn.size()) {
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                const QRgb a = drawn.pixel(x, y);
                const QRgb b = reference.pixel(x, y);
                // Takes the largest difference over red, green, blue and alpha, so a change in
                // coverage alone also counts.
                const int apart =
                    std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
                largest = std::max(largest, apart);
                if (apart > kChannelTolerance) {
                    ++changed;
                    difference.setPixel(x, y, qRgb(255, 255 - apart, 255 - apart));
                } else if (apart > 0) {
                    difference.setPixel(x, y, qRgb(0, 0, 128));
                }
            }
        }
    }
    // Passes when the sizes match and at most 50 pixels changed; in every other case both images
    // are saved to the temporary directory before QFAIL ends the test, so they can be inspected.
    if (reference.size() == drawn.size() && changed <= kChangedPixels)
        return;
    const QString drawnPath =
        QDir::temp().filePath(QStringLiteral("tyrvane-%1-drawn.png").arg(name));
    const QString differencePath =
        QDir::temp().filePath(QStringLiteral("tyrvane-%1-difference.png").arg(name));
    drawn.save(drawnPath);
    difference.save(differencePath);
    QFAIL(qPrintable(
        reference.size() != drawn.size()
            ? QStringLiteral("the reference %1 is missing or not %2 x %3; drawn: %4")
                  .arg(referencePath)
                  .arg(drawn.width())
                  .arg(drawn.height())
                  .arg(drawnPath)
            : QStringLiteral("%1 pixels differ from %2 by more than %3 in a channel (at most %4 "
                             "may), the largest by %5; drawn: %6, difference (red: beyond the "
                             "tolerance, blue: within): %7")
                  .arg(changed)
                  .arg(referencePath)
                  .arg(kChannelTolerance)
                  .arg(kChangedPixels)
                  .arg(largest)
                  .arg(drawnPath, differencePath)));
}

void TestPictures::pictureBoxShowsThePictureAtAnySize_data()
{
    QTest::addColumn<QSize>("size");
    // One size is the title window's own, and the other, 200 by 61, differs from it; either way
    // the grab must equal drawPicture at the box's ratio.
    QTest::addRow("pre-drawn size") << titleBannerSize();
    QTest::addRow("other size") << QSize(200, 61);
}

void TestPictures::pictureBoxShowsThePictureAtAnySize()
{
    QFETCH(QSize, size);
    widgets::PictureBox box(nullptr, main_window::kTitleBanner);
    box.resize(size);
    const QImage shown = box.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(shown, drawing::drawPicture(main_window::kTitleBanner, size, box.devicePixelRatioF()));
}

void TestPictures::iconHasThePreDrawnSizesAndDrawsOthers()
{
    const QIcon icon = main_window::applicationIcon();
    QList<QSize> expected;
    for (const int size : main_window::kIconSizes)
        expected.append(QSize(size, size));
    // The icon must list exactly the kIconSizes squares, in that order, and each of its pixmaps
    // must equal the drawing.
    QCOMPARE(icon.availableSizes(), expected);
    for (const QSize size : expected) {
        QCOMPARE(icon.pixmap(size, 1).toImage(), drawing::drawPicture(main_window::kIcon, size, 1));
    }
    const QSize other(20, 20);
    // 20 by 20 has no pre-drawn image, yet the icon must still return the drawn picture at that
    // size.
    QVERIFY(drawing::renderedPicture(main_window::kIcon.name, other).isNull());
    QCOMPARE(icon.pixmap(other, 1).toImage(), drawing::drawPicture(main_window::kIcon, other, 1));
}

void TestPictures::extensionIconIsFusionsWhenShown()
{
    app::ProgramStyle style;
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    for (const auto which :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        const QIcon icon = style.standardIcon(which);
        QVERIFY(!icon.isNull());
        // The same pixels; Qt 6.8 labels the two with different ratios at screen scale 2.
        QImage shown = icon.pixmap(16).toImage();
        QImage fusions = fusion->standardIcon(which).pixmap(16).toImage();
        // Both ratios are reset to 1 so that only the pixels are compared.
        shown.setDevicePixelRatio(1);
        fusions.setDevicePixelRatio(1);
        QCOMPARE(shown, fusions);
    }
}

void TestPictures::optionCirclesDifferFromFusionsInTheRingOnly()
{
    app::ProgramStyle style;
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    // Starts three pixels in, so that the circle's centre has to be offset by place's top-left.
    const QRect place(3, 0, 100, 20);
    const auto shown = [&place](QStyle* with, bool chosen, bool enabled, qreal ratio) {
        QWidget window;
        window.resize(120, 50);
        // Two options, so that the second one is drawn from the first one's copy.
        for (const int top : {0, 25}) {
            auto* option = new QRadioButton(QStringLiteral("Gnom"), &window);
            option->setStyle(with);
            option->setGeometry(place.translated(0, top));
            option->setChecked(chosen);
            option->setEnabled(enabled);
        }
        // Each window is rendered onto a transparent image in device pixels, with the same size
        // and ground for both styles, so that the two can be compared pixel by pixel.
        QImage image((QSizeF(window.size()) * ratio).toSize(), QImage::Format_ARGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        window.render(&image);
        return image;
    };
    // Where Fusion puts the ring: a circle filling the indicator box, its ring inside the edge.
    QStyleOptionButton styleOption;
    // Fusion is asked for the indicator box of a button of place's size at the origin; outer, half
    // its width, is the circle's radius in logical pixels.
    styleOption.rect = QRect(QPoint(), place.size());
    const QRectF box = fusion->subElementRect(QStyle::SE_RadioButtonIndicator, &styleOption);
    const qreal outer = box.width() / 2;
    for (const qreal ratio : {1.0, 2.0}) {
        for (const bool chosen : {false, true}) {
            for (const bool enabled : {false, true}) {
                const QImage copied = shown(&style, chosen, enabled, ratio);
                const QImage drawn = shown(fusion.get(), chosen, enabled, ratio);
                QCOMPARE(copied.size(), drawn.size());
                int ringPixels = 0;
                for (int y = 0; y < copied.height(); ++y) {
                    for (int x = 0; x < copied.width(); ++x) {
                        const QRgb a = copied.pixel(x, y);
                        const QRgb b = drawn.pixel(x, y);
                        // Alpha is left out, and a difference of 1 is taken as rounding, so only
                        // larger differences have to lie in the ring band.
                        const int largest =
                            std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                      std::abs(qBlue(a) - qBlue(b))});
                        // Blending the circle's edge onto the ground in one step or two rounds
                        // differently.
                        if (largest <= 1)
                            continue;
                        // Device pixels are divided by the ratio because box and place are in
                        // logical pixels; pixels from y 25 on are measured from the second
                        // option's centre.
                        const QPointF middle = QPointF(x + 0.5, y + 0.5) / ratio;
                        const QPointF centre =
                            box.center() + place.topLeft() + QPointF(0, middle.y() < 25 ? 0 : 25);
                        const QPointF offset = middle - centre;
                        const qreal distance = std::hypot(offset.x(), offset.y());
                        // A greyed chosen option's dot is darkened until it stands out.
                        const bool dot = chosen && !enabled && distance < outer / 2 + 0.5;
                        // Each differing pixel must lie within 1.5 inside to 0.5 outside the
                        // radius, e.g. between 5.5 and 7.5 for a radius of 7, or, for a greyed
                        // chosen option, within half the radius plus 0.5 of the centre.
                        QVERIFY2(dot || (distance > outer - 1.5 && distance < outer + 0.5),
                                 qPrintable(QStringLiteral("%1,%2 at %3, chosen %4, enabled %5")
                                                .arg(x)
                                                .arg(y)
                                                .arg(ratio)
                                                .arg(chosen)
                                                .arg(enabled)));
                        ++ringPixels;
                    }
                }
                // Each of the eight ratio, chosen and enabled cases must show some difference, so
                // the styles really differ and the band check has pixels to test.
                QVERIFY(ringPixels > 0);
            }
        }
    }
}

TYRVANE_GUI_TEST_MAIN(TestPictures)
#include "test_pictures.moc"
