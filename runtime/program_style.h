#pragma once

#include <QProxyStyle>

namespace runtime
{

// The Fusion style, except that the extension buttons' icons (which every menu bar asks for when
// it is made, and shows only when its entries do not fit) are loaded when first shown. Loading
// them probes every image plugin installed, well before the window's first frame.
class ProgramStyle : public QProxyStyle
{
    Q_OBJECT
  public:
    ProgramStyle();

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

} // namespace runtime
