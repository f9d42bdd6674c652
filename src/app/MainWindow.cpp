/*
 * The main settings window: a panel of three menu buttons chooses among stacked Options, Alarms
 * and Skins pages, with an About page beside them, and an OK button saves the options and hides
 * the window. The pages may be built late, so the chosen page, menu button and Options tab are
 * kept in fields and applied when BuildPages runs; until then a selection only updates those
 * fields. The window also owns the tray icon and menu, binds the alarm store to its enable switch,
 * and turns tray-clock messages into these same commands. Closing only hides it unless ExitProgram
 * ran first.
 */
#include "MainWindow.h"

#include "MainWindowParts.h"
#include "Pictures.h"
#include "TrayClockMessage.h"
#include "alarmstore/Alarms.h"
#include "common/DateTimeText.h"
#include "common/Now.h"
#include "firing/AlarmsPage.h"
#include "firing/OnAlarmWindow.h"
#include "platform/ClockLibrary.h"
#include "platform/Launcher.h"
#include "settings/OptionSwitches.h"
#include "timesync/TimePage.h"
#include "widgets/Mirroring.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QSystemTrayIcon>
#include <QTimer>

namespace qv {
namespace {

// Messages of the tray-clock library that this window answers.
namespace Msg = TrayClockMessages;

// The fixed client size; the panel, the pages and the bottom bar are all placed against these
// numbers.
constexpr int kClientWidth = 532;
constexpr int kClientHeight = 345;
constexpr int kMenuPanelWidth = 88;
constexpr int kBottomBar = 40;

// One launcher made on first use and shared; SetLauncher(nullptr) falls back to it.
TDesktopLauncher& DesktopLauncher()
{
    static TDesktopLauncher launcher;
    return launcher;
}

} // namespace

TfrmClock::TfrmClock(QWidget* parent, PageBuild build)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("frmClock"));
    setWindowTitle(QStringLiteral("Quorvel"));
    setWindowIcon(TrayIconImage());
    setFixedSize(kClientWidth, kClientHeight);
    m_launcher = &DesktopLauncher();

    // One-second timer handed to the time page; only the Time tab runs it, and the other tabs stop
    // it.
    m_timerAtom = new QTimer(this);
    m_timerAtom->setObjectName(QStringLiteral("TimerAtom"));
    m_timerAtom->setInterval(1000);

    // The alarm list's sort state and its binding to the store live from the start; its
    // controls come with the pages.
    m_alarmsPage = new TAlarmsPage(this);
    m_alarmsPage->hide();
    m_alarmsPage->ShowAlarmEditor = [this](bool isNew, int id) {
        if (ShowAlarmEditor) {
            ShowAlarmEditor(isNew, id);
        }
    };
    // The time page gets the timer now; its controls are attached in BuildPages.
    m_timePage = new TTimePage(this, m_timerAtom);
    // Otherwise the first show, ShowMainWindow or ShowTimeTab builds the pages.
    if (build == PageBuild::Now) {
        BuildPages();
    }

    CreateTrayMenu();
    CreateFastMenu();
    // The Options page is in front, but no menu button is chosen until the settings or the
    // user choose one: a remembered page the buttons do not know is then kept at the next save.
    ShowDateTab();

    // Centres the window in the primary screen's free area; with no screen it stays where it was
    // placed.
    if (const QScreen* screen = QApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

TfrmClock::~TfrmClock()
{
    // The icon is only hidden here; as a child of this window it goes with it.
    DeleteTrayIcon();
}

void TfrmClock::BuildPages()
{
    // Runs once: showEvent, ShowMainWindow and ShowTimeTab all call it, and only the first call
    // builds.
    if (PagesBuilt()) {
        return;
    }
    CreateMenus();
    // The menu bar's own height sets where the panel and the pages start, so a taller font moves
    // both down.
    const int top = m_mainMenu->sizeHint().height();
    m_mainMenu->setGeometry(0, 0, kClientWidth, top);

    auto* menuPanel = new QFrame(this);
    menuPanel->setObjectName(QStringLiteral("pnMenu"));
    menuPanel->setAutoFillBackground(true);
    QPalette panelColours = menuPanel->palette();
    panelColours.setColor(QPalette::Window, MainColours::kBand);
    menuPanel->setPalette(panelColours);
    menuPanel->setGeometry(0, top, kMenuPanelWidth, kClientHeight - top - kBottomBar);
    m_mbOptions = new TMenuButton(tr("Options"), PictureKind::Options, menuPanel);
    m_mbOptions->setObjectName(QStringLiteral("mbOptions"));
    m_mbAlarms = new TMenuButton(tr("Alarms"), PictureKind::Alarms, menuPanel);
    m_mbAlarms->setObjectName(QStringLiteral("mbAlarms"));
    m_mbSkins = new TMenuButton(tr("Skins"), PictureKind::Skins, menuPanel);
    m_mbSkins->setObjectName(QStringLiteral("mbSkins"));
    // Buttons 64 high every 70 pixels: their tops are at 8, 78 and 148.
    int y = 8;
    for (TMenuButton* button : {m_mbOptions, m_mbAlarms, m_mbSkins}) {
        button->setGeometry(4, y, kMenuPanelWidth - 8, 64);
        y += 70;
    }
    connect(m_mbOptions, &QAbstractButton::clicked, this, [this] {
        SelectPage(PageOptions);
        ShowDateTab();
    });
    connect(m_mbAlarms, &QAbstractButton::clicked, this, [this] { SelectPage(PageAlarms); });
    connect(m_mbSkins, &QAbstractButton::clicked, this, [this] { SelectPage(PageSkins); });

    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("pages"));
    m_pages->setGeometry(kMenuPanelWidth + 4, top + 2, kClientWidth - kMenuPanelWidth - 8,
                         kClientHeight - top - kBottomBar - 2);
    m_pageOptions = CreateOptionsPage();
    m_pageAlarms = CreateAlarmsPage();
    m_pageSkins = CreateSkinsPage();
    m_pageAbout = CreateAboutPage();
    // Pages are found by widget, not by their index in the stack.
    for (QWidget* page : {m_pageOptions, m_pageAlarms, m_pageSkins, m_pageAbout}) {
        m_pages->addWidget(page);
    }

    auto* bevel = new QFrame(this);
    bevel->setObjectName(QStringLiteral("Bevel1"));
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);
    bevel->setGeometry(4, kClientHeight - kBottomBar + 2, kClientWidth - 8, 2);
    auto* bOK = new QPushButton(tr("OK"), this);
    bOK->setObjectName(QStringLiteral("bOK"));
    bOK->setDefault(true);
    bOK->setGeometry(kClientWidth - 88, kClientHeight - 32, 80, 25);
    connect(bOK, &QPushButton::clicked, this, &TfrmClock::bOKClick);

    // The page and the menu button chosen before the pages existed; showing the page chooses
    // no button of its own.
    for (TMenuButton* button : {m_mbOptions, m_mbAlarms, m_mbSkins}) {
        // ChosenPage maps each button back to its page number, so only the button of m_chosen is
        // marked; when m_chosen is 0, none is.
        button->SetChosen(ChosenPage(button) == m_chosen);
    }
    m_pages->setCurrentWidget(PageWidget(m_page));
    ShowTab(m_tab);
    if (m_timePage) {
        m_timePage->AttachControls();
    }
    if (OnPagesBuilt) {
        OnPagesBuilt(this);
    }
    // Every control sits where the design puts it, from the left; read from the right, the
    // window is its mirror image: the menu panel at the right, the OK button at the left.
    MirrorPlacedControls(this);
    // After the options are in place, so the store sees only the switch's real state.
    if (m_alarmStore) {
        ConnectAlarmSwitch();
    }
}

