/*
 * Builds and runs the dialog that edits one alarm, with a tab each for its schedule, its sound and
 * the actions it runs, plus OK and Cancel. The constructor creates the pages, the menus and the
 * signal connections once; each use then goes ShowAlarmEditor → PrepareEditor → ResetControls,
 * LoadAlarm fills in a stored alarm when one is edited, and the Enable* methods set which controls
 * can be used from the group check boxes. Through the connections made in ConnectRules, those
 * check boxes and the schedule radio buttons drive the same methods, so the enabled controls and
 * the visible panels follow the user's clicks. The icon and quick-time menus hand an integer tag
 * to a callback that sets the icon or shifts or sets the time in the picker.
 */
#include "AlarmEditor.h"

#include "ColumnMenu.h"
#include "EditorParts.h"
#include "SoundList.h"
#include "alarmstore/Alarms.h"
#include "alarmstore/NewAlarm.h"
#include "common/DateTimeText.h"
#include "common/Folders.h"
#include "common/Now.h"
#include "platform/FileDialog.h"
#include "widgets/AlarmIcons.h"
#include "widgets/GradientPanel.h"
#include "widgets/Mirroring.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDateTimeEdit>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QStackedLayout>
#include <QTabWidget>
#include <QToolButton>

namespace qv {
namespace {

// Icons per column of the icon menu: with 25 icons, the columns would hold 0–10, 11–21 and 22–24.
constexpr int kIconsPerColumn = 11;
// Quick-time items carry minutes as they are and hours as kHourTag + hours.
constexpr int kHourTag = 1000;

// Indexed like m_powerButtons: LoadAlarm checks button i when the alarm's ShutDown text equals
// entry i.
const char* const kPowerTexts[] = {"shutdown",  "restart", "standby",
                                   "hibernate", "logon",   "monitor"};

// DecodeTime splits value into its clock fields and the date part is ignored; a combination that
// QTime rejects falls back to midnight, so the editor never shows an invalid time.
QTime TimeOfDay(TDateTime value)
{
    int hour = 0;
    int minute = 0;
    int second = 0;
    int msec = 0;
    DecodeTime(value, hour, minute, second, msec);
    const QTime time(hour, minute, second, msec);
    return time.isValid() ? time : QTime(0, 0);
}

void SetEnabled(std::initializer_list<QWidget*> widgets, bool on)
{
    for (QWidget* widget : widgets) {
        widget->setEnabled(on);
    }
}

} // namespace

TfrmAlarm::TfrmAlarm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmAlarm"));
    setWindowTitle(tr("Alarm"));
    // It blocks only the window it belongs to: modal to the whole program, it would leave a
    // ringing alarm's window deaf to the mouse and the keyboard until the edit is over.
    setWindowModality(Qt::WindowModal);
    // A fixed size, together with the fixed-size hint, keeps the dialog unresizable; every control
    // is placed by absolute geometry against kClientWidth and kClientHeight.
    setFixedSize(kClientWidth, kClientHeight);

    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("PageControl1"));
    m_pages->setGeometry(4, 4, kClientWidth - 8, 290);
    // The page builders create the controls that the menus, ConnectRules, FillNameLists and the
    // checks below use, so the tabs are added first.
    m_pages->addTab(CreateAlarmPage(), tr("Alarm"));
    m_pages->addTab(CreateSoundPage(), tr("Sound"));
    m_pages->addTab(CreateActionsPage(), tr("Actions"));

    m_bOK = new QPushButton(tr("OK"), this);
    m_bOK->setObjectName(QStringLiteral("bOK"));
    m_bOK->setGeometry(kClientWidth - 166, 298, 78, 26);
    m_bOK->setDefault(true);
    m_bCancel = new QPushButton(tr("Cancel"), this);
    m_bCancel->setObjectName(QStringLiteral("bCancel"));
    m_bCancel->setGeometry(kClientWidth - 84, 298, 78, 26);

    // Both menus must exist before ConnectRules, whose handlers pop up m_pmIcons and m_pmAt.
    CreateIconMenu();
    CreateQuickTimeMenu();
    ConnectRules();
    ConnectSoundPage();
    FillNameLists();
    // Set after ConnectRules, so the toggled handlers run and pick the matching panels: checking
    // Once shows the once panel, and the open-document button shows the open-application panel.
    m_rbOnce->setChecked(true);
    m_rbRepeatSpec->setChecked(true);
    m_rbOpenDoc->setChecked(true);
    m_powerButtons[0]->setChecked(true);
    m_trbVolume->setValue(100);
    // The labels keep their first wording until a slider moves.
    m_lbVolume->setText(tr("Volume: 100% "));
    // Read from the right, the dialog is the mirror image of its design.
    MirrorPlacedControls(this);
}

