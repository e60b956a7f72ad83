#include "app/application.h"
#include "app/contrast.h"
#include "app/program_style.h"
#include "main_window/main_window.h"
#include "support/gui_test_main.h"
#include "support/main_window_driver.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QtMath>

#include <algorithm>
#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

// The option circles read from the pixels of the rendered main window: their rings, dots and
// focus outlines stand out from the ground in light, dark and high-contrast palettes at screen
// scale 1 and 2, and every circle is whole, the low "Vanderlark" one too, at every scale.
class TestOptionCircles : public QObject
{
    Q_OBJECT
  private slots:
    void initTestCase();
    void cleanup();
    void ringsDotsAndFocusStandOut_data();
    void ringsDotsAndFocusStandOut();
    void circlesAreWholeAndApart_data();
    void circlesAreWholeAndApart();
    void circlesFollowAPaletteChange();

  private:
    QPalette palette(const QString& name) const;

    QPalette m_light; // the palette the program starts with on a desktop without a theme
};

namespace
{

struct RoleColour {
    QPalette::ColorRole role;
    QRgb active;
    QRgb disabled;
};

QPalette paletteOf(std::initializer_list<RoleColour> colours)
{
    QPalette palette;
    for (const RoleColour& colour : colours) {
        palette.setColor(colour.role, QColor(colour.active));
        palette.setColor(QPalette::Disabled, colour.role, QColor(colour.disabled));
    }
    return palette;
}

using R = QPalette::ColorRole;

// The palettes of real desktops: the gtk3 platform theme under Adwaita-dark, the "darker"
// scheme of the Qt configuration tool, and the black and the white high-contrast themes.
QPalette darkOrHighContrast(const QString& name)
{
    if (name == u"adwaita-dark") {
        return paletteOf({{R::Window, 0x323232, 0x323232},
                          {R::WindowText, 0xf0f0f0, 0x828282},
                          {R::Base, 0x242424, 0x323232},
                          {R::Text, 0xf0f0f0, 0x828282},
                          {R::Button, 0x323232, 0x323232},
                          {R::ButtonText, 0xf0f0f0, 0x828282},
                          {R::Mid, 0x262626, 0x262626},
                          {R::Highlight, 0x308cc6, 0x308cc6},
                          {R::HighlightedText, 0xf0f0f0, 0xf0f0f0}});
    }
    if (name == u"darker-scheme") {
        return paletteOf({{R::Window, 0x222020, 0x222020},
                          {R::WindowText, 0xffffff, 0x808080},
                          {R::Base, 0x3d3d3d, 0x3d3d3d},
                          {R::Text, 0xffffff, 0x808080},
                          {R::Button, 0x424245, 0x424245},
                          {R::ButtonText, 0xffffff, 0x808080},
                          {R::Mid, 0x4a4947, 0x4a4947},
                          {R::Highlight, 0x12608a, 0x12608a},
                          {R::HighlightedText, 0xf9f9f9, 0x808080}});
    }
    if (name == u"high-contrast-black") {
        return paletteOf({{R::Window, 0x000000, 0x000000},
                          {R::WindowText, 0xffffff, 0x3ff23f},
                          {R::Base, 0x000000, 0x000000},
                          {R::Text, 0xffffff, 0x3ff23f},
                          {R::Button, 0x000000, 0x000000},
                          {R::ButtonText, 0xffffff, 0x3ff23f},
                          {R::Mid, 0xffffff, 0xffffff},
                          {R::Highlight, 0x1aebff, 0x1aebff},
                          {R::HighlightedText, 0x000000, 0x000000}});
    }
    if (name == u"high-contrast-white") {
        return paletteOf({{R::Window, 0xffffff, 0xffffff},
                          {R::WindowText, 0x000000, 0x600000},
                          {R::Base, 0xffffff, 0xffffff},
                          {R::Text, 0x000000, 0x600000},
                          {R::Button, 0xffffff, 0xffffff},
                          {R::ButtonText, 0x000000, 0x600000},
                          {R::Mid, 0x000000, 0x000000},
                          {R::Highlight, 0x37006e, 0x37006e},
                          {R::HighlightedText, 0xffffff, 0xffffff}});
    }
    return {};
}

const QStringList kPalettes = {
    QStringLiteral("light"), QStringLiteral("adwaita-dark"), QStringLiteral("darker-scheme"),
    QStringLiteral("high-contrast-black"), QStringLiteral("high-contrast-white")};

QImage rendered(QWidget& window, qreal ratio)
{
    QImage image((QSizeF(window.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    window.render(&image);
    image.setDevicePixelRatio(1);
    return image.convertToFormat(QImage::Format_RGB32);
}

QColor pixel(const QImage& image, QPointF at)
{
    const QPoint whole(qFloor(at.x()), qFloor(at.y()));
    return image.valid(whole) ? image.pixelColor(whole) : QColor();
}

QStyleOptionButton styleOptionOf(const QRadioButton& option)
{
    QStyleOptionButton styleOption;
    styleOption.initFrom(&option);
    styleOption.text = option.text();
    return styleOption;
}

// A part of an option in the window's logical coordinates.
QRectF inWindow(const QRadioButton& option, QStyle::SubElement part)
{
    const QStyleOptionButton styleOption = styleOptionOf(option);
    const QRect local = option.style()->subElementRect(part, &styleOption, &option);
    return QRectF(local.translated(option.mapTo(option.window(), QPoint())));
}

// How a circle reads in the image, in device pixels.
struct Circle {
    double ring = 21; // the weakest ray's strongest pixel against the ground
    double dot = 0;   // the dot's middle against the fill around it
    QRect extent;     // rows and columns that differ from the ground, from the middle outwards
};

Circle circleOf(const QImage& image, const QRadioButton& option, qreal ratio, const QColor& ground)
{
    const QRectF box = inWindow(option, QStyle::SE_RadioButtonIndicator);
    const QPointF centre = box.center() * ratio;
    const double outer = box.width() / 2 * ratio;
    Circle circle;
    // The ring in four quarters around the top, left, bottom and right, each of which must reach
    // the contrast at its strongest pixel: pixels from beyond the dot to beyond the ring, by the
    // angle of their middles. (On a thin ring's slants every pixel is partly ground: those are
    // its edges, not its colour.)
    constexpr int kSectors = 4;
    std::array<double, kSectors> strongest;
    strongest.fill(1);
    for (int y = qFloor(centre.y() - outer) - 2; y <= qCeil(centre.y() + outer) + 2; ++y) {
        for (int x = qFloor(centre.x() - outer) - 2; x <= qCeil(centre.x() + outer) + 2; ++x) {
            const QPointF offset = QPointF(x + 0.5, y + 0.5) - centre;
            const double distance = std::hypot(offset.x(), offset.y());
            if (distance < 0.6 * outer || distance > outer + 1 || !image.valid(x, y))
                continue;
            const double turn = std::atan2(offset.y(), offset.x()) / (2 * M_PI) + 1.0;
            const int sector = int(std::floor(turn * kSectors + 0.5)) % kSectors;
            strongest[sector] =
                std::max(strongest[sector], app::contrastRatio(image.pixelColor(x, y), ground));
        }
    }
    circle.ring = *std::min_element(strongest.begin(), strongest.end());
    const QColor fill = pixel(image, centre - QPointF(0, 0.7 * (outer - ratio)));
    circle.dot = app::contrastRatio(pixel(image, centre), fill);

    const auto differs = [&](int x, int y) {
        const QColor seen = image.pixelColor(x, y);
        return app::contrastRatio(seen, ground) > 1.02;
    };
    const int left = qFloor(centre.x() - outer) - 2;
    const int right = qCeil(centre.x() + outer) + 2;
    const auto rowDiffers = [&](int y) {
        for (int x = left; x <= right; ++x) {
            if (differs(x, y))
                return true;
        }
        return false;
    };
    const int middleRow = qFloor(centre.y());
    int top = middleRow;
    while (rowDiffers(top - 1))
        --top;
    int bottom = middleRow;
    while (rowDiffers(bottom + 1))
        ++bottom;
    const auto columnDiffers = [&](int x) {
        for (int y = top; y <= bottom; ++y) {
            if (differs(x, y))
                return true;
        }
        return false;
    };
    const int middleColumn = qFloor(centre.x());
    int first = middleColumn;
    while (columnDiffers(first - 1))
        --first;
    int last = middleColumn;
    while (columnDiffers(last + 1))
        ++last;
    circle.extent = QRect(QPoint(first, top), QPoint(last, bottom));
    return circle;
}

// The focus frame's top edge, middle half: the weakest column's strongest pixel.
double focusFrameContrast(const QImage& image, const QRadioButton& option, qreal ratio,
                          const QColor& ground)
{
    const QRectF frame = inWindow(option, QStyle::SE_RadioButtonFocusRect);
    const int edge = qFloor(frame.top() * ratio);
    double weakest = 21;
    for (double x = frame.left() + frame.width() / 4; x < frame.right() - frame.width() / 4;
         x += 1.0 / ratio) {
        double strongest = 1;
        for (int y = edge - 1; y <= edge + int(ratio); ++y) {
            strongest = std::max(
                strongest, app::contrastRatio(image.pixelColor(qFloor(x * ratio), y), ground));
        }
        weakest = std::min(weakest, strongest);
    }
    return weakest;
}

QString figures(const char* what, double ratio)
{
    return QStringLiteral("%1 %2:1").arg(QLatin1String(what)).arg(ratio, 0, 'f', 2);
}

} // namespace

QPalette TestOptionCircles::palette(const QString& name) const
{
    return name == u"light" ? m_light : darkOrHighContrast(name);
}

void TestOptionCircles::initTestCase()
{
    app::prepareApplication();
    m_light = QApplication::palette();
}

void TestOptionCircles::cleanup()
{
    QApplication::setPalette(m_light);
}

void TestOptionCircles::ringsDotsAndFocusStandOut_data()
{
    QTest::addColumn<QString>("paletteName");
    QTest::addColumn<qreal>("ratio");
    for (const QString& name : kPalettes) {
        for (const qreal ratio : {1.0, 2.0})
            QTest::addRow("%s at %g", qPrintable(name), ratio) << name << ratio;
    }
}

void TestOptionCircles::ringsDotsAndFocusStandOut()
{
    QFETCH(QString, paletteName);
    QFETCH(qreal, ratio);
    QApplication::setPalette(palette(paletteName));
    main_window::MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Vanderlark chooses Sorcerer, leaves Gnom and Mensch open and disables Winwood; Gnom then
    // greys out Vanderlark, chosen.
    driver::clickOption(window, QStringLiteral("Vanderlark"));
    widgets::OptionButton* focused = driver::option(window, QStringLiteral("Gnom"));
    focused->setFocus(Qt::TabFocusReason);
    // A Wayland compositor activates a window on the user's input only, and a control of a window
    // that is not active shows no focus: there the focus frame cannot be seen, the circles can.
    const bool focusShown = focused->hasFocus();
    if (!focusShown)
        QVERIFY2(QGuiApplication::platformName() == u"wayland", "Gnom did not take the focus");
    // What a press of Tab marks, and what makes the style show where the focus is.
    window.setAttribute(Qt::WA_KeyboardFocusChange);
    const QColor ground = window.palette().color(QPalette::Window);
    QString report;
    const auto check = [&](const QImage& image, const char* name) {
        const auto* option = driver::option(window, QString::fromLatin1(name));
        const Circle circle = circleOf(image, *option, ratio, ground);
        report += QStringLiteral("%1 ring %2").arg(QLatin1String(name)).arg(circle.ring, 0, 'f', 2);
        QVERIFY2(circle.ring >= app::kNonTextContrast, qPrintable(figures(name, circle.ring)));
        if (option->isChecked()) {
            report += QStringLiteral(" dot %1").arg(circle.dot, 0, 'f', 2);
            QVERIFY2(circle.dot >= app::kNonTextContrast, qPrintable(figures(name, circle.dot)));
        }
        report += u"; "_s;
    };

    const QImage focusOnGnom = rendered(window, ratio);
    for (const char* name : {"Gnom", "Mensch", "Winwood", "Sorcerer"})
        check(focusOnGnom, name);
    if (focusShown) {
        const double frame = focusFrameContrast(focusOnGnom, *focused, ratio, ground);
        report += QStringLiteral("focus frame %1; ").arg(frame, 0, 'f', 2);
        QVERIFY2(frame >= app::kNonTextContrast, qPrintable(figures("focus frame", frame)));
    }

    driver::clickOption(window, QStringLiteral("Gnom"));
    QVERIFY(!driver::option(window, QStringLiteral("Vanderlark"))->isEnabled());
    check(rendered(window, ratio), "Vanderlark");
    qInfo("%s", qPrintable(report));
}

void TestOptionCircles::circlesAreWholeAndApart_data()
{
    QTest::addColumn<QString>("paletteName");
    QTest::addColumn<qreal>("ratio");
    for (const QString& name : {u"light"_s, u"adwaita-dark"_s}) {
        for (const qreal ratio : {1.0, 1.25, 1.5, 2.0, 3.0})
            QTest::addRow("%s at %g", qPrintable(name), ratio) << name << ratio;
    }
}

void TestOptionCircles::circlesAreWholeAndApart()
{
    QFETCH(QString, paletteName);
    QFETCH(qreal, ratio);
    QApplication::setPalette(palette(paletteName));
    main_window::MainWindow window;
    driver::option(window, QStringLiteral("Chamina"))->choose();
    const QImage image = rendered(window, ratio);
    const QColor ground = window.palette().color(QPalette::Window);
    QRect above;
    for (const char* name : {"Winwood", "Gianna", "Chamina", "Vanderlark"}) {
        const auto* option = driver::option(window, QString::fromLatin1(name));
        const QRect extent = circleOf(image, *option, ratio, ground).extent;
        const QRectF optionRect(option->mapTo(&window, QPoint()) * ratio,
                                QSizeF(option->size()) * ratio);
        const QString where = QStringLiteral("%1: circle %2,%3 %4x%5 in option rows %6..%7")
                                  .arg(QLatin1String(name))
                                  .arg(extent.x())
                                  .arg(extent.y())
                                  .arg(extent.width())
                                  .arg(extent.height())
                                  .arg(optionRect.top())
                                  .arg(optionRect.bottom());
        // A circle cut at an edge, or run into its neighbour, is not as high as it is wide; at a
        // fractional scale, where a circle starts within a pixel, one pixel more or less is its
        // edge's blending.
        const int slack = ratio == std::floor(ratio) ? 0 : 1;
        QVERIFY2(std::abs(extent.height() - extent.width()) <= slack, qPrintable(where));
        QVERIFY2(extent.top() >= qFloor(optionRect.top()), qPrintable(where));
        // A whole row of ground below it, then the option's edge.
        QVERIFY2(extent.bottom() < qFloor(optionRect.bottom()) - 1, qPrintable(where));
        if (above.isValid())
            QVERIFY2(extent.top() > above.bottom() + 1, qPrintable(where));
        above = extent;
    }
}

void TestOptionCircles::circlesFollowAPaletteChange()
{
    main_window::MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto* option = driver::option(window, QStringLiteral("Winwood"));
    const QImage light = rendered(window, 1);
    for (const QString& name : kPalettes) {
        QApplication::setPalette(palette(name));
        // The widgets learn of it from a posted event, as they do from a desktop's theme.
        QCoreApplication::processEvents();
        const QColor ground = window.palette().color(QPalette::Window);
        QCOMPARE(ground, palette(name).color(QPalette::Window));
        const double ring = circleOf(rendered(window, 1), *option, 1, ground).ring;
        QVERIFY2(ring >= app::kNonTextContrast, qPrintable(name + figures("", ring)));
    }
    QApplication::setPalette(m_light);
    QCoreApplication::processEvents();
    QCOMPARE(rendered(window, 1), light);
}

TYRVANE_GUI_TEST_MAIN(TestOptionCircles)
#include "test_option_circles.moc"
