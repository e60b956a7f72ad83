#pragma once

namespace runtime
{

// Lets assistive technology see the options as radio buttons with their checked state (Qt reports
// a radio button without auto-exclusivity as a check box) and the pictures as named images.
void installAccessibleInterfaces();

} // namespace runtime
