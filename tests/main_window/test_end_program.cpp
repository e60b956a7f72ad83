/*
 * Checks that both ways of ending the program, the "Beenden" button Command2 and closing the
 * window, make the event loop return 0 after the information window has been opened and hidden
 * again. The modal handler answers the information window by clicking that window's own Command1,
 * which leaves it loaded but not visible. The end action is then queued for when exec() runs, and
 * a five-second watchdog ends the loop with code 1 if nothing else does.
 */
#include "app/application.h"
#include "main_window/main_window.h"
#include "support/gui_test_main.h"
#include "support/main_window_driver.h"
#include "support/modal_responder.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// "Beenden" and the close box end the program, also while the information window is hidden
// but still loaded.
class TestEndProgram : public QObject
{
    Q_OBJECT
  private slots:
    void initTestCase() { app::prepareApplication(); }
    void endsWithHiddenInformationWindow_data();
    void endsWithHiddenInformationWindow();
};

void TestEndProgram::endsWithHiddenInformationWindow_data()
{
    QTest::addColumn<bool>("byCloseBox");
    QTest::newRow("Beenden") << false;
    QTest::newRow("close box") << true;
}

void TestEndProgram::endsWithHiddenInformationWindow()
{
    QFETCH(bool, byCloseBox);
    main_window::MainWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Registered before openInformation so that it is waiting when the information window comes up
    // modal.
    whenModal<QDialog>([](QDialog* info) {
        QTest::mouseClick(info->findChild<QPushButton*>(QStringLiteral("Command1")),
                          Qt::LeftButton);
    });
    driver::openInformation(w);
    QVERIFY(w.loadedInfoWindow());
    QVERIFY(!w.loadedInfoWindow()->isVisible());

    // With zero delay the close or click runs only once exec() below has started, so the program's
    // own way of quitting reaches a running event loop instead of one not yet entered.
    QTimer::singleShot(0, [&] {
        if (byCloseBox)
            w.close();
        else
            QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("Command2")),
                              Qt::LeftButton);
    });
    // Should the program not end, the watchdog ends the event loop with a failure code.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, &watchdog, [] { QCoreApplication::exit(1); });
    watchdog.start(5000);
    // Only the program's own ending path gives 0 here; the watchdog's exit gives 1 and fails the
    // comparison.
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!w.isVisible());
}

TYRVANE_GUI_TEST_MAIN(TestEndProgram)
#include "test_end_program.moc"
