#include "Alarms.h"

// Placeholder: the store is being written.
namespace qv {

TAlarms::TAlarms(IniFile* alarmFile, QObject* parent) : QObject(parent), m_file(alarmFile)
{
    m_alarmTimer.setInterval(900);
    connect(&m_alarmTimer, &QTimer::timeout, this, &TAlarms::CheckAlarms);
    m_alarmTimer.start();
    RefreshList();
}
TAlarms::~TAlarms() = default;
void TAlarms::RefreshList() { emit ListRefreshed(); }
TAlRecord TAlarms::ReadAlarm(int) const { return {}; }
void TAlarms::AddAlarm(TAlRecord&) {}
void TAlarms::UpdateAlarm(const TAlRecord&) {}
void TAlarms::DeleteAlarm(int) {}
void TAlarms::SetAlarmEnabled(int, bool) {}
QString TAlarms::NewSectionName() const { return {}; }
QString TAlarms::SectionName(int id) { return QStringLiteral("Alarm%1").arg(id); }
QString TAlarms::EncodeMessage(const QString& t) { return t; }
QString TAlarms::DecodeMessage(const QString& t) { return t; }
QString TAlarms::MessageCaption(const QString& t) { return t; }
void TAlarms::CheckAlarms() {}

} // namespace qv
