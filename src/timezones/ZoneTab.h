// The Timezone tab of the Options page: the zone list filled from TimeZones.ini and the offset
// and zone name that each settings save stores for the tray clock. The tab's check boxes, the
// prefix field and a click on the list are options like the others; they save and refresh
// through the settings.
#pragma once

#include "ZoneTable.h"

class QListWidget;
class QWidget;

namespace qv {

class TZoneTab
{
public:
    // main holds the tab's controls (ListZones, edPrefix), found by name.
    explicit TZoneTab(QWidget* main);
    // Takes up the list once its tab is built: fills it from the loaded table and selects the
    // entry given. Nothing when the list does not exist yet or is already taken up.
    void AttachList(QWidget* main, int itemZone);
    bool ListAttached() const { return m_list != nullptr; }

    // Fills the list from the zone file and selects the stored entry when it exists.
    void BuildZoneList(int itemZone, const QString& fileName = TimeZonesFileName());

    // Offset in hours of the selected entry now; 0 when none is selected.
    double ZoneOffset() const;
    // Offset in hours of an entry now, and its tz database name (empty when it has none).
    double ZoneOffsetOf(int entry) const;
    QString ZoneIdOf(int entry) const;

    const TZoneTable& Table() const { return m_table; }

private:
    bool TakeList(QWidget* main);
    // The list shows the table's zones, with entry itemZone chosen if there is one.
    void FillList(int itemZone);

    QListWidget* m_list = nullptr;
    TZoneTable m_table;
};

} // namespace qv
