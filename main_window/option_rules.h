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
    // The rules write the prompt in the language that the window holds at the moment of a click.
    OptionRules(const MainControls& controls, StateRecord& state, const text::Language& language);
    OptionRules(const MainControls&, StateRecord&, const text::Language&&) = delete;

    void connectHandlers();

    void raceChosen(std::size_t race);
    void professionChosen(std::size_t profession);
    void personChosen(std::size_t person);
    void jokeChosen();

  private:
    void setPrompt(const BiText& prompt);

    const MainControls& m_controls;
    StateRecord& m_state;
    const text::Language& m_language;
};

} // namespace main_window