void TfrmAlarm::CreateIconMenu()
{
    // Each column holds up to kIconsPerColumn icons; an item's tag is its icon index, which OnPick
    // hands to SetAlarmIcon.
    m_pmIcons = new TColumnMenu(QString(), this);
    m_pmIcons->setObjectName(QStringLiteral("pmIcons"));
    for (int first = 0; first < AlarmIconCount(); first += kIconsPerColumn) {
        std::vector<TColumnMenu::Item> column;
        for (int index = first; index < std::min(first + kIconsPerColumn, AlarmIconCount());
             ++index) {
            column.push_back({QStringLiteral("spmIcon%1").arg(index), QString(),
                              QIcon(AlarmIconPixmap(index)), index});
        }
        m_pmIcons->AddColumn(column);
    }
    m_pmIcons->OnPick = [this](int index) { SetAlarmIcon(index); };
}

void TfrmAlarm::CreateQuickTimeMenu()
{
    m_pmAt = new QMenu(this);
    m_pmAt->setObjectName(QStringLiteral("pmAt"));
    // Minute items are tagged with the minutes themselves, all below kHourTag; hour items are
    // tagged kHourTag plus the hours, so 6 hours gives 1006, which OnPick decodes back to 6.
    const int minutes[] = {5, 10, 15, 20, 30, 45, 55};
    const int hours[] = {1, 2, 3, 6, 9, 12, 18};
    // Builds one submenu with a column of minutes and a column of hours; fromSetTime true shifts
    // the date and time set in the dialog ("Add"), false shifts from now ("In").
    auto addShiftMenu = [&](const QString& title, const char* prefix, bool fromSetTime) {
        auto* menu = new TColumnMenu(title, m_pmAt);
        menu->setObjectName(QStringLiteral("spm%1").arg(QLatin1String(prefix)));
        std::vector<TColumnMenu::Item> minuteItems;
        for (int n : minutes) {
            minuteItems.push_back({QStringLiteral("spm%1Min%2").arg(QLatin1String(prefix)).arg(n),
                                   DurationCaption(n), QIcon(), n});
        }
        std::vector<TColumnMenu::Item> hourItems;
        for (int n : hours) {
            hourItems.push_back({QStringLiteral("spm%1H%2").arg(QLatin1String(prefix)).arg(n),
                                 DurationCaption(60 * n), QIcon(), kHourTag + n});
        }
        menu->AddColumn(minuteItems);
        menu->AddColumn(hourItems);
        menu->OnPick = [this, fromSetTime](int tag) {
            if (tag >= kHourTag) {
                ShiftTimeByHours(fromSetTime, tag - kHourTag);
            } else {
                ShiftTimeByMinutes(fromSetTime, tag);
            }
        };
        m_pmAt->addMenu(menu);
    };
    addShiftMenu(tr("Add"), "Add", true);
    addShiftMenu(tr("In"), "In", false);

    auto* at = new TColumnMenu(tr("At"), m_pmAt);
    at->setObjectName(QStringLiteral("spmAt"));
    // Two columns, 00:00–11:00 and 12:00–23:00; hour 7 gives the text "07:00", the object name
    // "spmAt0700", and the hour itself as the tag.
    for (int first : {0, 12}) {
        std::vector<TColumnMenu::Item> column;
        for (int hour = first; hour < first + 12; ++hour) {
            const QString text = QStringLiteral("%1:00").arg(hour, 2, 10, QLatin1Char('0'));
            column.push_back({QStringLiteral("spmAt%1").arg(hour, 2, 10, QLatin1Char('0')) +
                                  QStringLiteral("00"),
                              text, QIcon(), hour});
        }
        at->AddColumn(column);
    }
    at->OnPick = [this](int hour) { SetTimeToHour(hour); };
    m_pmAt->addMenu(at);
}

