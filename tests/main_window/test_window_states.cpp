#include "app/application.h"
#include "main_window/main_window.h"
#include "support/gui_test_main.h"
#include "support/main_window_driver.h"
#include "support/modal_responder.h"

#include <QDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QTest>
#include <QWindow>

// Requests to maximise a window or show it full screen, as the title bar's button or the toolkit
// sends them, again and again: the windows stay in their normal state at their fixed size, with
// that size as the limits the window system is told, and the program goes on calculating. On
// Wayland this runs against a compositor that checks the answer to its configure.
namespace
{

using Request = void (*)(QWindow*);

QString sizeText(QSize size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// What is wrong with the window's state and size, or nothing: the window system is told the fixed
// size as both limits, so that it offers no resizing.
QString problemAt(QWidget& window, QSize fixed)
{
    const auto large = Qt::WindowMaximized | Qt::WindowFullScreen;
    const QWindow* handle = window.windowHandle();
    if (!(window.windowState() & large) && !(handle->windowStates() & large) &&
        window.size() == fixed && handle->size() == fixed && handle->minimumSize() == fixed &&
        handle->maximumSize() == fixed)
        return {};
    return QStringLiteral("%1 is in states %2 at %3, its window at %4 with limits %5 to %6, "
                          "instead of %7")
        .arg(window.objectName())
        .arg(int(handle->windowStates()))
        .arg(sizeText(window.size()), sizeText(handle->size()), sizeText(handle->minimumSize()),
             sizeText(handle->maximumSize()), sizeText(fixed));
}

// Sends the request several times, each time letting the window system answer it; returns what
// is wrong afterwards.
QString afterRequests(QWidget& window, Request request)
{
    // As from the title bar: the window is on the screen when asked.
    if (!QTest::qWaitForWindowExposed(&window))
        return QStringLiteral("%1 was not shown").arg(window.objectName());
    const QSize fixed = window.size();
    if (QString before = problemAt(window, fixed); !before.isEmpty())
        return QStringLiteral("before any request: ") + before;
    for (int round = 1; round <= 3; ++round) {
        request(window.windowHandle());
        if (!QTest::qWaitFor([&] { return problemAt(window, fixed).isEmpty(); }, 5000))
            return QStringLiteral("after request %1: ").arg(round) + problemAt(window, fixed);
    }
    return {};
}

} // namespace

class TestWindowStates : public QObject
{
    Q_OBJECT
  private slots:
    void initTestCase() { app::prepareApplication(); }

    void requestsLeaveTheWindowsAlone_data()
    {
        QTest::addColumn<Request>("request");
        // The title bar Qt draws changes the state alone; code may show the window in the state.
        QTest::newRow("maximise") << Request([](QWindow* window) {
            window->setWindowStates(window->windowStates() | Qt::WindowMaximized);
        });
        QTest::newRow("full screen") << Request([](QWindow* window) { window->showFullScreen(); });
    }

    void requestsLeaveTheWindowsAlone()
    {
        QFETCH(Request, request);
        main_window::MainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(afterRequests(w, request), QString());

        // Opened again, the information window starts with its limits as well.
        for (int opening = 1; opening <= 2; ++opening) {
            QString infoProblem = QStringLiteral("the information window did not open");
            whenModal<QDialog>([&](QDialog* info) {
                infoProblem = afterRequests(*info, request);
                info->hide();
            });
            driver::openInformation(w);
            QCOMPARE(infoProblem, QString());
        }

        driver::clickOption(w, QStringLiteral("HPP"));
        QString promptProblem = QStringLiteral("the prompt did not open");
        QString messageProblem = QStringLiteral("no message came");
        QString message;
        whenModal<QInputDialog>([&](QInputDialog* prompt) {
            promptProblem = afterRequests(*prompt, request);
            whenModal<QMessageBox>([&](QMessageBox* box) {
                messageProblem = afterRequests(*box, request);
                message = box->text();
                box->accept();
            });
            prompt->setTextValue(QStringLiteral("2"));
            prompt->accept();
        });
        driver::clickButton(w, QStringLiteral("Command3"));
        QCOMPARE(promptProblem, QString());
        QCOMPARE(messageProblem, QString());
        QVERIFY2(message.contains(u"insgesamt"), qPrintable(message));
    }
};

TYRVANE_GUI_TEST_MAIN(TestWindowStates)
#include "test_window_states.moc"
