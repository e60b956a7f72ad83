#pragma once

#include <QSize>

namespace bench
{

// The sizes of the program's two windows as shown, for the empty windows they are compared with.
QSize mainWindowSize();
QSize infoWindowSize();

} // namespace bench
