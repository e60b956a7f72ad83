#pragma once

#include <QIcon>
#include <QPointer>
#include <QStyle>

namespace app
{

// The style's standard icon, loaded when it is first drawn or measured. The menu bar asks for its
// extension buttons' icons when it is made and shows them only when its entries do not fit;
// loading them probes every image plugin installed, well before the window's first frame.
QIcon deferredStandardIcon(QPointer<QStyle> style, QStyle::StandardPixmap which);

} // namespace app
