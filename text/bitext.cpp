/*
 * Defines the 16-bit global Module1::intSprache, starting at 0.
 */
#include "text/bitext.h"

namespace Module1
{
qint16 intSprache = 0;
}
