#include "widgets/form_fonts.h"

namespace widgets
{

QString layoutFontFamily()
{
    return QStringLiteral("MS Sans Serif");
}

QStringList layoutFontTwins()
{
    return {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Arial")};
}

QFont largeFormFont()
{
    QFont font(layoutFontFamily());
    font.setPointSizeF(9.75);
    return font;
}

QFont defaultFormFont()
{
    QFont font(layoutFontFamily());
    font.setPointSizeF(8.25);
    return font;
}

} // namespace widgets
