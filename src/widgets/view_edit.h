// Editing a view area: one user action per call, a click on an item (toggle, choose, press,
// edit a field with keyboard travel to the following fields) or a bound short key, after
// following the mouse over hover images, cursor shapes and tooltips.
#pragma once

// 1 after an action on an item or a bound short key, else 0.
int Edit_View_Area(int slot);
// Follows the mouse over the area until it leaves, clicks, turns the wheel or a key ends it.
void Track_View_Area_Mouse(int slot);
