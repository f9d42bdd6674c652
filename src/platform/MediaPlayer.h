// The sound player: plays one file at a time in the background and is polled for its mode.
// The alarm sound engine only talks to the interface; tests put a recording one in its place.
#pragma once

#include <QString>

#include <functional>
#include <memory>

class QLibrary;

namespace qv {

class TMediaPlayer
{
public:
    enum class Mode
    {
        Stopped,
        Playing,
        NotReady, // the file is still being opened
    };

    virtual ~TMediaPlayer() = default;
    virtual void SetFileName(const QString& fileName) = 0;
    virtual QString FileName() const = 0;
    // Gets fileName ready to start at once when it is next opened (an empty name lets go of what
    // was prepared). Returns at once; a player that cannot prepare simply plays as usual.
    virtual void Prepare(const QString& fileName) { (void)fileName; }
    // Whether fileName, as it is now on disk, is prepared and would start at once.
    virtual bool IsPrepared(const QString& fileName) const
    {
        (void)fileName;
        return false;
    }
    virtual void Open() = 0;
    // Returns at once; the sound plays on.
    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual void Close() = 0;
    virtual Mode GetMode() const = 0;

    // Called when the media layer cannot play the open file (damaged or unsupported).
    std::function<void(const QString& fileName, const QString& error)> OnError;
};

class TMediaBackend;

// The player of the running program. The player itself, on Qt Multimedia, is in the sound
// module; this loads it on first use, so that a program that rings no alarm never maps the sound
// libraries nor wakes the sound server. Without the module every file fails to open, with the
// reason through OnError.
class TQtMediaPlayer : public TMediaPlayer
{
public:
    TQtMediaPlayer();
    ~TQtMediaPlayer() override;

    // The module of the program in executableFolder (see FindProgramLibrary).
    static QString FindModuleFileName(const QString& executableFolder);
    // Set before first use, to load another file than the running program's module.
    void SetModuleFileName(const QString& fileName) { m_moduleFileName = fileName; }

    void SetFileName(const QString& fileName) override;
    QString FileName() const override { return m_fileName; }
    // Also loads the sound module, so an alarm's first sound pays nothing for that either.
    void Prepare(const QString& fileName) override;
    bool IsPrepared(const QString& fileName) const override;
    void Open() override;
    void Play() override;
    void Stop() override;
    void Close() override;
    Mode GetMode() const override;

    // The module's player, whose stream's level is the program's output volume; loaded on the
    // first call, null when the module cannot be loaded.
    TMediaBackend* Backend() const;
    // Why the module could not be loaded; empty while it has not been tried or has loaded.
    QString LoadError() const { return m_loadError; }

private:
    QString m_moduleFileName;
    mutable std::unique_ptr<QLibrary> m_module;
    mutable std::unique_ptr<TMediaBackend> m_backend;
    mutable QString m_loadError;
    QString m_fileName;
};

} // namespace qv