void TfrmAlarm::ConnectRules()
{
    connect(m_chbAlarm, &QCheckBox::toggled, this, &TfrmAlarm::EnableScheduleGroup);
    connect(m_chbMessage, &QCheckBox::toggled, this, &TfrmAlarm::EnableMessageGroup);
    connect(m_chbSound, &QCheckBox::toggled, this, &TfrmAlarm::EnableSoundGroup);
    connect(m_chbCustVol, &QCheckBox::toggled, this, &TfrmAlarm::EnableVolumeGroup);
    connect(m_chbActions, &QCheckBox::toggled, this, &TfrmAlarm::EnableActionsGroup);
    // The after and before times follow their own box; EnableScheduleGroup adds the state of the
    // schedule group on top of this.
    connect(m_chbActiveTime, &QCheckBox::toggled, this, [this](bool on) {
        SetEnabled({m_lbAfter, m_lbBefore, m_dtAfter, m_dtBefore}, on);
    });

    const std::pair<QRadioButton*, int> kinds[] = {
        {m_rbOnce, KindOnce},       {m_rbDaily, KindDaily},     {m_rbWeekly, KindWeekly},
        {m_rbMonthly, KindMonthly}, {m_rbAnnualy, KindAnnualy}, {m_rbRegular, KindRegular},
        {m_rbHourly, KindHourly}};
    for (const auto& [button, kind] : kinds) {
        // kind is copied into the capture because a lambda cannot capture a structured binding
        // before C++20. The button being unchecked also emits toggled(false), and that signal is
        // ignored.
        connect(button, &QRadioButton::toggled, this, [this, kind = kind](bool on) {
            if (on) {
                ShowSchedulePanels(kind);
            }
        });
    }
    connect(m_rbOpenDoc, &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            ShowOpenApp();
        }
    });
    connect(m_rbShutdown, &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            ShowShutdown();
        }
    });
    connect(m_trbVolume, &QSlider::valueChanged, this, &TfrmAlarm::trbVolumeChange);
    connect(m_trbFadeIn, &QSlider::valueChanged, this, &TfrmAlarm::trbVolumeChange);
    // Changing the month narrows or widens the day spin through ClampAnnualDay.
    connect(m_cbAnnualy, &QComboBox::currentIndexChanged, this, &TfrmAlarm::ClampAnnualDay);

    auto popIcons = [this] { m_pmIcons->popup(QCursor::pos()); };
    connect(m_imgIcon, &TClickableImage::clicked, this, popIcons);
    connect(m_imgIcon, &QWidget::customContextMenuRequested, this, popIcons);
    connect(m_imgDropDown, &TDropDownStrip::clicked, this, popIcons);
    connect(m_imgDropDown, &QWidget::customContextMenuRequested, this, popIcons);

    auto popQuickTime = [this] { m_pmAt->popup(QCursor::pos()); };
    connect(m_bAt, &QToolButton::clicked, this, popQuickTime);
    // The CustomContextMenu policy makes a right click emit customContextMenuRequested, which here
    // opens the quick-time menu at the cursor.
    for (QWidget* widget : {static_cast<QWidget*>(m_bAt), static_cast<QWidget*>(m_dtTime)}) {
        widget->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(widget, &QWidget::customContextMenuRequested, this, popQuickTime);
    }

    connect(m_bOpenFile, &QToolButton::clicked, this, &TfrmAlarm::bOpenFileClick);
    connect(m_bOK, &QPushButton::clicked, this, &TfrmAlarm::bOKClick);
    connect(m_bCancel, &QPushButton::clicked, this, &TfrmAlarm::bCancelClick);
}

