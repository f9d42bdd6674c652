// The Atomic Clock tab of the main window: comparing the computer clock with a time server
// ("Get Time"), setting it ("Adjust"), and the automatic adjustment at the chosen interval.
#pragma once

#include "Sntp.h"
#include "common/DateTime.h"

#include <QObject>
#include <QStringList>

#include <functional>

class QComboBox;
class QLabel;
class QTimer;
class QWidget;

namespace qv {

// Days between automatic adjustments for an entry of the interval box: 0 for "Never" and for
// anything that is no entry.
double SyncIntervals(int index);
// "+ 00:00:01.500" for a clock 1.5 s ahead, "- " when behind; whole days are dropped and the
// milliseconds have no leading zeros (".50" is 50 ms, ".5" is 5 ms).
QString DifferenceText(double days);
// The entries of the time-server list and of the adjustment-interval list, in order.
const QStringList& TimeServerNames();
const QStringList& SyncIntervalTexts();

class TTimePage : public QObject
{
    Q_OBJECT
public:
    // root: the window that holds the tab's controls, found by name. timerAtom ticks the tab's
    // clocks while it is shown.
    // The automatic adjustment runs from the start; the tab's controls may come later
    // (AttachControls), and until then the server and the interval come from the settings.
    TTimePage(QWidget* root, QTimer* timerAtom);
    // Takes up the tab's controls once they exist; nothing when they do not yet, or already did.
    void AttachControls();

    TIdSNTP* SNTP() { return m_sntp; }
    QTimer* TimerSync() const { return m_timerSync; }
    // Sets the clock for "Adjust" and the automatic runs; without one nothing is ever set.
    void SetClockSetter(TClockSetter* setter) { m_sntp->ClockSetter = setter; }

    // Clears the server time and difference, shows the local time.
    void ShowTimeTab();
    void bGetClick();
    // The user's own "Adjust": the system may ask for authorisation.
    void bUpdateClick();
    void TimerAtomTimer();
    void TimerSyncTimer();
    void RecordLastSync();
    void StoreNextSync(TDateTime value);
    // Entry of the interval box that its text names, -1 for typed text that names none.
    int EveryIndex() const;

    // The server time that "Get Time" obtained; 0 while none is shown.
    TDateTime ServerTime = 0;
    // Local clock minus ServerTime, taken right after the answer came, in days.
    double ClockDifference = 0;
    // The system synchronises the clock itself, as last asked: "Adjust" compares but sets
    // nothing, and the automatic adjustment stays out of its way.
    bool AutomaticTime() const { return m_automaticTime; }

private:
    void Adjust(bool interactive);
    void GetFinished(double serverTime);
    void AdjustFinished(bool adjusted);
    void ShowFailure();
    // The server time of the last reply, and how far the local clock is from it.
    void ShowServerTime();
    // Asks whether the system synchronises the clock itself and shows the answer; then runs
    // next with it.
    void CheckAutomaticTime(std::function<void(bool on)> next = {});
    void ShowAutomaticTime(bool on);
    void WriteKey(const char* key, TDateTime value);
    QString ServerText() const;
    static void SetText(QLabel* label, const QString& text);

    QWidget* m_root;
    TIdSNTP* m_sntp;
    QTimer* m_timerSync;
    QLabel* m_lbLocalTime = nullptr;
    QLabel* m_lbServerTime = nullptr;
    QLabel* m_lbDiff = nullptr;
    QLabel* m_lbLastSync = nullptr;
    QLabel* m_lbSyncReason = nullptr;
    QLabel* m_lbAutoSync = nullptr;
    QComboBox* m_cbServer = nullptr;
    QComboBox* m_cbEvery = nullptr;
    // ClockDifference to the millisecond: the ticking server time is worked out from it.
    qint64 m_clockDifferenceMs = 0;
    bool m_settingClock = false;
    bool m_automaticTime = false;
};

} // namespace qv