void TfrmClock::SetLauncher(TLauncher* launcher)
{
    // Null brings back the shared desktop launcher, so m_launcher is never null.
    m_launcher = launcher ? launcher : &DesktopLauncher();
}

// Both pointers are used at once, so neither may be null.
void TfrmClock::BindAlarmStore(TAlarms* store, TfrmOnAlarm* notificationWindow)
{
    m_alarmStore = store;
    m_frmOnAlarm = notificationWindow;
    notificationWindow->SetAlarmStore(store);
    // Every alarm the store fires reaches AlarmFired through this callback.
    store->OnAlarm = [this](QObject* sender, const TAlRecord& alarm) { AlarmFired(sender, alarm); };
    m_alarmsPage->SetAlarmStore(store, notificationWindow);
    // Without the box yet, the saved option sets the store directly; BuildPages connects the box
    // once it exists.
    if (m_chbEnAlarms) {
        ConnectAlarmSwitch();
    } else {
        store->SetAlarmsEnabled(OptionChecked(this, "chbEnAlarms"));
    }
}

void TfrmClock::ConnectAlarmSwitch()
{
    connect(m_chbEnAlarms, &QCheckBox::toggled, m_alarmStore, &TAlarms::SetAlarmsEnabled);
    // Pushes the box's present state so the store matches it before any toggle arrives.
    m_alarmStore->SetAlarmsEnabled(m_chbEnAlarms->isChecked());
}

// Any other value, PageOptions included, maps to the Options page.
QWidget* TfrmClock::PageWidget(Page page) const
{
    switch (page) {
    case PageSkins:
        return m_pageSkins;
    case PageAlarms:
        return m_pageAlarms;
    case PageAbout:
        return m_pageAbout;
    case PageOptions:
        break;
    }
    return m_pageOptions;
}

