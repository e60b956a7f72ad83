#pragma once

namespace app
{

// Settings for Qt's Wayland client that keep the program's windows working with the Qt versions
// it is built for. To be called before the application object is made; a value the user has set
// is kept.
//
// Qt's Wayland client before 6.8 stops telling the compositor a window's geometry while a frame
// callback is late (100 ms, as on a loaded machine), and still commits the window at its new
// size: a window that a compositor has just configured maximised, with the size the program lets
// it take for that moment, then does not match its configured state, and a strict compositor
// (weston) ends the connection with a protocol error. Without the time limit on frame callbacks a
// late one only delays the next frame; the program draws nothing that runs on without input.
void configureWaylandClient();

} // namespace app
