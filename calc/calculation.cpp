#include "calc/calculation.h"

#include "calc/class_table.h"
#include "calc/codes.h"
#include "calc/level.h"
#include "text/messages.h"

namespace calc
{

void calculate(StateRecord& state, CalculationHost& host)
{
    // The chosen extra character's option comes back to life, so it can be seen as chosen.
    if (state.intPerson >= 1 && state.intPerson <= kPersonCount)
        host.enablePerson(state.intPerson);

    state.intSumme = qint16(state.intProfession + state.intRasse);
    if (state.intRasse == 0 && state.intProfession != kJokePackage) {
        host.showMessage(text::pick(text::kNoRace));
        return;
    }
    if (state.intProfession == 0) {
        host.showMessage(text::pick(text::kNoProfession));
        return;
    }
    // A combination without a class has no total; computing one with an older class would
    // report a number that belongs to another choice.
    const std::optional<int> progressionClass = classOfKey(state.intSumme);
    if (!progressionClass) {
        host.showMessage(text::pick(text::kNoClass));
        return;
    }
    state.intKlasse = qint16(*progressionClass);
    const ClassParameters parameters = *parametersOfClass(state.intKlasse);
    state.lngWert = parameters.startValue;
    state.intSchritt = parameters.step;
    state.intZuwachs = kStartIncrement;

    const QString typed = host.promptForText(text::pick(text::kLevelPrompt));
    state.varLevel = typed;
    if (typed.isEmpty()) {
        host.showMessage(text::pick(text::kNoInput));
        return;
    }
    const QLocale locale = host.numberLocale();
    const std::optional<double> level = parseLevel(typed, locale);
    if (!level) {
        host.showMessage(text::pick(text::kInvalidNumber));
        return;
    }
    const double levelMinusOne = *level - 1.0;
    state.varLevel = levelMinusOne;
    // A bound below the 16-bit range means no pass at all, like any bound below 1.
    const std::optional<qint16> bound = roundHalfEvenToInt16(levelMinusOne);
    if (!bound && levelMinusOne > 0) {
        host.showMessage(text::pick(text::kLevelTooHigh));
        return;
    }

    state.lngGesamt = state.lngWert;
    const int passes = bound.value_or(0);
    for (state.intZaehler = 1; state.intZaehler <= passes; ++state.intZaehler) {
        state.intZuwachs += state.intSchritt;
        state.lngWert += state.intZuwachs;
        state.lngGesamt += state.lngWert;
    }
    // The typed number itself: adding the 1 back would show 0,07 as 0,0700000000000001.
    state.varLevel = *level;
    const double shownLevel = *level;
    if (shownLevel == 0.0) {
        host.showMessage(text::pick(text::kNothingToCount));
        return;
    }
    host.showMessage(text::pick(text::kResultBefore) + levelText(shownLevel, locale) +
                     text::pick(text::kResultMiddle) + QString::number(state.lngGesamt) +
                     text::pick(text::kResultAfter));
}

} // namespace calc
