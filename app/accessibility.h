#pragma once

namespace app
{

// Lets assistive technology see the options as radio buttons with their checked state (Qt reports
// a radio button without auto-exclusivity as a check box), the pictures as named images, the
// prompt and announcements as notifications, the outlines as groupings and a sheet's values with
// their captions.
void installAccessibleInterfaces();

} // namespace app
