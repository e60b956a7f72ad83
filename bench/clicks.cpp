#include "bench/frames.h"
#include "info_window/info_window.h"
#include "main_window/main_window.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <array>

// Every measurement ends at the frame that shows the click's result. Resets and other set-up
// between iterations are not timed.
namespace
{

template <class Control> Control* named(QWidget& window, const char* name)
{
    return window.findChild<Control*>(QString::fromUtf8(name));
}

double clickSeconds(QWidget& window, QWidget* control, bool& painted)
{
    return bench::secondsOf([&] {
        painted = bench::frameAfter(&window, [&] { QTest::mouseClick(control, Qt::LeftButton); });
    });
}

double triggerSeconds(QWidget& window, QAction* action, bool& painted)
{
    return bench::secondsOf(
        [&] { painted = bench::frameAfter(&window, [&] { action->trigger(); }); });
}

struct ShownMainWindow {
    ShownMainWindow()
    {
        bench::frameAfter(&window, [&] { window.show(); });
    }
    void reset()
    {
        bench::frameAfter(&window, [&] { named<QPushButton>(window, "Command1")->click(); });
    }
    main_window::MainWindow window;
};

// One click on an option, with the cascade it starts; the reset that follows is not timed.
void optionClick(benchmark::State& state, const char* name, qint16 person)
{
    ShownMainWindow shown;
    auto* option = named<QRadioButton>(shown.window, name);
    for (auto _ : state) {
        bool painted = false;
        state.SetIterationTime(clickSeconds(shown.window, option, painted));
        const main_window::StateRecord& record = shown.window.state();
        if (!painted || !record.race || record.personIndex != person)
            state.SkipWithError("the option did not take the click");
        shown.reset();
    }
}

void resetClick(benchmark::State& state)
{
    ShownMainWindow shown;
    auto* preset = named<QRadioButton>(shown.window, "Toronar");
    auto* reset = named<QPushButton>(shown.window, "Command1");
    for (auto _ : state) {
        bench::frameAfter(&shown.window, [&] { QTest::mouseClick(preset, Qt::LeftButton); });
        bool painted = false;
        state.SetIterationTime(clickSeconds(shown.window, reset, painted));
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
        next = 1 - next;
    }
}

// Alternates between two sheets of a kind, so that every click writes new texts. The window is
// shown directly, not modally, so that the loop is not blocked.
void sheetClick(benchmark::State& state, const char* first, const char* second)
{
    ShownMainWindow shown;
    info_window::InfoWindow info(&shown.window, text::Language::German);
    bench::frameAfter(&info, [&] { info.show(); });
    const std::array<QAction*, 2> actions{named<QAction>(info, first),
                                          named<QAction>(info, second)};
    std::size_t next = 0;
    for (auto _ : state) {
        bool painted = false;
        state.SetIterationTime(triggerSeconds(info, actions[next], painted));
        if (!painted)
            state.SkipWithError("the sheet painted no frame");
        next = 1 - next;
    }
}

// "mnuSpezial" as the program runs it: the entry returns at once and the window opens modally
// (exec()) from the event loop. A zero timer set before the click waits inside the modal loop for
// the window's first frame and then hides it, as "Zurück" does.
bool openInformation(main_window::MainWindow& window)
{
    bench::PaintSpy spy;
    bool painted = false;
    QTimer answer;
    answer.setInterval(0);
    QObject::connect(&answer, &QTimer::timeout, &answer, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        answer.stop();
        painted = spy.waitForFrame(modal);
        modal->hide();
    });
    answer.start();
    named<QAction>(window, "mnuSpezial")->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    return painted;
}

// On a fresh main window each time, so it includes constructing the information window.
void infoFirstOpening(benchmark::State& state)
{
    for (auto _ : state) {
        ShownMainWindow shown;
        bool painted = false;
        state.SetIterationTime(bench::secondsOf([&] { painted = openInformation(shown.window); }));
        if (!painted)
            state.SkipWithError("the information window painted no frame");
    }
}

// The loaded, hidden window shown again.
void infoOpeningAgain(benchmark::State& state)
{
    ShownMainWindow shown;
    openInformation(shown.window);
    for (auto _ : state) {
        bool painted = false;
        state.SetIterationTime(bench::secondsOf([&] { painted = openInformation(shown.window); }));
        if (!painted || !shown.window.loadedInfoWindow())
            state.SkipWithError("the information window was not shown again");
    }
}

} // namespace

// Each one times itself, from the click to the frame that shows its result.
[[maybe_unused]] const bool registered = [] {
    using benchmark::RegisterBenchmark;
    for (benchmark::internal::Benchmark* run : {
             RegisterBenchmark("click/race_option", optionClick, "Gnom", 0),
             RegisterBenchmark("click/preset_cascade", optionClick, "Toronar", 3),
             RegisterBenchmark("click/reset", resetClick),
             RegisterBenchmark("click/language_switch", languageSwitch),
             RegisterBenchmark("click/character_sheet", sheetClick, "mnuMarvin", "mnuMandrag"),
             RegisterBenchmark("click/mage_sheet", sheetClick, "mnuwizard", "mnuhexe"),
             RegisterBenchmark("info/first_opening", infoFirstOpening),
             RegisterBenchmark("info/opening_again", infoOpeningAgain),
         })
        run->UseManualTime()->Unit(benchmark::kMicrosecond);
    return true;
}();
