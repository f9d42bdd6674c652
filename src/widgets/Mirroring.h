// Windows whose controls sit at fixed pixel positions, in a right-to-left layout direction.
//
// Qt mirrors what its layouts place and what its own widgets draw, but not a control put at a
// position by hand: the windows here place theirs as the design draws them, from the left. In a
// right-to-left direction these functions put each such control where the mirror image of the
// design has it (x' = parent width - x - width) and keep it there: it keeps its distance from its
// parent's right edge as the parent or the control change width, the way it kept its distance
// from the left edge. In a left-to-right direction they place as given and do nothing else.
#pragma once

#include <QRect>

class QWidget;

namespace qv {

// Mirrors every control under root that was placed by hand (its parent has no layout) and is not
// mirrored yet. Controls inside Qt's own composite widgets (the field of a spin box, the viewport
// of a list) are theirs to place and are left alone. A date-time field of numbers only (a time)
// keeps reading left to right, as numbers do, and a plain-text field's lines stand at the right.
// Call it once the controls are placed; calling it again after more controls were made mirrors
// only those.
void MirrorPlacedControls(QWidget* root);

// Places control at its design position, given left to right, mirrored within its parent in a
// right-to-left direction. For controls a window places again as it changes size: the design
// position is taken afresh each time, so a control is never mirrored twice.
void PlaceControl(QWidget* control, const QRect& design);

} // namespace qv