void TfrmAlarm::FillNameLists()
{
    // A default QLocale follows the system locale, so the month and day names are in the user's
    // language.
    const QLocale locale;
    m_cbAnnualy->clear();
    for (int month = 1; month <= 12; ++month) {
        m_cbAnnualy->addItem(locale.monthName(month, QLocale::LongFormat));
    }
    m_cbAnnualy->setCurrentIndex(0);
    m_cbWeekly->clear();
    // Sunday first, as the weekday numbers of an alarm count.
    for (int day : {7, 1, 2, 3, 4, 5, 6}) {
        m_cbWeekly->addItem(locale.dayName(day, QLocale::LongFormat));
    }
    m_cbWeekly->setCurrentIndex(0);
}

void TfrmAlarm::ShowSchedulePanels(int kind)
{
    m_pnRegular->raise();
    // Every panel and the auto-delete box are hidden first, so only those of the chosen kind end
    // up shown; an unknown kind leaves them all hidden.
    for (QWidget* panel : {m_pnOnce, m_pnDaily, m_pnWeekly, m_pnMonthly, m_pnAnnualy, m_pnRegular,
                           m_pnHourly, m_pnHourly2, static_cast<QWidget*>(m_chbAutoDelete)}) {
        panel->hide();
    }
    switch (kind) {
    case KindOnce:
        // Only one-off alarms show the auto-delete option.
        m_pnOnce->show();
        m_chbAutoDelete->show();
        break;
    case KindDaily:
        m_pnDaily->show();
        break;
    case KindWeekly:
        m_pnWeekly->show();
        break;
    case KindMonthly:
        m_pnMonthly->show();
        break;
    case KindAnnualy:
        m_pnAnnualy->show();
        break;
    case KindRegular:
        // Regular and hourly alarms share m_pnHourly2, shown beside each kind's own panel.
        m_pnRegular->show();
        m_pnHourly2->show();
        break;
    case KindHourly:
        m_pnHourly->show();
        m_pnHourly2->show();
        break;
    default:
        break;
    }
}

void TfrmAlarm::SetAlarmIcon(int index)
{
    // The icon is drawn onto a white 32×32 square; an index with no pixmap leaves the square blank
    // but is still recorded as the chosen icon.
    QPixmap image(32, 32);
    image.fill(Qt::white);
    const QPixmap picture = AlarmIconPixmap(index);
    if (!picture.isNull()) {
        QPainter p(&image);
        p.drawPixmap(0, 0, picture);
    }
    m_selectedIcon = index;
    m_imgIcon->setPixmap(image);
}

void TfrmAlarm::EnableScheduleGroup(bool on)
{
    SetEnabled({m_rbOnce,     m_rbHourly,   m_rbDaily,      m_rbWeekly,      m_rbMonthly,
                m_rbAnnualy,  m_rbRegular,  m_lbTime,       m_dtTime,        m_lbOn,
                m_dtOnceDate, m_lbOnThe,    m_lbRegular,    m_lbMinutes,     m_sedMonthly,
                m_lbDayOf,    m_lbEvery,    m_cbWeekly,     m_lbOnThe2,      m_sedAnnualy,
                m_sedRegular, m_cbAnnualy,  m_lbDaily,      m_chbAutoDelete, m_bAt,
                m_sedHourly,  m_lbMinAfter, m_chbActiveTime},
               on);
    // m_dayBoxes and m_dayLabels are indexed together, one pair per weekday.
    for (size_t i = 0; i < m_dayBoxes.size(); ++i) {
        m_dayBoxes[i]->setEnabled(on);
        m_dayLabels[i]->setEnabled(on);
    }
    // The after and before times need both the schedule group switched on and the active-time box
    // checked.
    SetEnabled({m_dtAfter, m_dtBefore, m_lbAfter, m_lbBefore}, on && m_chbActiveTime->isChecked());
}