int TfrmClock::ChosenPage(const TMenuButton* button) const
{
    // 0 for anything that is not one of the three buttons, which marks none of them.
    return button == m_mbOptions  ? PageOptions
           : button == m_mbAlarms ? PageAlarms
           : button == m_mbSkins  ? PageSkins
                                  : 0;
}

void TfrmClock::SelectPage(int page)
{
    // An out-of-range number leaves the fields as they were; About changes the page but not
    // m_chosen, so the menu keeps showing the last real choice.
    if (page >= PageOptions && page <= PageAbout) {
        m_page = Page(page);
        if (page != PageAbout) {
            m_chosen = page;
        }
    }
    if (!PagesBuilt()) {
        return; // shown when made
    }
    TMenuButton* chosen = nullptr;
    QWidget* shown = nullptr;
    switch (page) {
    case PageOptions:
        chosen = m_mbOptions;
        shown = m_pageOptions;
        break;
    case PageSkins:
        chosen = m_mbSkins;
        shown = m_pageSkins;
        break;
    case PageAlarms:
        chosen = m_mbAlarms;
        shown = m_pageAlarms;
        break;
    case PageAbout:
        // The About page keeps the buttons as they are.
        shown = m_pageAbout;
        break;
    // An out-of-range page changes nothing on screen.
    default:
        return;
    }
    if (chosen) {
        for (TMenuButton* button : {m_mbOptions, m_mbAlarms, m_mbSkins}) {
            button->SetChosen(button == chosen);
        }
    }
    m_pages->setCurrentWidget(shown);
}

// Before the pages exist the remembered page is the answer; afterwards it is the stack's current
// widget.
TfrmClock::Page TfrmClock::CurrentPage() const
{
    if (!PagesBuilt()) {
        return m_page;
    }
    QWidget* current = m_pages->currentWidget();
    if (current == m_pageSkins) {
        return PageSkins;
    }
    if (current == m_pageAlarms) {
        return PageAlarms;
    }
    if (current == m_pageAbout) {
        return PageAbout;
    }
    return PageOptions;
}

// Once built, the chosen button is the one whose font is bold; 0 when none is, as after
// ShowDateTab before any choice.
int TfrmClock::ActivePage() const
{
    if (!PagesBuilt()) {
        return m_chosen;
    }
    if (m_mbOptions->font().bold()) {
        return PageOptions;
    }
    if (m_mbAlarms->font().bold()) {
        return PageAlarms;
    }
    if (m_mbSkins->font().bold()) {
        return PageSkins;
    }
    return 0;
}

void TfrmClock::ShowTab(OptionsTab tab)
{
    m_tab = tab;
    if (!PagesBuilt()) {
        return;
    }
    // Each tab has two widgets in m_tabs, index 1 shown while the tab is active and index 0
    // otherwise; the tab's value is its row.
    for (int i = 0; i < 3; ++i) {
        const bool active = i == int(tab);
        m_tabs[i][1]->setVisible(active);
        m_tabs[i][0]->setVisible(!active);
    }
    // The zone and time panels overlap, so the tab's panel is raised on top; the Date tab shows
    // neither.
    m_pnTimeZone->setVisible(tab == OptionsTab::Zone);
    m_pnAtom->setVisible(tab == OptionsTab::Time);
    if (tab == OptionsTab::Zone) {
        m_pnTimeZone->raise();
    } else if (tab == OptionsTab::Time) {
        m_pnAtom->raise();
    }
}

void TfrmClock::ShowDateTab()
{
    // Leaving the Time tab stops the one-second timer.
    m_timerAtom->stop();
    ShowTab(OptionsTab::Date);
}

void TfrmClock::ShowZoneTab()
{
    m_timerAtom->stop();
    ShowTab(OptionsTab::Zone);
}

void TfrmClock::ShowTimeTab()
{
    // ShowTimeTab can come from the tray before the window was ever shown, so it builds the pages
    // first.
    BuildPages();
    m_timePage->ShowTimeTab();
    m_timerAtom->start();
    ShowTab(OptionsTab::Time);
}

void TfrmClock::ShowAtomicClock()
{
    ShowMainWindow();
    SelectPage(PageOptions);
    ShowTimeTab();
}

void TfrmClock::ShowMainWindow()
{
    BuildPages();
    ShowDateTab();
    m_alarmsPage->UpdateButtons();
    // "Always on top" is taken up each time the window is shown.
    const bool onTop = m_chbOnTop->isChecked();
    if (bool(windowFlags() & Qt::WindowStaysOnTopHint) != onTop) {
        // Changing a window flag hides the window and may move it, so the position is kept and
        // restored; show() below brings it back.
        const QPoint at = pos();
        setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
        move(at);
    }
    show();
    raise();
    activateWindow();
}

