#include "main_window/option_rules.h"

#include "calc/class_table.h"
#include "main_window/presets.h"
#include "text/messages.h"

#include <QLabel>

namespace main_window
{
namespace
{

// Disables the options whose value (an extra character's place, a race or a profession) is not
// to be kept enabled; each option sits at the index of its value.
template <class Value, std::size_t N>
void disableAllBut(const std::array<widgets::OptionButton*, N>& options, const auto& keepEnabled)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (!keepEnabled(static_cast<Value>(i)))
            options[i]->setEnabled(false);
    }
}

} // namespace

OptionRules::OptionRules(const MainControls& controls, StateRecord& state)
    : m_controls(controls), m_state(state)
{
}

void OptionRules::connectHandlers()
{
    // Each handler lives as long as its option: the options and the rules belong to the same
    // window.
    const auto onChosen = [](widgets::OptionButton* option, auto handler) {
        QObject::connect(option, &widgets::OptionButton::chosen, option, handler);
    };
    for (std::size_t i = 0; i < calc::kRaceCount; ++i) {
        const auto race = static_cast<calc::Race>(i);
        onChosen(m_controls.race(race), [this, race] { raceChosen(race); });
    }
    for (std::size_t i = 0; i < calc::kRaceProfessionCount; ++i) {
        const auto profession = static_cast<calc::Profession>(i);
        onChosen(m_controls.profession(profession),
                 [this, profession] { professionChosen(profession); });
    }
    for (std::size_t i = 0; i < m_controls.persons.size(); ++i)
        onChosen(m_controls.persons[i], [this, i] { personChosen(i); });
    onChosen(m_controls.profession(calc::Profession::JokePackage), [this] { jokeChosen(); });
}

void OptionRules::raceChosen(calc::Race race)
{
    disableAllBut<std::size_t>(m_controls.persons, [](std::size_t) { return false; });
    disableAllBut<calc::Race>(m_controls.races, [&](calc::Race other) { return other == race; });
    // Allowed professions are left as they are: one that an earlier click disabled stays so.
    disableAllBut<calc::Profession>(m_controls.professions, [&](calc::Profession profession) {
        return calc::combines(race, profession);
    });
    if (m_state.personIndex == 0)
        setPrompt(text::kProfessionPrompt);
    m_state.race = race;
}

void OptionRules::professionChosen(calc::Profession profession)
{
    disableAllBut<calc::Profession>(m_controls.professions,
                                    [&](calc::Profession other) { return other == profession; });
    m_state.profession = profession;
}

void OptionRules::personChosen(std::size_t person)
{
    const Preset& preset = kPresets[person];

    disableAllBut<std::size_t>(m_controls.persons, [&](std::size_t i) { return i == person; });
    disableAllBut<calc::Race>(m_controls.races, [&](calc::Race race) {
        return preset.race ? race == *preset.race : calc::combines(race, preset.profession);
    });
    disableAllBut<calc::Profession>(m_controls.professions, [&](calc::Profession profession) {
        return profession == preset.profession;
    });

    // Choosing from code runs the race and profession handlers now, while no extra character is
    // recorded yet.
    if (preset.race)
        m_controls.race(*preset.race)->choose();
    m_controls.profession(preset.profession)->choose();
    if (!preset.race)
        setPrompt(text::kRacePrompt);

    m_state.personIndex = qint16(person + 1);
    if (preset.race)
        m_state.race = preset.race;
    m_state.profession = preset.profession;
}

void OptionRules::jokeChosen()
{
    disableAllBut<std::size_t>(m_controls.persons, [](std::size_t) { return false; });
    disableAllBut<calc::Race>(m_controls.races, [](calc::Race) { return false; });
    disableAllBut<calc::Profession>(m_controls.professions, [](calc::Profession profession) {
        return profession == calc::Profession::JokePackage;
    });
    setPrompt(text::kJokePrompt);
    m_state.profession = calc::Profession::JokePackage;
}

void OptionRules::setPrompt(const BiText& prompt)
{
    m_controls.prompt->setPrompt(text::pick(prompt, m_language));
}

} // namespace main_window