void TfrmAlarm::EnableMessageGroup(bool on)
{
    SetEnabled({m_imgIcon, m_imgDropDown, m_mmMessage}, on);
}

void TfrmAlarm::EnableSoundGroup(bool on)
{
    SetEnabled({m_edPathSound, m_bOpenSound, m_lbSelectSound, m_lvSound, m_bPlay, m_bStop,
                m_rbRepeatSpec, m_sedRepeat, m_rbRepeatClose, m_rbRepeatChimes, m_lbPause,
                m_sedRepeatPause, m_lbSec, m_chbCustVol},
               on);
    // Volume and fade-in need both the sound switched on and custom volume checked.
    SetEnabled({m_lbVolume, m_trbVolume, m_lbFadeIn, m_trbFadeIn}, on && m_chbCustVol->isChecked());
}

void TfrmAlarm::EnableVolumeGroup(bool on)
{
    SetEnabled({m_lbVolume, m_lbFadeIn, m_trbVolume, m_trbFadeIn}, on);
}

void TfrmAlarm::EnableActionsGroup(bool on)
{
    SetEnabled({m_rbOpenDoc, m_rbShutdown, m_edFileName, m_bOpenFile, m_edParam, m_lbWinStyle,
                m_cbWinStyle, m_chbForceClose},
               on);
    // The power buttons live in their own list apart from the named widgets, so they are enabled
    // in a separate loop.
    for (QRadioButton* button : m_powerButtons) {
        button->setEnabled(on);
    }
}

void TfrmAlarm::ShowOpenApp()
{
    // The two action panels share one stacked area; this shows the open-application panel and
    // retitles the group panel to match.
    m_actionPanels->setCurrentWidget(m_pnOpenApp);
    m_grpnAppDoc->SetCaption(tr("Open application or document"));
}

void TfrmAlarm::ShowShutdown()
{
    m_actionPanels->setCurrentWidget(m_pnShutdown);
    m_grpnAppDoc->SetCaption(tr("Shut down computer"));
}

void TfrmAlarm::trbVolumeChange()
{
    // Both sliders share this handler and it rewrites both labels, so each label shows its
    // slider's current value.
    m_lbVolume->setText(tr("Volume: %1%").arg(m_trbVolume->value()));
    m_lbFadeIn->setText(tr("Fade in: %1 sec.").arg(m_trbFadeIn->value()));
}

void TfrmAlarm::bOpenFileClick()
{
    // An empty result, as from a cancelled dialog, leaves the file name as it was.
    const QString file = GetOpenFileName(this, QString(), QString());
    if (!file.isEmpty()) {
        m_edFileName->setText(file);
    }
}

void TfrmAlarm::ClampAnnualDay()
{
    // A date that no year has would leave the alarm without a next due time.
    const int month = m_cbAnnualy->currentIndex() + 1;
    // 2000 is a leap year, so February allows 29 and 29 February can be chosen, while April gives
    // 30; an empty list gives index -1, month 0 and so 31.
    m_sedAnnualy->setMaximum(month >= 1 && month <= 12 ? DaysInMonth(2000, month) : 31);
}

