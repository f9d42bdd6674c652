// The pictures an alarm can carry, by index, as the alarm list and the ringing window show them.
#pragma once

#include <QPixmap>

namespace qv {

// Number of pictures in the set; valid indexes are 0 .. AlarmIconCount() - 1.
int AlarmIconCount();

// The picture with the given index, 32 x 32 with a transparent background; a null pixmap for
// an index outside the set.
QPixmap AlarmIconPixmap(int index);

} // namespace qv
