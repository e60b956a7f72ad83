#pragma once

#include <QGuiApplication>

// Wayland gives clients no say over where their windows go, nor can they read it back: checks
// of placement hold only on the other platforms.
inline bool placementIsKnown()
{
    return QGuiApplication::platformName() != u"wayland";
}
