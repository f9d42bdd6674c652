// The open and save dialogs of the program's commands, so tests can answer them. Each blocks only
// its owner's window (and the windows that window belongs to): a ringing alarm's window stays
// answerable while the user picks a file.
#pragma once

#include <QString>
#include <QWidget>

#include <vector>

namespace qv {

// A modal save dialog owned by owner, opened in folder with proposedName filled in; no file-type
// filter, and an existing file is replaced without a question. Empty when the user cancels.
QString GetSaveFileName(QWidget* owner, const QString& caption, const QString& folder,
                        const QString& proposedName);
// A modal open dialog owned by owner, opened in folder, without a file-type filter. The name
// may be one the user typed that does not exist. Empty when the user cancels.
QString GetOpenFileName(QWidget* owner, const QString& caption, const QString& folder);
// A folder dialog owned by owner, opened at start; empty when the user cancels. Not answered by
// the hook below: its callers have seams of their own.
QString GetExistingDirectory(QWidget* owner, const QString& caption, const QString& start);

// Test hook: while answering is on, no dialog is shown; each call takes the next queued answer
// (none queued: cancel) and is recorded.
namespace FileDialogHook {
struct Shown
{
    bool save;
    QString caption;
    QString folder;
    QString proposedName; // empty for an open dialog
};
void AnswerAutomatically(bool on);
// An empty name answers with cancel.
void QueueAnswer(const QString& fileName);
const std::vector<Shown>& History();
void Clear();
} // namespace FileDialogHook

} // namespace qv
