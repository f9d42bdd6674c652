/*
 * Loads the sound module on first need and puts the backend it creates behind the player
 * interface. The first call that needs sound (Prepare with a name, Open or Play) loads the module,
 * creates the backend with the header's version, hands it the file name kept so far and forwards
 * its errors to this object's OnError. A failed load is remembered: later calls get no backend,
 * and Open reports the stored reason. Stop, Close, IsPrepared and GetMode never load the module.
 */
#include "MediaPlayer.h"

#include "MediaBackend.h"
#include "ProgramLibrary.h"
#include "common/Folders.h"

#include <QCoreApplication>
#include <QLibrary>

namespace qv {

TQtMediaPlayer::TQtMediaPlayer() = default;

// The module stays loaded once it is: Qt Multimedia keeps process-wide state that does not
// survive being unmapped, and QLibrary leaves it in place when the object goes.
TQtMediaPlayer::~TQtMediaPlayer() = default;

QString TQtMediaPlayer::FindModuleFileName(const QString& executableFolder)
{
    return FindProgramLibrary(executableFolder, QLatin1String(kMediaModuleFileName));
}

TMediaBackend* TQtMediaPlayer::Backend() const
{
    // A load was already tried, successful or not: one attempt per object, and after a failure the
    // backend stays null.
    if (m_module) {
        return m_backend.get();
    }
    const QString fileName =
        m_moduleFileName.isEmpty() ? FindModuleFileName(ExecutableFolder()) : m_moduleFileName;
    m_module = std::make_unique<QLibrary>(fileName);
    if (!m_module->load()) {
        m_loadError = m_module->errorString();
        return nullptr;
    }
    const auto create =
        reinterpret_cast<CreateMediaBackendFn>(m_module->resolve(kMediaModuleEntryPoint));
    if (!create) {
        // The loader's own text says nothing here ("Unknown error").
        m_loadError = QStringLiteral("%1 lacks the entry point %2")
                          .arg(fileName, QLatin1String(kMediaModuleEntryPoint));
        return nullptr;
    }
    m_backend.reset(create(kMediaBackendVersion));
    if (!m_backend) {
        m_loadError = QStringLiteral("%1 belongs to another version of the program").arg(fileName);
        return nullptr;
    }
    m_backend->SetFileName(m_fileName);
    // Calls this object's OnError at the moment of the error, so a handler set after loading still
    // receives it.
    m_backend->OnError = [this](const QString& fileName, const QString& error) {
        if (OnError) {
            OnError(fileName, error);
        }
    };
    return m_backend.get();
}

void TQtMediaPlayer::SetFileName(const QString& fileName)
{
    m_fileName = fileName;
    // Before the module is loaded the name is only kept; Backend hands it over when it loads.
    if (m_backend) {
        m_backend->SetFileName(fileName);
    }
}

void TQtMediaPlayer::Prepare(const QString& fileName)
{
    // An empty name with no backend yet does nothing; once there is a backend, it goes through.
    if (fileName.isEmpty() && !m_backend) {
        return; // nothing prepared, and no reason to load the module
    }
    if (TMediaBackend* backend = Backend()) {
        backend->Prepare(fileName);
    }
}

bool TQtMediaPlayer::IsPrepared(const QString& fileName) const
{
    return m_backend && m_backend->IsPrepared(fileName);
}

void TQtMediaPlayer::Open()
{
    if (TMediaBackend* backend = Backend()) {
        backend->Open();
    } else if (OnError) {
        OnError(m_fileName,
                QCoreApplication::translate("qv::TAlarmSoundEngine", "Sound is not available: %1")
                    .arg(m_loadError));
    }
}

void TQtMediaPlayer::Play()
{
    TMediaBackend* backend = Backend();
    // Play stays silent on a failed load; Open is the call that reports it.
    if (!backend) {
        return;
    }
    if (!backend->HasOutput()) {
        if (OnError) {
            OnError(m_fileName, QCoreApplication::translate(
                                    "qv::TAlarmSoundEngine",
                                    "no sound output was found (is the sound server running?)"));
        }
        return;
    }
    backend->Play();
}

void TQtMediaPlayer::Stop()
{
    if (m_backend) {
        m_backend->Stop();
    }
}

void TQtMediaPlayer::Close()
{
    if (m_backend) {
        m_backend->Close();
    }
}

TMediaPlayer::Mode TQtMediaPlayer::GetMode() const
{
    // Without a backend nothing can be playing.
    return m_backend ? m_backend->GetMode() : Mode::Stopped;
}

} // namespace qv
