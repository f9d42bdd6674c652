/*
 * Lists the tray clock's skins and applies the user's choice. ListSkins scans the skin roots into
 * m_skins, and FillList shows them sorted by root and then by the locale's collation, greying out
 * names that another folder's skin overrides. The event filter turns a key release on the list, or
 * a left-button release on its viewport, into ChooseSkin. ChooseSkin writes SkinName to the
 * settings file and refreshes the tray clock, while left clicks on the colour swatches open a
 * colour dialog. Listing and selecting may happen before the controls exist: AttachControls
 * applies m_skins and m_selected once lbSkins is found.
 */
#include "SkinsPage.h"

#include "TrayClock.h"
#include "common/Folders.h"
#include "common/IniFile.h"
#include "platform/MessageBox.h"
#include "settings/OptionSwitches.h"
#include "settings/OptionValues.h"
#include "settings/Settings.h"
#include "widgets/GradientPanel.h"
#include "widgets/SelectionColours.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QCollator>
#include <QColorDialog>
#include <QDir>
#include <QKeyEvent>
#include <QListWidget>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QRandomGenerator>

namespace qv {
namespace {

// The skins that come with the program first, then the user's own; each group sorted by the
// user's language rules, as people expect names in a list to be.
class TSkinItem : public QListWidgetItem
{
public:
    // The root group is stored under its own role past kFolderRole, so the item can carry both the
    // root and the folder path.
    TSkinItem(const QIcon& icon, const QString& text, int root) : QListWidgetItem(icon, text)
    {
        setData(kRootRole, root);
    }

    // With roots 0 and 1, every root-0 skin sorts first whatever its name; only within one root
    // does the collator decide. sortItems relies on this override.
    bool operator<(const QListWidgetItem& other) const override
    {
        const int root = data(kRootRole).toInt();
        const int otherRoot = other.data(kRootRole).toInt();
        if (root != otherRoot) {
            return root < otherRoot;
        }
        return Collator().compare(text(), other.text()) < 0;
    }

    static constexpr int kRootRole = TSkinsPage::kFolderRole + 1;

private:
    // One collator is shared by all items and rebuilt whenever the default locale differs from the
    // last one used, so a language change while running sorts by the new rules.
    static const QCollator& Collator()
    {
        static QCollator collator;
        static QString localeName;
        const QLocale locale;
        if (locale.name() != localeName || collator.locale() != locale) {
            collator = QCollator(locale);
            localeName = locale.name();
        }
        return collator;
    }
};

// A small skin picture: a clock face on a panel strip.
QIcon SkinIcon()
{
    // Painted on the first call and reused for every item afterwards.
    static const QIcon icon = [] {
        QPixmap picture(16, 16);
        picture.fill(Qt::transparent);
        QPainter p(&picture);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QColor(0x41, 0x41, 0x41));
        p.setBrush(QColor(0x9D, 0x9D, 0xA1));
        p.drawRoundedRect(QRectF(0.5, 3.5, 15, 9), 2, 2);
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(2.5, 4.5, 7, 7));
        p.drawLine(QPointF(6, 8), QPointF(6, 5.5));
        p.drawLine(QPointF(6, 8), QPointF(8, 8));
        p.fillRect(QRectF(11, 6, 3, 1), Qt::white);
        p.fillRect(QRectF(11, 9, 3, 1), Qt::white);
        return QIcon(picture);
    }();
    return icon;
}

} // namespace

TSkinsPage::TSkinsPage(QWidget* main, TTrayClock* trayClock,
                       std::function<void(const QString& name)> setSkinName,
                       std::function<bool()> saveSettings, QObject* parent)
    : QObject(parent), m_main(main), m_trayClock(trayClock), m_setSkinName(std::move(setSkinName)),
      m_saveSettings(std::move(saveSettings))
{
    // Finds nothing while the page's widgets are not built yet; AttachControls can then be called
    // again later.
    AttachControls();
}

