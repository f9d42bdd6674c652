/*
 * Ties the zone list widget to a TZoneTable. The constructor looks the list up by name, and
 * AttachList tries again later when the widget did not exist yet. BuildZoneList loads the table
 * and refills the list only when one is held. Offsets and zone ids are answered by the table from
 * an entry index, and ZoneOffset turns the selected row into that index, evaluated at
 * CurrentDateTime.
 */
#include "ZoneTab.h"

#include "common/Now.h"
#include "widgets/SelectionColours.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QWidget>

namespace qv {

TZoneTab::TZoneTab(QWidget* main)
{
    TakeList(main);
}

void TZoneTab::AttachList(QWidget* main, int itemZone)
{
    // A held list means it is already filled and marked; a failed lookup returns early, so the
    // next call simply tries again.
    if (m_list || !TakeList(main)) {
        return;
    }
    FillList(itemZone);
}

bool TZoneTab::TakeList(QWidget* main)
{
    // Reassigned on every lookup, so a failed search leaves m_list null rather than keeping an
    // older pointer.
    m_list = main->findChild<QListWidget*>(QStringLiteral("ListZones"));
    if (auto* prefix = main->findChild<QLineEdit*>(QStringLiteral("edPrefix"))) {
        prefix->setPlaceholderText(
            QCoreApplication::translate("qv::TfrmClock", "LONDON, MOSCOW, NEW YORK or PARIS"));
    }
    if (m_list) {
        // The chosen zone stays marked while the focus is elsewhere on the tab.
        KeepSelectionMarked(m_list);
    }
    return m_list != nullptr;
}

void TZoneTab::BuildZoneList(int itemZone, const QString& fileName)
{
    m_table.Load(fileName);
    if (m_list) {
        FillList(itemZone);
    }
}

void TZoneTab::FillList(int itemZone)
{
    m_list->clear();
    m_list->addItems(m_table.EntryTexts());
    // A negative or too large itemZone, e.g. -1 or an entry past the end of a shorter file, leaves
    // no row current after the clear.
    if (itemZone >= 0 && itemZone < m_list->count()) {
        m_list->setCurrentRow(itemZone);
    }
}

double TZoneTab::ZoneOffset() const
{
    if (!m_list) {
        return 0;
    }
    const QList<QListWidgetItem*> selected = m_list->selectedItems();
    // Only the first selected item counts, and its row is taken as the table entry.
    return selected.isEmpty() ? 0 : ZoneOffsetOf(m_list->row(selected.first()));
}

double TZoneTab::ZoneOffsetOf(int entry) const
{
    return m_table.Offset(entry, CurrentDateTime());
}

QString TZoneTab::ZoneIdOf(int entry) const
{
    return m_table.ZoneId(entry);
}

} // namespace qv
