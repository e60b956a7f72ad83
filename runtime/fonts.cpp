/*
 * Sets the application's style and accessibility interfaces and maps the layout font to its
 * installed metric twins, which Qt then picks in the listed order. Both form fonts name the layout
 * font and differ only in point size.
 */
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

QStringList metricTwins()
{
    return {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Arial")};
}
} // namespace

void prepareApplication()
{
    // The application takes ownership of the style object.
    QApplication::setStyle(new ProgramStyle);
    installAccessibleInterfaces();
    QFont::insertSubstitutions(kLayoutFont, metricTwins());
}

QList<QStringList> drawnFamilies()
{
    return {metricTwins(),
            {QStringLiteral("Liberation Serif")},
            {QStringLiteral("Liberation Sans")},
            {QStringLiteral("Z003")}};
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
