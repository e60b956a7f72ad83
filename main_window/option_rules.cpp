#include "main_window/option_rules.h"

#include "calc/codes.h"
#include "main_window/allowed_professions.h"
#include "main_window/presets.h"
#include "text/messages.h"

#include <QLabel>

#include <algorithm>
#include <string_view>

namespace main_window
{
namespace
{

constexpr std::size_t kMageAndFighterCount = 32; // the professions before the joke package

std::size_t placeOf(const auto& table, std::string_view option)
{
    const auto it = std::find_if(table.begin(), table.end(),
                                 [&](const calc::OptionCode& row) { return option == row.option; });
    return std::size_t(it - table.begin());
}

template <std::size_t N>
void disableAllBut(const std::array<runtime::OptionButton*, N>& options, const auto& keepEnabled)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (!keepEnabled(i))
            options[i]->setEnabled(false);
    }
}

} // namespace

OptionRules::OptionRules(const MainControls& controls, calc::StateRecord& state)
    : m_controls(controls), m_state(state)
{
}

void OptionRules::connectHandlers()
{
    for (std::size_t i = 0; i < m_controls.races.size(); ++i)
        QObject::connect(m_controls.races[i], &runtime::OptionButton::chosen,
                         [this, i] { raceChosen(i); });
    for (std::size_t i = 0; i < kMageAndFighterCount; ++i)
        QObject::connect(m_controls.professions[i], &runtime::OptionButton::chosen,
                         [this, i] { professionChosen(i); });
    for (std::size_t i = 0; i < m_controls.persons.size(); ++i)
        QObject::connect(m_controls.persons[i], &runtime::OptionButton::chosen,
                         [this, i] { personChosen(i); });
    QObject::connect(m_controls.joke(), &runtime::OptionButton::chosen, [this] { jokeChosen(); });
}

void OptionRules::raceChosen(std::size_t race)
{
    disableAllBut(m_controls.persons, [](std::size_t) { return false; });
    disableAllBut(m_controls.races, [&](std::size_t i) { return i == race; });
    // Allowed professions are left as they are: one that an earlier click disabled stays so.
    disableAllBut(m_controls.professions, [&](std::size_t i) {
        return i < kMageAndFighterCount && raceAllows(int(race), int(i));
    });
    if (m_state.intPerson == 0)
        setPrompt(text::kProfessionPrompt);
    m_state.intRasse = calc::kRaces[race].code;
}

void OptionRules::professionChosen(std::size_t profession)
{
    disableAllBut(m_controls.professions, [&](std::size_t i) { return i == profession; });
    m_state.intProfession = calc::kProfessions[profession].code;
}

void OptionRules::personChosen(std::size_t person)
{
    const Preset& preset = kPresets[person];
    const std::size_t profession = placeOf(calc::kProfessions, preset.profession);
    const std::size_t fixedRace =
        preset.race ? placeOf(calc::kRaces, preset.race) : calc::kRaces.size();

    disableAllBut(m_controls.persons, [&](std::size_t i) { return i == person; });
    disableAllBut(m_controls.races, [&](std::size_t i) {
        return preset.race ? i == fixedRace : raceAllows(int(i), int(profession));
    });
    disableAllBut(m_controls.professions, [&](std::size_t i) { return i == profession; });

    // Choosing from code runs the race and profession handlers now, while intPerson is still 0.
    if (preset.race)
        m_controls.races[fixedRace]->choose();
    m_controls.professions[profession]->choose();
    if (!preset.race)
        setPrompt(text::kRacePrompt);

    m_state.intPerson = qint16(person + 1);
    if (preset.race)
        m_state.intRasse = calc::kRaces[fixedRace].code;
    m_state.intProfession = calc::kProfessions[profession].code;
}

void OptionRules::jokeChosen()
{
    disableAllBut(m_controls.persons, [](std::size_t) { return false; });
    disableAllBut(m_controls.races, [](std::size_t) { return false; });
    disableAllBut(m_controls.professions, [](std::size_t i) { return i == kMageAndFighterCount; });
    setPrompt(text::kJokePrompt);
    m_state.intProfession = calc::kJokePackage;
}

void OptionRules::setPrompt(const BiText& prompt)
{
    m_controls.label1->setText(text::pick(prompt));
}

} // namespace main_window
