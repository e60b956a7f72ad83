#pragma once

#include "runtime/form_dialog.h"

namespace info_window {

// frmCharakterinformation: reference sheets of the game's characters and mage professions.
class InfoWindow : public runtime::FormDialog {
    Q_OBJECT
public:
    explicit InfoWindow(QWidget* parent);
};

} // namespace info_window
