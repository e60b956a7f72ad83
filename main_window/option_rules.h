#pragma once

#include "calc/calculation.h"
#include "main_window/controls.h"
#include "text/bitext.h"

namespace main_window
{

// The click handlers of the options: a race disables what it does not allow, a profession the
// other professions, an extra character presets its race and profession through the click
// cascade, and the joke package locks everything else. Handlers only ever disable options.
class OptionRules
{
  public:
    OptionRules(const MainControls& controls, calc::StateRecord& state);

    void connectHandlers();

    void raceChosen(std::size_t race);
    void professionChosen(std::size_t profession);
    void personChosen(std::size_t person);
    void jokeChosen();

  private:
    void setPrompt(const BiText& prompt);

    const MainControls& m_controls;
    calc::StateRecord& m_state;
};

} // namespace main_window
