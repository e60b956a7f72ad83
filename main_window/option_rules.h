#pragma once

#include "main_window/controls.h"
#include "main_window/state_record.h"
#include "text/bitext.h"

namespace main_window
{

// The click handlers of the options: a race disables what it does not allow, a profession the
// other professions, an extra character presets its race and profession through the click
// cascade, and the joke package locks everything else. Handlers only ever disable options.
class OptionRules
{
  public:
    OptionRules(const MainControls& controls, StateRecord& state);

    void connectHandlers();

    // The prompts that clicks write from now on are in this language; it follows the main
    // window's.
    void setLanguage(text::Language language) { m_language = language; }

    void raceChosen(calc::Race race);
    void professionChosen(calc::Profession profession);
    void personChosen(std::size_t person);
    void jokeChosen();

  private:
    void setPrompt(const BiText& prompt);

    const MainControls& m_controls;
    StateRecord& m_state;
    text::Language m_language = text::Language::German;
};

} // namespace main_window
