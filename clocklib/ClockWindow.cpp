#include "ClockWindow.h"

#include "ClockTimeFormat.h"
#include "common/Now.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

namespace qv::clocklib {
namespace {

constexpr int kScreenMargin = 4;
constexpr int kPaddingX = 12;
constexpr int kPaddingY = 5;
constexpr qreal kCornerRadius = 6.0;
// A timer may wake a few milliseconds before the second it was set for; the new second is
// shown then all the same, or the display would lag a whole second.
constexpr int kEarlyWakeMs = 10;

const QColor kPanelColor(28, 31, 36, 235);
const QColor kEdgeColor(255, 255, 255, 48);
const QColor kTextColor(240, 242, 245);

} // namespace

ClockWindow::ClockWindow(QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool |
                          Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(QStringLiteral("trayClock"));
    setWindowTitle(QStringLiteral("Quorvel clock"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_QuitOnClose, false);
    setFocusPolicy(Qt::NoFocus);

    QFont clockFont = font();
    clockFont.setPointSizeF(13);
    clockFont.setWeight(QFont::DemiBold);
    setFont(clockFont);

    m_tickTimer.setObjectName(QStringLiteral("tickTimer"));
    m_tickTimer.setParent(this);
    m_tickTimer.setSingleShot(true);
    m_tickTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_tickTimer, &QTimer::timeout, this, &ClockWindow::Tick);

    connect(qApp, &QGuiApplication::primaryScreenChanged, this, &ClockWindow::FollowPrimaryScreen);
    FollowPrimaryScreen();
}

void ClockWindow::ApplySettings(const ClockSettings& settings)
{
    m_settings = settings;
}

void ClockWindow::Start()
{
    Tick();
    Dock();
    show();
}

void ClockWindow::Refresh()
{
    ShowTime(CurrentDateTime());
}

void ClockWindow::Tick()
{
    const QDateTime now = CurrentDateTime();
    int toNextSecond = 1000 - now.time().msec();
    QDateTime shown = now;
    if (toNextSecond <= kEarlyWakeMs) {
        shown = now.addMSecs(toNextSecond);
        toNextSecond += 1000;
    }
    ShowTime(shown);
    m_tickTimer.start(toNextSecond);
}

void ClockWindow::ShowTime(const QDateTime& time)
{
    // The locale is read every time, so a changed default shows without a restart.
    const QLocale locale;
    const QString format = ClockTimeFormat(locale.timeFormat(QLocale::ShortFormat),
                                           m_settings.showSeconds, m_settings.twelveHour);
    m_text = locale.toString(time.time(), format);

    const QSize size = SizeFor(m_text);
    if (size != this->size()) {
        setFixedSize(size);
        Dock();
    }
    update();
}

QSize ClockWindow::SizeFor(const QString& text) const
{
    // Measure every digit as the widest one, so the panel keeps its size as the time runs on.
    const QFontMetrics metrics(font());
    QChar widest = u'0';
    for (char16_t digit = u'1'; digit <= u'9'; ++digit) {
        if (metrics.horizontalAdvance(QChar(digit)) > metrics.horizontalAdvance(widest)) {
            widest = QChar(digit);
        }
    }
    QString sample = text;
    for (QChar& c : sample) {
        if (c.isDigit()) {
            c = widest;
        }
    }
    return {metrics.horizontalAdvance(sample) + 2 * kPaddingX, metrics.height() + 2 * kPaddingY};
}

void ClockWindow::Dock()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        return;
    }
    const QRect area = screen->availableGeometry();
    move(area.right() + 1 - kScreenMargin - width(), area.bottom() + 1 - kScreenMargin - height());
}

void ClockWindow::FollowPrimaryScreen()
{
    disconnect(m_screenConnection);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        m_screenConnection =
            connect(screen, &QScreen::availableGeometryChanged, this, &ClockWindow::Dock);
    }
    Dock();
}

void ClockWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    QPainterPath panel;
    panel.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kCornerRadius,
                         kCornerRadius);
    painter.fillPath(panel, kPanelColor);
    painter.setPen(QPen(kEdgeColor, 1.0));
    painter.drawPath(panel);

    painter.setPen(kTextColor);
    painter.drawText(rect(), Qt::AlignCenter, m_text);
}

void ClockWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit Clicked();
    }
    QWidget::mouseReleaseEvent(event);
}

void ClockWindow::closeEvent(QCloseEvent* event)
{
    // The clock goes away when the program removes it, not when the desktop asks.
    if (event->spontaneous()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

} // namespace qv::clocklib
