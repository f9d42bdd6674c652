// The clock itself: a small frameless window that floats above the desktop, docked in a corner
// of the primary screen or where the user dragged it, and repaints only when what it shows
// changes.
#pragma once

#include "ClockLines.h"
#include "ClockPlace.h"
#include "ClockRenderer.h"
#include "ClockSettings.h"

#include <QDateTime>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>

class QMenu;

namespace qv {
class TFullScreenWatch;
}

namespace qv::clocklib {

class ClockWindow : public QWidget
{
    Q_OBJECT
    // The time line as drawn; a blinking separator that is off shows as a blank.
    Q_PROPERTY(QString text READ Text)
    Q_PROPERTY(QString dateText READ DateText)
    Q_PROPERTY(QString zoneText READ ZoneText)
    Q_PROPERTY(QString skinName READ SkinName)

public:
    // Posts a message with its first parameter to the window the library was given.
    using Poster = std::function<void(int message, qintptr wParam)>;

    explicit ClockWindow(Poster poster, QWidget* parent = nullptr);
    ~ClockWindow() override;

    QString Text() const;
    QString DateText() const { return m_lines.date; }
    QString ZoneText() const { return m_lines.zone; }
    QString SkinName() const { return m_renderer.Skin().name; }

    // Takes up the options and the skin afresh.
    void ApplySettings(const ClockSettings& settings, const QString& skinsFolder);
    // Shows the clock (again) and restarts the ticking.
    void Start();
    // Shows the current time without touching the ticking.
    void Refresh();
    // The clock as it is drawn now, for pictures of it.
    QImage Picture();

public slots:
    // Shows the current time and waits for the next change.
    void Tick();
    void Dock();
    // Steps aside while the active window is full-screen, and comes back after.
    void CheckFullScreen();
    void ShowMenu(const QPoint& globalPos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ShowLines(const ClockLines& lines);
    void UpdateMask();
    void FollowScreens();
    void LeftClick();
    void ShowWindow();

    Poster m_poster;
    ClockSettings m_settings;
    ClockRenderer m_renderer;
    ClockLines m_lines;
    bool m_linesValid = false;
    // The span of real time (ms since the epoch) over which the shown lines cannot change.
    qint64 m_unchangedFrom = 0;
    qint64 m_unchangedUntil = 0;
    bool m_started = false;
    bool m_hiddenForFullScreen = false;
    bool m_compositor = true;
    QTimer m_tickTimer;
    TFullScreenWatch* m_watch = nullptr;
    QPointer<QMenu> m_menu;
    std::optional<ClockPlace> m_place;

    // Dragging: where the press was, and where the clock stood then.
    std::optional<QPoint> m_pressGlobal;
    QPoint m_pressTopLeft;
    bool m_dragging = false;
};

} // namespace qv::clocklib
