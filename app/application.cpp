/*
 * Sets the application's style and accessibility interfaces, and lists the drawn font families as
 * preference lists, the layout font's twins before the lettering faces.
 */
#include "app/application.h"

#include "app/accessibility.h"
#include "app/program_style.h"
#include "drawing/font_families.h"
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
            {drawing::kSerifLetteringFamily},
            {drawing::kSansLetteringFamily},
            {drawing::kScriptLetteringFamily}};
}

} // namespace app
