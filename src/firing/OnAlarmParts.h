// The painted pieces of the ringing window: its colours, the gradient caption and strips, the
// white message frame and the small caption pictures.
#pragma once

#include <QColor>
#include <QWidget>

namespace qv {

// The window's colours are written as BGR values (red in the low byte), the way the design
// notes them.
inline QColor BgrColour(quint32 bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

namespace OnAlarmColours {
inline const QColor kDark = BgrColour(0x986416);  // left strip, gradient start
inline const QColor kLight = BgrColour(0xEDE2B1); // right strip, gradient end
inline const QColor kBody = BgrColour(0xD2A551);  // body and remind button face
inline const QColor kRemindText = BgrColour(0x6C501C);
} // namespace OnAlarmColours

// The white rounded frame behind the icon and the message.
class TMessageFrame : public QWidget
{
public:
    explicit TMessageFrame(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A small clickable picture on the caption panel.
class TCaptionPicture : public QWidget
{
    Q_OBJECT
public:
    enum class Glyph
    {
        Close,
        Edit
    };
    TCaptionPicture(Glyph glyph, QWidget* parent = nullptr);
    QSize sizeHint() const override { return {17, 17}; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    Glyph m_glyph;
    bool m_pressed = false;
};

} // namespace qv