// The picker's date and time moved as wall-clock values, so a shift across a daylight-saving
// change keeps the hours the user reads.
void TfrmAlarm::ShiftTime(bool fromSetTime, double days)
{
    // A fraction of a day becomes whole milliseconds; one hour is a twenty-fourth of kMsPerDay.
    const qint64 msecs = qRound64(days * kMsPerDay);
    const QDateTime now = CurrentDateTime();
    // Each start is rebuilt as UTC from its date and time fields, so addMSecs counts plain clock
    // time with no time-zone jump.
    const QDateTime start = fromSetTime ? QDateTime(m_dtOnceDate->date(), m_dtTime->time(), Qt::UTC)
                                        : QDateTime(now.date(), now.time(), Qt::UTC);
    const QDateTime shifted = start.addMSecs(msecs);
    // Both the time and the date are written back, so a shift past midnight moves the date: 23:30
    // plus one hour gives 00:30 on the next day.
    m_dtTime->setDateTime(QDateTime(shifted.date(), shifted.time()));
    m_dtOnceDate->setDate(shifted.date());
}

void TfrmAlarm::ShiftTimeByMinutes(bool fromSetTime, int minutes)
{
    ShiftTime(fromSetTime, minutes / kMinutesPerDay);
}

void TfrmAlarm::ShiftTimeByHours(bool fromSetTime, int hours)
{
    ShiftTime(fromSetTime, hours / kHoursPerDay);
}

void TfrmAlarm::SetTimeToHour(int hour)
{
    // Only the hour changes, with minutes and seconds set to zero; the date stays as it is.
    m_dtTime->setTime(QTime(hour, 0));
}

QString TfrmAlarm::ProgramSoundsFolder() const
{
    // An empty ProgramFolder falls back to the executable's folder; the result always ends in
    // "Sounds/".
    const QString program = ProgramFolder().isEmpty() ? ExecutableFolder() : ProgramFolder();
    return WithTrailingSlash(program) + QStringLiteral("Sounds/");
}

QString TfrmAlarm::SelectedSoundFile() const
{
    const QList<QListWidgetItem*> selected = m_lvSound->selectedItems();
    // The path is the folder text joined to the item text, which relies on the trailing slash that
    // ResetControls and LoadSoundFile give m_edPathSound; with several items selected the last one
    // wins, and with none the result is empty.
    return selected.isEmpty() ? QString() : m_edPathSound->text() + selected.last()->text();
}

void TfrmAlarm::ShowAlarmEditor(bool isNew, int alarmId)
{
    // Windows it does not block (the tray menu, the tray clock) may ask for it while it is
    // open: the edit under way stays, the dialog comes to the front.
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    PrepareEditor(isNew, alarmId);
    // The dialog is centred on the primary screen's usable area; with no primary screen it stays
    // where it was.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    // exec runs a local event loop and returns only once the dialog is closed.
    exec();
}

void TfrmAlarm::PrepareEditor(bool isNew, int alarmId)
{
    m_editorIsNew = isNew;
    m_editorAlarmId = alarmId;
    m_pages->setCurrentIndex(0);
    ResetControls();
    // For a new alarm, or with no store set, the controls keep the defaults from ResetControls.
    if (!isNew && m_store) {
        LoadAlarm(m_store->ReadAlarm(alarmId));
    }
    // setChecked emits toggled only when the state changes, so each group's enabled state is set
    // here from the final state of its check box.
    EnableScheduleGroup(m_chbAlarm->isChecked());
    EnableMessageGroup(m_chbMessage->isChecked());
    EnableSoundGroup(m_chbSound->isChecked());
    EnableVolumeGroup(m_chbCustVol->isChecked());
    EnableActionsGroup(m_chbActions->isChecked());
}

