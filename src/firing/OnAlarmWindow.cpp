#include "OnAlarmWindow.h"

namespace qv {

TfrmOnAlarm::TfrmOnAlarm(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmOnAlarm"));
    resize(371, 287);
}

} // namespace qv
