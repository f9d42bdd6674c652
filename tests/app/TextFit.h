// Whether the texts a window shows fit where it shows them. The windows have fixed sizes and
// fixed places for their controls, designed around the English words; a longer word in another
// language runs out of its control, under its neighbour or out of the window, or gets cut short
// with an ellipsis.
#pragma once

#include <QStringList>

class QMenu;
class QWidget;

namespace qv::test {

// Every text of the window (a top-level widget or a pop-up menu) that does not fit, one line
// each: the control's name, the text and what is wrong. Only what is on screen counts: hidden
// controls and controls wholly under an opaque one are not looked at.
//
// Each visible control is painted on its own into a device that records where every run of
// text lands; a run must lie inside its control and inside every parent up to the window, under
// no opaque control drawn over it, clear of the text of other controls, and must not be cut
// short with an ellipsis the text itself does not have. Besides, a button's caption must fit the
// room the style gives it (inside a push button's frame, beside a check box's indicator), a
// label's text its contents by the font's measures (a wrapped one by the lines it needs), each
// entry of a drop-down list the list's field when chosen, tab captions their tabs and the menu
// bar's titles the bar.
QStringList TextCuts(QWidget* window);

// The same for a pop-up menu and every menu under it, each opened in turn (at the top left of
// the screen) and closed again. Names are given as "menu > submenu".
QStringList MenuCuts(QMenu* menu);

} // namespace qv::test
