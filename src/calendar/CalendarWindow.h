// The pop-up month calendar.
#pragma once

#include <QWidget>

namespace qv {

class TfrmCalendar2 : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmCalendar2(QWidget* parent = nullptr);
};

} // namespace qv
