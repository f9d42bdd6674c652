// The player on Qt Multimedia, with its own output stream. Built into libQuorvelMedia.so; the
// program reaches it through the one entry point below.
//
// A file prepared ahead is decoded into memory and played through a PCM stream of the sound
// server: starting it is one call, and the first sample is heard within a few tens of
// milliseconds. Everything else (a file not prepared, changed since, too long to keep, or a
// stream the server refuses) plays through the media player, whose start costs a pipeline's set
// up, some 150-200 ms more.
#include "platform/MediaBackend.h"

#include <QAudioDecoder>
#include <QAudioOutput>
#include <QAudioSink>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>

#include <memory>

namespace {

// Sounds up to this long are kept decoded (at most some 10 MB): alarm sounds are short; a song
// chosen as an alarm sound starts through the media player instead.
constexpr qint64 kMaxPreparedMicroseconds = 60'000'000;
// The stream's buffer: short, so the first sample reaches the server soon; a machine busy enough
// to let it run dry only delays the sound's rest a little.
constexpr qint64 kSinkBufferMicroseconds = 100'000;

// What identifies a file's content well enough to notice that it was replaced or rewritten.
struct FileStamp
{
    qint64 size = -1;
    QDateTime modified;
    bool operator==(const FileStamp&) const = default;
};

FileStamp StampOf(const QString& fileName)
{
    const QFileInfo info(fileName);
    if (!info.isFile()) {
        return {};
    }
    return {info.size(), info.lastModified()};
}

// A sound decoded ahead of its play.
struct PreparedSound
{
    QString fileName;
    FileStamp stamp;
    QAudioFormat format;
    QByteArray pcm;
    bool complete = false;
};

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
        StopStream();
        m_player.stop();
        // The player lets go of the stream before the stream goes.
        m_player.setAudioOutput(nullptr);
    }

    void SetFileName(const QString& fileName) override { m_fileName = fileName; }
    QString FileName() const override { return m_fileName; }

    void Prepare(const QString& fileName) override
    {
        if (fileName.isEmpty()) {
            m_decoder.reset();
            m_prepared.reset();
            return;
        }
        const FileStamp stamp = StampOf(fileName);
        if (m_prepared && m_prepared->fileName == fileName && m_prepared->stamp == stamp) {
            return; // ready, or on its way
        }
        m_prepared.reset();
        m_decoder.reset();
        if (stamp.size < 0) {
            return;
        }
        // Asking for the output device connects to the sound server now rather than at the ring.
        m_device = QMediaDevices::defaultAudioOutput();
        auto sound = std::make_shared<PreparedSound>();
        sound->fileName = fileName;
        sound->stamp = stamp;
        m_prepared = sound;
        m_decoder = std::make_unique<QAudioDecoder>();
        QAudioDecoder* decoder = m_decoder.get();
        QObject::connect(decoder, &QAudioDecoder::bufferReady, decoder, [this, decoder, sound] {
            const QAudioBuffer buffer = decoder->read();
            sound->format = buffer.format();
            sound->pcm.append(buffer.constData<char>(), buffer.byteCount());
            if (sound->format.durationForBytes(sound->pcm.size()) > kMaxPreparedMicroseconds) {
                Abandon(sound);
            }
        });
        QObject::connect(decoder, &QAudioDecoder::finished, decoder, [this, sound] {
            sound->complete = sound->format.isValid() && !sound->pcm.isEmpty();
            Finish();
        });
        QObject::connect(decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), decoder,
                         [this, sound](QAudioDecoder::Error) { Abandon(sound); });
        decoder->setSource(QUrl::fromLocalFile(fileName));
        decoder->start();
    }

    bool IsPrepared(const QString& fileName) const override
    {
        // The prepared sound serves only while the file on disk is still the one decoded.
        return m_prepared && m_prepared->complete && m_prepared->fileName == fileName &&
               m_prepared->stamp == StampOf(fileName);
    }

    void Open() override
    {
        m_failed = false;
        m_replays = 0;
        m_replayPending = false;
        m_openPrepared = IsPrepared(m_fileName);
        if (m_openPrepared) {
            m_openSound = m_prepared;
            return;
        }
        m_openSound.reset();
        m_player.setSource(QUrl::fromLocalFile(m_fileName));
    }

    void Play() override
    {
        m_sincePlay.start();
        if (m_openPrepared && StartStream()) {
            return;
        }
        if (m_openPrepared) {
            // The server refused the stream: the media player gets its chance.
            m_openPrepared = false;
            m_player.setSource(QUrl::fromLocalFile(m_fileName));
        }
        m_player.play();
    }
    void Stop() override
    {
        m_replayPending = false;
        StopStream();
        m_player.stop();
    }
    void Close() override
    {
        m_replayPending = false;
        StopStream();
        m_openPrepared = false;
        m_openSound.reset();
        if (!m_player.source().isEmpty()) {
            m_player.setSource(QUrl());
        }
    }

    Mode GetMode() const override
    {
        if (m_sink) {
            // Idle: the whole sound has gone to the server.
            return m_sink->state() == QAudio::ActiveState ? Mode::Playing : Mode::Stopped;
        }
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

    bool HasOutput() const override { return !QMediaDevices::audioOutputs().isEmpty(); }

    float StreamVolume() const override { return m_output.volume(); }
    void SetStreamVolume(float level) override
    {
        m_output.setVolume(level);
        if (m_sink) {
            m_sink->setVolume(m_output.volume());
        }
    }

private:
    bool StartStream()
    {
        StopStream();
        const PreparedSound& sound = *m_openSound;
        m_sink = std::make_unique<QAudioSink>(m_device, sound.format);
        m_sink->setBufferSize(int(sound.format.bytesForDuration(kSinkBufferMicroseconds)));
        m_sink->setVolume(m_output.volume());
        m_stream.close();
        m_stream.setData(sound.pcm); // shared, not copied
        m_stream.open(QIODevice::ReadOnly);
        QObject::connect(m_sink.get(), &QAudioSink::stateChanged, m_sink.get(),
                         [this](QAudio::State state) {
                             if (state == QAudio::IdleState) {
                                 // Let go of the server's stream once the sound has played.
                                 QMetaObject::invokeMethod(
                                     &m_player, [this] { StopStream(); }, Qt::QueuedConnection);
                             }
                         });
        m_sink->start(&m_stream);
        if (m_sink->error() != QAudio::NoError || m_sink->state() == QAudio::StoppedState) {
            m_sink.reset();
            return false;
        }
        return true;
    }

    void StopStream()
    {
        if (m_sink) {
            m_sink->disconnect();
            m_sink->stop();
            m_sink.reset();
        }
        m_stream.close();
    }

    void Abandon(const std::shared_ptr<PreparedSound>& sound)
    {
        sound->complete = false;
        sound->pcm.clear();
        Finish();
    }

    // The decoder has done its part; it goes once it has returned from its own signal.
    void Finish()
    {
        if (m_decoder) {
            QAudioDecoder* decoder = m_decoder.release();
            decoder->disconnect();
            decoder->deleteLater();
        }
    }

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
    QAudioDevice m_device;
    std::unique_ptr<QAudioDecoder> m_decoder;
    std::shared_ptr<PreparedSound> m_prepared;
    std::shared_ptr<PreparedSound> m_openSound;
    bool m_openPrepared = false;
    QBuffer m_stream;
    std::unique_ptr<QAudioSink> m_sink;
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
