// The dialog's three pages and their controls, placed at fixed positions: the dialog has a
// fixed size and every control a fixed place.
#include "AlarmEditor.h"
#include "EditorParts.h"
#include "widgets/FittingText.h"
#include "widgets/GradientPanel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStackedLayout>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>

namespace qv {
namespace {

// Builds any control with the given arguments followed by the parent, so T needs a constructor
// whose last parameter takes the parent. It names the control and gives it a fixed rectangle in
// the parent's coordinates; layouts play no part in placing it.
template <typename T, typename... Args>
T* Make(const char* name, QWidget* parent, const QRect& geometry, Args&&... args)
{
    T* widget = new T(std::forward<Args>(args)..., parent);
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(geometry);
    return widget;
}

QLabel* MakeLabel(const char* name, const QString& text, QWidget* parent, const QRect& geometry)
{
    // QLabel's constructor takes the text before the parent, which matches Make's order of
    // arguments.
    return Make<QLabel>(name, parent, geometry, text);
}

QWidget* MakePanel(const char* name, QWidget* parent, const QRect& geometry)
{
    // A plain container; rectangles given to its children are relative to its top-left corner.
    return Make<QWidget>(name, parent, geometry);
}

QToolButton* MakeGlyphButton(const char* name, QStyle::StandardPixmap glyph, QWidget* parent,
                             const QRect& geometry)
{
    auto* button = Make<QToolButton>(name, parent, geometry);
    // The icon comes from the parent's style, so it follows the platform theme; the parent must
    // not be null, since it is dereferenced here.
    button->setIcon(parent->style()->standardIcon(glyph));
    return button;
}

// A caption bar with its enabling box.
TGradientPanel* MakeBar(const char* name, const QString& caption, QWidget* parent,
                        const QRect& geometry, QCheckBox** box, const char* boxName)
{
    // The box is optional: with a null box pointer no check box is created and boxName is ignored.
    // When one is made, it is parented to the bar and handed to it, and the caller's pointer is
    // set through box.
    auto* bar = Make<TGradientPanel>(name, parent, geometry, caption);
    if (box) {
        *box = new QCheckBox(bar);
        (*box)->setObjectName(QLatin1String(boxName));
        bar->SetCheckBox(*box);
    }
    return bar;
}

} // namespace

QWidget* TfrmAlarm::CreateAlarmPage()
{
    // The page is parented to m_pages, so m_pages must exist before this runs.
    auto* page = new QWidget(m_pages);
    page->setObjectName(QStringLiteral("tsAlarm"));
    // The panels that lie over the time picker fill their background; so does the page, in
    // the same colour.
    page->setAutoFillBackground(true);

    m_grpnAlarm = MakeBar("grpnAlarm", tr("      Run this alarm"), page, {6, 6, 250, 20},
                          &m_chbAlarm, "chbAlarm");
    struct ScheduleRadio
    {
        QRadioButton** button;
        const char* name;
        const char* caption;
        QRect geometry;
    };
    // QT_TR_NOOP only marks the captions for translation; tr() translates them when each button is
    // created. The rectangles put Once to Weekly in a left column at x 14 and the rest in a right
    // column at x 136.
    const ScheduleRadio radios[] = {
        {&m_rbOnce, "rbOnce", QT_TR_NOOP("Once"), {14, 32, 100, 20}},
        {&m_rbHourly, "rbHourly", QT_TR_NOOP("Hourly"), {14, 52, 100, 20}},
        {&m_rbDaily, "rbDaily", QT_TR_NOOP("Daily"), {14, 72, 100, 20}},
        {&m_rbWeekly, "rbWeekly", QT_TR_NOOP("Weekly"), {14, 92, 100, 20}},
        {&m_rbMonthly, "rbMonthly", QT_TR_NOOP("Monthly"), {136, 32, 110, 20}},
        {&m_rbAnnualy, "rbAnnualy", QT_TR_NOOP("Annualy"), {136, 52, 110, 20}},
        {&m_rbRegular, "rbRegular", QT_TR_NOOP("Regular"), {136, 72, 110, 20}},
    };
    // The group makes the radios exclusive, and only one schedule can be checked at a time. Being
    // parented to the page, it is deleted along with it.
    auto* scheduleGroup = new QButtonGroup(page);
    for (const ScheduleRadio& radio : radios) {
        *radio.button = Make<QRadioButton>(radio.name, page, radio.geometry, tr(radio.caption));
        scheduleGroup->addButton(*radio.button);
    }

    m_grpnDateTime =
        MakeBar("grpnDateTime", tr("Date / Time"), page, {6, 118, 250, 20}, nullptr, nullptr);
    m_lbTime = MakeLabel("lbTime", tr("Time:"), page, {14, 145, 40, 22});
    m_dtTime = Make<QDateTimeEdit>("dtTime", page, {60, 145, 100, 22});
    // Only hours, minutes and seconds are shown; the date part of the value stays hidden.
    m_dtTime->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    m_bAt = Make<QToolButton>("bAt", page, {162, 145, 18, 22});
    m_bAt->setArrowType(Qt::DownArrow);
    m_bAt->setAutoRaise(true);

    // Regular and Hourly lie over the time picker and take its place.
    m_pnRegular = MakePanel("pnRegular", page, {6, 142, 250, 28});
    // Without a filled background, the time row beneath would show through this panel.
    m_pnRegular->setAutoFillBackground(true);
    m_lbRegular = MakeLabel("lbRegular", tr("Every:"), m_pnRegular, {8, 3, 45, 22});
    // The values 1 and 999999999 reach TSpinEdit's constructor before the parent, because of
    // Make's order of arguments; the same holds for every TSpinEdit below.
    m_sedRegular = Make<TSpinEdit>("sedRegular", m_pnRegular, {54, 3, 100, 22}, 1, 999999999);
    m_lbMinutes = MakeLabel("lbMinutes", tr("minute(s)"), m_pnRegular, {160, 3, 85, 22});
    // This panel uses the same rectangle as pnRegular. The two overlap exactly, so at most one of
    // them should be visible at a time.
    m_pnHourly = MakePanel("pnHourly", page, {6, 142, 250, 28});
    m_pnHourly->setAutoFillBackground(true);
    m_sedHourly = Make<TSpinEdit>("sedHourly", m_pnHourly, {8, 3, 50, 22}, 0, 59);
    m_lbMinAfter =
        MakeLabel("lbMinAfter", tr("minutes after the hour"), m_pnHourly, {64, 3, 180, 22});

    // This rectangle is shared by the Daily, Weekly, Monthly, Annualy and Hourly2 panels, which
    // stack on one another. It runs from y 174 to 256, the bottom of the message frame.
    const QRect below(6, 174, 250, 82);
    // pnOnce covers only the top 28 pixels of the area, leaving room below it for the auto-delete
    // box.
    m_pnOnce = MakePanel("pnOnce", page, {6, 174, 250, 28});
    m_lbOn = MakeLabel("lbOn", tr("on"), m_pnOnce, {8, 3, 40, 22});
    m_dtOnceDate = Make<QDateTimeEdit>("dtOnceDate", m_pnOnce, {54, 3, 150, 22});
    //: The day of a one-off alarm, in QDateTime format codes; month names follow the locale.
    m_dtOnceDate->setDisplayFormat(tr("MMMM dd,  yyyy"));
    m_dtOnceDate->setCalendarPopup(true);
    // The box is parented to the page rather than to pnOnce, so hiding pnOnce does not hide it.
    m_chbAutoDelete = Make<QCheckBox>("chbAutoDelete", page, {14, 206, 200, 20}, tr("Auto delete"));

    m_pnDaily = MakePanel("pnDaily", page, below);
    m_lbDaily = MakeLabel("lbDaily", tr("Select the days when you want the alarm to launch: "),
                          m_pnDaily, {4, 0, 242, 34});
    m_lbDaily->setAlignment(Qt::AlignCenter);
    m_lbDaily->setWordWrap(true);
    // These three arrays run in parallel, Sunday first, so m_dayBoxes[0] is Sunday's box.
    const char* const boxNames[] = {"chbSun", "chbMon", "chbTue", "chbWed",
                                    "chbThu", "chbFri", "chbSat"};
    const char* const labelNames[] = {"lbSun", "lbMon", "lbTue", "lbWed",
                                      "lbThu", "lbFri", "lbSat"};
    const char* const dayCaptions[] = {QT_TR_NOOP("Sun"), QT_TR_NOOP("Mon"), QT_TR_NOOP("Tue"),
                                       QT_TR_NOOP("Wed"), QT_TR_NOOP("Thu"), QT_TR_NOOP("Fri"),
                                       QT_TR_NOOP("Sat")};
    for (size_t i = 0; i < 7; ++i) {
        // Each day gets a 34-pixel column. For example, i = 0 puts the label at x 6 and the box at
        // 15, and i = 6 puts the label at 210 to 244, inside the 250-wide panel. The 18-pixel box
        // sits almost centred in its column.
        const int x = 6 + static_cast<int>(i) * 34;
        m_dayBoxes[i] = Make<QCheckBox>(boxNames[i], m_pnDaily, {x + 9, 38, 18, 18});
        m_dayLabels[i] = MakeLabel(labelNames[i], tr(dayCaptions[i]), m_pnDaily, {x, 56, 34, 18});
        m_dayLabels[i]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        // The buddy makes the label's mnemonic move focus to the box beside it.
        m_dayLabels[i]->setBuddy(m_dayBoxes[i]);
    }

    m_pnWeekly = MakePanel("pnWeekly", page, below);
    m_lbEvery = MakeLabel("lbEvery", tr("every"), m_pnWeekly, {8, 3, 45, 22});
    m_cbWeekly = Make<QComboBox>("cbWeekly", m_pnWeekly, {54, 3, 150, 22});
    // The list is left empty here. Seven visible rows fit a full week without scrolling.
    m_cbWeekly->setMaxVisibleItems(7);

    m_pnMonthly = MakePanel("pnMonthly", page, below);
    // The disambiguation text gives this "on the" its own translation entry, apart from the plain
    // tr("on the") on the annual panel.
    m_lbOnThe = MakeLabel("lbOnThe", tr("on the", "before the day of the month"), m_pnMonthly,
                          {8, 3, 45, 22});
    m_sedMonthly = Make<TSpinEdit>("sedMonthly", m_pnMonthly, {54, 3, 50, 22}, 1, 31);
    m_lbDayOf = MakeLabel("lbDayOf", tr("day of the month"), m_pnMonthly, {110, 3, 130, 22});

    m_pnAnnualy = MakePanel("pnAnnualy", page, below);
    m_lbOnThe2 = MakeLabel("lbOnThe2", tr("on the"), m_pnAnnualy, {8, 3, 45, 22});
    m_sedAnnualy = Make<TSpinEdit>("sedAnnualy", m_pnAnnualy, {54, 3, 50, 22}, 1, 31);
    m_cbAnnualy = Make<QComboBox>("cbAnnualy", m_pnAnnualy, {110, 3, 130, 22});
    // Twelve visible rows show every month without scrolling.
    m_cbAnnualy->setMaxVisibleItems(12);

    m_pnHourly2 = MakePanel("pnHourly2", page, below);
    // The caption is wider than the column, so it takes two lines.
    m_chbActiveTime = Make<QCheckBox>("chbActiveTime", m_pnHourly2, {8, 2, 242, 36},
                                      tr("The alarm should be active only\nduring this time"));
    m_lbAfter = MakeLabel("lbAfter", tr("After:"), m_pnHourly2, {8, 42, 40, 22});
    m_dtAfter = Make<QTimeEdit>("dtAfter", m_pnHourly2, {48, 42, 70, 22});
    m_lbBefore = MakeLabel("lbBefore", tr("Before:"), m_pnHourly2, {126, 42, 46, 22});
    m_dtBefore = Make<QTimeEdit>("dtBefore", m_pnHourly2, {172, 42, 70, 22});
    for (QTimeEdit* edit : {m_dtAfter, m_dtBefore}) {
        // Both times are edited to the minute only.
        edit->setDisplayFormat(QStringLiteral("HH:mm"));
    }

    m_grpnMessage = MakeBar("grpnMessage", tr("      Display the message"), page, {262, 6, 247, 20},
                            &m_chbMessage, "chbMessage");
    // The white frame holds the icon, its drop-down strip and the message text; their rectangles
    // are relative to it.
    auto* shpMessage = Make<TWhiteFrame>("shpMessage", page, {262, 30, 247, 226});
    m_imgIcon = Make<TClickableImage>("imgIcon", shpMessage, {8, 8, 32, 32});
    m_imgDropDown = Make<TDropDownStrip>("imgDropDown", shpMessage, {8, 41, 32, 9});
    m_imgDropDown->SetHome({8, 41});
    // The text area fills the frame to the right of the icon column: 46 + 197 = 243 of the frame's
    // 247 pixels.
    m_mmMessage = Make<QPlainTextEdit>("mmMessage", shpMessage, {46, 4, 197, 218});
    m_mmMessage->setFrameShape(QFrame::NoFrame);
    m_mmMessage->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The casts give both pointers one type, so the braced list can deduce a single element type.
    for (QWidget* image :
         {static_cast<QWidget*>(m_imgIcon), static_cast<QWidget*>(m_imgDropDown)}) {
        // With a custom context-menu policy, a right-click emits customContextMenuRequested
        // instead of showing a default menu.
        image->setContextMenuPolicy(Qt::CustomContextMenu);
        image->setCursor(Qt::PointingHandCursor);
    }
    return page;
}

QWidget* TfrmAlarm::CreateSoundPage()
{
    auto* page = new QWidget(m_pages);
    page->setObjectName(QStringLiteral("tsSound"));
    m_grpnSound = MakeBar("grpnSound", tr("      Play the sound"), page, {6, 6, 503, 20},
                          &m_chbSound, "chbSound");

    MakeLabel("lbPath", tr("Path:"), page, {14, 34, 34, 22});
    m_edPathSound = Make<QLineEdit>("edPathSound", page, {50, 34, 204, 22});
    // Being read-only, the path changes only through code, not by typing.
    m_edPathSound->setReadOnly(true);
    m_bOpenSound = MakeGlyphButton("bOpenSound", QStyle::SP_DirOpenIcon, page, {258, 34, 24, 22});
    m_lbSelectSound =
        MakeLabel("lbSelectSound", tr("Please, select the sound file"), page, {14, 60, 268, 18});
    m_lvSound = Make<QListWidget>("lvSound", page, {14, 78, 268, 148});
    m_lvSound->setIconSize(QSize(16, 16));
    // At most one sound entry can be selected at a time.
    m_lvSound->setSelectionMode(QAbstractItemView::SingleSelection);
    m_bPlay = MakeGlyphButton("bPlay", QStyle::SP_MediaPlay, page, {14, 230, 28, 24});
    m_bStop = MakeGlyphButton("bStop", QStyle::SP_MediaStop, page, {44, 230, 28, 24});

    // The bar is not stored and has no check box, so it only serves as a heading.
    MakeBar("grpnSoundSet", tr("Sound settings"), page, {290, 34, 219, 20}, nullptr, nullptr);
    // The group keeps the three repeat modes exclusive.
    auto* repeatGroup = new QButtonGroup(page);
    m_rbRepeatSpec =
        Make<QRadioButton>("rbRepeatSpec", page, {296, 58, 136, 22}, tr("Specified times"));
    m_sedRepeat = Make<TSpinEdit>("sedRepeat", page, {436, 58, 70, 22}, 1, 10000000);
    m_rbRepeatClose = Make<QRadioButton>("rbRepeatClose", page, {296, 80, 213, 22},
                                         tr("Until alarm message is closed"));
    m_rbRepeatChimes = Make<QRadioButton>("rbRepeatChimes", page, {296, 102, 213, 22},
                                          tr("As Chimes (by hours count)"));
    for (QRadioButton* button : {m_rbRepeatSpec, m_rbRepeatClose, m_rbRepeatChimes}) {
        repeatGroup->addButton(button);
    }
    // The label is created with no text; its caption is then applied through SetFittingText.
    m_lbPause = MakeLabel("lbPause", QString(), page, {296, 128, 138, 22});
    SetFittingText(m_lbPause, tr("Pause between sounds:"));
    m_sedRepeatPause = Make<TSpinEdit>("sedRepeatPause", page, {436, 128, 46, 22}, 0, 10000000);
    m_lbSec = MakeLabel("lbSec", tr("sec."), page, {485, 128, 26, 22});
    m_chbCustVol =
        Make<QCheckBox>("chbCustVol", page, {296, 154, 213, 20}, tr("Use custom volume settings"));
    m_lbVolume = MakeLabel("lbVolume", tr("Volume: 100% "), page, {296, 176, 213, 16});
    m_trbVolume = Make<QSlider>("trbVolume", page, {292, 192, 217, 22}, Qt::Horizontal);
    // The volume range is 0 to 100, with a tick mark every 6 steps.
    m_trbVolume->setRange(0, 100);
    m_trbVolume->setTickInterval(6);
    m_lbFadeIn = MakeLabel("lbFadeIn", tr("Fade in: 0 sec."), page, {296, 216, 213, 16});
    m_trbFadeIn = Make<QSlider>("trbFadeIn", page, {292, 232, 217, 22}, Qt::Horizontal);
    // The fade-in range is 0 to 60, with a tick mark every 4 steps.
    m_trbFadeIn->setRange(0, 60);
    m_trbFadeIn->setTickInterval(4);
    for (QSlider* slider : {m_trbVolume, m_trbFadeIn}) {
        slider->setTickPosition(QSlider::TicksBelow);
    }
    return page;
}

QWidget* TfrmAlarm::CreateActionsPage()
{
    auto* page = new QWidget(m_pages);
    page->setObjectName(QStringLiteral("tsActions"));
    m_grpnActions = MakeBar("grpnActions", tr("      Actions"), page, {6, 6, 503, 20},
                            &m_chbActions, "chbActions");
    // The group keeps "open" and "shut down" exclusive.
    auto* kindGroup = new QButtonGroup(page);
    m_rbOpenDoc = Make<QRadioButton>("rbOpenDoc", page, {12, 40, 206, 22},
                                     tr("Open application or document"));
    m_rbShutdown =
        Make<QRadioButton>("rbShutdown", page, {12, 64, 206, 22}, tr("Shut down computer"));
    kindGroup->addButton(m_rbOpenDoc);
    kindGroup->addButton(m_rbShutdown);

    m_grpnAppDoc = MakeBar("grpnAppDoc", tr("Application or document"), page, {222, 34, 287, 20},
                           nullptr, nullptr);
    auto* panels = MakePanel("pnActionPanels", page, {222, 58, 287, 198});
    // The stacked layout shows one child at a time. Index 0 is the open-application panel and
    // index 1 the shutdown panel, from the order of the addWidget calls at the end.
    m_actionPanels = new QStackedLayout(panels);
    m_actionPanels->setContentsMargins(0, 0, 0, 0);

    m_pnOpenApp = new QWidget(panels);
    m_pnOpenApp->setObjectName(QStringLiteral("pnOpenApp"));
    m_lbFileName = MakeLabel("lbFileName", tr("File name (*.exe, *.mp3, *.m3u, *.avi, etc...):"),
                             m_pnOpenApp, {4, 4, 283, 18});
    m_edFileName = Make<QLineEdit>("edFileName", m_pnOpenApp, {4, 22, 253, 22});
    m_bOpenFile =
        MakeGlyphButton("bOpenFile", QStyle::SP_DirOpenIcon, m_pnOpenApp, {260, 22, 24, 22});
    m_lbParam = MakeLabel("lbParam", tr("Parametrs:"), m_pnOpenApp, {4, 52, 283, 18});
    m_edParam = Make<QLineEdit>("edParam", m_pnOpenApp, {4, 70, 280, 22});
    m_lbWinStyle = MakeLabel("lbWinStyle", tr("Window style:"), m_pnOpenApp, {4, 102, 85, 22});
    m_cbWinStyle = Make<QComboBox>("cbWinStyle", m_pnOpenApp, {92, 102, 120, 22});
    // The item order fixes the indices: 0 is Normal, 1 Maximized and 2 Minimized.
    m_cbWinStyle->addItems({tr("Normal"), tr("Maximized"), tr("Minimized")});

    m_pnShutdown = new QWidget(panels);
    m_pnShutdown->setObjectName(QStringLiteral("pnShutdown"));
    // The names, the captions and m_powerButtons must stay in the same order, since one index runs
    // through all three.
    const char* const names[] = {"rbAcShutdown",  "rbAcRestart", "rbAcStandby",
                                 "rbAcHibernate", "rbAcLogon",   "rbAcMonitor"};
    const char* const captions[] = {QT_TR_NOOP("Shut down the computer"),
                                    QT_TR_NOOP("Restart the computer"),
                                    QT_TR_NOOP("Stand by"),
                                    QT_TR_NOOP("Hibernate"),
                                    QT_TR_NOOP("Logon as different user"),
                                    QT_TR_NOOP("Turn off monitor")};
    auto* powerGroup = new QButtonGroup(page);
    for (size_t i = 0; i < m_powerButtons.size(); ++i) {
        // The buttons sit 22 pixels apart. The last, i = 5, spans y 114 to 136, just above the
        // force-close box at 142.
        m_powerButtons[i] = Make<QRadioButton>(
            names[i], m_pnShutdown, {8, 4 + static_cast<int>(i) * 22, 280, 22}, tr(captions[i]));
        powerGroup->addButton(m_powerButtons[i]);
    }
    m_chbForceClose = Make<QCheckBox>("chbForceClose", m_pnShutdown, {8, 142, 280, 22},
                                      tr("Close all programs immediately"));
    // This order of calls sets the stacked layout's indices, so swapping the calls changes which
    // index shows which panel.
    m_actionPanels->addWidget(m_pnOpenApp);
    m_actionPanels->addWidget(m_pnShutdown);
    return page;
}

} // namespace qv
