#pragma once

#include <QLatin1String>

// The families the pictures' lettering is drawn with. The font set keeps them, so they are named
// here once for the pictures, the application's set-up and the tests alike.
namespace drawing
{

// The title and the icon's letter.
inline constexpr QLatin1String kSerifLetteringFamily{"Liberation Serif"};
// The title's second line.
inline constexpr QLatin1String kSansLetteringFamily{"Liberation Sans"};
// The signature.
inline constexpr QLatin1String kScriptLetteringFamily{"Z003"};

} // namespace drawing
