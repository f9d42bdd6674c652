/*
 * Copies TOptionValues into the main window, the calendar and the notification window, and
 * collects the values back, finding each control by object name. Every setter and getter does
 * nothing when its root or control is absent, and each getter then leaves the incoming value
 * unchanged. Because CollectFromWindows starts from a copy of the memory, pages that have not been
 * built keep their remembered values. The on/off options go through the shared switch table, and a
 * radio pair is resolved through its inverted partner.
 */
#include "SettingsBinding.h"

#include "OptionSwitches.h"
#include "common/DateTimeText.h"
#include "firing/OnAlarmWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QColor>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QWidget>

namespace qv {
namespace {

// A null root yields null, so a window that does not exist behaves like one without the control.
template <class T> T* Find(QWidget* root, const char* name)
{
    return root ? root->findChild<T*>(QLatin1String(name)) : nullptr;
}

void SetChecked(QWidget* root, const char* name, bool on)
{
    if (auto* button = Find<QAbstractButton>(root, name)) {
        button->setChecked(on);
    }
}

// The value is written only when the button exists; otherwise the caller's value stands.
void GetChecked(QWidget* root, const char* name, bool& value)
{
    if (auto* button = Find<QAbstractButton>(root, name)) {
        value = button->isChecked();
    }
}

void SetActionChecked(QWidget* root, const char* name, bool on)
{
    if (auto* action = Find<QAction>(root, name)) {
        action->setChecked(on);
    }
}

void GetActionChecked(QWidget* root, const char* name, bool& value)
{
    if (auto* action = Find<QAction>(root, name)) {
        value = action->isChecked();
    }
}

// The pair excludes each other: checking the button that should be on clears the other.
void SetRadioPair(QWidget* root, const char* first, const char* second, bool firstOn)
{
    auto* one = Find<QAbstractButton>(root, first);
    auto* other = Find<QAbstractButton>(root, second);
    if (firstOn && one) {
        one->setChecked(true);
    } else if (!firstOn && other) {
        other->setChecked(true);
    } else if (one) {
        // Without its partner an exclusive button cannot be cleared by itself.
        const bool exclusive = one->autoExclusive();
        // Reached only with firstOn false and no second button, so this branch only ever clears
        // the first button. Its exclusivity is restored right after.
        one->setAutoExclusive(false);
        one->setChecked(firstOn);
        one->setAutoExclusive(exclusive);
    }
}

// Reads the first button when it exists and otherwise infers the value from the second; with
// neither, firstOn keeps its value.
void GetRadioPair(QWidget* root, const char* first, const char* second, bool& firstOn)
{
    if (auto* one = Find<QAbstractButton>(root, first)) {
        firstOn = one->isChecked();
    } else if (auto* other = Find<QAbstractButton>(root, second)) {
        firstOn = !other->isChecked();
    }
}

void SetComboIndex(QWidget* root, const char* name, int index)
{
    if (auto* box = Find<QComboBox>(root, name)) {
        // An index outside the list, for example 8 in a box of 8 entries, becomes -1 and leaves
        // the box with no selection.
        box->setCurrentIndex(index >= 0 && index < box->count() ? index : -1);
    }
}

// -1 when an editable box holds typed text that is no entry of its list.
void GetComboIndex(QWidget* root, const char* name, int& value)
{
    auto* box = Find<QComboBox>(root, name);
    if (!box) {
        return;
    }
    const int index = box->currentIndex();
    // A non-editable box, or one whose text still equals its current entry, reports currentIndex.
    // Otherwise the typed text is looked up exactly and case-sensitively, and anything that
    // matches no entry gives -1.
    if (!box->isEditable() || (index >= 0 && box->itemText(index) == box->currentText())) {
        value = index;
    } else {
        value = box->findText(box->currentText(), Qt::MatchFixedString | Qt::MatchCaseSensitive);
    }
}

// Colours are kept as the tray-clock library reads them: low byte red, then green, then blue.
QColor FromColourValue(int value)
{
    // Example: 0x0000FF gives red 255, green 0 and blue 0; bits above the low 24 are dropped.
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

int ToColourValue(const QColor& colour)
{
    return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}

// The value a swatch was loaded with. A colour value has 32 bits, and the bits above the
// colour mean something to whoever wrote them; the swatch shows only the colour, so the value
// is kept beside it and saved unchanged until the user chooses another colour -- the same
// whether or not the page was ever built.
constexpr char kLoadedValue[] = "quorvelLoadedColourValue";

void SetSwatch(QWidget* root, const char* name, int value)
{
    if (auto* swatch = Find<QWidget>(root, name)) {
        // Only widgets with a color property are touched, and the raw value is stored beside the
        // colour for GetSwatch.
        if (swatch->metaObject()->indexOfProperty("color") >= 0) {
            swatch->setProperty("color", FromColourValue(value));
            swatch->setProperty(kLoadedValue, value);
        }
    }
}

void GetSwatch(QWidget* root, const char* name, int& value)
{
    if (auto* swatch = Find<QWidget>(root, name)) {
        const QVariant colour = swatch->property("color");
        if (colour.canConvert<QColor>() && colour.value<QColor>().isValid()) {
            const QVariant loaded = swatch->property(kLoadedValue);
            // The loaded value is kept only while it still shows the same colour, so its high bits
            // survive a save. A colour chosen since then replaces it with a 24-bit value.
            const bool unchanged =
                loaded.isValid() && FromColourValue(loaded.toInt()) == colour.value<QColor>();
            value = unchanged ? loaded.toInt() : ToColourValue(colour.value<QColor>());
        }
    }
}

void SetText(QWidget* root, const char* name, const QString& text)
{
    if (auto* label = Find<QLabel>(root, name)) {
        label->setText(text);
    }
}

// The second button of a radio pair (the entry that shows the same option inverted); null for a
// check box.
const TOptionSwitch* PartnerOf(const TOptionSwitch& first)
{
    // A linear scan for the inverted entry that shares the field; the table holds at most one such
    // entry per field.
    for (const TOptionSwitch& entry : OptionSwitchTable()) {
        if (entry.inverted && entry.option == first.option) {
            return &entry;
        }
    }
    return nullptr;
}

void SetSwitches(QWidget* root, const TOptionValues& v)
{
    for (const TOptionSwitch& entry : OptionSwitchTable()) {
        // Inverted entries are skipped because each one is handled together with its first button;
        // every other entry is a check box or the first button of a pair.
        if (entry.inverted) {
            continue;
        }
        if (const TOptionSwitch* second = PartnerOf(entry)) {
            SetRadioPair(root, entry.name, second->name, v.*entry.option);
        } else {
            SetChecked(root, entry.name, v.*entry.option);
        }
    }
}

void GetSwitches(QWidget* root, TOptionValues& v)
{
    for (const TOptionSwitch& entry : OptionSwitchTable()) {
        if (entry.inverted) {
            continue;
        }
        if (const TOptionSwitch* second = PartnerOf(entry)) {
            GetRadioPair(root, entry.name, second->name, v.*entry.option);
        } else {
            GetChecked(root, entry.name, v.*entry.option);
        }
    }
}

const char* const kTransparencyItems[] = {"imn0", "imn20", "imn40", "imn60", "imn80"};

// What the Options page's controls would make of the loaded values had they been built: the
// zone chosen at start-up stays chosen, and a list index that names no entry becomes typed
// text -- for the server its name, which counts as the entry it names.
void TakeAsOptionsPage(const TSettingsWindows& w, TOptionValues& v)
{
    // Without a zoneCount callback there are no zones, so no zone counts as selected.
    const int zones = w.zoneCount ? w.zoneCount() : 0;
    v.ZoneSelected = v.ItemZone >= 0 && v.ItemZone < zones;
    v.Gmt.reset();
    v.ZoneId.reset();
    if (v.ZoneSelected) {
        if (w.zoneOffset) {
            v.Gmt = w.zoneOffset(v.ItemZone);
        }
        if (w.zoneId) {
            v.ZoneId = w.zoneId(v.ItemZone);
        }
    }
    // Example: Server 7 with five listed servers is looked up by ServerName. A listed name gives
    // its index; otherwise -1 marks a typed server, and its name is trimmed.
    if (v.Server < 0 || v.Server >= w.timeServers.size()) {
        v.Server = int(w.timeServers.indexOf(v.ServerName));
        if (v.Server == -1) {
            v.ServerName = v.ServerName.trimmed();
        }
    }
    // An interval index outside the list becomes -1, as an unselected combo box would report.
    if (v.Every < 0 || v.Every >= w.syncIntervals) {
        v.Every = -1;
    }
    v.Mode = v.Mode == 1 ? 1 : 0;
}

} // namespace

// Each part is skipped when its control or callback is absent. The date and skin callbacks run
// last, so they see the values set above.
void ApplyToWindows(const TOptionValues& v, const TSettingsWindows& w)
{
    QWidget* const m = w.main;
    QWidget* const cal = w.calendar;
    if (auto* zones = Find<QListWidget>(m, "ListZones")) {
        if (v.ItemZone >= 0 && v.ItemZone < zones->count()) {
            zones->setCurrentRow(v.ItemZone);
        }
    }
    if (auto* prefix = Find<QLineEdit>(m, "edPrefix")) {
        prefix->setText(v.Prefix);
    }
    SetSwitches(m, v);
    SetSwatch(m, "shpColor1", v.Color1);
    SetSwatch(m, "shpColor2", v.Color2);
    if (w.setWakeUp) {
        w.setWakeUp(v.WakeUp);
    }
    SetActionChecked(m, "miAllUser", v.AllUser);
    SetComboIndex(m, "cbClick", v.Click);
    SetActionChecked(cal, v.IsMonFirst ? "imnMonday" : "imnSunday", true);
    SetComboIndex(m, "cbServer", v.Server);
    // A server typed by the user comes back as it was typed.
    if (auto* server = Find<QComboBox>(m, "cbServer");
        server && server->currentIndex() < 0 && server->isEditable()) {
        server->setEditText(v.ServerName);
    }
    SetComboIndex(m, "cbEvery", v.Every);
    // When chbEnAlarms exists, SetSwitches has already set it; the callback is used only without
    // it.
    if (!Find<QAbstractButton>(m, "chbEnAlarms") && w.setAlarmsEnabled) {
        w.setAlarmsEnabled(v.EnAlarms);
    }
    if (v.ActivePage && w.selectPage) {
        w.selectPage(*v.ActivePage);
    }
    if (w.isSortUp1) {
        *w.isSortUp1 = v.IsSortUp1;
    }
    if (w.isSortUp2) {
        *w.isSortUp2 = v.IsSortUp2;
    }
    if (w.aColumn) {
        *w.aColumn = v.AColumn;
    }
    SetActionChecked(cal, "mniCalOnTop", v.CalendarOnTop);
    if (cal) {
        cal->move(v.CalendarX, v.CalendarY);
    }
    if (w.setCalendarSkin) {
        w.setCalendarSkin(v.CalendarSkin);
    }
    if (w.notification) {
        w.notification->ApplySize(v.AlarmWidth, v.AlarmHeight);
    }
    // An empty or out-of-range CalendarTr checks no item and leaves the menu as it was.
    if (v.CalendarTr && *v.CalendarTr >= 0 && *v.CalendarTr < 5) {
        SetActionChecked(cal, kTransparencyItems[*v.CalendarTr], true);
    }

    SetText(m, "lbLastSync",
            QCoreApplication::translate("qv::TTimePage", "Local time was successfully adjusted: %1")
                .arg(v.LastSync == 0 ? QCoreApplication::translate("qv::TTimePage", "Never")
                                     : DateTimeToText(v.LastSync)));
    if (w.setSkinName) {
        w.setSkinName(v.SkinName);
    }
    // Six blanks keep the caption clear of the check box at the strip's left end.
    SetText(m, "grpnSkins",
            QStringLiteral("      ") +
                QCoreApplication::translate("qv::TSkinsPage", "Tray Clock > Current skin: %1")
                    .arg(v.SkinName));
    // The uptime box is set from Mode here because it is not in the switch table.
    SetChecked(m, "chbUpTime", v.Mode == 1);
    if (w.updateDateOptions) {
        w.updateDateOptions();
    }
    if (w.updateSkinOptions) {
        w.updateSkinOptions();
    }
}

// v arrives as a copy of the memory, and each control or callback that is found overwrites its
// field. Fields without a control keep the remembered value.
TOptionValues CollectFromWindows(const TSettingsWindows& w, TOptionValues v)
{
    QWidget* const m = w.main;
    QWidget* const cal = w.calendar;
    // Runs first, so that the zone, server, interval and mode taken from memory are in the form
    // the page would give before any built control overrides them.
    if (w.optionsPending && w.optionsPending()) {
        TakeAsOptionsPage(w, v);
    }
    // The first selected row decides. An empty selection clears Gmt and ZoneId and marks no zone,
    // so WriteOptions keeps the file's zone keys.
    if (auto* zones = Find<QListWidget>(m, "ListZones")) {
        const QList<QListWidgetItem*> selected = zones->selectedItems();
        v.ZoneSelected = !selected.isEmpty();
        v.Gmt.reset();
        v.ZoneId.reset();
        if (v.ZoneSelected) {
            v.ItemZone = zones->row(selected.first());
            if (w.zoneOffset) {
                v.Gmt = w.zoneOffset(v.ItemZone);
            }
            if (w.zoneId) {
                v.ZoneId = w.zoneId(v.ItemZone);
            }
        }
    }
    if (auto* prefix = Find<QLineEdit>(m, "edPrefix")) {
        v.Prefix = prefix->text();
    }
    GetSwitches(m, v);
    GetSwatch(m, "shpColor1", v.Color1);
    GetSwatch(m, "shpColor2", v.Color2);
    GetActionChecked(m, "miAllUser", v.AllUser);
    GetComboIndex(m, "cbServer", v.Server);
    if (auto* server = Find<QComboBox>(m, "cbServer"); server && v.Server == -1) {
        v.ServerName = server->currentText().trimmed();
    }
    GetComboIndex(m, "cbEvery", v.Every);
    if (w.isSortUp1) {
        v.IsSortUp1 = *w.isSortUp1;
    }
    if (w.isSortUp2) {
        v.IsSortUp2 = *w.isSortUp2;
    }
    if (w.aColumn) {
        v.AColumn = *w.aColumn;
    }
    GetActionChecked(cal, "mniCalOnTop", v.CalendarOnTop);
    GetActionChecked(cal, "imnMonday", v.IsMonFirst);
    if (cal) {
        v.CalendarX = cal->x();
        v.CalendarY = cal->y();
    }
    if (w.calendarSkin) {
        v.CalendarSkin = w.calendarSkin();
    }
    if (w.notification) {
        const QWidget* window = w.notification;
        v.AlarmWidth = window->width();
        v.AlarmHeight = window->height();
    }
    // The first item stands for the whole menu. The first checked item wins, and with none checked
    // CalendarTr becomes empty.
    if (Find<QAction>(cal, kTransparencyItems[0])) {
        v.CalendarTr.reset();
        for (int i = 0; i < 5; ++i) {
            const auto* item = Find<QAction>(cal, kTransparencyItems[i]);
            if (item && item->isChecked()) {
                v.CalendarTr = i;
                break;
            }
        }
    }
    if (auto* click = Find<QComboBox>(m, "cbClick")) {
        // No selection is saved as 0, the first action.
        v.Click = std::max(click->currentIndex(), 0);
    }
    if (auto* upTime = Find<QAbstractButton>(m, "chbUpTime")) {
        v.Mode = upTime->isChecked() ? 1 : 0;
    }
    if (w.activePage) {
        const int page = w.activePage();
        // A page of 0 or less means no menu button is highlighted and empties ActivePage.
        v.ActivePage = page > 0 ? std::optional<int>(page) : std::nullopt;
    }
    return v;
}

// Called before collecting, so an empty selection is replaced by the first entry in the box
// itself, not only in the saved value.
void ChooseDefaultClickAction(const TSettingsWindows& windows)
{
    auto* click = Find<QComboBox>(windows.main, "cbClick");
    if (click && click->currentIndex() < 0 && click->count() > 0) {
        click->setCurrentIndex(0);
    }
}

} // namespace qv
