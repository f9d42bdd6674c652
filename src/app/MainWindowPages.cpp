// The contents of the main window's pages. Positions are fixed, as the window's size is.
#include "MainWindow.h"

#include "Addresses.h"
#include "MainWindowParts.h"
#include "Pictures.h"
#include "common/SkinFolders.h"
#include "firing/AlarmsPage.h"
#include "platform/Launcher.h"
#include "platform/MessageBox.h"
#include "timesync/TimePage.h"
#include "trayclock/UserSkins.h"
#include "widgets/GradientPanel.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QUrl>

namespace qv {
namespace {

// Width in pixels of every page. Headers, strips and full-width panels all span it.
constexpr int kPageWidth = 436;
// Height of the header that NewPage puts at the top of every page. The content below it starts at
// y 56 or lower.
constexpr int kHeaderHeight = 56;
// X position of the second column of controls on the Options page and its panels.
constexpr int kColumn2 = 196;

// Places a check box at fixed coordinates, then sizes it to its caption with adjustSize, so a
// longer translated caption widens the box instead of cutting it off.
QCheckBox* CheckBox(QWidget* parent, const char* name, const QString& caption, int x, int y,
                    bool checked = false)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    box->setChecked(checked);
    box->move(x, y);
    box->adjustSize();
    return box;
}

// Places a label at fixed coordinates and sizes it to its caption. A label made with empty text
// gets its size from setFixedSize later.
QLabel* Label(QWidget* parent, const char* name, const QString& caption, int x, int y)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QLatin1String(name));
    label->move(x, y);
    label->adjustSize();
    return label;
}

// Two radio buttons that exclude only each other.
void RadioPair(QWidget* parent, const char* name1, const QString& caption1, const char* name2,
               const QString& caption2, int x, int y, int gap, const char* groupName)
{
    // Each pair gets a parent widget of its own, because Qt's auto-exclusive radio buttons only
    // exclude siblings under the same parent. The first button starts checked.
    auto* group = new QWidget(parent);
    group->setObjectName(QLatin1String(groupName));
    auto* first = new QRadioButton(caption1, group);
    first->setObjectName(QLatin1String(name1));
    first->setChecked(true);
    first->adjustSize();
    auto* second = new QRadioButton(caption2, group);
    second->setObjectName(QLatin1String(name2));
    second->move(gap, 0);
    second->adjustSize();
    // The group is the second button's offset plus its width plus 2. With a gap of 70 and a second
    // button 50 wide, that gives 122. Its height is that of the taller button.
    group->setGeometry(x, y, gap + second->width() + 2,
                       std::max(first->height(), second->height()));
}

// An 18-pixel-high gradient strip with a caption at height y, across the full page width unless a
// width is given.
TGradientPanel* Strip(QWidget* parent, const char* name, const QString& caption, int y,
                      int width = kPageWidth)
{
    auto* strip = new TGradientPanel(caption, parent);
    strip->setObjectName(QLatin1String(name));
    strip->setGeometry(0, y, width, 18);
    return strip;
}

// Creates an empty page with its header across the top, kHeaderHeight tall. The caller places
// everything else below it.
QWidget* NewPage(QWidget* parent, const char* name, const QString& title, PictureKind picture,
                 const QString& suffix)
{
    auto* page = new QWidget(parent);
    page->setObjectName(QLatin1String(name));
    auto* header = new TPageHeader(title, picture, suffix, page);
    header->setGeometry(0, 0, kPageWidth, kHeaderHeight);
    return page;
}

} // namespace

