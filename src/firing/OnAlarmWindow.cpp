#include "OnAlarmWindow.h"

#include "AlarmActions.h"
#include "OnAlarmParts.h"
#include "RemindButton.h"
#include "ReminderMenu.h"
#include "WindowDragger.h"
#include "alarmstore/Alarms.h"
#include "editor/AlarmSound.h"
#include "history/RingLog.h"
#include "platform/Application.h"
#include "platform/MessageBox.h"
#include "widgets/AlarmIcons.h"
#include "widgets/GradientPanel.h"
#include "widgets/Mirroring.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

#include <algorithm>

namespace qv {
namespace {

// Geometry of the design; the layout rules below keep the bottom and right margins as the
// window is resized.
constexpr int kCaptionHeight = 25;
constexpr int kStrip = 3;
constexpr int kFrameLeft = 10;
constexpr int kFrameTop = 35;
constexpr int kIconSize = 32;
constexpr int kIconLeft = 20;
constexpr int kMemoLeft = 62;
constexpr int kMemoTop = 45;
constexpr int kPictureSize = 17;
constexpr int kOkWidth = 75;
constexpr int kOkHeight = 25;
constexpr int kRemindHeight = 19;
const QColor kNoticeText(0xA0, 0x10, 0x10);

// Alarm messages break lines with CR LF; the memo would show each CR as a line break of its
// own.
QString ForDisplay(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QWidget* NewShape(QWidget* parent, const QString& name, const QColor& colour)
{
    auto* shape = new QWidget(parent);
    shape->setObjectName(name);
    shape->setAutoFillBackground(true);
    QPalette palette = shape->palette();
    palette.setColor(QPalette::Window, colour);
    shape->setPalette(palette);
    return shape;
}

// Lines the memo shows without a scroll bar, wrapped lines counted. Laid out here rather
// than asked of the memo, whose own layout depends on whether the bar is showing already.
int DisplayedLineCount(const QPlainTextEdit* memo)
{
    const QTextDocument* document = memo->document();
    const qreal width = memo->contentsRect().width() - 2 * document->documentMargin();
    QTextOption option = document->defaultTextOption();
    option.setWrapMode(memo->wordWrapMode());
    int lines = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        QTextLayout layout(block.text(), memo->font());
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            ++lines;
        }
        layout.endLayout();
    }
    return lines;
}

int VisibleLineCount(const QPlainTextEdit* memo)
{
    const qreal height = memo->contentsRect().height() - 2 * memo->document()->documentMargin();
    return int(height) / QFontMetrics(memo->font()).lineSpacing();
}

} // namespace

TfrmOnAlarm::TfrmOnAlarm(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmOnAlarm"));
    setWindowTitle(tr("Alarm message"));
    // Most days no alarm rings: the controls are made when the first one does. The smallest
    // size holds from the start, so making them never changes the size the window was given.
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    ApplySize(kDefaultWidth, kDefaultHeight);
}

void TfrmOnAlarm::EnsureControls()
{
    if (m_Shape3) {
        return; // made already, or being made
    }
    CreateControls();
    CreateDeleteAndRemind();
    setTabOrder(m_bOK, m_bRemind);
    setTabOrder(m_bRemind, m_chbDelete);
    setTabOrder(m_chbDelete, m_mmMessage);

    m_pmReminder = new TReminderMenu(this);
    connect(m_pmReminder, &TReminderMenu::ReminderChosen, this, &TfrmOnAlarm::ReminderChosen);

    auto* dragger = new TWindowDragger(this);
    dragger->AddHandle(m_Shape3, TWindowDragger::Mode::Move);
    dragger->AddHandle(m_grpnMessage, TWindowDragger::Mode::Move);
    dragger->AddHandle(m_Shape2, TWindowDragger::Mode::ResizeCorner);
    dragger->AddHandle(m_pnGradDown, TWindowDragger::Mode::ResizeCorner);
    LayOutControls();
    // Read from the right, the window is the mirror image of its design (the controls placed
    // once, like the alarm's icon, keep their distance from the right edge as it is resized).
    MirrorPlacedControls(this);
}

