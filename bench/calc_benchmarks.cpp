#include "calc/calculation.h"
#include "ratio_table.h"

#include <QLocale>

namespace bench
{
namespace
{

// Answers the level prompt and keeps the last message instead of showing dialogs.
class QuietHost : public calc::CalculationHost
{
  public:
    explicit QuietHost(QString level) : m_level(std::move(level)) {}

    void enablePerson(int) override {}
    void showMessage(const QString& text) override { lastMessage = text; }
    QString promptForText(const QString&) override { return m_level; }
    QLocale numberLocale() const override { return QLocale(QLocale::German); }

    QString lastMessage;

  private:
    QString m_level;
};

// Gnom and Wizard: class 12, the class of the worked example.
calc::StateRecord gnomeWizard()
{
    calc::StateRecord record;
    record.intRasse = 80;
    record.intProfession = 17;
    return record;
}

void calculation(benchmark::State& state)
{
    QuietHost host(QString::number(state.range(0)));
    for (auto _ : state) {
        calc::StateRecord record = gnomeWizard();
        calc::calculate(record, host);
        benchmark::DoNotOptimize(record.lngGesamt);
    }
    calc::StateRecord record = gnomeWizard();
    calc::calculate(record, host);
    if (record.lngGesamt <= 0)
        state.SkipWithError("the calculation gave no total");
}

} // namespace

void registerCalcBenchmarks()
{
    // Timed by the library: one calculation is far below the resolution of a manual timer.
    for (const int level : {1, 1000, 32768}) {
        const std::string name = "calc/level_" + std::to_string(level);
        benchmark::internal::Benchmark* run =
            addCompared(name, level == 1 ? std::string() : "calc/level_1", calculation);
        run->UseRealTime()->Unit(benchmark::kNanosecond)->Arg(level);
    }
}

} // namespace bench
