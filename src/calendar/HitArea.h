// An invisible button of the calendar skin: a rectangle over the picture that reacts to the
// mouse and draws nothing.
#pragma once

#include <QWidget>

namespace qv {

class THitArea : public QWidget
{
    Q_OBJECT
public:
    explicit THitArea(const QString& name, QWidget* parent);

signals:
    // Any button released over the area after it was pressed there.
    void MouseUp(Qt::MouseButton button);
    // The left button pressed and released over the area.
    void Clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Qt::MouseButtons m_pressed;
};

} // namespace qv
