#include "AlarmEditor.h"

namespace qv {

TfrmAlarm::TfrmAlarm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAlarm"));
    setWindowTitle(QStringLiteral("Alarm"));
}

} // namespace qv
