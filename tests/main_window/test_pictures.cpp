#include "info_window/banner.h"
#include "info_window/info_window.h"
#include "main_window/artwork.h"
#include "main_window/main_window.h"
#include "runtime/picture_box.h"
#include "runtime/program_style.h"
#include "runtime/rendered_pictures.h"
#include "text/bitext.h"

#include <QApplication>
#include <QMenuBar>
#include <QRadioButton>
#include <QStyleFactory>
#include <QTest>

#include <algorithm>
#include <cstdlib>

// The pixels drawn at build time must be what the drawing code draws now: a stale or mismatched
// resource would show an outdated picture only on some screens.
class TestPictures : public QObject
{
    Q_OBJECT
  private slots:
    void preDrawnPicturesMatchTheDrawing_data();
    void preDrawnPicturesMatchTheDrawing();
    void pictureBoxShowsThePictureAtAnySize_data();
    void pictureBoxShowsThePictureAtAnySize();
    void iconHasThePreDrawnSizesAndDrawsOthers();
    void extensionIconIsFusionsWhenShown();
    void optionCirclesLookLikeFusions();
};

namespace
{
// The pictures' sizes as the windows lay them out.
QSize titleBannerSize()
{
    main_window::MainWindow window;
    return window.findChild<runtime::PictureBox*>(QStringLiteral("Image1"))->size();
}

QSize signatureBannerSize()
{
    info_window::InfoWindow window(nullptr, text::Language::German);
    return window.findChild<runtime::PictureBox*>(QStringLiteral("Image1"))->size();
}
} // namespace

void TestPictures::preDrawnPicturesMatchTheDrawing_data()
{
    QTest::addColumn<const runtime::Picture*>("picture");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("ratio");
    const QSize title = titleBannerSize();
    const QSize signature = signatureBannerSize();
    for (const qreal ratio : {1.0, 2.0}) {
        QTest::addRow("title banner at %g", ratio) << &main_window::kTitleBanner << title << ratio;
        QTest::addRow("signature banner at %g", ratio)
            << &info_window::kSignatureBanner << signature << ratio;
    }
}

void TestPictures::preDrawnPicturesMatchTheDrawing()
{
    QFETCH(const runtime::Picture*, picture);
    QFETCH(QSize, size);
    QFETCH(qreal, ratio);
    QImage preDrawn = runtime::renderedPicture(picture->name, size * ratio);
    QVERIFY(!preDrawn.isNull());
    preDrawn.setDevicePixelRatio(ratio);
    QCOMPARE(preDrawn, runtime::drawPicture(*picture, size, ratio));
}

void TestPictures::pictureBoxShowsThePictureAtAnySize_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addRow("pre-drawn size") << titleBannerSize();
    QTest::addRow("other size") << QSize(200, 61);
}

void TestPictures::pictureBoxShowsThePictureAtAnySize()
{
    QFETCH(QSize, size);
    runtime::PictureBox box(nullptr, main_window::kTitleBanner);
    box.resize(size);
    const QImage shown = box.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(shown, runtime::drawPicture(main_window::kTitleBanner, size, 1));
}

void TestPictures::iconHasThePreDrawnSizesAndDrawsOthers()
{
    const QIcon icon = main_window::applicationIcon();
    QList<QSize> expected;
    for (const int size : main_window::kIconSizes)
        expected.append(QSize(size, size));
    QCOMPARE(icon.availableSizes(), expected);
    for (const QSize size : expected) {
        QCOMPARE(icon.pixmap(size).toImage(), runtime::drawPicture(main_window::kIcon, size, 1));
    }
    const QSize other(20, 20);
    QVERIFY(runtime::renderedPicture(main_window::kIcon.name, other).isNull());
    QCOMPARE(icon.pixmap(other).toImage(), runtime::drawPicture(main_window::kIcon, other, 1));
}

void TestPictures::extensionIconIsFusionsWhenShown()
{
    runtime::ProgramStyle style;
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    for (const auto which :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        const QIcon icon = style.standardIcon(which);
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.pixmap(16).toImage(), fusion->standardIcon(which).pixmap(16).toImage());
    }
}

void TestPictures::optionCirclesLookLikeFusions()
{
    runtime::ProgramStyle style;
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    const auto shown = [](QStyle* with, bool chosen, bool enabled) {
        QWidget window;
        window.resize(120, 50);
        // Two options, so that the second one is drawn from the first one's copy.
        QImage image;
        for (const int top : {0, 25}) {
            auto* option = new QRadioButton(QStringLiteral("Gnom"), &window);
            option->setStyle(with);
            option->setGeometry(3, top, 100, 20);
            option->setChecked(chosen);
            option->setEnabled(enabled);
        }
        return window.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    };
    for (const bool chosen : {false, true}) {
        for (const bool enabled : {false, true}) {
            const QImage copied = shown(&style, chosen, enabled);
            const QImage drawn = shown(fusion.get(), chosen, enabled);
            QCOMPARE(copied.size(), drawn.size());
            int largest = 0;
            for (int y = 0; y < copied.height(); ++y) {
                for (int x = 0; x < copied.width(); ++x) {
                    const QRgb a = copied.pixel(x, y);
                    const QRgb b = drawn.pixel(x, y);
                    largest =
                        std::max({largest, std::abs(qRed(a) - qRed(b)),
                                  std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
                }
            }
            // Blending the circle's edge onto the ground in one step or two rounds differently.
            QVERIFY2(largest <= 1, qPrintable(QString::number(largest)));
        }
    }
}

QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
