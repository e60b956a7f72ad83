#include "app/application.h"
#include "main_window/main_window.h"
#include "support/main_window_driver.h"
#include "support/modal_responder.h"
#include "support/platform.h"

#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QTest>

// Where the windows open when they are larger than the screen: the suite runs at screen scale 2
// on the headless platform's 800 x 800 screen, where both windows are larger than it.
namespace
{

// What keeps a control of the window from being seen and reached on the screen once its scroll
// area has scrolled to it, or nothing.
QString unreachable(QWidget& window)
{
    const QRect available = window.screen()->availableGeometry();
    if (!available.contains(window.frameGeometry()))
        return QStringLiteral("%1 does not fit on the screen").arg(window.objectName());
    auto* area = window.findChild<QScrollArea*>();
    if (!area)
        return QStringLiteral("%1 does not scroll").arg(window.objectName());
    for (QWidget* control : area->widget()->findChildren<QWidget*>()) {
        // A panel larger than the visible part is seen in parts; its controls are checked.
        if (!control->isVisibleTo(&window) || control->width() > area->viewport()->width() ||
            control->height() > area->viewport()->height())
            continue;
        area->ensureWidgetVisible(control, 0, 0);
        const QRect shown(area->viewport()->mapToGlobal(QPoint(0, 0)), area->viewport()->size());
        const QRect place(control->mapToGlobal(QPoint(0, 0)), control->size());
        if (!shown.contains(place) || !available.contains(place))
            return QStringLiteral("%1 cannot be brought into view").arg(control->objectName());
    }
    return {};
}

} // namespace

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

    // Each window takes the screen's available area at most, and every control in it can be
    // scrolled into view; the menu bar stays above the scrolled area.
    void largerThanTheScreenScrolls()
    {
        main_window::MainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(unreachable(w), QString());
        QVERIFY(w.menuBar()->geometry().bottom() < w.centralWidget()->geometry().top());

        QString info = QStringLiteral("the information window did not open");
        whenModal<QDialog>([&](QDialog* dialog) {
            info = unreachable(*dialog);
            dialog->hide();
        });
        driver::openInformation(w);
        QCOMPARE(info, QString());

        // Scrolled into view, the controls take the mouse as before.
        auto* area = w.findChild<QScrollArea*>();
        area->ensureWidgetVisible(driver::option(w, QStringLiteral("HPP")));
        driver::clickOption(w, QStringLiteral("HPP"));
        area->ensureWidgetVisible(driver::button(w, QStringLiteral("Command3")));
        ModalResponder responder({QStringLiteral("2")});
        driver::clickButton(w, QStringLiteral("Command3"));
        QCOMPARE(responder.messages().size(), 1);
        QVERIFY2(responder.messages().first().contains(u"insgesamt"),
                 qPrintable(responder.messages().first()));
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
