#pragma once

#include "text/bitext.h"

#include <QLocale>
#include <QString>

namespace text
{

// A level as the result message shows it: positional digits, at most 15 significant ones, the
// locale's decimal separator and minus sign, no exponent and no grouping: the notation the level
// prompt takes. The level is finite, as every level read from the prompt is.
QString levelText(double level, const QLocale& locale);

// "Für den Level 2 brauchst du insgesamt 1960 Punkte!" and its English twin.
QString resultMessage(double level, qint64 points, Language language, const QLocale& locale);

} // namespace text
