#pragma once

#include <QString>

class QObject;

namespace runtime
{

// Sets the caption of a button, option, label, frame or menu entry.
void setCaption(QObject* control, const QString& caption);
QString caption(const QObject* control);

} // namespace runtime
