#include "app/application.h"
#include "main_window/main_window.h"
#include "support/main_window_driver.h"
#include "support/modal_responder.h"
#include "support/platform.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

// Where the windows open when they are larger than the screen: the suite runs at screen scale 2
// on the headless platform's 800 x 800 screen, where both windows are larger than it.
class TestPlacement : public QObject
{
    Q_OBJECT
  private slots:
    void initTestCase()
    {
        app::prepareApplication();
        if (!placementIsKnown())
            QSKIP("Wayland gives clients no say over where their windows are placed");
    }

    void largerThanTheScreenStartsAtItsTopLeft()
    {
        main_window::MainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QRect available = w.screen()->availableGeometry();
        QVERIFY(w.frameGeometry().height() > available.height());
        QVERIFY(w.frameGeometry().width() > available.width());
        QCOMPARE(w.frameGeometry().topLeft(), available.topLeft());

        QRect info;
        whenModal<QDialog>([&](QDialog* dialog) {
            info = dialog->frameGeometry();
            dialog->hide();
        });
        driver::openInformation(w);
        QVERIFY(info.height() > available.height());
        QCOMPARE(info.topLeft(), available.topLeft());
    }
};

int main(int argc, char* argv[])
{
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestPlacement test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_placement.moc"
