#include "app/application.h"
#include "main_window/main_window.h"
#include "support/main_window_driver.h"
#include "support/modal_responder.h"

#include <QDialog>
#include <QTest>
#include <QWindow>

// Requests to maximise a window or show it full screen, as the title bar's button or the toolkit
// sends them: the windows stay in their normal state at their fixed size, and the program goes on
// calculating. On Wayland this runs against a compositor that checks the answer to its configure.
namespace
{

using Request = void (QWindow::*)();

// Sends the request and lets the window system answer it; returns what is wrong afterwards.
QString afterRequest(QWidget& window, Request request)
{
    const QSize fixed = window.size();
    (window.windowHandle()->*request)();
    const auto large = Qt::WindowMaximized | Qt::WindowFullScreen;
    const auto settled = [&] {
        return !(window.windowState() & large) &&
               !(window.windowHandle()->windowStates() & large) && window.size() == fixed &&
               window.windowHandle()->size() == fixed;
    };
    if (QTest::qWaitFor(settled, 5000))
        return {};
    return QStringLiteral("%1 is in states %2 at %3x%4, its window at %5x%6, instead of %7x%8")
        .arg(window.objectName())
        .arg(int(window.windowHandle()->windowStates()))
        .arg(window.width())
        .arg(window.height())
        .arg(window.windowHandle()->width())
        .arg(window.windowHandle()->height())
        .arg(fixed.width())
        .arg(fixed.height());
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
        QTest::newRow("maximise") << Request(&QWindow::showMaximized);
        QTest::newRow("full screen") << Request(&QWindow::showFullScreen);
    }

    void requestsLeaveTheWindowsAlone()
    {
        QFETCH(Request, request);
        main_window::MainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(afterRequest(w, request), QString());

        QString infoProblem = QStringLiteral("the information window did not open");
        whenModal<QDialog>([&](QDialog* info) {
            infoProblem = afterRequest(*info, request);
            info->hide();
        });
        driver::openInformation(w);
        QCOMPARE(infoProblem, QString());

        driver::clickOption(w, QStringLiteral("HPP"));
        ModalResponder responder({QStringLiteral("2")});
        driver::clickButton(w, QStringLiteral("Command3"));
        QCOMPARE(responder.messages().size(), 1);
        QVERIFY2(responder.messages().first().contains(u"insgesamt"),
                 qPrintable(responder.messages().first()));
    }
};

QTEST_MAIN(TestWindowStates)
#include "test_window_states.moc"
