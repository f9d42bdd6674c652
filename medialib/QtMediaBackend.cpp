// The player on Qt Multimedia, with its own output stream. Built into libQuorvelMedia.so; the
// program reaches it through the one entry point below.
#include "platform/MediaBackend.h"

#include <QAudioOutput>
#include <QElapsedTimer>
#include <QMediaPlayer>
#include <QUrl>

#include <memory>

namespace {

class QtMediaBackend final : public qv::TMediaBackend
{
public:
    QtMediaBackend()
    {
        m_player.setAudioOutput(&m_output);
        QObject::connect(&m_player, &QMediaPlayer::mediaStatusChanged, &m_player,
                         [this](QMediaPlayer::MediaStatus status) {
                             if (status == QMediaPlayer::EndOfMedia) {
                                 ReplayIfNothingWasPlayed();
                             }
                         });
        QObject::connect(&m_player, &QMediaPlayer::errorOccurred, &m_player,
                         [this](QMediaPlayer::Error error, const QString& text) {
                             // One failure can arrive as several errors; the first tells it.
                             if (error != QMediaPlayer::NoError && !m_failed) {
                                 m_failed = true;
                                 if (OnError) {
                                     OnError(m_fileName, text);
                                 }
                             }
                         });
    }

    ~QtMediaBackend() override
    {
        m_player.stop();
        // The player lets go of the stream before the stream goes.
        m_player.setAudioOutput(nullptr);
    }

    void SetFileName(const QString& fileName) override { m_fileName = fileName; }
    QString FileName() const override { return m_fileName; }

    void Open() override
    {
        m_failed = false;
        m_replays = 0;
        m_replayPending = false;
        m_player.setSource(QUrl::fromLocalFile(m_fileName));
    }

    void Play() override
    {
        m_sincePlay.start();
        m_player.play();
    }
    void Stop() override
    {
        m_replayPending = false;
        m_player.stop();
    }
    void Close() override
    {
        m_replayPending = false;
        m_player.setSource(QUrl());
    }

    Mode GetMode() const override
    {
        // After failing to open a file the media layer stays in its playing state, playing
        // nothing.
        if (m_player.mediaStatus() == QMediaPlayer::InvalidMedia) {
            return Mode::Stopped;
        }
        if (m_player.playbackState() == QMediaPlayer::PlayingState) {
            return Mode::Playing;
        }
        if (m_replayPending || m_player.mediaStatus() == QMediaPlayer::LoadingMedia) {
            return Mode::NotReady;
        }
        return Mode::Stopped;
    }

    float StreamVolume() const override { return m_output.volume(); }
    void SetStreamVolume(float level) override { m_output.setVolume(level); }

private:
    // On a busy machine the media layer now and then links a freshly opened file to the output
    // too late: the play then reaches its end at once, without a sample having been heard, and
    // an alarm would lose one of its repetitions. A play that ends sooner than its sound lasts,
    // its position never having moved, is opened and started again, a few times at most.
    void ReplayIfNothingWasPlayed()
    {
        constexpr int kMaxReplays = 3;
        const qint64 duration = m_player.duration();
        if (m_player.position() > 0 || duration <= 0 || !m_sincePlay.isValid() ||
            m_sincePlay.elapsed() >= duration || m_replays >= kMaxReplays) {
            return;
        }
        ++m_replays;
        m_replayPending = true;
        // Not from inside the media layer's own report of the end.
        QMetaObject::invokeMethod(
            &m_player,
            [this] {
                if (!m_replayPending) {
                    return;
                }
                m_replayPending = false;
                m_player.setSource(QUrl());
                m_player.setSource(QUrl::fromLocalFile(m_fileName));
                m_sincePlay.start();
                m_player.play();
            },
            Qt::QueuedConnection);
    }

    // Declared first, so it goes last.
    QAudioOutput m_output;
    QMediaPlayer m_player;
    QString m_fileName;
    bool m_failed = false;
    int m_replays = 0;
    bool m_replayPending = false;
    QElapsedTimer m_sincePlay;
};

} // namespace

extern "C" Q_DECL_EXPORT qv::TMediaBackend* QuorvelCreateMediaBackend(int version)
{
    if (version != qv::kMediaBackendVersion) {
        return nullptr;
    }
    return new QtMediaBackend;
}
