#include "runtime/fonts.h"

#include "runtime/accessibility.h"
#include "runtime/program_style.h"

#include <QApplication>
#include <QStringList>

namespace runtime
{
namespace
{
const QString kLayoutFont = QStringLiteral("MS Sans Serif");
}

void prepareApplication()
{
    QApplication::setStyle(new ProgramStyle);
    installAccessibleInterfaces();
    const QStringList metricTwins = {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                     QStringLiteral("Arial")};
    QFont::insertSubstitutions(kLayoutFont, metricTwins);
}

QFont largeFormFont()
{
    QFont font(kLayoutFont);
    font.setPointSizeF(9.75);
    return font;
}

QFont defaultFormFont()
{
    QFont font(kLayoutFont);
    font.setPointSizeF(8.25);
    return font;
}

} // namespace runtime