void TSkinsPage::AttachControls()
{
    QWidget* const main = m_main;
    // Guards against connecting signals and installing filters twice.
    if (m_list) {
        return;
    }
    m_list = main->findChild<QListWidget*>(QStringLiteral("lbSkins"));
    if (!m_list) {
        return;
    }
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The chosen skin stays marked while another control has the focus.
    KeepSelectionMarked(m_list);
    m_list->installEventFilter(this);
    // Key events reach the list itself, but mouse events reach its viewport, so both are filtered.
    m_list->viewport()->installEventFilter(this);
    if (auto* refresh = main->findChild<QAction*>(QStringLiteral("pmiRefresh"))) {
        // Both the menu action and the button rescan the folders before listing, so skins added on
        // disk since the last scan appear.
        connect(refresh, &QAction::triggered, this, [this] {
            RescanSkinFolders();
            ListSkins(SkinsFolder());
        });
    }
    if (auto* refresh = main->findChild<QAbstractButton*>(QStringLiteral("bRefresh"))) {
        connect(refresh, &QAbstractButton::clicked, this, [this] {
            RescanSkinFolders();
            ListSkins(SkinsFolder());
        });
    }
    for (const char* name : {"shpColor1", "shpColor2"}) {
        if (auto* swatch = main->findChild<QWidget*>(QLatin1String(name))) {
            // Swatch clicks open the colour dialog through eventFilter.
            swatch->installEventFilter(this);
        }
    }
    auto* box = main->findChild<QCheckBox*>(QStringLiteral("chbTrayClock"));
    if (box) {
        // A click anywhere on the header strip clicks the box.
        if (auto* strip = main->findChild<TGradientPanel*>(QStringLiteral("grpnSkins"))) {
            strip->SetCheckBox(box);
        }
        connect(box, &QAbstractButton::clicked, this, &TSkinsPage::TrayClockSwitched);
    }
    // The skins listed and chosen before the page was made.
    FillList();
    // m_selected may have been set by SelectSkin before the list existed.
    SelectSkin(m_selected);
}

