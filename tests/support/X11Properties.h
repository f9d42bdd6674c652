// Playing the window manager's part on an X server of the test's own: reading and setting
// window properties over the application's own X connection.
#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <vector>

namespace qv::test::x11 {

xcb_connection_t* Connection();
// The atom of that name, created when the server does not know it yet.
xcb_atom_t Atom(const char* name);
xcb_window_t Root();
// Returns once the server has done everything sent before.
void Sync();

// Replaces a 32-bit property and waits until the server has it.
void SetProperty(xcb_window_t window, const char* name, xcb_atom_t type,
                 const std::vector<uint32_t>& values);
// A 32-bit property's values (at most 64); empty when the window has none.
std::vector<uint32_t> Property(xcb_window_t window, const char* name, xcb_atom_t type);

} // namespace qv::test::x11
