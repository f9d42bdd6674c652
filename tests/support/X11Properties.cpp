/*
 * Thin synchronous xcb helpers on the application's own X connection: each request with a reply is
 * waited for at once, and the reply is released with free(), as xcb requires.
 */
#include "X11Properties.h"

#include <QGuiApplication>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace qv::test::x11 {

xcb_connection_t* Connection()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

xcb_atom_t Atom(const char* name)
{
    // only_if_exists is 0, so the server creates the atom when it doesn't know the name.
    const auto cookie = xcb_intern_atom(Connection(), 0, uint16_t(std::strlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(Connection(), cookie, nullptr), &std::free);
    // A failed request gives no reply and yields XCB_ATOM_NONE.
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

xcb_window_t Root()
{
    return xcb_setup_roots_iterator(xcb_get_setup(Connection())).data->root;
}

void Sync()
{
    // A request with a reply is a round trip, and the server answers it only after the requests
    // sent before it.
    std::free(xcb_get_input_focus_reply(Connection(), xcb_get_input_focus(Connection()), nullptr));
}

void SetProperty(xcb_window_t window, const char* name, xcb_atom_t type,
                 const std::vector<uint32_t>& values)
{
    xcb_change_property(Connection(), XCB_PROP_MODE_REPLACE, window, Atom(name), type, 32,
                        uint32_t(values.size()), values.data());
    Sync();
}

std::vector<uint32_t> Property(xcb_window_t window, const char* name, xcb_atom_t type)
{
    // The length is counted in 32-bit units, so at most 64 values are fetched; the property is not
    // deleted.
    const auto cookie = xcb_get_property(Connection(), 0, window, Atom(name), type, 0, 64);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(Connection(), cookie, nullptr), &std::free);
    if (!reply || reply->format != 32) {
        return {};
    }
    const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    // The value length is in bytes, hence the division by four.
    return {data, data + xcb_get_property_value_length(reply.get()) / 4};
}

} // namespace qv::test::x11
