/*
 * Maps check box and radio button names to boolean fields of the options, and reads or writes an
 * option through its control under a root widget or, when no such control exists, through the
 * settings memory. One table drives both paths. A radio pair shares one field, and its second
 * button is marked inverted, so that button's checked state is the negation of the field. The
 * uptime check box has no table entry; it is matched by name against the numeric Mode field
 * instead.
 */
#include "OptionSwitches.h"

#include "Settings.h"

#include <QAbstractButton>
#include <QWidget>

#include <cstring>

namespace qv {
namespace {

// Each name appears once, so FindSwitch's first match is the only one. An inverted entry stands
// for the second button of the pair whose field it shares.
const TOptionSwitch kSwitches[] = {
    {"chbShowSeconds", &TOptionValues::ShowSeconds, false},
    {"chbShowDate", &TOptionValues::ShowDate, false},
    {"rbLarge", &TOptionValues::BigDate, false},
    {"rbSmall", &TOptionValues::BigDate, true},
    {"chbShowZero", &TOptionValues::ShowZero, false},
    {"chbEnglishTime", &TOptionValues::EnglishTime, false},
    {"chbWeekShow", &TOptionValues::WeekShow, false},
    {"rbWeekName", &TOptionValues::NameWeek, false},
    {"rbWeekNumber", &TOptionValues::NameWeek, true},
    {"chbBlink", &TOptionValues::Blink, false},
    {"chbShowTimeZone", &TOptionValues::ShowZone, false},
    {"chbShowZDate", &TOptionValues::ShowZDate, false},
    {"chbTransparent", &TOptionValues::TransparentClock, false},
    {"chbGradient", &TOptionValues::GradientClock, false},
    {"rbHorizontal", &TOptionValues::GradientHoriz, false},
    {"rbVertical", &TOptionValues::GradientHoriz, true},
    {"chbBorders", &TOptionValues::BorderClock, false},
    {"rbLowered", &TOptionValues::LowBorder, false},
    {"rbRaised", &TOptionValues::LowBorder, true},
    {"chbLonghorn", &TOptionValues::LClockStyle, false},
    {"chbTrayClock", &TOptionValues::TrayClock, false},
    {"chbStartup", &TOptionValues::Startup, false},
    {"chbWakeUp", &TOptionValues::WakeUp, false},
    {"chbOnTop", &TOptionValues::OnTop, false},
    {"chbEnAlarms", &TOptionValues::EnAlarms, false},
};

const TOptionSwitch* FindSwitch(const char* name)
{
    for (const TOptionSwitch& entry : kSwitches) {
        if (std::strcmp(entry.name, name) == 0) {
            return &entry;
        }
    }
    return nullptr;
}

QAbstractButton* Control(QWidget* root, const char* name)
{
    // A null root finds no control, so every call then falls through to the memory.
    return root ? root->findChild<QAbstractButton*>(QLatin1String(name)) : nullptr;
}

// The uptime display is kept as a number: 1 while shown.
constexpr const char* kUpTime = "chbUpTime";

} // namespace

std::span<const TOptionSwitch> OptionSwitchTable()
{
    return kSwitches;
}

bool OptionChecked(QWidget* root, const char* name)
{
    if (const QAbstractButton* control = Control(root, name)) {
        return control->isChecked();
    }
    const TOptionValues& memory = SettingsMemory();
    if (std::strcmp(name, kUpTime) == 0) {
        return memory.Mode == 1;
    }
    const TOptionSwitch* entry = FindSwitch(name);
    // Example: rbSmall with BigDate false reads as checked, since false != true. An unknown name
    // gives false.
    return entry && (memory.*(entry->option) != entry->inverted);
}

bool SetOptionChecked(QWidget* root, const char* name, bool on)
{
    if (QAbstractButton* control = Control(root, name)) {
        control->setChecked(on);
        return true;
    }
    TOptionValues& memory = SettingsMemory();
    if (std::strcmp(name, kUpTime) == 0) {
        memory.Mode = on ? 1 : 0;
        return true;
    }
    const TOptionSwitch* entry = FindSwitch(name);
    if (!entry) {
        return false;
    }
    // The field gets on XOR inverted: checking rbVertical (inverted) stores GradientHoriz as
    // false.
    memory.*(entry->option) = on != entry->inverted;
    return true;
}

} // namespace qv
