// The alarm editor dialog: created once at start-up and reused for every new or changed alarm.
// Opening resets it (and loads the alarm when one is edited); "OK" checks the input, stores
// the alarm and reloads the list.
#pragma once

#include "alarmstore/AlRecord.h"

#include <QDialog>

#include <array>
#include <functional>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QStackedLayout;
class QTabWidget;
class QTimeEdit;
class QToolButton;

namespace qv {

class TAlarms;
class TGradientPanel;
class TClickableImage;
class TColumnMenu;
class TDropDownStrip;
class TSpinEdit;

class TAlarmSoundEngine;

class TfrmAlarm : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kClientWidth = 529;
    static constexpr int kClientHeight = 329;
    // Schedule kinds as the panels are chosen by them.
    enum ScheduleKind
    {
        KindOnce = 1,
        KindDaily = 2,
        KindWeekly = 3,
        KindMonthly = 4,
        KindAnnualy = 5,
        KindRegular = 6,
        KindHourly = 7
    };

    explicit TfrmAlarm(QWidget* parent = nullptr);

    void SetAlarmStore(TAlarms* store) { m_store = store; }

    // Resets the dialog, loads the alarm when it is not new, and shows the dialog, modal to the
    // window it belongs to; returns when it closes. While it is open, a further call brings it
    // to the front and changes nothing.
    void ShowAlarmEditor(bool isNew, int alarmId);
    // The same without showing the dialog: what ShowAlarmEditor does before it shows it.
    void PrepareEditor(bool isNew, int alarmId);
    // The weekday and month lists from the user's language.
    void FillNameLists();

    void ShowSchedulePanels(int kind);
    // Index 0-32 draws that picture; any other index leaves the image white but is kept.
    void SetAlarmIcon(int index);
    int SelectedIcon() const { return m_selectedIcon; }
    bool EditorIsNew() const { return m_editorIsNew; }
    int EditorAlarmId() const { return m_editorAlarmId; }

    void EnableScheduleGroup(bool on);
    void EnableMessageGroup(bool on);
    void EnableSoundGroup(bool on);
    void EnableVolumeGroup(bool on);
    void EnableActionsGroup(bool on);

    // The quick-time menu: move the alarm's date and time by an amount, from the time set or
    // from now; or set the time to a whole hour.
    void ShiftTimeByMinutes(bool fromSetTime, int minutes);
    void ShiftTimeByHours(bool fromSetTime, int hours);
    void SetTimeToHour(int hour);

    void bOKClick();
    void bCancelClick();

    // Stops a sound preview; runs on "OK" (whatever the checks say) and on "Cancel".
    std::function<void()> StopPlayer;

    // The "Sound" page's preview plays through the program's sound engine.
    void SetSoundEngine(TAlarmSoundEngine* engine);
    void bPlayClick();
    void bStopClick();
    void bOpenSoundClick();
    // Asks the user for a folder, starting at the given one; empty when cancelled. Tests answer
    // it themselves.
    std::function<QString(QWidget* owner, const QString& start)> BrowseForFolder;
    // Full path of the sound entry selected on the "Sound" page, or empty.
    QString SelectedSoundFile() const;

private:
    void ConnectSoundPage();
    QWidget* CreateAlarmPage();
    QWidget* CreateSoundPage();
    QWidget* CreateActionsPage();
    void CreateIconMenu();
    void CreateQuickTimeMenu();
    void ConnectRules();

    void ResetControls();
    void LoadAlarm(const TAlRecord& alarm);
    void LoadSoundFile(const QString& soundFile);
    void ShowOpenApp();
    void ShowShutdown();
    void trbVolumeChange();
    void bOpenFileClick();
    void ShiftTime(bool fromSetTime, double days);
    void ClampAnnualDay();

    // The record as the controls describe it; false (after telling the user) when the input
    // cannot be stored.
    bool BuildRecord(TAlRecord& record);
    void FillCommonFields(TAlRecord& record) const;
    QString ProgramSoundsFolder() const;

    TAlarms* m_store = nullptr;
    bool m_editorIsNew = false;
    int m_editorAlarmId = 0;
    int m_selectedIcon = 5;

    QTabWidget* m_pages = nullptr;
    QPushButton* m_bOK = nullptr;
    QPushButton* m_bCancel = nullptr;

