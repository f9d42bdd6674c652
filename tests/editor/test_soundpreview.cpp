// The "Sound" page's preview: play the chosen sound once (at the custom volume when asked),
// stop it, and browse to another folder of sounds.
#include "common/Folders.h"
#include "editor/AlarmEditor.h"
#include "support/SoundFakes.h"
#include "support/TestSupport.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace qv;
using namespace qv::test;

namespace {

// Every test builds a fresh Fixture. The constructor writes two sound files into a temporary
// folder and gives the editor the fake engine. It then replaces the folder dialog with one that
// returns that folder and presses browse, so the list is already filled when the test body starts.
struct Fixture
{
    TempConfigHome home;
    QTemporaryDir sounds;
    SoundRig rig;
    TfrmAlarm editor;

    Fixture()
    {
        // Only the file names matter to the list, so each file gets just a short header.
        WriteFile(sounds.filePath(QStringLiteral("Wake.wav")), "RIFF");
        WriteFile(sounds.filePath(QStringLiteral("Gong.mp3")), "ID3");
        editor.SetSoundEngine(&rig.engine);
        editor.BrowseForFolder = [this](QWidget*, const QString&) { return sounds.path(); };
        Click("bOpenSound");
    }
    template <typename T = QWidget> T* Find(const char* name)
    {
        return editor.findChild<T*>(QLatin1String(name));
    }
    void Click(const char* name) { Find<QToolButton>(name)->click(); }
    QListWidget* List() { return Find<QListWidget>("lvSound"); }
    // The QVERIFY fails the test and returns early if no item has exactly this caption.
    void Select(const QString& caption)
    {
        const auto items = List()->findItems(caption, Qt::MatchExactly);
        QVERIFY(!items.isEmpty());
        List()->setCurrentItem(items.first());
    }
};

} // namespace

class SoundPreviewTest : public QObject
{
    Q_OBJECT

private slots:
    void browsingFillsTheListFromTheChosenFolder()
    {
        Fixture f;
        // The path box shows the chosen folder with a trailing slash.
        QCOMPARE(f.Find<QLineEdit>("edPathSound")->text(), f.sounds.path() + u'/');
        QStringList captions;
        for (int row = 0; row < f.List()->count(); ++row) {
            captions << f.List()->item(row)->text();
        }
        // The list comes back sorted by name, so Gong.mp3 comes before Wake.wav, whatever order
        // the files were written in.
        QCOMPARE(captions, QStringList({"Gong.mp3", "Wake.wav"}));

        // Cancelled: nothing changes.
        f.editor.BrowseForFolder = [](QWidget*, const QString&) { return QString(); };
        f.Click("bOpenSound");
        QCOMPARE(f.List()->count(), 2);
    }

    void playStartsTheSelectedSoundOnce_data()
    {
        QTest::addColumn<bool>("customVolume");
        QTest::addRow("own volume") << false;
        QTest::addRow("custom volume 40") << true;
    }

    void playStartsTheSelectedSoundOnce()
    {
        QFETCH(bool, customVolume);
        Fixture f;
        f.Find<QCheckBox>("chbCustVol")->setChecked(customVolume);
        // The slider is set to 40 in both rows, but the volume is set only when the checkbox is
        // on, and then to the word for 40.
        f.Find<QSlider>("trbVolume")->setValue(40);
        f.Select(QStringLiteral("Wake.wav"));
        f.Click("bPlay");
        QCOMPARE(f.rig.player.started, QStringList{f.sounds.path() + QStringLiteral("/Wake.wav")});
        QCOMPARE(f.rig.volume.set.empty(), !customVolume);
        if (customVolume) {
            QCOMPARE(f.rig.volume.word, TAlarmSoundEngine::VolumeWord(40));
        }

        // A second play stops the first; Stop stops.
        f.Select(QStringLiteral("Gong.mp3"));
        // A double-click also plays; starting Gong.mp3 must first stop Wake.wav, so at least one
        // stop is already counted.
        emit f.List()->itemDoubleClicked(f.List()->currentItem());
        QCOMPARE(f.rig.player.started.size(), 2);
        QVERIFY(f.rig.player.started.last().endsWith(QStringLiteral("/Gong.mp3")));
        const int stops = f.rig.player.stops;
        QVERIFY(stops >= 1);
        f.Click("bStop");
        // Stop adds exactly one more stop to the count.
        QCOMPARE(f.rig.player.stops, stops + 1);
    }

    void playWithoutSelectionDoesNothing()
    {
        Fixture f;
        // Both the current item and the selection are cleared, so Play has no sound to start.
        f.List()->setCurrentItem(nullptr);
        f.List()->clearSelection();
        f.Click("bPlay");
        QVERIFY(f.rig.player.started.isEmpty());
    }
};

QTEST_MAIN(SoundPreviewTest)
#include "test_soundpreview.moc"
