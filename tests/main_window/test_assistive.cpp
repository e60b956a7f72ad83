/*
 * Checks what assistive technology and the window manager can learn about the main window, its
 * controls and its dialogs. The row tests build a fresh window per row and read each control's
 * accessible interface for role, name, state and actions. The modal tests open a dialog with a
 * driver click and, inside the handler passed to whenModal, act on the main window through
 * accessibility. They then compare visibleState snapshots and record any second dialog.
 * fixedWindows opens the message, the prompt, the message that answers the prompt and the
 * information window in turn, and checks each with checkFixedWindow.
 */
#include "app/application.h"
#include "main_window/main_window.h"
#include "support/gui_test_main.h"
#include "support/main_window_driver.h"
#include "support/modal_responder.h"
#include "widgets/dialogs.h"
#include "widgets/option_button.h"
#include "widgets/picture_box.h"
#include "widgets/prompt_label.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <string_view>
#include <utility>

// What assistive technology and the window manager learn about the main window, its controls
// and its dialogs.
namespace
{

QAccessibleInterface* accessible(QObject* control)
{
    return QAccessible::queryAccessibleInterface(control);
}

// The whole-window fixed size and the title bar's room, as a window manager reads them.
void checkFixedWindow(const QWidget& window)
{
    // Equal minimum and maximum sizes leave the window manager nothing to resize; the object name
    // tells which window failed.
    QVERIFY2(window.minimumSize() == window.maximumSize(), qPrintable(window.objectName()));
    QCOMPARE(window.size(), window.minimumSize());
    QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
    // titleBarWidth is computed from the window's own title, so the rule follows the current
    // language; a failure prints the title, the width and the width needed.
    QVERIFY2(window.width() >= widgets::titleBarWidth(window.windowTitle()),
             qPrintable(QStringLiteral("%1: %2 < %3")
                            .arg(window.windowTitle())
                            .arg(window.width())
                            .arg(widgets::titleBarWidth(window.windowTitle()))));
}

// What a user or assistive technology can tell about the main window's state.
QString visibleState(const main_window::MainWindow& w)
{
    // Folds the state record, the names of checked and greyed options, the prompt label, the
    // Command3 caption, the focus, the visibility and the menu highlight into one string, so two
    // readings can be compared with a single QCOMPARE and a failure shows every difference.
    QStringList checked;
    QStringList disabled;
    for (const widgets::OptionButton* option : w.findChildren<widgets::OptionButton*>()) {
        if (option->isChecked())
            checked << option->objectName();
        if (!option->isEnabled())
            disabled << option->objectName();
    }
    const main_window::StateRecord& state = w.state();
    // activeAction is null when no entry is highlighted, and the string then says "none".
    const QAction* highlighted = w.menuBar()->activeAction();
    // The single-value arg calls fill %1 to %4 in turn; the multi-string arg fills %5 to %10 in
    // one pass, so text in those values that looks like a placeholder is not replaced again.
    return QStringLiteral("race %1, profession %2, person %3, total %4, checked %5, disabled %6, "
                          "prompt \"%7\", captions %8, focus %9, %10, menu bar highlight %11")
        .arg(state.raceCode())
        .arg(state.professionCode())
        .arg(state.personIndex)
        .arg(state.total)
        .arg(checked.join(u' '), disabled.join(u' '), driver::label1(w),
             driver::button(w, QStringLiteral("Command3"))->text(),
             w.focusWidget() ? w.focusWidget()->objectName() : QString(),
             w.isVisible() ? QStringLiteral("shown") : QStringLiteral("closed"))
        .arg(highlighted ? highlighted->objectName() : QStringLiteral("none"));
}

// The accessible interface of a control of the main window, a menu bar entry included.
QAccessibleInterface* accessibleControl(const main_window::MainWindow& w, const QString& name)
{
    // Menu entries are actions, not widgets, so the menu bar's accessible children are searched
    // for the one wrapping the action. The result is null if the action has no such child, or if
    // no action and no widget has the name.
    if (QAction* entry = driver::action(w, name)) {
        QAccessibleInterface* bar = accessible(w.menuBar());
        for (int i = 0; i < bar->childCount(); ++i) {
            if (bar->child(i)->object() == entry)
                return bar->child(i);
        }
        return nullptr;
    }
    return accessible(w.findChild<QWidget*>(name));
}

// The dialog that actionsWaitForTheModalWindow holds open: the level prompt from Command3, a
// message from Command4, or the information window.
enum class ModalWindow { Prompt, Message, Information };

} // namespace

class TestAssistive : public QObject
{
    Q_OBJECT
  private slots:
    void initTestCase() { app::prepareApplication(); }

