#include "main_window/option_rules.h"

#include "calc/class_table.h"
#include "main_window/option_names.h"
#include "main_window/presets.h"
#include "text/messages.h"

#include <QLabel>

namespace main_window
{
namespace
{

constexpr std::size_t kJokePlace = kProfessionOptions.size() - 1;

template <std::size_t N>
void disableAllBut(const std::array<widgets::OptionButton*, N>& options, const auto& keepEnabled)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (!keepEnabled(i))
            options[i]->setEnabled(false);
    }
}

// Whether the race and the profession at these places of their frames have a class together.
bool combine(std::size_t race, std::size_t profession)
{
    return calc::combines(kRaceOptions[race].race, kProfessionOptions[profession].profession);
}

// Where a preset's race and profession stand in their frames.
struct PresetPlaces {
    std::optional<std::size_t> race; // nothing: the user picks the race
    std::size_t profession;
};

constexpr std::array<PresetPlaces, kPresets.size()> kPresetPlaces = [] {
    std::array<PresetPlaces, kPresets.size()> places{};
    for (std::size_t i = 0; i < kPresets.size(); ++i) {
        const Preset& preset = kPresets[i];
        places[i].profession =
            *placeOf(kProfessionOptions, &ProfessionOption::profession, preset.profession);
        if (preset.race)
            places[i].race = *placeOf(kRaceOptions, &RaceOption::race, *preset.race);
    }
    return places;
}();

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
    for (std::size_t i = 0; i < m_controls.races.size(); ++i)
        onChosen(m_controls.races[i], [this, i] { raceChosen(i); });
    for (std::size_t i = 0; i < kJokePlace; ++i)
        onChosen(m_controls.professions[i], [this, i] { professionChosen(i); });
    for (std::size_t i = 0; i < m_controls.persons.size(); ++i)
        onChosen(m_controls.persons[i], [this, i] { personChosen(i); });
    onChosen(m_controls.joke(), [this] { jokeChosen(); });
}

void OptionRules::raceChosen(std::size_t race)
{
    disableAllBut(m_controls.persons, [](std::size_t) { return false; });
    disableAllBut(m_controls.races, [&](std::size_t i) { return i == race; });
    // Allowed professions are left as they are: one that an earlier click disabled stays so.
    disableAllBut(m_controls.professions, [&](std::size_t i) { return combine(race, i); });
    if (m_state.personIndex == 0)
        setPrompt(text::kProfessionPrompt);
    m_state.raceCode = calc::codeOf(kRaceOptions[race].race);
}

void OptionRules::professionChosen(std::size_t profession)
{
    disableAllBut(m_controls.professions, [&](std::size_t i) { return i == profession; });
    m_state.professionCode = calc::codeOf(kProfessionOptions[profession].profession);
}

void OptionRules::personChosen(std::size_t person)
{
    const PresetPlaces& preset = kPresetPlaces[person];

    disableAllBut(m_controls.persons, [&](std::size_t i) { return i == person; });
    disableAllBut(m_controls.races, [&](std::size_t i) {
        return preset.race ? i == *preset.race : combine(i, preset.profession);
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
        m_state.raceCode = calc::codeOf(kRaceOptions[*preset.race].race);
    m_state.professionCode = calc::codeOf(kProfessionOptions[preset.profession].profession);
}

void OptionRules::jokeChosen()
{
    disableAllBut(m_controls.persons, [](std::size_t) { return false; });
    disableAllBut(m_controls.races, [](std::size_t) { return false; });
    disableAllBut(m_controls.professions, [](std::size_t i) { return i == kJokePlace; });
    setPrompt(text::kJokePrompt);
    m_state.professionCode = calc::codeOf(calc::Profession::JokePackage);
}

void OptionRules::setPrompt(const BiText& prompt)
{
    m_controls.prompt->setPrompt(text::pick(prompt, m_language));
}

} // namespace main_window
