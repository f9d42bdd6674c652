// The sound player: plays one file at a time in the background and is polled for its mode.
// The alarm sound engine only talks to the interface; tests put a recording one in its place.
#pragma once

#include <QString>

#include <functional>
#include <memory>

class QAudioOutput;
class QMediaPlayer;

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
    virtual void Open() = 0;
    // Returns at once; the sound plays on.
    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual void Close() = 0;
    virtual Mode GetMode() const = 0;

    // Called when the media layer cannot play the open file (damaged or unsupported).
    std::function<void(const QString& fileName, const QString& error)> OnError;
};

// The player of the running program: Qt Multimedia on its own output stream.
class TQtMediaPlayer : public TMediaPlayer
{
public:
    TQtMediaPlayer();
    ~TQtMediaPlayer() override;
    void SetFileName(const QString& fileName) override;
    QString FileName() const override { return m_fileName; }
    void Open() override;
    void Play() override;
    void Stop() override;
    void Close() override;
    Mode GetMode() const override;

    // The stream the sound goes out on; its volume is the program's output volume.
    QAudioOutput* AudioOutput() const;

private:
    // The media layer starts on first use: a program that rings no alarm never wakes the sound
    // server.
    QMediaPlayer& Player() const;

    mutable std::unique_ptr<QAudioOutput> m_output;
    mutable std::unique_ptr<QMediaPlayer> m_player;
    QString m_fileName;
    mutable bool m_failed = false;
};

} // namespace qv
