// The clock itself: a small panel in the bottom-right corner of the primary screen that shows
// the local time and ticks on the second.
#pragma once

#include "ClockSettings.h"

#include <QDateTime>
#include <QTimer>
#include <QWidget>

namespace qv::clocklib {

class ClockWindow : public QWidget
{
    Q_OBJECT
    // The time text as drawn.
    Q_PROPERTY(QString text READ Text)

public:
    explicit ClockWindow(QWidget* parent = nullptr);

    QString Text() const { return m_text; }

    void ApplySettings(const ClockSettings& settings);
    // Shows the clock (again) and restarts the ticking.
    void Start();
    // Shows the current time without touching the ticking.
    void Refresh();

public slots:
    // Shows the current time and waits for the next second to begin.
    void Tick();
    void Dock();

signals:
    void Clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ShowTime(const QDateTime& time);
    void FollowPrimaryScreen();
    QSize SizeFor(const QString& text) const;

    ClockSettings m_settings;
    QString m_text;
    QTimer m_tickTimer;
    QMetaObject::Connection m_screenConnection;
};

} // namespace qv::clocklib
