#include "app/application.h"
#include "main_window/main_window.h"
#include "support/main_window_driver.h"
#include "support/modal_responder.h"
#include "widgets/dialogs.h"
#include "widgets/option_button.h"
#include "widgets/picture_box.h"
#include "widgets/prompt_label.h"

#include <QAccessible>
#include <QDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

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
    QVERIFY2(window.minimumSize() == window.maximumSize(), qPrintable(window.objectName()));
    QCOMPARE(window.size(), window.minimumSize());
    QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY2(window.width() >= widgets::titleBarWidth(window.windowTitle()),
             qPrintable(QStringLiteral("%1: %2 < %3")
                            .arg(window.windowTitle())
                            .arg(window.width())
                            .arg(widgets::titleBarWidth(window.windowTitle()))));
}

} // namespace

class TestAssistive : public QObject
{
    Q_OBJECT
  private slots:
    void initTestCase() { app::prepareApplication(); }

    void rolesAndStates_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("control");
        main_window::MainWindow w;
        const QList<QWidget*> controls = w.centralWidget()->findChildren<QWidget*>();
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
        if (english)
            driver::trigger(w, QStringLiteral("mnuenglish"));
        QWidget* widget = w.centralWidget()->findChild<QWidget*>(control);
        QAccessibleInterface* face = accessible(widget);
        QVERIFY(face);
        const QString name = face->text(QAccessible::Name);
        QVERIFY(!name.isEmpty());

        if (auto* option = qobject_cast<widgets::OptionButton*>(widget)) {
            QCOMPARE(face->role(), QAccessible::RadioButton);
            QVERIFY(face->state().checkable);
            QVERIFY(!face->state().checked);
            QCOMPARE(name, option->accessibleName().isEmpty() ? option->text()
                                                              : option->accessibleName());
            QVERIFY(face->actionInterface()->actionNames().contains(
                QAccessibleActionInterface::toggleAction()));
            // Choosing through the accessible action runs the option's click handler.
            face->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
            QTRY_VERIFY(option->isChecked());
            QVERIFY(face->state().checked);
            QVERIFY(w.state().raceCode() != 0 || w.state().professionCode() != 0 ||
                    w.state().personIndex != 0);
        } else if (qobject_cast<widgets::PictureBox*>(widget)) {
            QCOMPARE(face->role(), QAccessible::Graphic);
            QVERIFY(face->imageInterface());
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
            QCOMPARE(face->role(), QAccessible::Grouping);
        }
    }

    // A greyed option offers assistive technology nothing to do, as it offers a click nothing.
    void greyedOptionOffersNoAction()
    {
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
            QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
            QVERIFY2(!option->isChecked(), qPrintable(option->objectName()));
        }
        QVERIFY(greyed > 0);
    }

    // A reset unchecks an option for assistive technology too.
    void resetUnchecks()
    {
        main_window::MainWindow w;
        w.show();
        driver::clickOption(w, QStringLiteral("Gnom"));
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
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QAccessibleInterface* bar = accessible(w.menuBar());
        QAccessibleInterface* entry = nullptr;
        for (int i = 0; i < bar->childCount(); ++i) {
            if (bar->child(i)->object() == driver::action(w, QStringLiteral("mnuSpezial")))
                entry = bar->child(i);
        }
        QVERIFY(entry);
        QDialog* opened = nullptr;
        whenModal<QDialog>([&](QDialog* info) {
            opened = info;
            info->hide();
        });
        entry->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(!opened);
        QTRY_VERIFY(opened);
        QCOMPARE(opened, w.loadedInfoWindow());
    }

    // Alt, then Right: the entry under keyboard focus is drawn in the highlight colour.
    void menuBarHighlightsTheKeyboardEntry()
    {
        main_window::MainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QMenuBar* bar = w.menuBar();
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
        QTest::keyPress(&w, Qt::Key_Alt);
        QTest::keyRelease(&w, Qt::Key_Alt, Qt::AltModifier);
        QVERIFY(highlighted("mnuSpezial"));
        QTest::keyClick(bar, Qt::Key_Right);
        QVERIFY(highlighted("mnuenglish"));
        QVERIFY(!highlighted("mnuSpezial"));
        QTest::keyClick(bar, Qt::Key_Escape);
        QVERIFY(!highlighted("mnuenglish"));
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

        driver::clickOption(w, QStringLiteral("HPP"));
        whenModal<QInputDialog>([&](QInputDialog* prompt) {
            check(prompt);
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
        QCOMPARE(checked, 4);
    }
};

QTEST_MAIN(TestAssistive)
#include "test_assistive.moc"
