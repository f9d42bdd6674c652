#include "MediaPlayer.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>

namespace qv {

TQtMediaPlayer::TQtMediaPlayer() = default;

QAudioOutput* TQtMediaPlayer::AudioOutput() const
{
    Player();
    return m_output.get();
}

QMediaPlayer& TQtMediaPlayer::Player() const
{
    if (m_player) {
        return *m_player;
    }
    m_output = std::make_unique<QAudioOutput>();
    m_player = std::make_unique<QMediaPlayer>();
    m_player->setAudioOutput(m_output.get());
    QObject::connect(m_player.get(), &QMediaPlayer::errorOccurred, m_player.get(),
                     [this](QMediaPlayer::Error error, const QString& text) {
                         // One failure can arrive as several errors; the first tells it.
                         if (error != QMediaPlayer::NoError && !m_failed) {
                             m_failed = true;
                             if (OnError) {
                                 OnError(m_fileName, text);
                             }
                         }
                     });
    return *m_player;
}

TQtMediaPlayer::~TQtMediaPlayer()
{
    if (m_player) {
        m_player->stop();
        // The player lets go of the stream before the stream goes.
        m_player.reset();
    }
}

void TQtMediaPlayer::SetFileName(const QString& fileName)
{
    m_fileName = fileName;
}

void TQtMediaPlayer::Open()
{
    m_failed = false;
    Player().setSource(QUrl::fromLocalFile(m_fileName));
}

void TQtMediaPlayer::Play()
{
    Player().play();
}

void TQtMediaPlayer::Stop()
{
    if (m_player) {
        m_player->stop();
    }
}

void TQtMediaPlayer::Close()
{
    if (m_player) {
        m_player->setSource(QUrl());
    }
}

TMediaPlayer::Mode TQtMediaPlayer::GetMode() const
{
    if (!m_player) {
        return Mode::Stopped;
    }
    // After failing to open a file the media layer stays in its playing state, playing nothing.
    if (m_player->mediaStatus() == QMediaPlayer::InvalidMedia) {
        return Mode::Stopped;
    }
    if (m_player->playbackState() == QMediaPlayer::PlayingState) {
        return Mode::Playing;
    }
    if (m_player->mediaStatus() == QMediaPlayer::LoadingMedia) {
        return Mode::NotReady;
    }
    return Mode::Stopped;
}

} // namespace qv
