// A pop-up menu whose items stand in columns (the icon picker and the quick-time menu). Each
// item is a flat button carrying a number (its tag); choosing one closes the menu and reports
// the tag.
#pragma once

#include <QIcon>
#include <QMenu>

#include <functional>
#include <vector>

class QGridLayout;
class QToolButton;

namespace qv {

class TColumnMenu : public QMenu
{
    Q_OBJECT
public:
    struct Item
    {
        QString objectName;
        QString caption;
        QIcon icon;
        int tag = 0;
    };

    TColumnMenu(const QString& title, QWidget* parent);
    // Adds a column of items to the right of the last one.
    void AddColumn(const std::vector<Item>& items);
    // Runs with the tag of every chosen item.
    std::function<void(int tag)> OnPick;

private:
    QWidget* m_grid = nullptr;
    QGridLayout* m_layout = nullptr;
    int m_columns = 0;
};

} // namespace qv
