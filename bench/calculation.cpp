#include "calc/class_table.h"
#include "calc/level.h"
#include "calc/total.h"
#include "text/result_message.h"

#include <QLocale>

#include <benchmark/benchmark.h>

namespace
{

// What "Berechnen" computes once the level is typed, without the dialogs: reading the level,
// the total of class 12 (Gnom and Wizard, the worked example) and the result message. The points
// loop runs once per level, so the level is the argument.
void calculation(benchmark::State& state)
{
    const QLocale german(QLocale::German);
    const QString typed = QString::number(state.range(0));
    const calc::ProgressionClass progressionClass = *calc::ProgressionClass::fromNumber(12);
    const auto calculate = [&] {
        const calc::Level level = std::get<calc::Level>(calc::readLevel(typed, german));
        const calc::Total total = calc::totalFor(progressionClass, level);
        return text::resultMessage(level.value, total.points, text::Language::German, german);
    };
    for (auto _ : state)
        benchmark::DoNotOptimize(calculate());
    if (calc::totalFor(progressionClass, calc::Level{double(state.range(0))}).points <= 0)
        state.SkipWithError("the calculation gave no total");
}

} // namespace

// Timed by the library: one calculation is far below the resolution of a manual timer.
BENCHMARK(calculation)
    ->Name("calc/level")
    ->Arg(1)
    ->Arg(1000)
    ->Arg(32768)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);
