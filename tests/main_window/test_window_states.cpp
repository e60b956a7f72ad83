#include "main_window/main_window.h"
#include "runtime/fonts.h"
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
    QTest::qWait(300);
    const auto large = Qt::WindowMaximized | Qt::WindowFullScreen;
    if (!QTest::qWaitFor([&] { return !(window.windowState() & large); }, 3000))
        return window.objectName() + QStringLiteral(" stays maximised or full screen");
    if (window.size() != fixed)
        return QStringLiteral("%1 is %2x%3 instead of %4x%5")
            .arg(window.objectName())
            .arg(window.width())
            .arg(window.height())
            .arg(fixed.width())
            .arg(fixed.height());
    if (window.windowHandle()->windowStates() & large)
        return window.objectName() + QStringLiteral(" stays maximised or full screen");
    return {};
}

} // namespace

class TestWindowStates : public QObject
{
    Q_OBJECT
  private slots:
    void initTestCase() { runtime::prepareApplication(); }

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
