// SPDX-License-Identifier: MIT
#include "platform/desktop/Xcb.h"

#include <cstring>
#include <utility>

// Sends requests at once and fetches their replies later, so that requests issued together share
// one wait. Each pending property read has one owner: a move hands over its cookie and leaves the
// source empty, and a reply that is not taken through Items() is discarded with the object.
TXcbProperty::TXcbProperty(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property, xcb_atom_t type,
                           std::uint32_t most)
    : FConn(c), FCookie(xcb_get_property(c, 0, window, property, type, 0, most)), FType(type) {}

TXcbProperty::TXcbProperty(TXcbProperty&& other) noexcept
    : FConn(std::exchange(other.FConn, nullptr)), FCookie(other.FCookie), FType(other.FType) {}

TXcbProperty& TXcbProperty::operator=(TXcbProperty&& other) noexcept {
    if (this != &other) {
        // The target's own pending request goes first; once its cookie is overwritten, nothing
        // could claim that reply.
        Discard();
        FConn = std::exchange(other.FConn, nullptr);
        FCookie = other.FCookie;
        FType = other.FType;
    }
    return *this;
}

TXcbProperty::~TXcbProperty() { Discard(); }

void TXcbProperty::Discard() {
    if (FConn) xcb_discard_reply(FConn, FCookie.sequence);
    FConn = nullptr;
}

std::optional<std::vector<std::uint32_t>> TXcbProperty::Items() {
    // Emptied before the fetch, so a second call gives nullopt and the destructor does not discard
    // a reply already taken.
    xcb_connection_t* c = std::exchange(FConn, nullptr);
    if (!c) return std::nullopt;
    const TXcbReply<xcb_get_property_reply_t> reply = TakeReply(c, xcb_get_property_reply, FCookie);
    // A property that is not set comes back with format 0, so it fails here too.
    if (!reply || reply->format != 32 || reply->type != FType) return std::nullopt;
    // Copied, rather than built from a range of pointers into the reply,
    // which some compilers take for freeing memory that is not the vector's
    // (-Wfree-nonheap-object).
    std::vector<std::uint32_t> items(std::size_t(xcb_get_property_value_length(reply.get())) / 4);
    if (!items.empty()) std::memcpy(items.data(), xcb_get_property_value(reply.get()), items.size() * 4);
    return items;
}

std::optional<std::vector<xcb_atom_t>> InternAtoms(xcb_connection_t* c, std::initializer_list<const char*> names) {
    std::vector<xcb_intern_atom_cookie_t> cookies;
    for (const char* name : names) cookies.push_back(xcb_intern_atom(c, 0, std::uint16_t(std::strlen(name)), name));
    std::vector<xcb_atom_t> atoms;
    bool all = true;
    // Goes on past a failure, so that each reply is claimed.
    for (const xcb_intern_atom_cookie_t cookie : cookies) {
        const TXcbReply<xcb_intern_atom_reply_t> reply = TakeReply(c, xcb_intern_atom_reply, cookie);
        all = all && reply;
        atoms.push_back(reply ? reply->atom : xcb_atom_t(XCB_NONE));
    }
    if (!all) return std::nullopt;
    return atoms;
}
