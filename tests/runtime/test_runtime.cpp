/*
 * Checks the runtime pieces the windows are built on, each test setting up its own widgets.
 * OptionButton is checked through choose, unchoose and mouse clicks, counting the handler runs
 * that its chosen signal triggers and treating each parent frame as one group. showMessage and
 * promptForText are checked by answering their modal dialogs from a zero timer or a
 * ModalResponder. FormSlot is checked by hiding or closing its form inside showModal, and
 * contrastRatio and standingOut against fixed colours.
 */
#include "runtime/contrast.h"
#include "runtime/dialogs.h"
#include "runtime/form_dialog.h"
#include "runtime/option_button.h"
#include "support/modal_responder.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>

#include <cmath>

class TestRuntime : public QObject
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
    void contrastRatios_data();
    void contrastRatios();
    void standingOutKeepsWhatReachesAndMovesWhatDoesNot();
};

namespace
{
struct TwoFrames {
    // Declared first so that it exists before the frames below are created with it as their
    // parent; it owns them and their options, so all of them go with the struct.
    QWidget window;
    QWidget* frameA = new QWidget(&window);
    QWidget* frameB = new QWidget(&window);
    runtime::OptionButton* a1 = new runtime::OptionButton(frameA);
    runtime::OptionButton* a2 = new runtime::OptionButton(frameA);
    runtime::OptionButton* b1 = new runtime::OptionButton(frameB);
    // Count how many times each option's chosen signal has run its handler.
    int runsA1 = 0;
    int runsA2 = 0;

    TwoFrames()
    {
        // The frames sit side by side and the options are 20 high at y 0 and y 30, so a click at
        // (6, 10) lands inside a single option.
        frameA->setGeometry(0, 0, 100, 60);
        frameB->setGeometry(100, 0, 100, 60);
        a1->setGeometry(0, 0, 100, 20);
        a2->setGeometry(0, 30, 100, 20);
        b1->setGeometry(0, 0, 100, 20);
        QObject::connect(a1, &runtime::OptionButton::chosen, a1, [this] { ++runsA1; });
        QObject::connect(a2, &runtime::OptionButton::chosen, a2, [this] { ++runsA2; });
    }
};
} // namespace

void TestRuntime::choosingRunsTheHandlerOnceAndOnlyFromUnchosen()
{
    TwoFrames f;
    f.a1->choose();
    // The second choose finds a1 already checked and runs nothing, so the count stays at one.
    f.a1->choose();
    QCOMPARE(f.runsA1, 1);
    QVERIFY(f.a1->isChecked());
}

void TestRuntime::choosingFromCodeWorksOnDisabledOptions()
{
    TwoFrames f;
    f.a2->setEnabled(false);
    // The handler runs nested, before choose() returns, and the option stays disabled.
    bool ranInside = false;
    QObject::connect(f.a2, &runtime::OptionButton::chosen, f.a2, [&] { ranInside = true; });
    f.a2->choose();
    QVERIFY(ranInside);
    QVERIFY(f.a2->isChecked());
    QVERIFY(!f.a2->isEnabled());
}

void TestRuntime::clickOnChosenOptionRunsNothing()
{
    TwoFrames f;
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    // Two clicks at the same point: only the first, made on an unchosen option, runs the handler.
    QTest::mouseClick(f.a1, Qt::LeftButton, {}, QPoint(6, 10));
    QTest::mouseClick(f.a1, Qt::LeftButton, {}, QPoint(6, 10));
    QCOMPARE(f.runsA1, 1);
    QVERIFY(f.a1->isChecked());
    // A disabled option is still unchecked when another option in its frame is clicked.
    f.a1->setEnabled(false);
    QTest::mouseClick(f.a2, Qt::LeftButton, {}, QPoint(6, 10));
    QVERIFY(f.a2->isChecked());
    QVERIFY(!f.a1->isChecked());
    f.a2->setEnabled(false);
    f.a1->setEnabled(true);
    // A click on a2 while it is disabled, with a1 enabled again, runs nothing more, so runsA2
    // stays at 1.
    QTest::mouseClick(f.a2, Qt::LeftButton, {}, QPoint(6, 10));
    QCOMPARE(f.runsA2, 1);
}

