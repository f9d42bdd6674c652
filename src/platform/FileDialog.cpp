#include "FileDialog.h"

#include <QDir>
#include <QFileDialog>

#include <deque>

namespace qv {
namespace {

struct HookState
{
    bool automatic = false;
    std::deque<QString> answers;
    std::vector<FileDialogHook::Shown> history;
};

HookState& Hook()
{
    static HookState state;
    return state;
}

QString Answer(FileDialogHook::Shown shown)
{
    HookState& hook = Hook();
    hook.history.push_back(std::move(shown));
    if (hook.answers.empty()) {
        return {};
    }
    QString answer = hook.answers.front();
    hook.answers.pop_front();
    return answer;
}

} // namespace

QString GetSaveFileName(QWidget* owner, const QString& caption, const QString& folder,
                        const QString& proposedName)
{
    if (Hook().automatic) {
        return Answer({true, caption, folder, proposedName});
    }
    return QFileDialog::getSaveFileName(owner, caption, QDir(folder).filePath(proposedName),
                                        QString(), nullptr, QFileDialog::DontConfirmOverwrite);
}

QString GetOpenFileName(QWidget* owner, const QString& caption, const QString& folder)
{
    if (Hook().automatic) {
        return Answer({false, caption, folder, QString()});
    }
    return QFileDialog::getOpenFileName(owner, caption, folder);
}

namespace FileDialogHook {

void AnswerAutomatically(bool on)
{
    Hook().automatic = on;
}

void QueueAnswer(const QString& fileName)
{
    Hook().answers.push_back(fileName);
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

} // namespace FileDialogHook
} // namespace qv
