#pragma once

#include <QFont>
#include <QList>
#include <QStringList>

namespace runtime
{

// Fixes the look the layouts were measured with: the Fusion style (as ProgramStyle), and the
// layout's "MS Sans Serif" mapped to a metric-compatible font that Linux has. Installs what
// assistive technology needs to see the options and pictures as what they are.
void prepareApplication();

// The families the program draws with, each with the families that stand in for it, in order of
// preference: the layout font's metric twins, and the faces of the pictures' lettering, which are
// drawn again at run time at scales nobody pre-drew.
QList<QStringList> drawnFamilies();

// "MS Sans Serif" at 9.75 points, the font of the options and the prompt label.
QFont largeFormFont();

// The windows' default font.
QFont defaultFormFont();

} // namespace runtime
