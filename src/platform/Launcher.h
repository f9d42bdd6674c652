// Starting programs and opening documents for the user.
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

namespace qv {

class TLauncher
{
public:
    virtual ~TLauncher() = default;
    // Starts program on its own (it outlives us) with exactly these arguments; no shell sees them.
    virtual bool StartDetached(const QString& program, const QStringList& arguments,
                               const QString& workingDirectory) = 0;
    // Opens a document or address with the desktop's application for it.
    virtual bool OpenUrl(const QUrl& url) = 0;
};

class TDesktopLauncher : public TLauncher
{
public:
    bool StartDetached(const QString& program, const QStringList& arguments,
                       const QString& workingDirectory) override;
    bool OpenUrl(const QUrl& url) override;
};

} // namespace qv
