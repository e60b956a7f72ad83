/*
 * Drives the widgets layer from tests: option buttons grouped by their parent frame, the message
 * box and text prompt from widgets/dialogs, and the load, hide and unload cycle of FormSlot. Modal
 * calls block in their own event loop, so the tests answer them with zero-delay timers or with a
 * ModalResponder that runs inside that loop.
 */
#include "support/gui_test_main.h"
#include "support/modal_responder.h"
#include "widgets/dialogs.h"
#include "widgets/form_dialog.h"
#include "widgets/option_button.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>

class TestWidgets : public QObject
{
    Q_OBJECT
  private slots:
    void choosingRunsTheHandlerOnceAndOnlyFromUnchosen();
    void choosingFromCodeWorksOnDisabledOptions();
    void clickOnChosenOptionRunsNothing();
    void frameIsTheGroup();
    void unchooseRunsNothing();
    void messageBox();
    void promptReturnsTypedTextOrEmpty();
    void formSlotHidesAndUnloads();
};

namespace
{
// Two frames act as separate groups: a1 and a2 share frameA, while b1 is alone in frameB. The
// counters record how often each chosen signal fires. The window is declared first because the
// members below are built in declaration order and need it as their parent.
struct TwoFrames {
    QWidget window;
    QWidget* frameA = new QWidget(&window);
    QWidget* frameB = new QWidget(&window);
    widgets::OptionButton* a1 = new widgets::OptionButton(frameA);
    widgets::OptionButton* a2 = new widgets::OptionButton(frameA);
    widgets::OptionButton* b1 = new widgets::OptionButton(frameB);
    int runsA1 = 0;
    int runsA2 = 0;

    TwoFrames()
    {
        // The geometries keep the frames apart and put each button where the clicks at (6, 10)
        // land inside it.
        frameA->setGeometry(0, 0, 100, 60);
        frameB->setGeometry(100, 0, 100, 60);
        a1->setGeometry(0, 0, 100, 20);
        a2->setGeometry(0, 30, 100, 20);
        b1->setGeometry(0, 0, 100, 20);
        QObject::connect(a1, &widgets::OptionButton::chosen, a1, [this] { ++runsA1; });
        QObject::connect(a2, &widgets::OptionButton::chosen, a2, [this] { ++runsA2; });
    }
};
} // namespace

void TestWidgets::choosingRunsTheHandlerOnceAndOnlyFromUnchosen()
{
    TwoFrames f;
    f.a1->choose();
    // The second choose() starts from a button that is already chosen, so it must not emit chosen
    // again.
    f.a1->choose();
    QCOMPARE(f.runsA1, 1);
    QVERIFY(f.a1->isChecked());
}

void TestWidgets::choosingFromCodeWorksOnDisabledOptions()
{
    TwoFrames f;
    f.a2->setEnabled(false);
    // The handler runs nested, before choose() returns, and the option stays disabled.
    bool ranInside = false;
    // This connection is added beside the constructor's counter, so both receive the same
    // emission.
    QObject::connect(f.a2, &widgets::OptionButton::chosen, f.a2, [&] { ranInside = true; });
    f.a2->choose();
    QVERIFY(ranInside);
    QVERIFY(f.a2->isChecked());
    QVERIFY(!f.a2->isEnabled());
}

void TestWidgets::clickOnChosenOptionRunsNothing()
{
    TwoFrames f;
    // Mouse clicks reach only a window that is shown and exposed.
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    QTest::mouseClick(f.a1, Qt::LeftButton, {}, QPoint(6, 10));
    QTest::mouseClick(f.a1, Qt::LeftButton, {}, QPoint(6, 10));
    QCOMPARE(f.runsA1, 1);
    QVERIFY(f.a1->isChecked());
    // a1 stays checked while disabled; clicking a2 must still uncheck it, because the group
    // ignores whether its members are enabled.
    f.a1->setEnabled(false);
    QTest::mouseClick(f.a2, Qt::LeftButton, {}, QPoint(6, 10));
    QVERIFY(f.a2->isChecked());
    QVERIFY(!f.a1->isChecked());
    f.a2->setEnabled(false);
    f.a1->setEnabled(true);
    // Clicking the disabled a2 delivers nothing, so its count stays at the 1 from the earlier
    // click.
    QTest::mouseClick(f.a2, Qt::LeftButton, {}, QPoint(6, 10));
    QCOMPARE(f.runsA2, 1);
}

void TestWidgets::frameIsTheGroup()
{
    TwoFrames f;
    f.a1->choose();
    f.b1->choose();
    // Both stay checked because their buttons sit in different frames.
    QVERIFY(f.a1->isChecked());
    QVERIFY(f.b1->isChecked());
    f.a2->choose();
    QVERIFY(!f.a1->isChecked());
    QVERIFY(f.b1->isChecked());
}

