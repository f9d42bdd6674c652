/*
 * Wraps Qt's file dialogs as window-modal dialogs. For the open and save dialogs, a process-wide
 * test hook can answer instead: while automatic answering is on, each request is recorded in the
 * history and answered from the queue in order, and an empty queue means cancel.
 */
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
    // A function-local static, so the state exists from its first use and lives for the whole
    // process.
    static HookState state;
    return state;
}

QString Answer(FileDialogHook::Shown shown)
{
    HookState& hook = Hook();
    // Recorded before the queue is looked at, so a request answered with cancel still shows in the
    // history.
    hook.history.push_back(std::move(shown));
    if (hook.answers.empty()) {
        return {};
    }
    QString answer = hook.answers.front();
    hook.answers.pop_front();
    return answer;
}

// The first chosen file, or empty when the dialog was cancelled.
QString Run(QFileDialog& dialog)
{
    // Window modality blocks only the owner's chain of windows, not the whole application.
    dialog.setWindowModality(Qt::WindowModal);
    if (dialog.exec() != QDialog::Accepted) {
        return {};
    }
    // value(0) gives an empty string when nothing was selected.
    return dialog.selectedFiles().value(0);
}

} // namespace

QString GetSaveFileName(QWidget* owner, const QString& caption, const QString& folder,
                        const QString& proposedName)
{
    if (Hook().automatic) {
        return Answer({true, caption, folder, proposedName});
    }
    QFileDialog dialog(owner, caption, QDir(folder).filePath(proposedName));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // No overwrite question: an existing file the user picks comes back as it is.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    return Run(dialog);
}

QString GetOpenFileName(QWidget* owner, const QString& caption, const QString& folder)
{
    if (Hook().automatic) {
        return Answer({false, caption, folder, QString()});
    }
    QFileDialog dialog(owner, caption, folder);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return Run(dialog);
}

QString GetExistingDirectory(QWidget* owner, const QString& caption, const QString& start)
{
    QFileDialog dialog(owner, caption, start);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    return Run(dialog);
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
    // The answering switch is left as it is; only the queue and the record are emptied.
    Hook().answers.clear();
    Hook().history.clear();
}

} // namespace FileDialogHook
} // namespace qv
