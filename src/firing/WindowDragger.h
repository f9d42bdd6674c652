// Moving and resizing a borderless window by dragging parts of it. The window manager does the
// dragging where it can; elsewhere the window follows the mouse itself.
#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>

#include <map>

class QWidget;

namespace qv {

class TWindowDragger : public QObject
{
public:
    enum class Mode
    {
        Move,
        // Both the right and the bottom edge follow the mouse, as at the bottom-right corner;
        // the left edge instead of the right one in a window laid out right to left.
        ResizeCorner,
    };

    explicit TWindowDragger(QWidget* window);
    // A left-button press on handle starts the drag.
    void AddHandle(QWidget* handle, Mode mode);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool StartSystemDrag(Mode mode);
    // The vertical edge a corner drag moves: the one the window's reading direction ends at.
    Qt::Edge TrailingEdge() const;

    QWidget* m_window;
    std::map<QObject*, Mode> m_handles;
    bool m_dragging = false;
    Mode m_mode = Mode::Move;
    QPoint m_pressGlobal;
    QRect m_startGeometry;
};

} // namespace qv
