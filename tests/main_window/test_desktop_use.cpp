#include "app/application.h"
#include "main_window/main_window.h"
#include "support/gui_test_main.h"
#include "support/main_window_driver.h"
#include "support/modal_responder.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>
#include <QTimer>

// Using the main window without a mouse, with assistive technology, and copying results.
class TestDesktopUse : public QObject
{
    Q_OBJECT
  private slots:
    void initTestCase() { app::prepareApplication(); }
    void everyControlHasAnAccessibleName_data();
    void everyControlHasAnAccessibleName();
    void keyboardOnlyCalculation();
    void escapeCancelsThePrompt();
    void menuBarByKeyboard();
    void focusReturnsAfterTheInformationWindow();
    void resultCanBeCopied();
    void longLevelIsReadable();
};

void TestDesktopUse::everyControlHasAnAccessibleName_data()
{
    QTest::addColumn<bool>("english");
    QTest::newRow("German") << false;
    QTest::newRow("English") << true;
}

void TestDesktopUse::everyControlHasAnAccessibleName()
{
    QFETCH(bool, english);
    main_window::MainWindow w;
    w.show();
    if (english)
        driver::trigger(w, QStringLiteral("mnuenglish"));
    const QList<QWidget*> controls = w.centralWidget()->findChildren<QWidget*>();
    QCOMPARE(controls.size(), 64);
    for (QWidget* control : controls) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        QVERIFY(accessible);
        QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(), qPrintable(control->objectName()));
    }
    const QString banner =
        QAccessible::queryAccessibleInterface(w.findChild<QWidget*>(QStringLiteral("Image1")))
            ->text(QAccessible::Name);
    QCOMPARE(banner, english ? QStringLiteral("Title picture: TYRVANE - Dedizavavoru")
                             : QStringLiteral("Titelbild: TYRVANE - Dedizavavoru"));
}

// Tab to an option, Space chooses it, Tab on to Berechnen, Enter in the prompt confirms.
void TestDesktopUse::keyboardOnlyCalculation()
{
    main_window::MainWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTRY_VERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Command1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // Winwood
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(w.state().personIndex, 1);
    driver::button(w, QStringLiteral("Command3"))->setFocus();

    // The dialogs are answered by keys alone; checks come after they are closed, so a failed
    // check cannot leave a dialog open.
    QString message;
    whenModal<QInputDialog>([&](QInputDialog* prompt) {
        whenModal<QMessageBox>([&](QMessageBox* box) {
            message = box->text();
            QTest::keyClick(box, Qt::Key_Return);
        });
        QLineEdit* field = prompt->findChild<QLineEdit*>();
        QTest::keyClicks(field, QStringLiteral("2"));
        QTest::keyClick(field, Qt::Key_Return);
    });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(message, QStringLiteral("Für den Level 2 brauchst du insgesamt 1912 Punkte!"));
}

void TestDesktopUse::escapeCancelsThePrompt()
{
    main_window::MainWindow w;
    w.show();
    driver::clickOption(w, QStringLiteral("HPP"));
    QString message;
    whenModal<QInputDialog>([&](QInputDialog* prompt) {
        whenModal<QMessageBox>([&](QMessageBox* box) {
            message = box->text();
            box->accept();
        });
        QTest::keyClicks(prompt->findChild<QLineEdit*>(), QStringLiteral("7"));
        QTest::keyClick(prompt->findChild<QLineEdit*>(), Qt::Key_Escape);
    });
    driver::clickButton(w, QStringLiteral("Command3"));
    QCOMPARE(message, QStringLiteral("Es wurde nichts eingegeben oder Abbrechen angeklickt."));
}

void TestDesktopUse::menuBarByKeyboard()
{
    main_window::MainWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTest::keyPress(&w, Qt::Key_Alt);
    QTest::keyRelease(&w, Qt::Key_Alt, Qt::AltModifier);
    QCOMPARE(w.menuBar()->activeAction()->objectName(), QStringLiteral("mnuSpezial"));
    QTest::keyClick(w.menuBar(), Qt::Key_Right);
    QTest::keyClick(w.menuBar(), Qt::Key_Return);
    QCOMPARE(driver::button(w, QStringLiteral("Command3"))->text(), QStringLiteral("Calculate"));
}