    // One row per widget of the central area in each language, named by the object name and "de"
    // or "en"; this window only supplies the names, and each row builds its own.
    void rolesAndStates_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("control");
        main_window::MainWindow w;
        const QList<QWidget*> controls = w.centralWidget()->findChildren<QWidget*>();
        // Fails the data function when the number of options changes, so the row list cannot
        // silently lose options.
        QCOMPARE(w.centralWidget()->findChildren<widgets::OptionButton*>().size(), 54);
        for (bool english : {false, true}) {
            for (const QWidget* control : controls)
                QTest::addRow("%s %s", qPrintable(control->objectName()), english ? "en" : "de")
                    << english << control->objectName();
        }
    }

    // Options are radio buttons with their checked state, pictures named images, buttons and
    // labels what they are, each with the name on show.
    void rolesAndStates()
    {
        QFETCH(bool, english);
        QFETCH(QString, control);
        main_window::MainWindow w;
        w.show();
        // The language is switched after showing, so the names checked are the English ones.
        if (english)
            driver::trigger(w, QStringLiteral("mnuenglish"));
        QWidget* widget = w.centralWidget()->findChild<QWidget*>(control);
        QAccessibleInterface* face = accessible(widget);
        QVERIFY(face);
        const QString name = face->text(QAccessible::Name);
        QVERIFY(!name.isEmpty());

        // Each widget takes the first branch whose cast succeeds, so PromptLabel is tried before
        // plain QLabel.
        if (auto* option = qobject_cast<widgets::OptionButton*>(widget)) {
            QCOMPARE(face->role(), QAccessible::RadioButton);
            QVERIFY(face->state().checkable);
            QVERIFY(!face->state().checked);
            // The accessible name is the option's accessibleName when one is set, otherwise its
            // caption.
            QCOMPARE(name, option->accessibleName().isEmpty() ? option->text()
                                                              : option->accessibleName());
            QVERIFY(face->actionInterface()->actionNames().contains(
                QAccessibleActionInterface::toggleAction()));
            // Choosing through the accessible action runs the option's click handler.
            face->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
            // The toggle may take effect through the event loop, so the check polls while events
            // run.
            QTRY_VERIFY(option->isChecked());
            QVERIFY(face->state().checked);
            // A choice must leave race, profession or person set.
            QVERIFY(w.state().raceCode() != 0 || w.state().professionCode() != 0 ||
                    w.state().personIndex != 0);
        } else if (qobject_cast<widgets::PictureBox*>(widget)) {
            QCOMPARE(face->role(), QAccessible::Graphic);
            QVERIFY(face->imageInterface());
            // The picture's image description is the same text as its accessible name.
            QCOMPARE(face->imageInterface()->imageDescription(), name);
        } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
            QCOMPARE(face->role(), QAccessible::Button);
            QCOMPARE(name, button->text());
        } else if (auto* prompt = qobject_cast<widgets::PromptLabel*>(widget)) {
            QCOMPARE(face->role(), QAccessible::Notification);
            QCOMPARE(name, prompt->text());
        } else if (qobject_cast<QLabel*>(widget)) {
            QCOMPARE(face->role(), QAccessible::StaticText);
        } else {
            // Any other widget of the central area, such as a container, must report itself as a
            // group.
            QCOMPARE(face->role(), QAccessible::Grouping);
        }
    }

    // A greyed option offers assistive technology nothing to do, as it offers a click nothing.
    void greyedOptionOffersNoAction()
    {
        // Choosing Pheyd greys some options; each greyed one must report disabled, list neither
        // toggle nor press, and stay unchecked when a toggle is attempted anyway.
        main_window::MainWindow w;
        w.show();
        driver::clickOption(w, QStringLiteral("Pheyd"));
        int greyed = 0;
        for (widgets::OptionButton* option : w.findChildren<widgets::OptionButton*>()) {
            if (option->isEnabled())
                continue;
            ++greyed;
            QAccessibleInterface* face = accessible(option);
            QVERIFY(face->state().disabled);
            const QStringList actions = face->actionInterface()->actionNames();
            QVERIFY2(!actions.contains(QAccessibleActionInterface::toggleAction()) &&
                         !actions.contains(QAccessibleActionInterface::pressAction()),
                     qPrintable(option->objectName() + u' ' + actions.join(u',')));
            face->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
            // Delivers any queued call the toggle may have posted, so a late checking would show
            // before the assertion.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
            QVERIFY2(!option->isChecked(), qPrintable(option->objectName()));
        }
        // Keeps the test from passing when no option is greyed at all.
        QVERIFY(greyed > 0);
    }

    // A reset unchecks an option for assistive technology too.
    void resetUnchecks()
    {
        main_window::MainWindow w;
        w.show();
        driver::clickOption(w, QStringLiteral("Gnom"));
        // The interface is read again after the reset, so its state reflects the option as it is
        // then.
        QAccessibleInterface* face = accessible(driver::option(w, QStringLiteral("Gnom")));
        QVERIFY(face->state().checked);
        driver::clickButton(w, QStringLiteral("Command1"));
        QVERIFY(!face->state().checked);
    }

    // The accessible press of the information entry returns before the modal window opens, which
    // then opens from the event loop.
    void informationEntryPressReturnsAtOnce()
    {
        main_window::MainWindow w;
        w.show();
        // The window must be exposed before the menu bar's accessible children are walked.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QAccessibleInterface* bar = accessible(w.menuBar());
        QAccessibleInterface* entry = nullptr;
        for (int i = 0; i < bar->childCount(); ++i) {
            if (bar->child(i)->object() == driver::action(w, QStringLiteral("mnuSpezial")))
                entry = bar->child(i);
        }
        QVERIFY(entry);
        QDialog* opened = nullptr;
        // The handler records the dialog and hides it, which ends its modal loop.
        whenModal<QDialog>([&](QDialog* info) {
            opened = info;
            info->hide();
        });
        entry->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // Nothing is open right after doAction returns, so the press only schedules the opening;
        // the following poll runs the event loop until the dialog arrives.
        QVERIFY(!opened);
        QTRY_VERIFY(opened);
        // The dialog shown must be the window's own loaded information window.
        QCOMPARE(opened, w.loadedInfoWindow());
    }

    // Alt, then Right: the entry under keyboard focus is drawn in the highlight colour.
    void menuBarHighlightsTheKeyboardEntry()
    {
        main_window::MainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QMenuBar* bar = w.menuBar();
        // True when more than a third of the entry's area is exactly the palette's highlight
        // colour; an entry of 60 by 20 pixels needs more than 400 such pixels.
        const auto highlighted = [bar](const char* name) {
            const QImage image =
                bar->grab(bar->actionGeometry(driver::action(
                              *qobject_cast<main_window::MainWindow*>(bar->parentWidget()),
                              QString::fromUtf8(name))))
                    .toImage();
            const QColor highlight = bar->palette().color(QPalette::Highlight);
            int count = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x)
                    count += image.pixelColor(x, y) == highlight ? 1 : 0;
            }
            return count > image.width() * image.height() / 3;
        };
        QVERIFY(!highlighted("mnuSpezial"));
        // Pressing and releasing Alt alone puts the menu bar into keyboard mode with mnuSpezial
        // highlighted.
        QTest::keyPress(&w, Qt::Key_Alt);
        QTest::keyRelease(&w, Qt::Key_Alt, Qt::AltModifier);
        QVERIFY(highlighted("mnuSpezial"));
        QTest::keyClick(bar, Qt::Key_Right);
        QVERIFY(highlighted("mnuenglish"));
        QVERIFY(!highlighted("mnuSpezial"));
        // Escape leaves keyboard mode, so no entry stays highlighted.
        QTest::keyClick(bar, Qt::Key_Escape);
        QVERIFY(!highlighted("mnuenglish"));
    }

    // While a modal window is open, an accessible action on a control of the main window is
    // refused, as a click there is: it changes nothing and opens nothing.
    void actionsWaitForTheModalWindow_data()
    {
        // Crosses the three modal windows with twelve actions: 36 pairs, less the three "option"
        // rows for the prompt, gives 33 rows.
        QTest::addColumn<ModalWindow>("modal");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("action");
        const QString press = QAccessibleActionInterface::pressAction();
        const QString toggle = QAccessibleActionInterface::toggleAction();
        const QString showMenu = QAccessibleActionInterface::showMenuAction();
        const QString focus = QAccessibleActionInterface::setFocusAction();
        const std::pair<const char*, ModalWindow> modals[] = {
            {"prompt", ModalWindow::Prompt},
            {"message", ModalWindow::Message},
            {"information", ModalWindow::Information},
        };
        // "option": an option that a click would choose at that moment.
        const std::pair<const char*, QString> actions[] = {
            {"Command1", press},   {"Command2", press},   {"Command3", press},
            {"Command4", press},   {"Command1", focus},   {"option", toggle},
            {"option", press},     {"option", focus},     {"mnuSpezial", press},
            {"mnuenglish", press}, {"mnudeutsch", press}, {"mnuenglish", showMenu},
        };
        for (const auto& [modalName, modal] : modals) {
            for (const auto& [control, action] : actions) {
                // With race and profession chosen for the prompt, no option is open to a click.
                if (modal == ModalWindow::Prompt && control == std::string_view("option"))
                    continue;
                QTest::addRow("%s: %s %s", modalName, control, qPrintable(action))
                    << modal << QString::fromLatin1(control) << action;
            }
        }
    }

    void actionsWaitForTheModalWindow()
    {
        QFETCH(ModalWindow, modal);
        QFETCH(QString, control);
        QFETCH(QString, action);
        main_window::MainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // English, with a race chosen: a language switch, a reset and a choice all show. With a
        // profession too, "Berechnen" asks for the level.
        driver::trigger(w, QStringLiteral("mnuenglish"));
        driver::clickOption(w, QStringLiteral("Gnom"));
        if (modal == ModalWindow::Prompt)
            driver::clickOption(w, QStringLiteral("Wizard"));
        // "option" becomes the last enabled, unchecked option in findChildren order, one that a
        // click would choose.
        if (control == u"option") {
            for (const widgets::OptionButton* option : w.findChildren<widgets::OptionButton*>()) {
                if (option->isEnabled() && !option->isChecked())
                    control = option->objectName();
            }
        }
        // Looked up before the modal opens, since the action must run while the dialog is open.
        QAccessibleInterface* face = accessibleControl(w, control);
        QVERIFY2(face && face->actionInterface(), qPrintable(control));

        QString before;
        QString after;
        QStringList opened;
        // The handler runs while the dialog is open: it reads the state, starts the watch,
        // performs the action, waits, reads the state again and then rejects its own dialog, which
        // returns control to the click in the switch below.
        whenModal<QDialog>([&](QDialog* dialog) {
            before = visibleState(w);
            // Whatever the action opens is recorded and closed again.
            QTimer watch;
            // The dialog is the connection's context, so the slot stops running once the dialog is
            // gone.
            connect(&watch, &QTimer::timeout, dialog, [&] {
                auto* other = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                // The held dialog is itself the active modal widget and is not counted.
                if (other && other != dialog) {
                    opened << other->objectName();
                    other->reject();
                }
            });
            watch.start(5);
            face->actionInterface()->doAction(action);
            // A button's press clicks it after 100 ms.
            QTest::qWait(300);
            after = visibleState(w);
            // A cancelled prompt is answered with a message.
            if (modal == ModalWindow::Prompt)
                whenModal<QMessageBox>([](QMessageBox* box) { box->accept(); });
            dialog->reject();
        });
        // Each case opens its modal window and returns only after the handler above has closed it.
        switch (modal) {
        case ModalWindow::Prompt:
            driver::clickButton(w, QStringLiteral("Command3"));
            break;
        case ModalWindow::Message:
            driver::clickButton(w, QStringLiteral("Command4"));
            break;
        case ModalWindow::Information:
            driver::openInformation(w);
            break;
        }
        // A non-empty reading proves the handler ran at all.
        QVERIFY(!before.isEmpty());
        QCOMPARE(after, before);
        QCOMPARE(opened, QStringList());
    }

    // Every window and dialog is fixed in size, offers no maximising and is as wide as its title
    // bar needs, in both languages.
    void fixedWindows_data()
    {
        QTest::addColumn<bool>("english");
        QTest::newRow("German") << false;
        QTest::newRow("English") << true;
    }

    void fixedWindows()
    {
        QFETCH(bool, english);
        main_window::MainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        if (english)
            driver::trigger(w, QStringLiteral("mnuenglish"));
        // The main window is checked first, outside the dialog count.
        checkFixedWindow(w);

        int checked = 0;
        const auto check = [&checked](QWidget* dialog) {
            checkFixedWindow(*dialog);
            ++checked;
        };
        whenModal<QMessageBox>([&](QMessageBox* box) {
            check(box);
            box->accept();
        });
        driver::clickButton(w, QStringLiteral("Command4"));

        // HPP alone is enough for Command3 to show the prompt.
        driver::clickOption(w, QStringLiteral("HPP"));
        whenModal<QInputDialog>([&](QInputDialog* prompt) {
            check(prompt);
            // Set inside the prompt handler, so it waits for the message that the answer "x"
            // brings on after accept.
            whenModal<QMessageBox>([&](QMessageBox* box) {
                check(box);
                box->accept();
            });
            prompt->setTextValue(QStringLiteral("x"));
            prompt->accept();
        });
        driver::clickButton(w, QStringLiteral("Command3"));

        whenModal<QDialog>([&](QDialog* info) {
            check(info);
            info->hide();
        });
        driver::openInformation(w);
        // Four dialogs: the message, the prompt, the message answering it and the information
        // window.
        QCOMPARE(checked, 4);
    }
};

TYRVANE_GUI_TEST_MAIN(TestAssistive)
#include "test_assistive.moc"
