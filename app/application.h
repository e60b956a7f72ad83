#pragma once

#include <QList>
#include <QStringList>

namespace app
{

// Fixes the look the layouts were measured with: the Fusion style (as ProgramStyle). Installs what
// assistive technology needs to see the options and pictures as what they are.
void prepareApplication();

// The families the program draws with, each with the families that stand in for it, in order of
// preference: the layout font's metric twins, and the faces of the pictures' lettering, which are
// drawn again at run time at scales nobody pre-drew.
QList<QStringList> drawnFamilies();

} // namespace app
