// Every message box of the program goes through here, so tests can answer them.
#pragma once

#include <QMessageBox>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

namespace qv {

// Shows a message box owned by owner and returns the button the user chose. The box blocks only
// its owner's window (and the windows that window belongs to), never the whole program.
QMessageBox::StandardButton
ShowMessage(QWidget* owner, const QString& text, const QString& caption,
            QMessageBox::Icon icon = QMessageBox::Information,
            QMessageBox::StandardButtons buttons = QMessageBox::Ok,
            QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

// Test hook: while answering is on, no box is shown; each call takes the next queued answer
// (or its default button, else the first of its buttons) and is recorded.
namespace MessageBoxHook {
struct Shown
{
    QString text;
    QString caption;
    QMessageBox::Icon icon;
};
void AnswerAutomatically(bool on);
void QueueAnswer(QMessageBox::StandardButton answer);
// The answer comes from calling answer when the box is due, which stands for the time the box is
// open: what it does happens while the user is still being asked.
void QueueAnswer(std::function<QMessageBox::StandardButton()> answer);
const std::vector<Shown>& History();
void Clear();
} // namespace MessageBoxHook

} // namespace qv
