#include "main_window/option_rules.h"

#include "calc/class_table.h"
#include "main_window/presets.h"
#include "text/messages.h"

#include <QLabel>

namespace main_window
{
namespace
{

constexpr std::size_t kJokePlace = calc::kProfessions.size() - 1;

template <std::size_t N>
void disableAllBut(const std::array<runtime::OptionButton*, N>& options, const auto& keepEnabled)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (!keepEnabled(i))
            options[i]->setEnabled(false);
    }
}

// Where a preset's race and profession stand in the code tables.
struct PresetPlaces {
    std::optional<std::size_t> race; // nothing: the user picks the race
    std::size_t profession;
};

constexpr std::array<PresetPlaces, kPresets.size()> kPresetPlaces = [] {
    std::array<PresetPlaces, kPresets.size()> places{};
    for (std::size_t i = 0; i < kPresets.size(); ++i) {
        const Preset& preset = kPresets[i];
        places[i].profession =
            *calc::placeOf(calc::kProfessions, &calc::OptionCode::option, preset.profession);
        if (preset.race)
            places[i].race = *calc::placeOf(calc::kRaces, &calc::OptionCode::option, preset.race);
    }
    return places;
}();

} // namespace

OptionRules::OptionRules(const MainControls& controls, StateRecord& state,
                         const text::Language& language)
    : m_controls(controls), m_state(state), m_language(language)
{
}

void OptionRules::connectHandlers()
{
    for (std::size_t i = 0; i < m_controls.races.size(); ++i)
        QObject::connect(m_controls.races[i], &runtime::OptionButton::chosen,
                         [this, i] { raceChosen(i); });
    for (std::size_t i = 0; i < calc::kRaceProfessionCount; ++i)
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
    disableAllBut(m_controls.professions, [&](std::size_t i) { return calc::combines(race, i); });
    if (m_state.personIndex == 0)
        setPrompt(text::kProfessionPrompt);
    m_state.raceCode = calc::kRaces[race].code;
}

void OptionRules::professionChosen(std::size_t profession)
{
    disableAllBut(m_controls.professions, [&](std::size_t i) { return i == profession; });
    m_state.professionCode = calc::kProfessions[profession].code;
}

void OptionRules::personChosen(std::size_t person)
{
    const PresetPlaces& preset = kPresetPlaces[person];

    disableAllBut(m_controls.persons, [&](std::size_t i) { return i == person; });
    disableAllBut(m_controls.races, [&](std::size_t i) {
        return preset.race ? i == *preset.race : calc::combines(i, preset.profession);
    });
    disableAllBut(m_controls.professions, [&](std::size_t i) { return i == preset.profession; });

    // Choosing from code runs the race and profession handlers now, while no extra character is
    // recorded yet.
    if (preset.race)
        m_controls.races[*preset.race]->choose();
    m_controls.professions[preset.profession]->choose();
    if (!preset.race)
        setPrompt(text::kRacePrompt);

    m_state.personIndex = qint16(person + 1);
    if (preset.race)
        m_state.raceCode = calc::kRaces[*preset.race].code;
    m_state.professionCode = calc::kProfessions[preset.profession].code;
}

void OptionRules::jokeChosen()
{
    disableAllBut(m_controls.persons, [](std::size_t) { return false; });
    disableAllBut(m_controls.races, [](std::size_t) { return false; });
    disableAllBut(m_controls.professions, [](std::size_t i) { return i == kJokePlace; });
    setPrompt(text::kJokePrompt);
    m_state.professionCode = calc::kJokePackage;
}

void OptionRules::setPrompt(const BiText& prompt)
{
    m_controls.prompt->setPrompt(text::pick(prompt, m_language));
}

} // namespace main_window