void TestRuntime::frameIsTheGroup()
{
    TwoFrames f;
    f.a1->choose();
    // b1 is in the other frame, so choosing it keeps a1 checked; only a2, a1's sibling, unchecks
    // a1.
    f.b1->choose();
    QVERIFY(f.a1->isChecked());
    QVERIFY(f.b1->isChecked());
    f.a2->choose();
    QVERIFY(!f.a1->isChecked());
    QVERIFY(f.b1->isChecked());
}

void TestRuntime::unchooseRunsNothing()
{
    TwoFrames f;
    f.a1->choose();
    // unchoose clears the check without a run, so the next choose starts from unchosen and runs
    // the handler a second time.
    f.a1->unchoose();
    QVERIFY(!f.a1->isChecked());
    QCOMPARE(f.runsA1, 1);
    f.a1->choose();
    QCOMPARE(f.runsA1, 2);
}

void TestRuntime::messageBox()
{
    QWidget parent;
    QString shownText;
    // These start values differ from the expected ones, so the checks fail if the timer never
    // found the box.
    QMessageBox::Icon icon = QMessageBox::Information;
    int buttons = 0;
    Qt::TextFormat format = Qt::RichText;
    // The zero timer fires once showMessage's modal loop is running; it inspects the active modal
    // box and accepts it so that the call returns.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        shownText = box->text();
        icon = box->icon();
        buttons = int(box->buttons().size());
        format = box->textFormat();
        QCOMPARE(box->windowTitle(), QStringLiteral("Tyrvane-Dedizavavoru"));
        box->accept();
    });
    runtime::showMessage(&parent, QStringLiteral("Tyrvane-Dedizavavoru"),
                         QStringLiteral("<b>Title</b>\nsecond line"));
    // The markup and the newline come back exactly as given, and the box shows them as plain text.
    QCOMPARE(shownText, QStringLiteral("<b>Title</b>\nsecond line"));
    QCOMPARE(icon, QMessageBox::NoIcon);
    QCOMPARE(buttons, 1);
    QCOMPARE(format, Qt::PlainText);
}

void TestRuntime::promptReturnsTypedTextOrEmpty()
{
    QWidget parent;
    {
        // The answer has spaces around the number, and promptForText returns it untrimmed.
        ModalResponder responder({QStringLiteral(" 42 ")});
        const runtime::PromptCaptions captions{QStringLiteral("Tyrvane-Dedizavavoru"),
                                               QStringLiteral("OK"), QStringLiteral("Abbrechen")};
        QCOMPARE(runtime::promptForText(&parent, QStringLiteral("Level?"), captions),
                 QStringLiteral(" 42 "));
        QCOMPARE(responder.seen().size(), 1);
        QCOMPARE(responder.seen().front().title, QStringLiteral("Tyrvane-Dedizavavoru"));
        QCOMPARE(responder.seen().front().cancelCaption, QStringLiteral("Abbrechen"));
    }
    {
        // nullopt makes the responder cancel the prompt, and promptForText then returns an empty
        // string.
        ModalResponder responder({std::nullopt});
        const runtime::PromptCaptions captions{QStringLiteral("Tyrvane-Dedizavavoru"),
                                               QStringLiteral("OK"), QStringLiteral("Cancel")};
        QCOMPARE(runtime::promptForText(&parent, QStringLiteral("Level?"), captions), QString());
    }
}

namespace
{
class Form : public runtime::FormDialog
{
  public:
    explicit Form(QWidget* parent) : runtime::FormDialog(parent)
    {
        // The text a freshly created form shows; the reload check at the end compares against it.
        label = new QLabel(QStringLiteral("design"), this);
    }
    QLabel* label;
};
} // namespace