void TfrmOnAlarm::CreateDeleteAndRemind()
{
    m_chbDelete = new QCheckBox(tr("Delete"), this);
    m_chbDelete->setObjectName(QStringLiteral("chbDelete"));
    // Placed with the other controls, by LayOutControls.
    m_chbDelete->resize(m_chbDelete->sizeHint());

    m_bRemind = new TRemindButton(this);
    m_bRemind->setObjectName(QStringLiteral("bRemind"));
    m_bRemind->setText(ReminderButtonCaption(ReminderItemCaption(0)));
    int remindWidth = 0;
    for (const TReminderItem& item : kReminderItems) {
        remindWidth =
            std::max(remindWidth,
                     m_bRemind->WidthFor(ReminderButtonCaption(ReminderItemCaption(item.minutes))));
    }
    m_remindWidth = remindWidth;
    m_bRemind->resize(remindWidth, kRemindHeight);
    m_bRemind->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_bRemind, &QPushButton::clicked, this, &TfrmOnAlarm::bRemindClick);
    connect(m_bRemind, &QWidget::customContextMenuRequested, this,
            [this](QPoint pos) { m_pmReminder->popup(m_bRemind->mapToGlobal(pos)); });
}

QCheckBox* TfrmOnAlarm::DeleteCheckBox()
{
    EnsureControls();
    return m_chbDelete;
}

void TfrmOnAlarm::CreateControls()
{
    // Created bottom to top: the body first, so everything else lies on it.
    m_Shape3 = NewShape(this, QStringLiteral("Shape3"), OnAlarmColours::kBody);
    m_Shape1 = NewShape(this, QStringLiteral("Shape1"), OnAlarmColours::kDark);
    m_Shape2 = NewShape(this, QStringLiteral("Shape2"), OnAlarmColours::kLight);
    m_Shape2->setCursor(Qt::SizeHorCursor);

    m_pnGradDown = new TGradientPanel(QString(), this);
    m_pnGradDown->SetColors(OnAlarmColours::kDark, OnAlarmColours::kLight);
    m_pnGradDown->setObjectName(QStringLiteral("pnGradDown"));
    m_pnGradDown->setCursor(Qt::SizeVerCursor);

    m_grpnMessage = new TGradientPanel(QString(), this);
    m_grpnMessage->setObjectName(QStringLiteral("grpnMessage"));
    m_grpnMessage->SetColors(OnAlarmColours::kDark, OnAlarmColours::kLight);
    // The text stops short of the pictures at the far end.
    m_grpnMessage->SetTextMargins(8, 48);
    m_grpnMessage->SetCaption(tr("Alarm message"));

    m_imgEdit = new TCaptionPicture(TCaptionPicture::Glyph::Edit, m_grpnMessage);
    m_imgEdit->setObjectName(QStringLiteral("imgEdit"));
    m_imgEdit->setToolTip(tr("Edit alarm"));
    m_imgEdit->resize(kPictureSize, kPictureSize);
    connect(m_imgEdit, &TCaptionPicture::clicked, this, &TfrmOnAlarm::imgEditClick);

    m_Image2 = new TCaptionPicture(TCaptionPicture::Glyph::Close, m_grpnMessage);
    m_Image2->setObjectName(QStringLiteral("Image2"));
    m_Image2->setToolTip(tr("Close"));
    m_Image2->resize(kPictureSize, kPictureSize);
    connect(m_Image2, &TCaptionPicture::clicked, this, &TfrmOnAlarm::Image2Click);

    m_shpMessage = new TMessageFrame(this);
    m_shpMessage->setObjectName(QStringLiteral("shpMessage"));

    m_imgIco = new QLabel(this);
    m_imgIco->setObjectName(QStringLiteral("imgIco"));
    m_imgIco->setGeometry(kIconLeft, kMemoTop, kIconSize, kIconSize);
    ShowAlarmIcon(0);

    m_mmMessage = new QPlainTextEdit(this);
    m_mmMessage->setObjectName(QStringLiteral("mmMessage"));
    m_mmMessage->setReadOnly(true);
    m_mmMessage->setFrameShape(QFrame::NoFrame);
    QPalette memoPalette = m_mmMessage->palette();
    memoPalette.setColor(QPalette::Base, Qt::white);
    memoPalette.setColor(QPalette::Text, Qt::black);
    m_mmMessage->setPalette(memoPalette);
    m_mmMessage->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_mmMessage->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_mmMessage->setPlainText(tr("Don't forget about"));

    m_lbSoundNotice = new QLabel(this);
    m_lbSoundNotice->setObjectName(QStringLiteral("lbSoundNotice"));
    QPalette noticePalette = m_lbSoundNotice->palette();
    noticePalette.setColor(QPalette::WindowText, kNoticeText);
    m_lbSoundNotice->setPalette(noticePalette);
    m_lbSoundNotice->hide();

    m_bOK = new QPushButton(tr("OK"), this);
    m_bOK->setObjectName(QStringLiteral("bOK"));
    m_bOK->setDefault(true);
    m_bOK->resize(kOkWidth, kOkHeight);
    connect(m_bOK, &QPushButton::clicked, this, &TfrmOnAlarm::bOKClick);
}

