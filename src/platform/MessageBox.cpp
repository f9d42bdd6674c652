#include "MessageBox.h"

#include <deque>

namespace qv {
namespace {

struct HookState
{
    bool automatic = false;
    std::deque<std::function<QMessageBox::StandardButton()>> answers;
    std::vector<MessageBoxHook::Shown> history;
};

HookState& Hook()
{
    static HookState state;
    return state;
}

QMessageBox::StandardButton FirstButton(QMessageBox::StandardButtons buttons)
{
    for (uint bit = QMessageBox::FirstButton; bit <= QMessageBox::LastButton; bit <<= 1) {
        if (buttons.testFlag(static_cast<QMessageBox::StandardButton>(bit))) {
            return static_cast<QMessageBox::StandardButton>(bit);
        }
    }
    return QMessageBox::NoButton;
}

} // namespace

QMessageBox::StandardButton ShowMessage(QWidget* owner, const QString& text, const QString& caption,
                                        QMessageBox::Icon icon,
                                        QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton)
{
    HookState& hook = Hook();
    if (hook.automatic) {
        hook.history.push_back({text, caption, icon});
        if (!hook.answers.empty()) {
            // Taken off the queue first: the answer may ask another question of its own.
            const auto answer = std::move(hook.answers.front());
            hook.answers.pop_front();
            return answer();
        }
        return defaultButton != QMessageBox::NoButton ? defaultButton : FirstButton(buttons);
    }
    QMessageBox box(icon, caption, text, buttons, owner);
    box.setObjectName(QStringLiteral("messageBox"));
    // Modal to the whole program, a question on the main window would leave a ringing alarm's
    // window deaf to the mouse and the keyboard until it is answered.
    box.setWindowModality(Qt::WindowModal);
    if (defaultButton != QMessageBox::NoButton) {
        box.setDefaultButton(defaultButton);
    }
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

namespace MessageBoxHook {

void AnswerAutomatically(bool on)
{
    Hook().automatic = on;
}

void QueueAnswer(QMessageBox::StandardButton answer)
{
    Hook().answers.push_back([answer] { return answer; });
}

void QueueAnswer(std::function<QMessageBox::StandardButton()> answer)
{
    Hook().answers.push_back(std::move(answer));
}

const std::vector<Shown>& History()
{
    return Hook().history;
}

void Clear()
{
    Hook().answers.clear();
    Hook().history.clear();
}

} // namespace MessageBoxHook
} // namespace qv