// Needs m_pages to exist with its final height, because the zone and atom panels size themselves
// from it.
QWidget* TfrmClock::CreateOptionsPage()
{
    QWidget* page =
        NewPage(this, "pgOptions", tr("Options"), PictureKind::Options, QStringLiteral("Options"));
    // The "Date / Time" strip lies under the three tab pictures.
    Strip(page, "grpnDateTime", tr("Date / Time"), 62, kPageWidth);
    const char* names[3][2] = {
        {"tabDate0", "tabDate1"}, {"tabZone0", "tabZone1"}, {"tabAtom0", "tabAtom1"}};
    const QString captions[3] = {tr("Date/Time"), tr("Timezone"), tr("Atomic Clock")};
    for (int i = 0; i < 3; ++i) {
        for (int active = 0; active < 2; ++active) {
            auto* tab = new TTabPicture(captions[i], active == 1, page);
            tab->setObjectName(QLatin1String(names[i][active]));
            // Both pictures of a tab share one rectangle. x = 4 + i * 112 gives 4, 116 and 228,
            // and each is 110 wide, which leaves 2 pixels between tabs.
            tab->setGeometry(4 + i * 112, 60, 110, 22);
            m_tabs[i][active] = tab;
        }
    }
    // Only the inactive picture of each tab, [i][0], is connected. Clicking it selects that tab.
    connect(m_tabs[0][0], &QAbstractButton::clicked, this, &TfrmClock::ShowDateTab);
    connect(m_tabs[1][0], &QAbstractButton::clicked, this, &TfrmClock::ShowZoneTab);
    connect(m_tabs[2][0], &QAbstractButton::clicked, this, &TfrmClock::ShowTimeTab);

    CreateDateTab(page);

    Strip(page, "grpnSettings", tr("Settings"), 168);
    CheckBox(page, "chbBlink", tr("Blinking time separator"), 8, 188);
    m_chbOnTop = CheckBox(page, "chbOnTop", tr("Always on top"), kColumn2, 188);
    Label(page, "lbClick", tr("When clicking on the clock"), 8, 213);
    auto* click = new QComboBox(page);
    click->setObjectName(QStringLiteral("cbClick"));
    click->addItems({tr("Show Main Dialog"), tr("Date/Time Properties"), tr("Random Skin"),
                     tr("Time/UpTime"), tr("Show UpTime for 5 secs"), tr("Show Calendar"),
                     tr("Show/Hide Timezone"), tr("Fast Menu")});
    // The eight choices take the indices 0 to 7 in the order they are listed.
    click->setGeometry(kColumn2, 209, 170, 22);

    Strip(page, "grpnStartup", tr("Startup"), 236);
    CheckBox(page, "chbStartup", tr(" Run Quorvel at login"), 8, 256, true);
    CheckBox(page, "chbWakeUp", tr(" Wake the computer for alarms"), kColumn2, 256, true);
    // Why the computer cannot be woken, when it cannot: one line in small print on the section's
    // strip, above the box's caption. Under the caption the page has no room for the letters of
    // scripts that stand taller than Latin ones.
    QLabel* wakeReason = Label(page, "lbWakeUp", QString(), kColumn2 + 20, 236);
    // The font is one point smaller, so a 9-point font becomes 8 points.
    QFont small = wakeReason->font();
    small.setPointSizeF(small.pointSizeF() - 1);
    wakeReason->setFont(small);
    // The width is 436 - 196 - 22 = 218. Starting at x 216, the label ends at 434, just inside the
    // page's edge. Its height of 18 matches the Startup strip it sits on, and it stays hidden
    // until something shows it.
    wakeReason->setFixedSize(kPageWidth - kColumn2 - 22, 18);
    wakeReason->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    wakeReason->setForegroundRole(QPalette::PlaceholderText);
    wakeReason->hide();

    // The zone and atom panels are created last and lie over the date tab and the Settings and
    // Startup sections, from y 84 to the page's foot. Later siblings are drawn above earlier ones,
    // and autoFillBackground stops the covered controls from showing through.
    m_pnTimeZone = CreateZonePanel(page);
    m_pnAtom = CreateAtomPanel(page);
    return page;
}

// The date tab fills y 84 to 168, so it ends exactly where the Settings strip starts.
QWidget* TfrmClock::CreateDateTab(QWidget* page)
{
    auto* tab = new QWidget(page);
    tab->setObjectName(QStringLiteral("pnDateTime"));
    tab->setGeometry(0, 84, kPageWidth, 84);
    CheckBox(tab, "chbShowSeconds", tr("Show seconds"), 8, 4, true);
    CheckBox(tab, "chbShowDate", tr("Show date"), 8, 24, true);
    RadioPair(tab, "rbSmall", tr("Small"), "rbLarge", tr("Large"), 26, 44, 70, "pnBigDate");
    CheckBox(tab, "chbShowZero", tr("Show leading zero"), 8, 63);
    CheckBox(tab, "chbEnglishTime", tr("Use 12 hour format"), kColumn2, 4);
    CheckBox(tab, "chbWeekShow", tr("Show day of the week"), kColumn2, 24, true);
    RadioPair(tab, "rbWeekName", tr("Week name"), "rbWeekNumber", tr("Week number"), kColumn2 + 14,
              44, 100, "pnNameWeek");
    CheckBox(tab, "chbUpTime", tr("Show system UpTime"), kColumn2, 63);
    return tab;
}

