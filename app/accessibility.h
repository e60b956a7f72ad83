#pragma once

namespace app
{

// Lets assistive technology see the options as radio buttons with their checked state (Qt reports
// a radio button without auto-exclusivity as a check box), the pictures as named images, the
// prompt as a notification and the outlines as groupings. The options' and buttons' actions do
// nothing while a modal window blocks their window, as a click there does nothing.
void installAccessibleInterfaces();

} // namespace app