void TSkinsPage::FillList()
{
    m_list->clear();
    // Maps each drawn skin's name to its folder, to name that folder in the tooltip of the entry
    // it overrides.
    QHash<QString, QString> drawn;
    for (const TSkinFolder& skin : std::as_const(m_skins)) {
        if (skin.drawn) {
            drawn.insert(skin.name, skin.path);
        }
    }
    // Sorted once at the end rather than at every entry.
    const bool sorting = m_list->isSortingEnabled();
    // Turned off during the inserts; the previous setting is restored afterwards, and sortItems
    // then orders the list once using TSkinItem's comparison.
    m_list->setSortingEnabled(false);
    for (const TSkinFolder& skin : std::as_const(m_skins)) {
        auto* item = new TSkinItem(SkinIcon(), skin.name, skin.root);
        item->setData(kFolderRole, skin.path);
        if (skin.drawn) {
            item->setToolTip(QDir::toNativeSeparators(skin.path));
        } else {
            // Choosing it would draw the other one: shown, but not to be chosen.
            item->setFlags(item->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
            item->setToolTip(tr("%1\nNot used: the skin of the same name in %2 is drawn")
                                 .arg(QDir::toNativeSeparators(skin.path),
                                      QDir::toNativeSeparators(drawn.value(skin.name))));
        }
        m_list->addItem(item);
    }
    m_list->setSortingEnabled(sorting);
    m_list->sortItems();
}

void TSkinsPage::ListSkins(const QString& folder)
{
    m_skins = FindSkinFolders(SkinRoots(folder));
    if (m_list) {
        FillList();
    }
}

void TSkinsPage::SelectSkin(const QString& name)
{
    m_selected = name;
    if (!m_list) {
        return;
    }
    // Cleared first, so a name with no enabled entry leaves nothing selected.
    m_list->clearSelection();
    for (int row = 0; row < m_list->count(); ++row) {
        QListWidgetItem* item = m_list->item(row);
        // Matching only enabled entries picks the drawn skin when a name appears in several
        // folders.
        if (item->text() == name && item->flags().testFlag(Qt::ItemIsEnabled)) {
            m_list->setCurrentRow(row);
            m_list->scrollToItem(item);
            return;
        }
    }
}

bool TSkinsPage::WriteSkinKeys(const std::function<void(IniDocument&)>& edit)
{
    try {
        // All of edit's changes go through one Update of the settings file.
        IniFile(SettingsFileName(), FileLimit::kSettings).Update(edit);
    } catch (const IniError& error) {
        ShowMessage(m_main, QString::fromUtf8(error.what()), QStringLiteral("Quorvel"),
                    QMessageBox::Critical);
        // The error is already shown; callers stop before refreshing the tray clock.
        return false;
    }
    return true;
}

void TSkinsPage::ChooseSkin()
{
    // With no selection, e.g. a key released on an empty list, nothing is written.
    const QList<QListWidgetItem*> selected = m_list->selectedItems();
    if (selected.isEmpty()) {
        return;
    }
    const QString name = selected.first()->text();
    if (auto* strip = m_main->findChild<TGradientPanel*>(QStringLiteral("grpnSkins"))) {
        strip->SetCaption(QStringLiteral("      ") + tr("Tray Clock > Current skin: %1").arg(name));
    }
    if (!WriteSkinKeys([&](IniDocument& doc) {
            doc.SetValue(QLatin1String(kOptionsSection), QStringLiteral("SkinName"), name);
        })) {
        return;
    }
    // Optional callback; the settings file is written either way.
    if (m_setSkinName) {
        m_setSkinName(name);
    }
    m_trayClock->RefreshTrayClock();
}

void TSkinsPage::RandomSkin()
{
    // One entry per name: those greyed out would draw the same skin again.
    QStringList names;
    for (const TSkinFolder& skin : std::as_const(m_skins)) {
        if (skin.drawn) {
            names.append(skin.name);
        }
    }
    if (names.isEmpty()) {
        return;
    }
    // bounded(n) yields 0 to n-1, so three names give an index from 0 to 2.
    const QString name = names[int(QRandomGenerator::global()->bounded(int(names.size())))];
    const QString options = QLatin1String(kOptionsSection);
    // All three keys are written in one update, so a failure leaves none of them changed.
    if (!WriteSkinKeys([&](IniDocument& doc) {
            doc.SetBool(options, QStringLiteral("TransparentClock"), false);
            doc.SetValue(options, QStringLiteral("SkinName"), name);
            doc.SetBool(options, QStringLiteral("BorderClock"), true);
        })) {
        return;
    }
    m_trayClock->RefreshTrayClock();
    // On the page, or in the memory while the page is not made.
    SetOptionChecked(m_main, "chbTransparent", false);
    SetOptionChecked(m_main, "chbBorders", true);
    // The colour and border controls follow the two boxes just changed.
    m_trayClock->UpdateSkinOptions();
}

void TSkinsPage::ChooseColour(QWidget* swatch)
{
    QColorDialog dialog(m_main);
    // The object name lets the dialog be found by that name.
    dialog.setObjectName(QLatin1String(kColorDialogName));
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    // Only the main window waits for the colour; a ringing alarm's window stays answerable.
    dialog.setWindowModality(Qt::WindowModal);
    // The swatch's "color" property holds its current colour, and the dialog starts from it.
    dialog.setCurrentColor(swatch->property("color").value<QColor>());
    if (dialog.exec() != QDialog::Accepted || !dialog.selectedColor().isValid()) {
        return;
    }
    swatch->setProperty("color", dialog.selectedColor());
    // With no save callback the clock is refreshed anyway; a save that returns false skips the
    // refresh.
    if (!m_saveSettings || m_saveSettings()) {
        m_trayClock->RefreshTrayClock();
    }
}

void TSkinsPage::TrayClockSwitched()
{
    // Only the chbTrayClock box's clicked signal leads here, and that box was found when
    // connecting.
    const bool on = m_main->findChild<QCheckBox*>(QStringLiteral("chbTrayClock"))->isChecked();
    m_trayClock->UpdateSkinOptions();
    if (!m_saveSettings || m_saveSettings()) {
        m_trayClock->RefreshTrayClock();
    }
    m_trayClock->SetTrayClockEnabled(on);
}

bool TSkinsPage::eventFilter(QObject* watched, QEvent* event)
{
    // A disabled control drops clicks and keys in its own handling, which comes after this
    // filter: left to the filter, a greyed-out swatch or list would still act.
    if (const auto* widget = qobject_cast<QWidget*>(watched); widget && !widget->isEnabled()) {
        return QObject::eventFilter(watched, event);
    }
    // Any key release, arrows included, chooses the selected skin, so moving through the list with
    // keys applies each skin in turn.
    if (m_list && watched == m_list && event->type() == QEvent::KeyRelease) {
        ChooseSkin();
    } else if (m_list && watched == m_list->viewport() &&
               event->type() == QEvent::MouseButtonRelease) {
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            ChooseSkin();
        }
    } else if (event->type() == QEvent::MouseButtonRelease) {
        auto* swatch = qobject_cast<QWidget*>(watched);
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // The release must fall inside the swatch, so pressing and then dragging off it opens no
        // dialog.
        if (swatch && mouse->button() == Qt::LeftButton &&
            swatch->rect().contains(mouse->position().toPoint())) {
            ChooseColour(swatch);
            // Consumed, so the swatch's own handling never sees this release.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace qv
