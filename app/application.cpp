#include "app/application.h"

#include "app/accessibility.h"
#include "app/program_style.h"
#include "widgets/form_fonts.h"

#include <QApplication>

namespace app
{

void prepareApplication()
{
    QApplication::setStyle(new ProgramStyle);
    installAccessibleInterfaces();
}

QList<QStringList> drawnFamilies()
{
    return {widgets::layoutFontTwins(),
            {QStringLiteral("Liberation Serif")},
            {QStringLiteral("Liberation Sans")},
            {QStringLiteral("Z003")}};
}

} // namespace app
