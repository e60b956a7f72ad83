/*
 * Times clicks in the main window and in the information window, each from the click to the frame
 * that shows its result, and registers every one against the click on an option in an empty
 * window. Each benchmark builds and shows its window before the loop. Each iteration times only
 * the click or menu entry with SetIterationTime, checks the window's state to confirm the click
 * took effect, and then resets or alternates the target, so that the next iteration does the same
 * work again. Set-up, checks and resets stay outside the timed part.
 */
#include "info_window/info_window.h"
#include "main_window/main_window.h"
#include "paint_spy.h"
#include "ratio_table.h"
#include "shown_sizes.h"
#include "timing.h"

#include <QAction>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <array>

namespace bench
{
namespace
{

// Finds a control by its object name among the window's children of type Control; it is null when
// no such child carries the name.
template <class Control> Control* named(QWidget& window, const char* name)
{
    return window.findChild<Control*>(QString::fromUtf8(name));
}

// A click is handled when the frame that shows its result is painted.
double clickSeconds(QWidget& window, QWidget* control, bool& painted)
{
    return secondsOf([&] {
        painted = frameAfter(&window, [&] { QTest::mouseClick(control, Qt::LeftButton); });
    });
}

// The menu-entry counterpart of clickSeconds: actions have no widget to click, so they are fired
// with trigger() and timed up to the same frame.
double triggerSeconds(QWidget& window, QAction* action, bool& painted)
{
    return secondsOf([&] { painted = frameAfter(&window, [&] { action->trigger(); }); });
}

// Shows the main window and waits for its first frame before any timing, so that no measured frame
// is the window's first paint. reset() clicks "Command1" and waits for the repaint, so that the
// next iteration starts from a settled, cleared window.
struct ShownMainWindow {
    ShownMainWindow()
    {
        frameAfter(&window, [&] { window.show(); });
    }
    void reset()
    {
        frameAfter(&window, [&] { named<QPushButton>(window, "Command1")->click(); });
    }
    main_window::MainWindow window;
};

// The toolkit's own cost of a click: an option in an empty window of the same size, repainted.
void bareOption(benchmark::State& state)
{
    QWidget window;
    auto* option = new QRadioButton(QStringLiteral("Option"), &window);
    option->setGeometry(10, 10, 120, 20);
    // The same size as the main window, so that the repaint a click causes covers a comparable
    // area.
    window.setFixedSize(mainWindowSize());
    frameAfter(&window, [&] { window.show(); });
    for (auto _ : state) {
        bool painted = false;
        state.SetIterationTime(clickSeconds(window, option, painted));
        if (!painted || !option->isChecked())
            state.SkipWithError("the bare option did not take the click");
        // Unchecked outside the timing and waited for, so that the next click checks the option
        // again and has something to repaint.
        frameAfter(&window, [&] { option->setChecked(false); });
    }
}

// One click on an option, with the cascade it starts; the reset that follows is not timed.
void optionClick(benchmark::State& state, const char* name, qint16 person)
{
    ShownMainWindow shown;
    auto* option = named<QRadioButton>(shown.window, name);
    for (auto _ : state) {
        bool painted = false;
        state.SetIterationTime(clickSeconds(shown.window, option, painted));
        const main_window::StateRecord& record = shown.window.state();
        // The cascade must have set a race and the expected person: registerClickBenchmarks passes
        // 0 for "Gnom" and 3 for the preset "Toronar".
        if (!painted || record.raceCode == 0 || record.personIndex != person)
            state.SkipWithError("the option did not take the click");
        // The reset lies outside the timed lambda, so only the option click and its frame count.
        shown.reset();
    }
}

void resetClick(benchmark::State& state)
{
    ShownMainWindow shown;
    auto* preset = named<QRadioButton>(shown.window, "Toronar");
    auto* reset = named<QPushButton>(shown.window, "Command1");
    for (auto _ : state) {
        // An untimed preset click before each reset, so that every timed reset has a chosen person
        // to clear.
        frameAfter(&shown.window, [&] { QTest::mouseClick(preset, Qt::LeftButton); });
        bool painted = false;
        state.SetIterationTime(clickSeconds(shown.window, reset, painted));
        // Person index 0 is the state the reset must leave behind.
        if (!painted || shown.window.state().personIndex != 0)
            state.SkipWithError("the reset did not take the click");
    }
}

// Alternates between the two languages, so that every click changes the captions.
void languageSwitch(benchmark::State& state)
{
    ShownMainWindow shown;
    const std::array<QAction*, 2> entries{named<QAction>(shown.window, "mnuenglish"),
                                          named<QAction>(shown.window, "mnudeutsch")};
    std::size_t next = 0;
    for (auto _ : state) {
        bool painted = false;
        state.SetIterationTime(triggerSeconds(shown.window, entries[next], painted));
        const text::Language expected =
            next == 0 ? text::Language::English : text::Language::German;
        if (!painted || shown.window.language() != expected)
            state.SkipWithError("the language did not switch");
        // next toggles between 0 and 1: iteration one triggers English, iteration two German, and
        // so on.
        next = 1 - next;
    }
}

// Alternates between two sheets of a kind, so that every click writes new texts.
void sheetClick(benchmark::State& state, std::array<const char*, 2> entries)
{
    ShownMainWindow shown;
    // Parented to the main window and shown with show(), so that the benchmark loop keeps control
    // between triggers.
    info_window::InfoWindow info(&shown.window, text::Language::German);
    frameAfter(&info, [&] { info.show(); });
    const std::array<QAction*, 2> actions{named<QAction>(info, entries[0]),
                                          named<QAction>(info, entries[1])};
    std::size_t next = 0;
    for (auto _ : state) {
        bool painted = false;
        state.SetIterationTime(triggerSeconds(info, actions[next], painted));
        if (!painted)
            state.SkipWithError("the sheet painted no frame");
        next = 1 - next;
    }
}

} // namespace

// Every click is compared against click/bare_option, which has an empty reference and therefore no
// ratio. The lambdas bind the option's name and the person index that optionClick expects.
void registerClickBenchmarks()
{
    addTimed("click/bare_option", {}, bareOption);
    addTimed("click/race_option", "click/bare_option",
             [](benchmark::State& state) { optionClick(state, "Gnom", 0); });
    addTimed("click/preset_cascade", "click/bare_option",
             [](benchmark::State& state) { optionClick(state, "Toronar", 3); });
    addTimed("click/reset", "click/bare_option", resetClick);
    addTimed("click/language_switch", "click/bare_option", languageSwitch);
    addTimed("click/character_sheet", "click/bare_option", [](benchmark::State& state) {
        sheetClick(state, {"mnuMarvin", "mnuMandrag"});
    });
    addTimed("click/mage_sheet", "click/bare_option", [](benchmark::State& state) {
        sheetClick(state, {"mnuwizard", "mnuhexe"});
    });
}

} // namespace bench
