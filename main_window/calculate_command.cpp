#include "calc/class_table.h"
#include "calc/level.h"
#include "calc/total.h"
#include "main_window/main_window.h"
#include "main_window/window_parts.h"
#include "text/messages.h"
#include "text/result_message.h"

// The click of "Berechnen": check the choice, ask for the level, report the total.
namespace main_window
{

void MainWindow::calculate()
{
    // The chosen extra character's option comes back to life, so it can be seen as chosen.
    const MainControls& controls = m_parts->controls;
    if (m_state.personIndex >= 1 && std::size_t(m_state.personIndex) <= controls.persons.size())
        controls.persons[std::size_t(m_state.personIndex - 1)]->setEnabled(true);

    m_state.combinationKey = qint16(m_state.raceCode() + m_state.professionCode());
    const std::optional<calc::Profession> profession = m_state.profession;
    if (!m_state.race && profession != calc::Profession::JokePackage)
        return showMessage(text::kNoRace);
    if (!profession)
        return showMessage(text::kNoProfession);
    // A combination without a class has no total; going on with an older class would report a
    // number that belongs to another choice.
    const std::optional<calc::ProgressionClass> progressionClass =
        calc::classOf(m_state.race, *profession);
    if (!progressionClass)
        return showMessage(text::kNoClass);
    m_state.progressionClass = qint16(progressionClass->number());

    const QString typed = promptForText(text::kLevelPrompt);
    // Numbers are read and shown in the notation of the system's locale.
    const QLocale locale;
    const calc::LevelReading reading = calc::readLevel(typed, locale);
    if (const auto* refusal = std::get_if<calc::LevelRefusal>(&reading)) {
        return showMessage(*refusal == calc::LevelRefusal::NothingTyped ? text::kNoInput
                                                                        : text::kInvalidNumber);
    }
    const calc::Level level = std::get<calc::Level>(reading);

    const calc::Total total = calc::totalFor(*progressionClass, level);
    switch (total.outcome) {
    case calc::Total::Outcome::TooHigh:
        return showMessage(text::kLevelTooHigh);
    case calc::Total::Outcome::NothingToCount:
        m_state.total = total.points;
        return showMessage(text::kNothingToCount);
    case calc::Total::Outcome::Points:
        m_state.total = total.points;
        return showMessage(text::resultMessage(level.value, total.points, m_language, locale));
    }
    Q_UNREACHABLE();
}

} // namespace main_window
