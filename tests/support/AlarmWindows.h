// The main window and the ringing window over a real alarm file in a temporary config home,
// with the clock pinned and the alarms' sound and system actions recorded -- the setting most
// tests of the alarm store's windows start from.
#pragma once

#include "alarmstore/Alarms.h"
#include "app/MainWindow.h"
#include "common/Folders.h"
#include "common/IniFile.h"
#include "firing/OnAlarmWindow.h"
#include "support/Fakes.h"
#include "support/TestSupport.h"

namespace qv::test {

// The captions of the alarm list, in the order it shows them.
inline QStringList ListCaptions(const TAlarmListModel& model)
{
    QStringList captions;
    for (int row = 0; row < model.rowCount(); ++row) {
        captions << model.Row(row).caption;
    }
    return captions;
}

struct AlarmWindows
{
    TempConfigHome home;
    PinnedClock clock;
    RecordingSound sound;
    RecordingActions actions;
    IniFile file{DataFolder() + QLatin1String(kAlarmFileName)};
    TAlarms store{&file};
    TfrmClock main;
    TfrmOnAlarm window;

    explicit AlarmWindows(const QDateTime& now) : clock(now)
    {
        main.BindAlarmStore(&store, &window);
    }
    QStringList Captions() { return ListCaptions(*store.ListModel()); }
};

} // namespace qv::test