void TfrmClock::bOKClick()
{
    // The user has just read why the options could not be stored; hiding the window would take
    // away the options they would want to keep, and the clock would restart on an old file.
    if (SaveSettings && !SaveSettings()) {
        return;
    }
    // Only after a successful save is the tray clock refreshed and the window hidden.
    Call(RefreshTrayClock);
    hide();
}

void TfrmClock::NewAlarm()
{
    m_alarmsPage->bNewClick();
}

// Runs a callback only when one is set, so an unset hook is skipped.
void TfrmClock::Call(const std::function<void()>& routine) const
{
    if (routine) {
        routine();
    }
}

void TfrmClock::ShowTrayIcon()
{
    // Made on the first call and kept; DeleteTrayIcon only hides it, so a later call just shows it
    // again.
    if (!m_trayIcon) {
        m_trayIcon = new QSystemTrayIcon(TrayIconImage(), this);
        m_trayIcon->setObjectName(QStringLiteral("trayIcon"));
        m_trayIcon->setToolTip(QStringLiteral("Quorvel"));
        // The icon pops its menu itself on a right click; some notification areas (those that
        // talk over D-Bus) offer no other way to show it.
        m_trayIcon->setContextMenu(m_trayMenu);
        connect(m_trayIcon, &QSystemTrayIcon::activated, this,
                [this](QSystemTrayIcon::ActivationReason reason) {
                    // A single click or a double click opens the window; the context click is left
                    // to the menu.
                    if (reason == QSystemTrayIcon::Trigger ||
                        reason == QSystemTrayIcon::DoubleClick) {
                        ShowMainWindow();
                    }
                });
    }
    m_trayIcon->show();
}

void TfrmClock::DeleteTrayIcon()
{
    if (m_trayIcon) {
        m_trayIcon->hide();
    }
}

bool TfrmClock::TrayIconShown() const
{
    return m_trayIcon && m_trayIcon->isVisible();
}

void TfrmClock::ExitProgram()
{
    // A second exit request, from a tray message or elsewhere, does nothing once exiting has
    // begun.
    if (m_exiting) {
        return;
    }
    // The tray clock goes first, so the desktop never shows a clock that no one drives.
    if (m_clockLibrary) {
        m_clockLibrary->KillHooks(this);
    }
    // Set before close() so that closeEvent lets the window close and quits the application.
    m_exiting = true;
    close();
}

void TfrmClock::closeEvent(QCloseEvent* event)
{
    // The options are saved on every close, whether it hides the window or exits.
    if (SaveSettings) {
        SaveSettings();
    }
    // Without ExitProgram the close only hides the window, and the program keeps running in the
    // tray.
    if (!m_exiting) {
        event->ignore();
        hide();
        return;
    }
    if (SaveSettings) {
        SaveSettings();
    }
    // The last hook before the application quits.
    if (OnFinalClose) {
        OnFinalClose();
    }
    event->accept();
    QCoreApplication::quit();
}

void TfrmClock::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        // Escape goes through close(), so it saves and hides just like the close button.
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TfrmClock::showEvent(QShowEvent* event)
{
    if (!PagesBuilt()) {
        BuildPages();
        // Made while the window is being shown: its children are shown with it.
        for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // Children shown or hidden explicitly keep that state; the rest were made after
            // showing began and would stay hidden otherwise.
            if (!child->isWindow() && !child->testAttribute(Qt::WA_WState_ExplicitShowHide)) {
                child->show();
            }
        }
    }
    QWidget::showEvent(event);
}

void TfrmClock::customEvent(QEvent* event)
{
    // Only the tray-clock event type is handled here; other custom events go to QWidget.
    if (event->type() != kTrayClockEventType) {
        QWidget::customEvent(event);
        return;
    }
    // The type check above is what makes this cast valid.
    const auto* message = static_cast<TrayClockMessageEvent*>(event);
    switch (message->Message()) {
    case Msg::kExit:
        ExitProgram();
        break;
    case Msg::kShowMainWindow:
        ShowMainWindow();
        break;
    case Msg::kAdjustTime:
        ShowAtomicClock();
        break;
    case Msg::kRandomSkin:
        Call(RandomSkin);
        break;
    case Msg::kToggleUptime:
        Call(ToggleUptime);
        break;
    case Msg::kUptimeBriefly:
        Call(ShowUptimeBriefly);
        break;
    case Msg::kShowCalendar:
        Call(ShowCalendar);
        break;
    case Msg::kFastMenu:
        PopupFastMenu();
        break;
    case Msg::kNewAlarm:
        NewAlarm();
        break;
    case Msg::kHideClock:
        if (SetTrayClockEnabled) {
            SetTrayClockEnabled(false);
        }
        break;
    default:
        // A message not listed goes to TrayClockMessage with its parameter, when that callback is
        // set.
        if (TrayClockMessage) {
            TrayClockMessage(message->Message(), message->WParam());
        }
        break;
    }
}

} // namespace qv
