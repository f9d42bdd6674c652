// Lists whose chosen entry must stay visible while another control has the focus.
#pragma once

class QWidget;

namespace qv {

// Gives the list's inactive selection the colours of its active one.
void KeepSelectionMarked(QWidget* list);

} // namespace qv
