/*
 * Before Qt 6.8, sets Qt's Wayland frame callback timeout to 0, unless the user has already set
 * one.
 */
#include "app/wayland_client.h"

#include <QtGlobal>

namespace app
{

void configureWaylandClient()
{
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    if (!qEnvironmentVariableIsSet("QT_WAYLAND_FRAME_CALLBACK_TIMEOUT"))
        qputenv("QT_WAYLAND_FRAME_CALLBACK_TIMEOUT", "0");
#endif
}

} // namespace app
