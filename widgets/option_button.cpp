#include "widgets/option_button.h"

namespace widgets
{

OptionButton::OptionButton(QWidget* frame) : QRadioButton(frame)
{
    // Qt's own exclusivity refuses to uncheck a checked option, which a reset must do.
    setAutoExclusive(false);
}

void OptionButton::choose()
{
    if (isChecked())
        return;
    for (OptionButton* other :
         parentWidget()->findChildren<OptionButton*>(Qt::FindDirectChildrenOnly)) {
        if (other != this)
            other->setChecked(false);
    }
    setChecked(true);
    emit chosen();
}

void OptionButton::unchoose()
{
    setChecked(false);
}

void OptionButton::nextCheckState()
{
    choose();
}

} // namespace widgets