    // "Alarm" page.
    TGradientPanel* m_grpnAlarm = nullptr;
    TGradientPanel* m_grpnMessage = nullptr;
    TGradientPanel* m_grpnDateTime = nullptr;
    QCheckBox* m_chbAlarm = nullptr;
    QCheckBox* m_chbMessage = nullptr;
    QRadioButton* m_rbOnce = nullptr;
    QRadioButton* m_rbHourly = nullptr;
    QRadioButton* m_rbDaily = nullptr;
    QRadioButton* m_rbWeekly = nullptr;
    QRadioButton* m_rbMonthly = nullptr;
    QRadioButton* m_rbAnnualy = nullptr;
    QRadioButton* m_rbRegular = nullptr;
    QLabel* m_lbTime = nullptr;
    QDateTimeEdit* m_dtTime = nullptr;
    QToolButton* m_bAt = nullptr;
    QWidget* m_pnOnce = nullptr;
    QLabel* m_lbOn = nullptr;
    QDateTimeEdit* m_dtOnceDate = nullptr;
    QCheckBox* m_chbAutoDelete = nullptr;
    QWidget* m_pnDaily = nullptr;
    QLabel* m_lbDaily = nullptr;
    std::array<QCheckBox*, 7> m_dayBoxes{};
    std::array<QLabel*, 7> m_dayLabels{};
    QWidget* m_pnWeekly = nullptr;
    QLabel* m_lbEvery = nullptr;
    QComboBox* m_cbWeekly = nullptr;
    QWidget* m_pnMonthly = nullptr;
    QLabel* m_lbOnThe = nullptr;
    TSpinEdit* m_sedMonthly = nullptr;
    QLabel* m_lbDayOf = nullptr;
    QWidget* m_pnAnnualy = nullptr;
    QLabel* m_lbOnThe2 = nullptr;
    TSpinEdit* m_sedAnnualy = nullptr;
    QComboBox* m_cbAnnualy = nullptr;
    QWidget* m_pnRegular = nullptr;
    QLabel* m_lbRegular = nullptr;
    TSpinEdit* m_sedRegular = nullptr;
    QLabel* m_lbMinutes = nullptr;
    QWidget* m_pnHourly = nullptr;
    TSpinEdit* m_sedHourly = nullptr;
    QLabel* m_lbMinAfter = nullptr;
    QWidget* m_pnHourly2 = nullptr;
    QCheckBox* m_chbActiveTime = nullptr;
    QLabel* m_lbAfter = nullptr;
    QTimeEdit* m_dtAfter = nullptr;
    QLabel* m_lbBefore = nullptr;
    QTimeEdit* m_dtBefore = nullptr;
    TClickableImage* m_imgIcon = nullptr;
    TDropDownStrip* m_imgDropDown = nullptr;
    QPlainTextEdit* m_mmMessage = nullptr;
    TColumnMenu* m_pmIcons = nullptr;
    QMenu* m_pmAt = nullptr;

    // "Sound" page.
    TGradientPanel* m_grpnSound = nullptr;
    QCheckBox* m_chbSound = nullptr;
    QLineEdit* m_edPathSound = nullptr;
    QToolButton* m_bOpenSound = nullptr;
    QLabel* m_lbSelectSound = nullptr;
    QListWidget* m_lvSound = nullptr;
    QToolButton* m_bPlay = nullptr;
    QToolButton* m_bStop = nullptr;
    TAlarmSoundEngine* m_soundEngine = nullptr;
    QRadioButton* m_rbRepeatSpec = nullptr;
    TSpinEdit* m_sedRepeat = nullptr;
    QRadioButton* m_rbRepeatClose = nullptr;
    QRadioButton* m_rbRepeatChimes = nullptr;
    QLabel* m_lbPause = nullptr;
    TSpinEdit* m_sedRepeatPause = nullptr;
    QLabel* m_lbSec = nullptr;
    QCheckBox* m_chbCustVol = nullptr;
    QLabel* m_lbVolume = nullptr;
    QSlider* m_trbVolume = nullptr;
    QLabel* m_lbFadeIn = nullptr;
    QSlider* m_trbFadeIn = nullptr;

    // "Actions" page.
    TGradientPanel* m_grpnActions = nullptr;
    TGradientPanel* m_grpnAppDoc = nullptr;
    QCheckBox* m_chbActions = nullptr;
    QRadioButton* m_rbOpenDoc = nullptr;
    QRadioButton* m_rbShutdown = nullptr;
    QStackedLayout* m_actionPanels = nullptr;
    QWidget* m_pnOpenApp = nullptr;
    QWidget* m_pnShutdown = nullptr;
    QLabel* m_lbFileName = nullptr;
    QLineEdit* m_edFileName = nullptr;
    QToolButton* m_bOpenFile = nullptr;
    QLabel* m_lbParam = nullptr;
    QLineEdit* m_edParam = nullptr;
    QLabel* m_lbWinStyle = nullptr;
    QComboBox* m_cbWinStyle = nullptr;
    // In the order of their stored texts.
    std::array<QRadioButton*, 6> m_powerButtons{};
    QCheckBox* m_chbForceClose = nullptr;
};

} // namespace qv
