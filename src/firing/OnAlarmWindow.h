// The window that shows a ringing alarm's message. One window serves every alarm: the alarm
// check fills and shows it, and appends further alarms that ring while it is on screen. From
// here the user dismisses the alarm, asks to be reminded again, deletes it or opens it in the
// editor; every way of closing it silences the alarm.
#pragma once

#include <QWidget>

#include <functional>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace qv {

class TAlarms;
class TAlarmSound;
class TCaptionPicture;
class TGradientPanel;
class TMessageFrame;
class TRemindButton;
class TReminderMenu;

class TfrmOnAlarm : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kDefaultWidth = 371;
    static constexpr int kDefaultHeight = 287;
    // The smallest size that shows the message and the buttons side by side. Fixed, so that a
    // size from the settings means the same before the first alarm as after it.
    static constexpr int kMinimumWidth = 360;
    static constexpr int kMinimumHeight = 160;

    explicit TfrmOnAlarm(QWidget* parent = nullptr);

    void SetAlarmStore(TAlarms* store) { m_store = store; }
    // Makes the window's body; every command that fills or presses it does so first.
    void EnsureControls();

    // The id of the alarm shown; 0 while no single alarm is shown (a trial run, or several
    // alarms in one window). Every command that touches an alarm does nothing for 0.
    int Tag() const { return m_tag; }
    void SetTag(int id) { m_tag = id; }

    // The size the settings keep; the window's size() is what they save back. Until the
    // controls are made only the height has a smallest value.
    void ApplySize(int width, int height);

    void SetCaptionText(const QString& text);
    // Whether text would stand whole in the caption strip at the window's present width.
    bool CaptionFits(const QString& text);
    QString CaptionText() const;
    // The alarm's picture from the alarm icon set on white; an unknown index leaves it white.
    void ShowAlarmIcon(int index);
    // Message text may hold CR LF line breaks, as alarm messages are stored.
    void SetMessageText(const QString& text);
    void AppendMessageText(const QString& text);
    QCheckBox* DeleteCheckBox();
    // A vertical scroll bar only while the message has more lines than the memo shows.
    void AdjustScrollBars();
    // A trial run cannot be postponed; closing the window brings the button back.
    void HideRemindButton();
    // What choosing a delay in the reminder menu does (0 = "none"), and pressing OK; for
    // callers other than the user's mouse.
    void ChooseReminder(int minutes);
    void PressOK();
    // One line under the message saying why the alarm's sound is not heard; gone when the
    // window closes.
    void ShowSoundNotice(const QString& notice);
    QString SoundNotice() const;

    // Opens the alarm editor for an existing alarm.
    std::function<void(int id)> ShowAlarmEditor;
    // Whether the alarm editor is on screen.
    std::function<bool()> EditorVisible;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void bOKClick();
    void bRemindClick();
    void Image2Click();
    void imgEditClick();
    void ReminderChosen(int minutes, const QString& buttonCaption);

    void CreateDeleteAndRemind();
    void CreateControls();
    void LayOutControls();
    void StopSound();
    // Closes the window after a command that has stopped the sound itself.
    void CloseSilenced();
    void ElideNotice();
    // Whether there is one stored alarm to act on.
    bool HasAlarm() const { return m_tag != 0 && m_store; }

    TAlarms* m_store = nullptr;
    int m_tag = 0;
    bool m_placed = false;
    // Set while one of the window's own commands closes it, the sound stopped already.
    bool m_silenced = false;
    // How the rings on the window are being answered, for the history: OK pressed, and the
    // reminder chosen (minutes; 0 for none).
    bool m_okPressed = false;
    int m_reminderMinutes = 0;

    TGradientPanel* m_grpnMessage = nullptr;
    TCaptionPicture* m_Image2 = nullptr;
    TCaptionPicture* m_imgEdit = nullptr;
    QWidget* m_Shape1 = nullptr;
    QWidget* m_Shape2 = nullptr;
    QWidget* m_Shape3 = nullptr;
    TGradientPanel* m_pnGradDown = nullptr;
    TMessageFrame* m_shpMessage = nullptr;
    QLabel* m_imgIco = nullptr;
    QLabel* m_lbSoundNotice = nullptr;
    QString m_soundNotice;
    QPlainTextEdit* m_mmMessage = nullptr;
    QPushButton* m_bOK = nullptr;
    TRemindButton* m_bRemind = nullptr;
    int m_remindWidth = 0; // wide enough for its longest caption
    QCheckBox* m_chbDelete = nullptr;
    TReminderMenu* m_pmReminder = nullptr;
};

// A ringing alarm's sound that cannot be played is told in the ringing window while it shows,
// and in a message box otherwise (an alarm without a message).
void TellSoundFailuresIn(TfrmOnAlarm& window, TAlarmSound& sound);

} // namespace qv
