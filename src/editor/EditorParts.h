// Small painted and input pieces of the alarm editor: the gradient caption bars, the clamping
// spin edit and the arrow strip under the alarm's icon.
#pragma once

#include <QLabel>
#include <QSpinBox>
#include <QWidget>

class QCheckBox;

namespace qv {

// A spin edit that accepts any text while typing and clamps it into its range when editing
// ends; text that is not a number becomes the minimum.
class TSpinEdit : public QSpinBox
{
    Q_OBJECT
public:
    TSpinEdit(int minimum, int maximum, QWidget* parent);

protected:
    QValidator::State validate(QString& text, int& pos) const override;
    void fixup(QString& text) const override;
    int valueFromText(const QString& text) const override;

private:
    int Clamped(const QString& text) const;
};

// The arrow strip under the icon: it sinks by one pixel while the mouse is pressed on it.
class TDropDownStrip : public QLabel
{
    Q_OBJECT
public:
    explicit TDropDownStrip(QWidget* parent);
    // Where the strip rests (directly under the icon).
    void SetHome(const QPoint& home);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint m_rest;
    bool m_sunk = false;
};

// A picture that reports clicks (the alarm's icon).
class TClickableImage : public QLabel
{
    Q_OBJECT
public:
    explicit TClickableImage(QWidget* parent) : QLabel(parent) {}

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A white area with a thin frame that holds the icon and the message.
class TWhiteFrame : public QWidget
{
public:
    explicit TWhiteFrame(QWidget* parent) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace qv
