// A caption strip with a two-colour horizontal gradient and its caption in bold white, which
// can carry a check box at its left end: a click anywhere on the strip then clicks the box.
// The caption is the label's text. In a right-to-left layout the strip is mirrored: "left"
// below means the end the caption starts from, the right end there.
#pragma once

#include <QColor>
#include <QLabel>

class QCheckBox;

namespace qv {

class TGradientPanel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QString caption READ Caption WRITE SetCaption)
public:
    explicit TGradientPanel(const QString& caption = {}, QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }
    // Whether caption would stand whole between the margins, not cut short.
    bool CaptionFits(const QString& caption) const;
    // From the left colour to the right one; an invalid right colour is the button face.
    void SetColors(const QColor& left, const QColor& right = {});
    // Room kept free of text at either end (for a check box or pictures).
    void SetTextMargins(int left, int right);
    // Puts the box at the left end; captions of such strips begin with blanks that leave it
    // room.
    void SetCheckBox(QCheckBox* box);
    QCheckBox* CheckBox() const { return m_box; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QColor m_left;
    QColor m_right;
    int m_marginLeft = 4;
    int m_marginRight = 4;
    QCheckBox* m_box = nullptr;
};

} // namespace qv