void TestWidgets::unchooseRunsNothing()
{
    TwoFrames f;
    f.a1->choose();
    // unchoose clears the check without emitting chosen. The next choose() starts unchosen again,
    // so the count rises to 2.
    f.a1->unchoose();
    QVERIFY(!f.a1->isChecked());
    QCOMPARE(f.runsA1, 1);
    f.a1->choose();
    QCOMPARE(f.runsA1, 2);
}

void TestWidgets::messageBox()
{
    // The starting values all differ from the expected ones, so each comparison proves the value
    // was read from the box.
    QWidget parent;
    QString shownText;
    QMessageBox::Icon icon = QMessageBox::Information;
    int buttons = 0;
    Qt::TextFormat format = Qt::RichText;
    // showMessage blocks in the box's exec(); a zero-delay timer fires inside that loop, reads the
    // box and then accepts it so the call returns.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        shownText = box->text();
        icon = box->icon();
        buttons = int(box->buttons().size());
        format = box->textFormat();
        QCOMPARE(box->windowTitle(), QStringLiteral("Tyrvane-Dedizavavoru"));
        QCOMPARE(box->objectName(), QStringLiteral("shownMessage"));
        box->accept();
    });
    widgets::showMessage(&parent, QStringLiteral("shownMessage"),
                         QStringLiteral("Tyrvane-Dedizavavoru"),
                         QStringLiteral("<b>Title</b>\nsecond line"));
    // The markup and newline come back verbatim, which shows the text is plain and not rich.
    QCOMPARE(shownText, QStringLiteral("<b>Title</b>\nsecond line"));
    QCOMPARE(icon, QMessageBox::NoIcon);
    QCOMPARE(buttons, 1);
    QCOMPARE(format, Qt::PlainText);
}

void TestWidgets::promptReturnsTypedTextOrEmpty()
{
    QWidget parent;
    {
        // Each block has its own responder with a one-answer script. The surrounding spaces show
        // the typed text is returned as it is, untrimmed.
        ModalResponder responder({QStringLiteral(" 42 ")});
        const widgets::PromptCaptions captions{QStringLiteral("Tyrvane-Dedizavavoru"),
                                               QStringLiteral("OK"), QStringLiteral("Abbrechen")};
        QCOMPARE(widgets::promptForText(&parent, QStringLiteral("levelPrompt"),
                                        QStringLiteral("Level?"), captions),
                 QStringLiteral(" 42 "));
        QCOMPARE(responder.seen().size(), 1);
        QCOMPARE(responder.seen().front().title, QStringLiteral("Tyrvane-Dedizavavoru"));
        QCOMPARE(responder.seen().front().cancelCaption, QStringLiteral("Abbrechen"));
    }
    {
        // std::nullopt makes the responder press Cancel, and the prompt then returns an empty
        // QString.
        ModalResponder responder({std::nullopt});
        const widgets::PromptCaptions captions{QStringLiteral("Tyrvane-Dedizavavoru"),
                                               QStringLiteral("OK"), QStringLiteral("Cancel")};
        QCOMPARE(widgets::promptForText(&parent, QStringLiteral("levelPrompt"),
                                        QStringLiteral("Level?"), captions),
                 QString());
    }
}

namespace
{
class Form : public widgets::FormDialog
{
  public:
    explicit Form(QWidget* parent) : widgets::FormDialog(parent)
    {
        // The label's starting text tells a freshly loaded form apart from one that was kept.
        label = new QLabel(QStringLiteral("design"), this);
    }
    QLabel* label;
};
} // namespace

void TestWidgets::formSlotHidesAndUnloads()
{
    QWidget owner;
    int loads = 0;
    // The factory counts its calls, so the test can tell when the slot loads a new form.
    widgets::FormSlot<Form> slot([&] {
        ++loads;
        return std::make_unique<Form>(&owner);
    });
    QVERIFY(!slot.loaded());

    // This runs inside showModal's loop. Hiding the form ends the loop, and the label keeps its
    // changed text, which proves a hidden form stays loaded.
    QTimer::singleShot(0, [&] {
        slot.loaded()->label->setText(QStringLiteral("changed"));
        slot.loaded()->hide();
    });
    slot.showModal();
    QVERIFY(slot.loaded());
    QCOMPARE(slot.loaded()->label->text(), QStringLiteral("changed"));

    // The QPointer turns null when the form is deleted, so the test can see the unload.
    QPointer<Form> first = slot.loaded();
    // Closing the form, unlike hiding it, unloads and deletes it, and the factory is not called
    // again.
    QTimer::singleShot(0, [&] { slot.loaded()->close(); });
    slot.showModal();
    QCOMPARE(loads, 1);
    QVERIFY(!slot.loaded());
    QVERIFY(first.isNull());

    // The next showModal loads a fresh form: the count rises to 2 and the label shows its design
    // text again.
    QTimer::singleShot(0, [&] { slot.loaded()->hide(); });
    slot.showModal();
    QCOMPARE(loads, 2);
    QCOMPARE(slot.loaded()->label->text(), QStringLiteral("design"));
}

TYRVANE_GUI_TEST_MAIN(TestWidgets)
#include "test_widgets.moc"