// The weekday and month lists and the two day spins are not reset: a new alarm starts from
// what the last use of the dialog left there.
void TfrmAlarm::ResetControls()
{
    // A new alarm record supplies the flags, sound settings, message, active-time bounds and icon;
    // the two spin defaults come from NewAlarmDefaults.
    const TAlRecord fresh = NewAlarmRecord();
    m_chbAutoDelete->setChecked(fresh.AutoDelete);
    m_chbAlarm->setChecked(fresh.Enabled);
    m_chbMessage->setChecked(fresh.MessageEn);
    m_chbSound->setChecked(fresh.SoundEn);
    m_chbCustVol->setChecked(false);
    m_rbRepeatSpec->setChecked(true);
    m_sedRepeat->setValue(fresh.SoundTimes);
    m_sedRepeatPause->setValue(fresh.SoundPause);
    m_sedRegular->setValue(NewAlarmDefaults::RegularMinutes);
    m_sedHourly->setValue(NewAlarmDefaults::HourlyMinute);
    m_mmMessage->setPlainText(fresh.Message);
    m_rbOnce->setChecked(true);

    const QDateTime now = CurrentDateTime();
    m_dtTime->setTime(NewAlarmTimeOfDay(now));
    m_dtOnceDate->setDateTime(now);

    for (QCheckBox* box : m_dayBoxes) {
        box->setChecked(true);
    }
    m_trbVolume->setValue(fresh.SoundVolume);
    m_trbFadeIn->setValue(fresh.SoundFadeIn);
    m_chbCustVol->setChecked(false);
    m_chbActions->setChecked(false);
    m_edFileName->clear();
    m_edParam->clear();
    m_cbWinStyle->setCurrentIndex(0);
    m_powerButtons[0]->setChecked(true);
    m_chbForceClose->setChecked(false);
    m_rbOpenDoc->setChecked(true);
    ShowOpenApp();

    m_chbActiveTime->setChecked(false);
    // Set directly, because setChecked(false) emits nothing when the box was already unchecked.
    SetEnabled({m_lbAfter, m_lbBefore, m_dtAfter, m_dtBefore}, false);
    m_dtAfter->setTime(TimeOfDay(fresh.AfterTime));
    m_dtBefore->setTime(TimeOfDay(fresh.BeforeTime));

    SetAlarmIcon(fresh.Icon);
    m_edPathSound->setText(ProgramSoundsFolder());
    // The list is refilled from the program's sound folder with nothing selected, so a new alarm
    // starts with no sound file chosen.
    FillSoundList(m_lvSound, m_edPathSound->text());
    m_lvSound->clearSelection();
}

