// SPDX-License-Identifier: MIT
// The one way the desktop code talks to an X server through xcb: replies
// owned and freed with their errors, property reads that check the type and
// format of what comes back, and atoms interned in one round trip. Used by
// the start-up's display probe and the window-manager code; xcb is linked to
// this folder only.
#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

struct TXcbFree {
    void operator()(void* p) const { std::free(p); }
};

// A reply of the X server, freed with the owner.
template <class T>
using TXcbReply = std::unique_ptr<T, TXcbFree>;

// The reply to a request sent earlier, as fetch (an xcb_..._reply function)
// reads it; null when the request failed. An error is freed here rather than
// left to reach the toolkit's event queue, where it would be reported.
template <class Reply, class Cookie>
TXcbReply<Reply> TakeReply(xcb_connection_t* c, Reply* (*fetch)(xcb_connection_t*, Cookie, xcb_generic_error_t**),
                           Cookie cookie) {
    xcb_generic_error_t* error = nullptr;
    TXcbReply<Reply> reply(fetch(c, cookie, &error));
    std::free(error);
    return reply;
}

// A property of 32-bit items (CARDINAL, ATOM, WINDOW) asked for now and read
// later, so that several travel in one round trip; at most the given number
// of items is read. A property asked for and never read is discarded.
class TXcbProperty {
public:
    TXcbProperty() = default;
    TXcbProperty(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property, xcb_atom_t type,
                 std::uint32_t most = 1024);
    TXcbProperty(TXcbProperty&& other) noexcept;
    TXcbProperty& operator=(TXcbProperty&& other) noexcept;
    ~TXcbProperty();

    // The items, read once: nullopt when nothing was asked, the property is
    // not set or is of another type or format, or the window is gone.
    std::optional<std::vector<std::uint32_t>> Items();

private:
    void Discard();

    xcb_connection_t* FConn = nullptr;
    xcb_get_property_cookie_t FCookie{};
    xcb_atom_t FType = XCB_NONE;
};

// The atoms of the names, in their order, asked for in one round trip;
// nullopt when the server refused any.
std::optional<std::vector<xcb_atom_t>> InternAtoms(xcb_connection_t* c, std::initializer_list<const char*> names);
