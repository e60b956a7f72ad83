/*
 * Drives the information window through the main window's menu and checks when it stays loaded,
 * when it is unloaded, and which language its captions and sheets follow. Each test builds its own
 * MainWindow and opens the window with whileOpen, which waits for the window to be shown modally
 * and runs a callback on it. The callback must hide or close the window so that the menu command
 * returns. Escape and "Zurück" hide the window and keep it for the next opening, while the close
 * box unloads it. Captions keep the language of the load; a sheet takes the language in force when
 * its entry is clicked.
 */
#include "app/application.h"
#include "info_window/info_window.h"
#include "main_window/main_window.h"
#include "support/gui_test_main.h"
#include "support/platform.h"
#include "text/bitext.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <functional>

namespace
{

using info_window::InfoWindow;

QString utf8(const char* text)
{
    return QString::fromUtf8(text);
}

// Returns a marker naming the label when there is no child of that name, so a wrong name fails the
// comparison with a readable message instead of dereferencing null.
QString labelText(const InfoWindow& window, const char* name)
{
    const auto* label = window.findChild<QLabel*>(utf8(name));
    return label ? label->text() : QStringLiteral("<missing %1>").arg(utf8(name));
}

// A missing action fails with its object name as the message and is not triggered.
void trigger(const QObject& owner, const char* name)
{
    QAction* action = owner.findChild<QAction*>(utf8(name));
    QVERIFY2(action, name);
    action->trigger();
}

// Opens the information window from the main window's menu and runs `act` on it while it is
// shown modally. `act` hides it or closes it; should it fail to, the window is closed so that the
// menu command returns.
void whileOpen(main_window::MainWindow& main, const std::function<void(InfoWindow&)>& act)
{
    // Set only inside the callback, so the final check can tell a window that never showed modally
    // from one that did.
    bool ran = false;
    // A repeating 5 ms timer, because the window can only be found once it is shown, and that
    // happens inside the dispatch of posted events below; the timer keeps firing from that nested
    // event processing until it succeeds.
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
        // Until then the active modal widget is none or some other widget; anything but a visible
        // InfoWindow waits for the next tick.
        auto* info = qobject_cast<InfoWindow*>(QApplication::activeModalWidget());
        if (!info || !info->isVisible())
            return;
        // Stopped before act runs, so key clicks or menus inside act that process events cannot
        // enter this lambda a second time and run act again.
        poll.stop();
        ran = true;
        act(*info);
        // A failed check returns early from act with the window still shown; closing it here lets
        // the menu command finish so the test can end.
        if (info->isVisible())
            info->close();
    });
    poll.start();
    trigger(main, "mnuSpezial");
    // The window opens from the event loop once the menu entry has returned.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    QVERIFY2(ran, "the information window was not shown modally");
}

// Command1 is the button captioned "Zurück"; its lookup is used unchecked, so the window must have
// it.
void clickZurueck(InfoWindow& info)
{
    info.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
}

} // namespace

// Every slot creates its own MainWindow, so a loaded information window never carries over from
// one test to the next.
class InfoWindowLifecycleTest : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase() { app::prepareApplication(); }
    void zurueckKeepsWindowLoaded();
    void closeBoxUnloads();
    void helpNoteFollowsLanguageOfClick();
};