void TestRuntime::formSlotHidesAndUnloads()
{
    QWidget owner;
    int loads = 0;
    // The factory counts its calls, so the test can tell when FormSlot creates a form instead of
    // reusing one.
    runtime::FormSlot<Form> slot([&] {
        ++loads;
        return std::make_unique<Form>(&owner);
    });
    QVERIFY(!slot.loaded());

    // Hiding the form from inside showModal keeps it loaded, so the changed text survives the
    // return.
    QTimer::singleShot(0, [&] {
        slot.loaded()->label->setText(QStringLiteral("changed"));
        slot.loaded()->hide();
    });
    slot.showModal();
    QVERIFY(slot.loaded());
    QCOMPARE(slot.loaded()->label->text(), QStringLiteral("changed"));

    QPointer<Form> first = slot.loaded();
    // Closing the form unloads it: loaded() becomes null and the QPointer sees the form destroyed,
    // while the factory is still not called again.
    QTimer::singleShot(0, [&] { slot.loaded()->close(); });
    slot.showModal();
    QCOMPARE(loads, 1);
    QVERIFY(!slot.loaded());
    QVERIFY(first.isNull());

    QTimer::singleShot(0, [&] { slot.loaded()->hide(); });
    // The next showModal builds a new form, bringing loads to 2, and the label shows the design
    // text again.
    slot.showModal();
    QCOMPARE(loads, 2);
    QCOMPARE(slot.loaded()->label->text(), QStringLiteral("design"));
}

QTEST_MAIN(TestRuntime)
void TestRuntime::contrastRatios_data()
{
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("ratio");
    // The expected values match the relative-luminance ratio (L1 + 0.05) / (L2 + 0.05) with the
    // lighter colour first: black at 0 and white at 1 give 1.05 / 0.05 = 21, and equal colours
    // give 1.
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("equal") << QColor(0x323232) << QColor(0x323232) << 1.0;
    QTest::newRow("either order") << QColor(Qt::white) << QColor(0x767676) << 4.54;
    QTest::newRow("green weighs most") << QColor(0x00ff00) << QColor(Qt::black) << 15.3;
    QTest::newRow("Fusion's ring on its window") << QColor(0x9f9f9f) << QColor(0xefefef) << 2.30;
}

void TestRuntime::contrastRatios()
{
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, ratio);
    // A value within 0.01 of the table passes, so 4.54 accepts anything from 4.53 to 4.55; a
    // failure prints the computed ratio.
    QVERIFY2(std::abs(runtime::contrastRatio(a, b) - ratio) < 0.01,
             qPrintable(QString::number(runtime::contrastRatio(a, b))));
}

void TestRuntime::standingOutKeepsWhatReachesAndMovesWhatDoesNot()
{
    const QColor light(0xefefef);
    const QColor dark(0x323232);
    // 0x555555 already reaches 3.0 against the light ground, so it comes back unchanged.
    QCOMPARE(runtime::standingOut(QColor(0x555555), {light}, 3.0), QColor(0x555555));
    // A dark ring on a dark ground turns light; a pale one on a light ground darkens. Each
    // reaches the ratio against every ground and stays near it, on the way from where it began.
    const QColor turned = runtime::standingOut(QColor(0x212121), {dark, QColor(0x242424)}, 4.5);
    QVERIFY(turned.lightness() > dark.lightness());
    QVERIFY(runtime::contrastRatio(turned, dark) >= 4.5);
    QVERIFY(runtime::contrastRatio(turned, dark) < 4.8);
    const QColor darkened = runtime::standingOut(QColor(0x9f9f9f), {light, Qt::white}, 3.0);
    QVERIFY(darkened.lightness() < 0x9f);
    QVERIFY(runtime::contrastRatio(darkened, light) >= 3.0);
    QVERIFY(runtime::contrastRatio(darkened, light) < 3.2);
    // Nothing reaches 21:1 against mid grey: the extreme that comes closest.
    QCOMPARE(runtime::standingOut(QColor(0x777777), {QColor(0x777777)}, 21.0), QColor(Qt::black));
}

#include "test_runtime.moc"
