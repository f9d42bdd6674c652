// The alarm editor dialog: created once at start-up and reused for every new or changed alarm.
#pragma once

#include <QDialog>

namespace qv {

class TfrmAlarm : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmAlarm(QWidget* parent = nullptr);
};

} // namespace qv
