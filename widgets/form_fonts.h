#pragma once

#include <QFont>
#include <QStringList>

namespace widgets
{

// The font the layouts were measured with, "MS Sans Serif", which Linux does not have.
QString layoutFontFamily();

// The fonts that Linux has with the layout font's metrics, in order of preference: the form fonts
// name them before the layout font.
QStringList layoutFontTwins();

// The layout font at 9.75 points, the font of the options and the prompt label.
QFont largeFormFont();

// The windows' default font.
QFont defaultFormFont();

} // namespace widgets
