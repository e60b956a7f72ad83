#include "info_window/info_window.h"

namespace info_window {

InfoWindow::InfoWindow(QWidget* parent) : runtime::FormDialog(parent)
{
    setObjectName(QStringLiteral("frmCharakterinformation"));
    setWindowTitle(QStringLiteral("Charakterinformation"));
}

} // namespace info_window
