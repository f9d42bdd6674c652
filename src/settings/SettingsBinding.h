// Moving option values into the windows' controls and back, by the controls' object names.
#pragma once

#include "OptionValues.h"
#include "SettingsWindows.h"

namespace qv {

// Puts every value into its control, in load order, then sets each radio partner, the
// LastSync label, the skin caption and the enabled states.
void ApplyToWindows(const TOptionValues& values, const TSettingsWindows& windows);

// The values the controls hold now; an option without a control keeps its value in base.
// Changes nothing in the windows.
TOptionValues CollectFromWindows(const TSettingsWindows& windows, TOptionValues base);

// With no entry chosen in the click action list, the first one is chosen, as a save requires.
void ChooseDefaultClickAction(const TSettingsWindows& windows);

} // namespace qv
