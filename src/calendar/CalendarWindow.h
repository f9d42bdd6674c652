// The pop-up month calendar: a borderless window shaped and drawn by a calendar skin, navigated
// by the skin's invisible buttons, the arrow keys and its context menu, and dragged anywhere.
#pragma once

#include "CalendarStyle.h"

#include <QImage>
#include <QPoint>
#include <QWidget>

#include <functional>

class QAction;
class QActionGroup;
class QMenu;

namespace qv {

class THitArea;

class TfrmCalendar2 : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmCalendar2(QWidget* parent = nullptr);
    ~TfrmCalendar2() override;

    // Stores the options; the skin and transparency choices save at once.
    std::function<void()> SaveSettings;

    int CalendarYear = 0;
    int CalendarMonth = 0;
    // Weeks start on Monday; follows "Start of week Monday".
    bool IsMonFirst = false;
    QString CalendarSkin = QStringLiteral("Longhorn");

    // The "Skins" submenu: every folder below `folder`, then the current skin checked.
    void ListCalendarSkins(const QString& folder);
    void AddSkinMenuItem(const QString& name);
    void CheckSkinMenuItem(const QString& name);

    // Shows the month drawn over the current skin. When the skin's picture cannot be drawn the
    // message says why and the window stays hidden, unless it has drawn a skin before.
    void ShowCalendar();
    // False when the picture is missing or cannot be drawn; the window then keeps what it showed.
    bool RenderCalendar(const QString& name);
    void ReleaseCalendarImages();

    // The window-wide alpha of the checked "Transparent" entry (255 for none).
    int ConstantAlpha() const;
    QMenu* ContextMenu() const { return m_pmCalendar; }
    // What the window shows, premultiplied; kept when the rendering's images are released.
    const QImage& ShownImage() const { return m_shown; }
    bool HasCalendarImages() const { return !m_skinPicture.isNull(); }

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void BuildMenu();
    void FormShow();
    void ApplyOnTop();
    void LoadCalendarStyle(const QString& name, TCalendarStyle& style);
    void ShowImage(const QImage& premultiplied);
    void StepMonth(int delta);
    void GotoToday();

    void inmSkinsClick(QAction* entry);
    void imn0Click();
    void mniCalOnTopClick();
    void imgCloseClick();

    THitArea* m_imgLeft = nullptr;
    THitArea* m_imgToday = nullptr;
    THitArea* m_imgRight = nullptr;
    THitArea* m_imgClose = nullptr;

    QMenu* m_pmCalendar = nullptr;
    QMenu* m_imnSkins = nullptr;
    QActionGroup* m_skinGroup = nullptr;
    QAction* m_mniCalOnTop = nullptr;
    QList<QAction*> m_transparency;

    // The images of the current rendering.
    QImage m_skinPicture;
    QImage m_skinImage;
    // What the screen shows: premultiplied, or opaque where the desktop cannot blend.
    QImage m_shown;
    QImage m_painted;

    bool m_dragging = false;
    QPoint m_dragOffset;
};

} // namespace qv
