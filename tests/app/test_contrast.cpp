#include "app/contrast.h"
#include "support/gui_test_main.h"

#include <QTest>

#include <cmath>

class TestContrast : public QObject
{
    Q_OBJECT
  private slots:
    void contrastRatios_data();
    void contrastRatios();
    void standingOutKeepsWhatReachesAndMovesWhatDoesNot();
};

void TestContrast::contrastRatios_data()
{
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("ratio");
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("equal") << QColor(0x323232) << QColor(0x323232) << 1.0;
    QTest::newRow("either order") << QColor(Qt::white) << QColor(0x767676) << 4.54;
    QTest::newRow("green weighs most") << QColor(0x00ff00) << QColor(Qt::black) << 15.3;
    QTest::newRow("pure red on white") << QColor(0xff0000) << QColor(Qt::white) << 4.00;
    QTest::newRow("pure blue on white") << QColor(0x0000ff) << QColor(Qt::white) << 8.59;
    QTest::newRow("Fusion's ring on its window") << QColor(0x9f9f9f) << QColor(0xefefef) << 2.30;
}

void TestContrast::contrastRatios()
{
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, ratio);
    QVERIFY2(std::abs(app::contrastRatio(a, b) - ratio) < 0.01,
             qPrintable(QString::number(app::contrastRatio(a, b))));
}

void TestContrast::standingOutKeepsWhatReachesAndMovesWhatDoesNot()
{
    const QColor light(0xefefef);
    const QColor dark(0x323232);
    QCOMPARE(app::standingOut(QColor(0x555555), {light}, 3.0), QColor(0x555555));
    // A dark ring on a dark ground turns light; a pale one on a light ground darkens. Each
    // reaches the ratio against every ground and stays near it, on the way from where it began.
    const QColor turned = app::standingOut(QColor(0x212121), {dark, QColor(0x242424)}, 4.5);
    QVERIFY(turned.lightness() > dark.lightness());
    QVERIFY(app::contrastRatio(turned, dark) >= 4.5);
    QVERIFY(app::contrastRatio(turned, dark) < 4.8);
    const QColor darkened = app::standingOut(QColor(0x9f9f9f), {light, Qt::white}, 3.0);
    QVERIFY(darkened.lightness() < 0x9f);
    QVERIFY(app::contrastRatio(darkened, light) >= 3.0);
    QVERIFY(app::contrastRatio(darkened, light) < 3.2);
    // Nothing reaches 21:1 against mid grey: the extreme that comes closest.
    QCOMPARE(app::standingOut(QColor(0x777777), {QColor(0x777777)}, 21.0), QColor(Qt::black));
}

TYRVANE_GUI_TEST_MAIN(TestContrast)
#include "test_contrast.moc"
