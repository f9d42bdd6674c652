/*
 * Copies the active highlight colours into the inactive group, so a selection looks the same with
 * or without focus.
 */
#include "SelectionColours.h"

#include <QPalette>
#include <QWidget>

namespace qv {

void KeepSelectionMarked(QWidget* list)
{
    QPalette colours = list->palette();
    for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText}) {
        colours.setColor(QPalette::Inactive, role, colours.color(QPalette::Active, role));
    }
    list->setPalette(colours);
}

} // namespace qv