QWidget* TfrmClock::CreateZonePanel(QWidget* page)
{
    auto* panel = new QWidget(page);
    panel->setObjectName(QStringLiteral("pnTimeZone"));
    panel->setAutoFillBackground(true);
    // Reads m_pages->height(), so the stacked widget must exist and be sized before this runs.
    panel->setGeometry(0, 84, kPageWidth, m_pages->height() - 84);
    CheckBox(panel, "chbShowTimeZone", tr("Show Timezone"), 8, 4);
    CheckBox(panel, "chbShowZDate", tr("Show date"), kColumn2, 4, true);
    Strip(panel, "grpnTimezone", tr("Timezone"), 28);
    Label(panel, "lbPrefix", tr("Prefix:"), 8, 54);
    auto* prefix = new QLineEdit(QStringLiteral("unknown"), panel);
    prefix->setObjectName(QStringLiteral("edPrefix"));
    prefix->setToolTip(tr("Please, enter prefix (example: LONDON, MOSCOW, NEW YORK or PARIS)"));
    prefix->setGeometry(60, 50, 200, 22);
    Label(panel, "lbSelectZone", tr("Please, select Timezone:"), 8, 78);
    auto* zones = new QListWidget(panel);
    zones->setObjectName(QStringLiteral("ListZones"));
    // The list starts at y 96 and is panel height - 100 tall, which leaves a 4-pixel margin at the
    // bottom. In a 300-pixel panel it runs from 96 to 296.
    zones->setGeometry(8, 96, kPageWidth - 16, panel->height() - 100);
    return panel;
}

QWidget* TfrmClock::CreateAtomPanel(QWidget* page)
{
    auto* panel = new QWidget(page);
    panel->setObjectName(QStringLiteral("pnAtom"));
    panel->setAutoFillBackground(true);
    panel->setGeometry(0, 84, kPageWidth, m_pages->height() - 84);

    auto* bar = new QFrame(panel);
    bar->setObjectName(QStringLiteral("pnAtomValues"));
    QPalette band = bar->palette();
    band.setColor(QPalette::Window, MainColours::kBand);
    bar->setPalette(band);
    bar->setAutoFillBackground(true);
    bar->setGeometry(8, 4, 316, 80);
    // QT_TR_NOOP only marks these captions for translation. tr translates them when each label is
    // made, in this class's context.
    const char* const captions[3] = {QT_TR_NOOP("Local time:"), QT_TR_NOOP("Server time:"),
                                     QT_TR_NOOP("Difference:")};
    const char* names[3] = {"lbLocalTime", "lbServerTime", "lbDiff"};
    QLabel* values[3] = {};
    for (int i = 0; i < 3; ++i) {
        auto* caption = new QLabel(tr(captions[i]), bar);
        SetTextColour(caption, Qt::white);
        // The three rows are 20 pixels apart, at y 2, 22 and 42. Captions sit in the first 90
        // pixels, and the values fill x 96 to 310 of the 316-pixel bar.
        caption->setGeometry(6, 2 + i * 20, 90, 18);
        values[i] = new QLabel(bar);
        values[i]->setObjectName(QLatin1String(names[i]));
        values[i]->setAlignment(Qt::AlignCenter);
        SetTextColour(values[i], Qt::white);
        values[i]->setGeometry(96, 2 + i * 20, 214, 18);
    }
    QFont bold = values[2]->font();
    bold.setBold(true);
    values[2]->setFont(bold);
    m_lbLocalTime = values[0];
    m_lbServerTime = values[1];
    m_lbDiff = values[2];
    // Why the last exchange failed or set nothing, on the line under "Difference:".
    auto* reason = new QLabel(bar);
    reason->setObjectName(QStringLiteral("lbSyncReason"));
    reason->setAlignment(Qt::AlignCenter);
    SetTextColour(reason, Qt::white);
    // The reason line is the bar's fourth row, at y 62. It spans both columns, 6 to 310.
    reason->setGeometry(6, 62, 304, 18);

    auto* get = new QPushButton(tr("Get Time"), panel);
    get->setObjectName(QStringLiteral("bGet"));
    get->setGeometry(334, 6, 92, 25);
    auto* adjust = new QPushButton(tr("Adjust"), panel);
    adjust->setObjectName(QStringLiteral("bUpdate"));
    adjust->setGeometry(334, 38, 92, 25);
    // The caption is translated in the qv::TTimePage context, not this class's, with "Never"
    // filled into %1 from that same context.
    auto* lastSync = Label(
        panel, "lbLastSync",
        QCoreApplication::translate("qv::TTimePage", "Local time was successfully adjusted: %1")
            .arg(QCoreApplication::translate("qv::TTimePage", "Never")),
        8, 88);
    lastSync->setFixedWidth(kPageWidth - 16);
    // Shown while the system synchronises the clock itself.
    auto* automatic = Label(panel, "lbAutoSync",
                            tr("The system keeps this clock synchronised automatically."), 8, 105);
    automatic->setFixedWidth(kPageWidth - 16);
    automatic->hide();

    Strip(panel, "grpnTimeSettings", tr(" Settings"), 124);
    Label(panel, "lbServer", tr("Server:"), 8, 151);
    auto* server = new QComboBox(panel);
    server->setObjectName(QStringLiteral("cbServer"));
    // The server and interval boxes are editable, so the user can type a value that is not in the
    // lists.
    server->setEditable(true);
    server->addItems(TimeServerNames());
    server->setGeometry(200, 147, 200, 22);
    Label(panel, "lbEvery", tr("Adjust computer's time every:"), 8, 178);
    auto* every = new QComboBox(panel);
    every->setObjectName(QStringLiteral("cbEvery"));
    every->setEditable(true);
    every->addItems(SyncIntervalTexts());
    every->setGeometry(200, 174, 120, 22);
    return panel;
}