void TfrmOnAlarm::LayOutControls()
{
    if (!m_bOK) {
        return; // laid out when made
    }
    // Every position is the design's, from the left, worked out afresh from the window's size;
    // PlaceControl mirrors it for a right-to-left layout. Nothing is read back from a control,
    // whose place may be mirrored already.
    const int w = width();
    const int h = height();
    const int sideHeight = h - kCaptionHeight - kStrip;
    PlaceControl(m_grpnMessage, QRect(0, 0, w, kCaptionHeight));
    const int pictureTop = (kCaptionHeight - kPictureSize) / 2;
    const int closeLeft = w - kPictureSize - 5;
    PlaceControl(m_Image2, QRect(closeLeft, pictureTop, kPictureSize, kPictureSize));
    PlaceControl(m_imgEdit,
                 QRect(closeLeft - kPictureSize - 3, pictureTop, kPictureSize, kPictureSize));
    PlaceControl(m_Shape3, QRect(kStrip, kCaptionHeight, w - 2 * kStrip, sideHeight));
    PlaceControl(m_Shape1, QRect(0, kCaptionHeight, kStrip, sideHeight));
    PlaceControl(m_Shape2, QRect(w - kStrip, kCaptionHeight, kStrip, sideHeight));
    PlaceControl(m_pnGradDown, QRect(0, h - kStrip, w, kStrip));

    const QRect frame(kFrameLeft, kFrameTop, w - 2 * kFrameLeft, h - kFrameTop - 42);
    PlaceControl(m_shpMessage, frame);
    PlaceControl(m_mmMessage, QRect(kMemoLeft, kMemoTop, w - kMemoLeft - 40, h - kMemoTop - 70));
    // In the white frame's margin under the message.
    PlaceControl(m_lbSoundNotice, QRect(kIconLeft, h - 68, w - kIconLeft - 24, 22));
    ElideNotice();
    const int frameBottom = frame.y() + frame.height();
    const int okLeft = frame.x() + frame.width() - m_bOK->width();
    PlaceControl(m_bOK, QRect(QPoint(okLeft, frameBottom + 6), m_bOK->size()));
    const int deleteLeft = kFrameLeft + 2;
    PlaceControl(m_chbDelete, QRect(QPoint(deleteLeft, frameBottom + 15), m_chbDelete->size()));
    // A font larger than the smallest width allows for: the reminder button gives way to OK
    // rather than run under it.
    const int remindLeft = deleteLeft + m_chbDelete->width() + 12;
    PlaceControl(m_bRemind,
                 QRect(remindLeft, frameBottom + 13,
                       std::clamp(okLeft - 8 - remindLeft, 0, m_remindWidth), kRemindHeight));
    m_chbDelete->update();
}

