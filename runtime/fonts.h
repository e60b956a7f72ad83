#pragma once

#include <QFont>

namespace runtime
{

// Fixes the look the layouts were measured with: the Fusion style (as ProgramStyle), and the
// layout's "MS Sans Serif" mapped to a metric-compatible font that Linux has. Installs what
// assistive technology needs to see the options and pictures as what they are.
void prepareApplication();

// "MS Sans Serif" at 9.75 points, the font of the options and the prompt label.
QFont largeFormFont();

// The windows' default font.
QFont defaultFormFont();

} // namespace runtime
