#include "CalendarWindow.h"

namespace qv {

TfrmCalendar2::TfrmCalendar2(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::Tool)
{
    setObjectName(QStringLiteral("frmCalendar2"));
}

} // namespace qv
