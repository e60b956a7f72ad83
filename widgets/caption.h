#pragma once

#include <QString>

class QObject;

namespace widgets
{

// Sets the caption of a button, option, label, frame or menu entry.
void setCaption(QObject* control, const QString& caption);

} // namespace widgets
