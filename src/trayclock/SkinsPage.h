// The Skins page: the list of skins found below the skins folder, choosing one (by click or as
// the keys move through the list), a random skin, the style options with their two colours,
// and the switch that puts the tray clock on or off.
#pragma once

#include "common/SkinFolders.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QAbstractButton;
class QListWidget;
class QWidget;

namespace qv {

class IniDocument;
class TTrayClock;

class TSkinsPage : public QObject
{
    Q_OBJECT
public:
    // main holds the page's controls, found by name; setSkinName keeps the program's current
    // skin name; saveSettings writes every option and returns false when the write was refused.
    TSkinsPage(QWidget* main, TTrayClock* trayClock,
               std::function<void(const QString& name)> setSkinName,
               std::function<bool()> saveSettings, QObject* parent = nullptr);

    // Takes up the page's controls once they exist and shows the skins listed so far; nothing
    // when they do not exist yet or were taken up already.
    void AttachControls();
    // Refills the list with the skins below folder and then the user's own skins folder, by the
    // one lookup rule the tray-clock library draws by: every folder is a skin under its own
    // name; of several with one name, those not drawn are shown greyed out.
    void ListSkins(const QString& folder);
    // Selects the entry that is drawn for name; none when no entry has that name.
    void SelectSkin(const QString& name);

    // The data role that holds an entry's folder.
    static constexpr int kFolderRole = Qt::UserRole + 1;
    // A listed skin chosen at random, with the plain opaque, bordered look.
    void RandomSkin();

    // The colour dialog the swatches open; a test may answer it (objectName "ColorDialog").
    static constexpr const char* kColorDialogName = "ColorDialog";

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ChooseSkin();
    void ChooseColour(QWidget* swatch);
    void TrayClockSwitched();
    void FillList();
    bool WriteSkinKeys(const std::function<void(IniDocument&)>& edit);

    QWidget* m_main;
    TTrayClock* m_trayClock;
    std::function<void(const QString&)> m_setSkinName;
    std::function<bool()> m_saveSettings;
    QListWidget* m_list = nullptr;
    QList<TSkinFolder> m_skins; // the skins found, in the order found
    QString m_selected;  // the skin last asked to be selected
};

} // namespace qv
