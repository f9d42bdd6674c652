#include "MainWindow.h"

#include "alarmstore/Alarms.h"
#include "common/TrayClockMessage.h"
#include "firing/OnAlarmWindow.h"
#include "platform/ClockLibrary.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QSystemTrayIcon>
#include <QTreeView>
#include <QVBoxLayout>

namespace qv {
namespace {

// A small clock face, drawn rather than shipped, for the notification area.
QIcon TrayIconImage()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x41, 0x41, 0x41), 1.2));
    p.setBrush(QColor(0xF4, 0xD0, 0x3F));
    p.drawEllipse(QRectF(1.0, 1.0, 14.0, 14.0));
    p.drawLine(QPointF(8, 8), QPointF(8, 3.5));
    p.drawLine(QPointF(8, 8), QPointF(11.5, 9.5));
    return QIcon(pixmap);
}

} // namespace

TfrmClock::TfrmClock(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmClock"));
    setWindowTitle(QStringLiteral("Quorvel"));
    setFixedSize(532, 345);

    auto* layout = new QVBoxLayout(this);
    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("pages"));
    m_pages->addWidget(CreateAlarmsPage());
    layout->addWidget(m_pages);
}

TfrmClock::~TfrmClock()
{
    DeleteTrayIcon();
}

QWidget* TfrmClock::CreateAlarmsPage()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("pageAlarms"));
    auto* layout = new QVBoxLayout(page);
    m_chbEnAlarms = new QCheckBox(QStringLiteral("Enable alarms"), page);
    m_chbEnAlarms->setObjectName(QStringLiteral("chbEnAlarms"));
    m_chbEnAlarms->setChecked(true);
    m_lvAlarms = new QTreeView(page);
    m_lvAlarms->setObjectName(QStringLiteral("lvAlarms"));
    m_lvAlarms->setRootIsDecorated(false);
    m_lvAlarms->setUniformRowHeights(true);
    m_lvAlarms->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_lvAlarms->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lvAlarms->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(m_chbEnAlarms);
    layout->addWidget(m_lvAlarms);
    auto* buttons = new QHBoxLayout;
    auto* bNew = new QPushButton(QStringLiteral("New"), page);
    bNew->setObjectName(QStringLiteral("bNew"));
    auto* bEdit = new QPushButton(QStringLiteral("Edit"), page);
    bEdit->setObjectName(QStringLiteral("bEdit"));
    connect(bNew, &QPushButton::clicked, this, &TfrmClock::bNewClick);
    connect(bEdit, &QPushButton::clicked, this, &TfrmClock::bEditClick);
    buttons->addWidget(bNew);
    buttons->addWidget(bEdit);
    buttons->addStretch();
    layout->addLayout(buttons);
    return page;
}

void TfrmClock::bNewClick()
{
    if (ShowAlarmEditor) {
        ShowAlarmEditor(true, 0);
    }
}

void TfrmClock::bEditClick()
{
    const QModelIndex current = m_lvAlarms->currentIndex();
    if (!ShowAlarmEditor || !current.isValid() || !m_lvAlarms->model()) {
        return;
    }
    const QModelIndex first = current.siblingAtColumn(TAlarms::ColumnAlarm);
    ShowAlarmEditor(false, first.data(TAlarms::IdRole).toInt());
}

void TfrmClock::BindAlarmStore(TAlarms* store, TfrmOnAlarm* notificationWindow)
{
    m_alarmStore = store;
    m_frmOnAlarm = notificationWindow;
    notificationWindow->SetAlarmStore(store);
    store->OnAlarm = [this](QObject* sender, const TAlRecord& alarm) { AlarmFired(sender, alarm); };
    m_lvAlarms->setModel(store->ListModel());
    connect(m_chbEnAlarms, &QCheckBox::toggled, store, &TAlarms::SetAlarmsEnabled);
    store->SetAlarmsEnabled(m_chbEnAlarms->isChecked());
    m_lvAlarms->header()->resizeSection(TAlarms::ColumnAlarm, 125);
    m_lvAlarms->header()->resizeSection(TAlarms::ColumnDateTime, 125);
    m_lvAlarms->header()->resizeSection(TAlarms::ColumnFrequency, 90);
}

void TfrmClock::ShowMainWindow()
{
    show();
    raise();
    activateWindow();
}

void TfrmClock::ShowTrayIcon()
{
    if (!m_trayIcon) {
        m_trayIcon = new QSystemTrayIcon(TrayIconImage(), this);
        m_trayIcon->setObjectName(QStringLiteral("trayIcon"));
        m_trayIcon->setToolTip(QStringLiteral("Quorvel"));
        m_trayMenu = new QMenu(this);
        m_trayMenu->setObjectName(QStringLiteral("pmTray"));
        QAction* mainDialog = m_trayMenu->addAction(QStringLiteral("Main dialog..."));
        QFont bold = mainDialog->font();
        bold.setBold(true);
        mainDialog->setFont(bold);
        connect(mainDialog, &QAction::triggered, this, &TfrmClock::ShowMainWindow);
        m_trayMenu->addSeparator();
        QAction* exit = m_trayMenu->addAction(QStringLiteral("Exit"));
        exit->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
        connect(exit, &QAction::triggered, this, &TfrmClock::ExitProgram);
        connect(m_trayIcon, &QSystemTrayIcon::activated, this,
                [this](QSystemTrayIcon::ActivationReason reason) {
                    if (reason == QSystemTrayIcon::Trigger ||
                        reason == QSystemTrayIcon::DoubleClick) {
                        ShowMainWindow();
                    } else if (reason == QSystemTrayIcon::Context) {
                        m_trayMenu->popup(QCursor::pos());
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
    if (m_exiting) {
        return;
    }
    // The tray clock goes first, so the desktop never shows a clock that no one drives.
    if (m_clockLibrary) {
        m_clockLibrary->KillHooks(this);
    }
    m_exiting = true;
    close();
}

void TfrmClock::closeEvent(QCloseEvent* event)
{
    if (SaveSettings) {
        SaveSettings();
    }
    if (!m_exiting) {
        event->ignore();
        hide();
        return;
    }
    if (SaveSettings) {
        SaveSettings();
    }
    if (OnFinalClose) {
        OnFinalClose();
    }
    event->accept();
    QCoreApplication::quit();
}

void TfrmClock::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TfrmClock::customEvent(QEvent* event)
{
    if (event->type() != kTrayClockEventType) {
        QWidget::customEvent(event);
        return;
    }
    const auto* message = static_cast<TrayClockMessageEvent*>(event);
    if (message->Message() == TrayClockMessages::kShowMainWindow) {
        ShowMainWindow();
    }
}

} // namespace qv
