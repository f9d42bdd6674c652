// The window that shows a ringing alarm's message.
#pragma once

#include <QWidget>

namespace qv {

class TfrmOnAlarm : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmOnAlarm(QWidget* parent = nullptr);
};

} // namespace qv
