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

namespace
{
// The twins come first: the toolkit takes the first family it has, and a family it does not have
// first sends it to ask fontconfig for stand-ins.
QFont layoutFont()
{
    QFont font;
    font.setFamilies(layoutFontTwins() << layoutFontFamily());
    return font;
}
} // namespace

QFont largeFormFont()
{
    QFont font = layoutFont();
    font.setPointSizeF(9.75);
    return font;
}

QFont defaultFormFont()
{
    QFont font = layoutFont();
    font.setPointSizeF(8.25);
    return font;
}

} // namespace widgets
