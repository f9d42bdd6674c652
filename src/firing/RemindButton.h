// The flat "Remind again in" button: the body's colour with a light gradient, dark blue text
// that turns black under the mouse, and a drop-down mark at the right.
#pragma once

#include <QPushButton>

namespace qv {

class TRemindButton : public QPushButton
{
public:
    explicit TRemindButton(QWidget* parent = nullptr);
    // The width that shows text in full beside the drop-down mark.
    int WidthFor(const QString& text) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
};

} // namespace qv
