// The on/off options by the names of their controls. While a page of the main window has not
// been built yet, its options live in the settings memory; reading or setting one here goes to
// the control when it exists and to the memory otherwise, so the option behaves the same
// whether or not its page was ever shown.
#pragma once

#include "OptionValues.h"

#include <span>

class QWidget;

namespace qv {

// A check box or radio button of the options, the value it shows, and whether it shows it
// inverted (the second button of a radio pair, which follows the first).
struct TOptionSwitch
{
    const char* name;
    bool TOptionValues::*option;
    bool inverted;
};

// Every on/off option shown by a check box or a radio pair.
std::span<const TOptionSwitch> OptionSwitchTable();

// Whether the option of this check box or radio button is on. An unknown name without a
// control is off.
bool OptionChecked(QWidget* root, const char* name);

// Sets the option: on the control when it exists (its handlers run, as for any change from
// code), in the settings memory otherwise. Returns false for an unknown name without a control.
bool SetOptionChecked(QWidget* root, const char* name, bool on);

} // namespace qv
