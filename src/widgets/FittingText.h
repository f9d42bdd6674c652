// Labels of the fixed design whose text can be longer than the room the design gives it (a
// long reason from the network, a longer language): the text is set in a smaller font, down to a
// floor, rather than cut.
#pragma once

#include <QString>

class QLabel;

namespace qv {

// Sets text on label in the label's own font, or in the largest smaller one (down to 70% of it)
// in which the text fits the label's width. A text that does not fit even then keeps the
// smallest font and is whole in the tooltip.
void SetFittingText(QLabel* label, const QString& text);

} // namespace qv
