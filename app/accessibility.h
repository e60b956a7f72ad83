#pragma once

namespace app
{

// Lets assistive technology see the options as radio buttons with their checked state (Qt reports
// a radio button without auto-exclusivity as a check box), the pictures as named images, the
// prompt and announcements as notifications, the outlines as groupings and a sheet's values with
// their captions. The options' and buttons' actions do nothing while a modal window blocks their
// window, as a click there does nothing.
void installAccessibleInterfaces();

} // namespace app