void TfrmOnAlarm::ApplySize(int width, int height)
{
    resize(width, height);
    // A hidden window gets its resize event only when shown; its controls must fit now.
    LayOutControls();
}

void TfrmOnAlarm::SetCaptionText(const QString& text)
{
    EnsureControls();
    m_grpnMessage->SetCaption(text);
    // The window manager and assistive tools see the same title as the caption strip.
    setWindowTitle(text);
}

bool TfrmOnAlarm::CaptionFits(const QString& text)
{
    EnsureControls();
    return m_grpnMessage->CaptionFits(text);
}

QString TfrmOnAlarm::CaptionText() const
{
    return m_grpnMessage ? m_grpnMessage->Caption() : tr("Alarm message");
}

void TfrmOnAlarm::ShowAlarmIcon(int index)
{
    EnsureControls();
    QPixmap picture(kIconSize, kIconSize);
    picture.fill(Qt::white);
    const QPixmap icon = AlarmIconPixmap(index);
    if (!icon.isNull()) {
        QPainter painter(&picture);
        painter.drawPixmap(0, 0, icon);
    }
    m_imgIco->setPixmap(picture);
}

void TfrmOnAlarm::SetMessageText(const QString& text)
{
    EnsureControls();
    m_mmMessage->setPlainText(ForDisplay(text));
}

void TfrmOnAlarm::ShowSoundNotice(const QString& notice)
{
    EnsureControls();
    m_soundNotice = notice;
    m_lbSoundNotice->setToolTip(notice);
    m_lbSoundNotice->setAccessibleName(notice);
    ElideNotice();
    m_lbSoundNotice->setVisible(!notice.isEmpty());
}

QString TfrmOnAlarm::SoundNotice() const
{
    return m_soundNotice;
}

void TfrmOnAlarm::ElideNotice()
{
    // One line always: a long reason from the media layer ends in "..." and is whole in the tip.
    m_lbSoundNotice->setText(m_lbSoundNotice->fontMetrics().elidedText(
        m_soundNotice, Qt::ElideRight, m_lbSoundNotice->width()));
}

void TfrmOnAlarm::AppendMessageText(const QString& text)
{
    EnsureControls();
    QTextCursor cursor(m_mmMessage->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(ForDisplay(text));
}

void TfrmOnAlarm::AdjustScrollBars()
{
    EnsureControls();
    m_mmMessage->setVerticalScrollBarPolicy(
        VisibleLineCount(m_mmMessage) < DisplayedLineCount(m_mmMessage) ? Qt::ScrollBarAlwaysOn
                                                                        : Qt::ScrollBarAlwaysOff);
}

void TfrmOnAlarm::HideRemindButton()
{
    EnsureControls();
    m_bRemind->hide();
}

void TfrmOnAlarm::showEvent(QShowEvent* event)
{
    EnsureControls();
    QWidget::showEvent(event);
    if (event->spontaneous()) {
        return;
    }
    if (!m_placed) {
        m_placed = true;
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            QRect placed(QPoint(), size());
            placed.moveCenter(screen->availableGeometry().center());
            move(placed.topLeft());
        }
    }
    activateWindow();
    m_bRemind->setText(ReminderButtonCaption(ReminderItemCaption(0)));
    m_bOK->setText(tr("OK"));
    m_bOK->setFocus(Qt::OtherFocusReason);
}

void TfrmOnAlarm::closeEvent(QCloseEvent* event)
{
    // Closed other than by its own commands (the window manager's close, Esc, the program), the
    // alarm falls silent all the same. The commands have silenced it already, and doing it twice
    // would put back a volume that may have changed since.
    if (!m_silenced && isVisible()) {
        StopSound();
    }
    if (isVisible()) {
        // A reminder chosen is stored at once, whichever way the window then goes.
        RingLog().WindowAnswered(m_reminderMinutes > 0 ? TRingEnd::Reminder
                                 : m_okPressed         ? TRingEnd::Ok
                                                       : TRingEnd::Closed,
                                 m_reminderMinutes);
    }
    m_okPressed = false;
    m_reminderMinutes = 0;
    if (m_bRemind) {
        m_bRemind->setVisible(true);
    }
    if (m_lbSoundNotice) {
        // The next alarm tries its sound afresh.
        ShowSoundNotice(QString());
    }
    // Closed or snoozed, nothing keeps the computer awake any more.
    AlarmActions().AlarmOffScreen();
    event->accept();
}