// m_alarmsPage must already exist, and m_pages must be sized. The alarms widget is reparented into
// this page, and its controls are made before it gets its geometry.
QWidget* TfrmClock::CreateAlarmsPage()
{
    QWidget* page =
        NewPage(this, "pgAlarms", tr("Alarms"), PictureKind::Alarms, QStringLiteral("Alarms"));
    auto* strip = Strip(page, "grpnAlarms", tr("      Enable alarms"), 60);
    m_chbEnAlarms = new QCheckBox(strip);
    m_chbEnAlarms->setObjectName(QStringLiteral("chbEnAlarms"));
    // The box is checked before the toggled connection is made, so this first state does not reach
    // SetAlarmsEnabled.
    m_chbEnAlarms->setChecked(true);
    strip->SetCheckBox(m_chbEnAlarms);

    m_alarmsPage->setParent(page);
    m_alarmsPage->EnsureControls();
    m_alarmsPage->setGeometry(0, 82, kPageWidth, m_pages->height() - 82);
    // Qt hides a widget when its parent changes, so it has to be shown again here.
    m_alarmsPage->show();
    connect(m_chbEnAlarms, &QCheckBox::toggled, m_alarmsPage, &TAlarmsPage::SetAlarmsEnabled);
    return page;
}

QWidget* TfrmClock::CreateSkinsPage()
{
    QWidget* page =
        NewPage(this, "pgSkins", tr("Select Skin"), PictureKind::Skins, QStringLiteral("Skin"));
    // The current skin name is filled in once, when the page is built. A later change to
    // CurrentSkinName does not change this caption. The leading spaces leave room for the check
    // box placed at x 4.
    auto* strip =
        Strip(page, "grpnSkins",
              QStringLiteral("      ") +
                  QCoreApplication::translate("qv::TSkinsPage", "Tray Clock > Current skin: %1")
                      .arg(CurrentSkinName),
              60);
    auto* trayClock = new QCheckBox(strip);
    trayClock->setObjectName(QStringLiteral("chbTrayClock"));
    trayClock->setChecked(true);
    trayClock->move(4, 1);
    trayClock->adjustSize();

    auto* skins = new QListWidget(page);
    skins->setObjectName(QStringLiteral("lbSkins"));
    skins->setSortingEnabled(true);
    skins->setGeometry(4, 82, 150, m_pages->height() - 86);
    // Right-clicking the list shows its actions, here only Refresh.
    skins->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* refresh = new QAction(tr("Refresh"), skins);
    refresh->setObjectName(QStringLiteral("pmiRefresh"));
    skins->addAction(refresh);
    auto* bRefresh = new QPushButton(tr("Refresh"), page);
    bRefresh->setObjectName(QStringLiteral("bRefresh"));
    bRefresh->hide();

    // The second column starts at 166, to the right of the skin list, which runs from x 4 to 154.
    const int x = 166;
    CheckBox(page, "chbTransparent", tr("Use transparent background"), x, 84);
    CheckBox(page, "chbGradient", tr("Gradient"), x, 106);
    Label(page, "lbBackground1", tr("Background1:"), x + 18, 130);
    auto* color1 = new TColorSwatch(page);
    color1->setObjectName(QStringLiteral("shpColor1"));
    color1->SetColor(QColor(0x8D, 0x8D, 0x8D));
    color1->move(x + 110, 128);
    Label(page, "lbBackground2", tr("Background2:"), x + 18, 152);
    auto* color2 = new TColorSwatch(page);
    color2->setObjectName(QStringLiteral("shpColor2"));
    color2->SetColor(Qt::black);
    color2->move(x + 110, 150);
    Label(page, "lbGradation", tr("Gradation:"), x + 18, 174);
    RadioPair(page, "rbHorizontal", tr("Horizontal"), "rbVertical", tr("Vertical"), x + 92, 173, 88,
              "pnGradation");
    CheckBox(page, "chbBorders", tr("Borders"), x, 198, true);
    RadioPair(page, "rbLowered", tr("Lowered"), "rbRaised", tr("Raised"), x + 18, 220, 88,
              "pnBorder");
    CheckBox(page, "chbLonghorn", tr("Longhorn Style"), x, 242, false);
    auto* download = new TLinkLabel(tr("Download more Skins"), page);
    download->setObjectName(QStringLiteral("lbDownload"));
    download->adjustSize();
    // The link is right-aligned with an 8-pixel margin: x = 436 - its width - 8.
    download->move(kPageWidth - download->width() - 8, 244);
    // More skins are whatever the user puts into a folder of their own: open it, made ready.
    download->setToolTip(UserSkinsFolder());
    // Each click makes the user's skin folder ready. When that yields an empty path, the error
    // text is shown as a warning and nothing is opened.
    connect(download, &TLinkLabel::clicked, this, [this] {
        QString error;
        const QString folder = MakeUserSkinsFolder(&error);
        if (folder.isEmpty()) {
            ShowMessage(this, error, QStringLiteral("Quorvel"), QMessageBox::Warning);
            return;
        }
        m_launcher->OpenUrl(QUrl::fromLocalFile(folder));
    });
    return page;
}

