#pragma once

class QStyle;

namespace runtime
{

// The Fusion style, except that a menu bar entry reached by the keyboard is highlighted as one
// under the mouse is: Fusion marks it only while its menu is open, and the main window's entries
// have no menus.
QStyle* createFormStyle();

} // namespace runtime