// Alt, Enter opens the information window, Escape hides it: the control that had the focus before
// has it again, drawn with its keyboard focus frame, and the menu bar is left.
void TestDesktopUse::focusReturnsAfterTheInformationWindow()
{
    main_window::MainWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QPushButton* before = driver::button(w, QStringLiteral("Command1"));
    QTRY_COMPARE(QApplication::focusWidget(), before);
    bool opened = false;
    whenModal<QDialog>([&](QDialog* info) {
        opened = true;
        QTest::keyClick(info, Qt::Key_Escape);
    });
    QTest::keyPress(&w, Qt::Key_Alt);
    QTest::keyRelease(&w, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyClick(w.menuBar(), Qt::Key_Return);
    QTRY_VERIFY(opened);
    // The window manager activates the main window again; the focus it finds there is the
    // control's.
    QTRY_COMPARE(w.focusWidget(), before);
    QVERIFY(!w.menuBar()->activeAction());
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTRY_COMPARE(QApplication::focusWidget(), before);
    QVERIFY(w.testAttribute(Qt::WA_KeyboardFocusChange));
}

void TestDesktopUse::resultCanBeCopied()
{
    if (QGuiApplication::platformName() == u"wayland")
        QSKIP("The copy shortcut needs the message box active, which on Wayland only the "
              "compositor decides");
    main_window::MainWindow w;
    w.show();
    driver::clickOption(w, QStringLiteral("Mandrag"));
    QGuiApplication::clipboard()->clear();
    QString wholeCopy;
    QString selectedCopy;
    whenModal<QInputDialog>([&](QInputDialog* prompt) {
        whenModal<QMessageBox>([&](QMessageBox* box) {
            box->activateWindow();
            if (QTest::qWaitForWindowActive(box)) {
                QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
                wholeCopy = QGuiApplication::clipboard()->text();
                if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
                    label->setSelection(38, 3);
                    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
                    selectedCopy = QGuiApplication::clipboard()->text();
                }
            }
            box->accept();
        });
        prompt->setTextValue(QStringLiteral("1"));
        prompt->accept();
    });
    driver::clickButton(w, QStringLiteral("Command3"));
    QCOMPARE(wholeCopy, QStringLiteral("Für den Level 1 brauchst du insgesamt 682 Punkte!"));
    QCOMPARE(selectedCopy, QStringLiteral("682"));
}

// A level of 302 digits gives a result line far wider than the screen: the message box stays on
// the screen and wraps the line, inside the number too, without changing the text.
void TestDesktopUse::longLevelIsReadable()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const auto restoreLocale = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });
    main_window::MainWindow w;
    w.show();
    driver::clickOption(w, QStringLiteral("HPP"));
    const QString level = QStringLiteral("0,") + QString(299, u'0') + u'1';
    QString text;
    QRect box;
    QRect label;
    int needed = 0;
    QImage shownText;
    whenModal<QInputDialog>([&](QInputDialog* prompt) {
        whenModal<QMessageBox>([&](QMessageBox* message) {
            text = message->text();
            auto* shown = message->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            // The box takes its size from the event loop once it is shown.
            (void)QTest::qWaitFor(
                [&] { return shown->heightForWidth(shown->width()) <= shown->height(); }, 1000);
            box = message->rect();
            label = QRect(shown->mapTo(message, QPoint(0, 0)), shown->size());
            needed = shown->heightForWidth(shown->width());
            shownText = shown->grab().toImage();
            message->accept();
        });
        prompt->setTextValue(level);
        prompt->accept();
    });
    driver::clickButton(w, QStringLiteral("Command3"));
    QCOMPARE(text, QStringLiteral("Für den Level ") + level +
                       QStringLiteral(" brauchst du insgesamt 671 Punkte!"));
    const QRect screen = w.screen()->availableGeometry();
    // Where the box is placed, only the compositor knows on Wayland; its size is the program's.
    QVERIFY2(box.width() <= screen.width() && box.height() <= screen.height(),
             qPrintable(QStringLiteral("%1 px wide").arg(box.width())));
    QVERIFY(box.contains(label));
    QVERIFY2(needed <= label.height(),
             qPrintable(QStringLiteral("%1 px of text in %2").arg(needed).arg(label.height())));
    // No glyph is cut off at the label's right edge.
    const QColor background = shownText.pixelColor(shownText.width() - 1, 0);
    for (int y = 0; y < shownText.height(); ++y)
        QVERIFY2(shownText.pixelColor(shownText.width() - 1, y) == background,
                 qPrintable(QStringLiteral("text at the right edge in row %1").arg(y)));
}

TYRVANE_GUI_TEST_MAIN(TestDesktopUse)
#include "test_desktop_use.moc"