QWidget* TfrmClock::CreateAboutPage()
{
    QWidget* page =
        NewPage(this, "pgAbout", tr("About"), PictureKind::About, QStringLiteral("About"));
    // The picture fills the whole page below the header, so its height is the stack's height minus
    // 56.
    const int height = m_pages->height() - kHeaderHeight;
    auto* picture = new TAboutPicture(page);
    picture->setObjectName(QStringLiteral("imgAbout"));
    picture->setGeometry(0, kHeaderHeight, kPageWidth, height);
    auto* version = new QLabel(QStringLiteral("Quorvel 2.3"), page);
    version->setObjectName(QStringLiteral("lbVersion"));
    QFont big(QStringLiteral("Arial"));
    big.setPixelSize(22);
    big.setBold(true);
    version->setFont(big);
    SetTextColour(version, MainColours::kNormalText);
    version->move(20, kHeaderHeight + 40);
    version->adjustSize();
    auto* note = new QLabel(tr("An alarm clock for the notification area."), page);
    note->setObjectName(QStringLiteral("lbAboutNote"));
    SetTextColour(note, MainColours::kNormalText);
    note->move(20, kHeaderHeight + 76);
    note->adjustSize();
    auto* web = new TLinkLabel(QLatin1String(kWebAddress), page);
    web->setObjectName(QStringLiteral("lbWeb"));
    SetTextColour(web, Qt::blue);
    web->move(20, kHeaderHeight + 100);
    web->adjustSize();
    connect(web, &TLinkLabel::clicked, this, &TfrmClock::OpenWebPage);
    return page;
}

} // namespace qv