// Opens the window twice from one main window: in German, left with Escape, then after switching
// to English, left with "Zurück". It checks that the same instance comes back at the place the
// user moved it to.
void InfoWindowLifecycleTest::zurueckKeepsWindowLoaded()
{
    main_window::MainWindow main;
    QCOMPARE(main.loadedInfoWindow(), nullptr);
    QString germanMarvin;
    QPoint moved;
    QPoint shownAgainAt;
    whileOpen(main, [&](InfoWindow& info) {
        QCOMPARE(QApplication::activeModalWidget(), &info);
        // Centred on the screen when it is loaded and shown.
        const QPoint centre = info.screen()->availableGeometry().center();
        // Frame top-left plus half the widget size, e.g. frame at (100,50) with size 400×300 gives
        // (300,200); a centre of (301,201) still passes, being 2 away.
        const QPoint middle =
            info.frameGeometry().topLeft() + QPoint(info.width() / 2, info.height() / 2);
        // When placementIsKnown() is false, the position is not checked at all.
        QVERIFY(!placementIsKnown() || (middle - centre).manhattanLength() <= 2);
        // The user moves it; it is shown there again.
        info.move(info.pos() - QPoint(31, 17));
        moved = info.pos();
        trigger(info, "mnuMarvin");
        // Captured so that the second opening can show that the German sheet text survives the
        // language switch.
        germanMarvin = labelText(info, "lblText2");
        // Escape leaves the window as "Zurück" does: hidden, still loaded.
        QTest::keyClick(&info, Qt::Key_Escape);
        QVERIFY(!info.isVisible());
    });
    // Escape left the instance alive and hidden in the main window.
    InfoWindow* loaded = main.loadedInfoWindow();
    QVERIFY(loaded);
    QVERIFY(!loaded->isVisible());
    QVERIFY(germanMarvin.startsWith(utf8("Man findet ihn gleich")));

    // Switched on the main window while the information window is hidden, not while it is shown.
    trigger(main, "mnuenglish");
    whileOpen(main, [&](InfoWindow& info) {
        QCOMPARE(&info, loaded);
        shownAgainAt = info.pos();
        // Captions keep the language of the load; the sheet stays as it was written.
        QCOMPARE(info.findChild<QMenu*>(QStringLiteral("mnuWaehle"))->title(),
                 utf8("Wähle den Charakter"));
        QCOMPARE(labelText(info, "lblStaerke"), utf8("Stärke"));
        QCOMPARE(labelText(info, "lblMaxLast"), utf8("MaxLast"));
        QCOMPARE(labelText(info, "lblRasse2"), utf8("(Zufall)"));
        // The sheet is not rewritten on switching; only a new click rewrites it.
        QCOMPARE(labelText(info, "lblText2"), germanMarvin);

        // The English click rewrites the values, while the caption lblStaerke stays in the German
        // of the load.
        trigger(info, "mnuMarvin");
        QCOMPARE(labelText(info, "lblRasse2"), utf8("(b.accident)"));
        QCOMPARE(labelText(info, "lblText2"),
                 utf8("You will found him at the entrance from Larvin to the left."));
        QCOMPARE(labelText(info, "lblStaerke"), utf8("Stärke"));
        clickZurueck(info);
    });
    // Only checked where the window system honours positions, as in the centring check.
    if (placementIsKnown())
        QCOMPARE(shownAgainAt, moved);
    QCOMPARE(main.loadedInfoWindow(), loaded);
    QCOMPARE(main.language(), text::Language::English);
}

// The close box, unlike Escape or "Zurück", leaves no loaded window, so the next opening loads a
// new one in English with empty design values.
void InfoWindowLifecycleTest::closeBoxUnloads()
{
    main_window::MainWindow main;
    whileOpen(main, [](InfoWindow& info) {
        trigger(info, "mnuToronar");
        info.close();
    });
    QCOMPARE(main.loadedInfoWindow(), nullptr);

    trigger(main, "mnuenglish");
    whileOpen(main, [](InfoWindow& info) {
        QCOMPARE(info.findChild<QMenu*>(QStringLiteral("mnuWaehle"))->title(),
                 utf8("Choose the character"));
        QCOMPARE(labelText(info, "lblStaerke"), utf8("Strength"));
        QCOMPARE(labelText(info, "lblName"), utf8("Name"));
        // This caption reads the same in both languages.
        QCOMPARE(labelText(info, "lblText"), utf8("weitere Angaben"));
        // Empty values show that the mnuToronar sheet from the first window did not carry over.
        QCOMPARE(labelText(info, "lblName2"), QString());
        QCOMPARE(labelText(info, "lblLevel2"), QString());
        QCOMPARE(labelText(info, "lblText2"), utf8("keine weiteren Angaben"));
        info.close();
    });
    QCOMPARE(main.loadedInfoWindow(), nullptr);
}

// The help note follows the language at the time of the click, while the caption lblRasse keeps
// the German of the load.
void InfoWindowLifecycleTest::helpNoteFollowsLanguageOfClick()
{
    main_window::MainWindow main;
    whileOpen(main, [](InfoWindow& info) {
        trigger(info, "mnuHilfe");
        QVERIFY(labelText(info, "lblText2").startsWith(utf8("HINWEISS:\nIch habe leider")));
        clickZurueck(info);
    });
    trigger(main, "mnuenglish");
    whileOpen(main, [](InfoWindow& info) {
        trigger(info, "mnuHilfe");
        QVERIFY(labelText(info, "lblText2").startsWith(utf8("Sorry, I have not all data yet")));
        QCOMPARE(labelText(info, "lblRasse"), utf8("Rasse"));
        clickZurueck(info);
    });
    // Both openings ended with "Zurück", so a window is still loaded.
    QVERIFY(main.loadedInfoWindow());
}

TYRVANE_GUI_TEST_MAIN(InfoWindowLifecycleTest)
#include "test_info_window_lifecycle.moc"
