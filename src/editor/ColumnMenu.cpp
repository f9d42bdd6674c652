/*
 * Builds the menu's only action, a QWidgetAction holding a grid widget. Each AddColumn call fills
 * the next grid column with flat buttons, from top to bottom. A button closes the menu before
 * calling OnPick with its tag.
 */
#include "ColumnMenu.h"

#include <QGridLayout>
#include <QToolButton>
#include <QWidgetAction>

namespace qv {

TColumnMenu::TColumnMenu(const QString& title, QWidget* parent) : QMenu(title, parent)
{
    m_grid = new QWidget(this);
    m_layout = new QGridLayout(m_grid);
    m_layout->setContentsMargins(2, 2, 2, 2);
    m_layout->setSpacing(0);
    auto* action = new QWidgetAction(this);
    action->setDefaultWidget(m_grid);
    addAction(action);
}

void TColumnMenu::AddColumn(const std::vector<Item>& items)
{
    int row = 0;
    for (const Item& item : items) {
        auto* button = new QToolButton(m_grid);
        button->setObjectName(item.objectName);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::StrongFocus);
        // Icon items show a 32x32 icon and no caption; text items stretch to the column's width.
        if (!item.icon.isNull()) {
            button->setIcon(item.icon);
            button->setIconSize(QSize(32, 32));
        } else {
            button->setText(item.caption);
            button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        }
        const int tag = item.tag;
        connect(button, &QToolButton::clicked, this, [this, tag] {
            close();
            if (OnPick) {
                OnPick(tag);
            }
        });
        m_layout->addWidget(button, row++, m_columns);
    }
    // Each call moves on one column, even for an empty list.
    ++m_columns;
}

} // namespace qv