void TfrmOnAlarm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    LayOutControls();
}

// OK is the default button: Enter presses it wherever the focus is. Esc closes the window as
// its close picture does.
void TfrmOnAlarm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        EnsureControls();
        m_bOK->click();
        return;
    }
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TfrmOnAlarm::StopSound()
{
    AlarmSound().StopAlarmSound();
    AlarmSound().RestoreAlarmVolume();
}

void TfrmOnAlarm::CloseSilenced()
{
    const QScopedValueRollback silenced(m_silenced, true);
    close();
}

void TfrmOnAlarm::bOKClick()
{
    m_okPressed = true;
    StopSound();
    const TAlRecord alarm = m_store ? m_store->ReadAlarm(m_tag) : TAlRecord{};
    if (m_chbDelete->isChecked()) {
        const auto answer =
            ShowMessage(this, tr("Delete Alarm \"%1\" ?").arg(alarm.Message), tr("Delete"),
                        QMessageBox::Question, QMessageBox::Yes | QMessageBox::No);
        if (answer == QMessageBox::Yes && HasAlarm()) {
            m_store->DeleteAlarm(m_tag);
            m_store->RefreshList();
        }
        CloseSilenced();
    }
    // A one-off alarm that asked to be deleted goes once its message was seen, unless a
    // reminder is still to come.
    if (HasAlarm() && alarm.RDateTime == 0 && alarm.AutoDelete &&
        alarm.Type == QLatin1String("Once")) {
        m_store->DeleteAlarm(m_tag);
        m_store->RefreshList();
    }
    CloseSilenced();
}

void TfrmOnAlarm::bRemindClick()
{
    m_pmReminder->popup(QCursor::pos());
}

void TfrmOnAlarm::ReminderChosen(int minutes, const QString& buttonCaption)
{
    m_bRemind->setText(buttonCaption);
    if (minutes == 0) {
        m_bOK->setText(tr("OK"));
        if (HasAlarm()) {
            m_store->PostponeAlarm(m_tag, 0, true);
        }
        m_reminderMinutes = 0;
        return;
    }
    if (HasAlarm()) {
        m_bOK->setText(tr("Postpone"));
        m_store->PostponeAlarm(m_tag, minutes, false);
        m_reminderMinutes = minutes;
    }
}

void TfrmOnAlarm::ChooseReminder(int minutes)
{
    EnsureControls();
    ReminderChosen(minutes, ReminderButtonCaption(ReminderItemCaption(minutes)));
}

void TfrmOnAlarm::PressOK()
{
    EnsureControls();
    m_bOK->click();
}

void TfrmOnAlarm::Image2Click()
{
    StopSound();
    CloseSilenced();
}

void TfrmOnAlarm::imgEditClick()
{
    if (m_tag == 0) {
        return;
    }
    if (EditorVisible && EditorVisible()) {
        ShowMessage(this, tr("Please, close alarm dialog."), tr("Information"),
                    QMessageBox::Information);
        return;
    }
    StopSound();
    CloseSilenced();
    if (ShowAlarmEditor) {
        ShowAlarmEditor(m_tag);
    }
}

void TellSoundFailuresIn(TfrmOnAlarm& window, TAlarmSound& sound)
{
    const QPointer<TfrmOnAlarm> target(&window);
    sound.OnAlarmSoundFailed = [target](const QString& notice) {
        if (target && target->isVisible()) {
            target->ShowSoundNotice(notice);
        } else {
            Application::ShowError(notice);
        }
    };
}

} // namespace qv