void TfrmAlarm::LoadAlarm(const TAlRecord& alarm)
{
    m_dtTime->setTime(TimeOfDay(alarm.DateTime));
    m_dtAfter->setTime(TimeOfDay(alarm.AfterTime));
    m_dtBefore->setTime(TimeOfDay(alarm.BeforeTime));

    // Opening an alarm for editing switches it on; "OK" stores that.
    m_chbAlarm->setChecked(true);
    m_chbMessage->setChecked(alarm.MessageEn);
    m_chbSound->setChecked(alarm.SoundEn);
    QString message = alarm.Message;
    // A stored message may use CR LF line ends; the editor works with plain newlines.
    message.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    m_mmMessage->setPlainText(message);
    m_chbAutoDelete->setChecked(alarm.AutoDelete);
    m_chbActiveTime->setChecked(alarm.ActiveTime);
    SetEnabled({m_lbAfter, m_lbBefore, m_dtAfter, m_dtBefore}, alarm.ActiveTime);

    m_trbVolume->setValue(alarm.SoundVolume);
    m_trbFadeIn->setValue(alarm.SoundFadeIn);
    m_chbCustVol->setChecked(alarm.SoundCustVol);

    m_chbActions->setChecked(alarm.OpenfileEn || alarm.ShutdownEn);
    m_edFileName->setText(alarm.OpenFile);
    m_edParam->setText(alarm.ParamFile);
    // A style index outside the combo's entries keeps index 0, which ResetControls chose.
    if (alarm.WindowStyle >= 0 && alarm.WindowStyle < m_cbWinStyle->count()) {
        m_cbWinStyle->setCurrentIndex(alarm.WindowStyle);
    }
    // When no text matches, the first power button stays checked from the reset.
    for (size_t i = 0; i < m_powerButtons.size(); ++i) {
        if (alarm.ShutDown == QLatin1String(kPowerTexts[i])) {
            m_powerButtons[i]->setChecked(true);
        }
    }
    m_chbForceClose->setChecked(alarm.ForceClose);
    if (alarm.OpenfileEn) {
        m_rbOpenDoc->setChecked(true);
        ShowOpenApp();
    }
    // Checked after the open-file case, so an alarm with both flags set shows the shutdown panel.
    if (alarm.ShutdownEn) {
        m_rbShutdown->setChecked(true);
        ShowShutdown();
    }

    (alarm.SoundLoop ? m_rbRepeatClose : m_rbRepeatSpec)->setChecked(true);
    // Chimes overrides the loop or times choice made on the line above.
    if (alarm.SoundChimes) {
        m_rbRepeatChimes->setChecked(true);
    }
    m_sedRepeat->setValue(alarm.SoundTimes);
    m_sedRepeatPause->setValue(alarm.SoundPause);

    LoadSoundFile(alarm.SoundFile);
    SetAlarmIcon(alarm.Icon);

    // A type not listed here keeps the once kind set by ResetControls; only a once alarm changes
    // the date picker, others keep today's date.
    if (alarm.Type == QLatin1String("Once")) {
        m_rbOnce->setChecked(true);
        m_dtOnceDate->setDate(ToQDate(alarm.DateTime));
    } else if (alarm.Type == QLatin1String("Hourly")) {
        m_rbHourly->setChecked(true);
        m_sedHourly->setValue(alarm.Min);
    } else if (alarm.Type == QLatin1String("Daily")) {
        m_rbDaily->setChecked(true);
        // Weeks is read as "0"/"1" characters, Sunday first; since ResetControls checked every
        // box, only a "0" changes one: "0111110" clears Sunday and Saturday. A shorter string
        // leaves the remaining days checked.
        for (int i = 0; i < 7 && i < alarm.Weeks.size(); ++i) {
            if (alarm.Weeks.at(i) == u'0') {
                m_dayBoxes[static_cast<size_t>(i)]->setChecked(false);
            }
        }
    } else if (alarm.Type == QLatin1String("Weekly")) {
        m_rbWeekly->setChecked(true);
        if (alarm.Week >= 1 && alarm.Week <= 7) {
            // Week 1, Sunday, is combo index 0 in the order FillNameLists gave the names.
            m_cbWeekly->setCurrentIndex(alarm.Week - 1);
        }
    } else if (alarm.Type == QLatin1String("Monthly")) {
        m_rbMonthly->setChecked(true);
        m_sedMonthly->setValue(alarm.DayOfMonth);
    } else if (alarm.Type == QLatin1String("Annualy")) {
        m_rbAnnualy->setChecked(true);
        // The month first: it decides how many days the day spin allows.
        if (alarm.Month >= 1 && alarm.Month <= 12) {
            m_cbAnnualy->setCurrentIndex(alarm.Month - 1);
        }
        m_sedAnnualy->setValue(alarm.Day);
    } else if (alarm.Type == QLatin1String("Regular")) {
        m_rbRegular->setChecked(true);
        m_sedRegular->setValue(alarm.Min);
    }
}

void TfrmAlarm::LoadSoundFile(const QString& soundFile)
{
    const QFileInfo file(soundFile);
    // An existing file shows its own folder and makes current the row with the same file name;
    // when no row matches, no row is made current.
    if (!soundFile.isEmpty() && file.exists()) {
        m_edPathSound->setText(WithTrailingSlash(file.absolutePath()));
        FillSoundList(m_lvSound, m_edPathSound->text());
        for (int row = 0; row < m_lvSound->count(); ++row) {
            if (m_lvSound->item(row)->text() == file.fileName()) {
                m_lvSound->setCurrentRow(row);
            }
        }
        return;
    }
    // A sound that has gone falls back to the program's own first sound.
    m_edPathSound->setText(ProgramSoundsFolder());
    FillSoundList(m_lvSound, m_edPathSound->text());
    // An empty program sound folder leaves nothing selected.
    if (m_lvSound->count() > 0) {
        m_lvSound->setCurrentRow(0);
    }
}

} // namespace qv
