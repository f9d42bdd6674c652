// Whether the desktop blends windows with per-pixel alpha. Without it, transparent pixels of a
// translucent window show black and window opacity has no effect.
#pragma once

#include <optional>

namespace qv {

// X11: a compositing manager owns the screen's _NET_WM_CM_S<n> selection. Other display systems
// always blend.
bool CompositingActive();

namespace CompositingHook {
// Tests: answer this instead of asking the display (nothing: ask it).
void Override(std::optional<bool> active);
} // namespace CompositingHook

} // namespace qv
