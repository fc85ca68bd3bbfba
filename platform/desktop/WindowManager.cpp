// SPDX-License-Identifier: MIT
#include "platform/desktop/WindowManager.h"

#include <QGuiApplication>
#include <QWindow>

#include <poll.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

template <class T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <class T>
Reply<T> Own(T* reply) {
    return Reply<T>(reply, &std::free);
}

// A connection of our own to the display Qt shows its windows on, so that
// events can be waited for without taking them from Qt.
class Connection {
public:
    Connection() : FConn(xcb_connect(nullptr, &FScreenIndex)) {}
    ~Connection() { xcb_disconnect(FConn); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    bool Ok() const { return !xcb_connection_has_error(FConn); }
    xcb_connection_t* operator*() const { return FConn; }

    xcb_window_t Root() const {
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(FConn));
        for (int i = 0; i < FScreenIndex && it.rem; ++i) xcb_screen_next(&it);
        return it.data ? it.data->root : XCB_NONE;
    }

    xcb_atom_t Atom(const char* name) const {
        auto reply = Own(xcb_intern_atom_reply(
            FConn, xcb_intern_atom(FConn, 0, uint16_t(std::strlen(name)), name), nullptr));
        return reply ? reply->atom : XCB_NONE;
    }

    // The 32-bit items of a property; empty when it is not set.
    std::vector<uint32_t> Cardinals(xcb_window_t window, xcb_atom_t property, xcb_atom_t type) const {
        auto reply = Own(xcb_get_property_reply(
            FConn, xcb_get_property(FConn, 0, window, property, type, 0, 4096), nullptr));
        if (!reply || reply->format != 32 || reply->type != type) return {};
        const auto* items = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
        return std::vector<uint32_t>(items, items + xcb_get_property_value_length(reply.get()) / 4);
    }

private:
    int FScreenIndex = 0;
    xcb_connection_t* FConn;
};

// A window manager that follows the freedesktop hints names a window of its
// own on the root window, and that window names itself.
bool HasWindowManager(const Connection& c, xcb_window_t root) {
    const xcb_atom_t check = c.Atom("_NET_SUPPORTING_WM_CHECK");
    const std::vector<uint32_t> wm = c.Cardinals(root, check, XCB_ATOM_WINDOW);
    if (wm.empty()) return false;
    const std::vector<uint32_t> self = c.Cardinals(wm.front(), check, XCB_ATOM_WINDOW);
    return !self.empty() && self.front() == wm.front();
}

bool Supports(const Connection& c, xcb_window_t root, xcb_atom_t feature) {
    for (uint32_t atom : c.Cardinals(root, c.Atom("_NET_SUPPORTED"), XCB_ATOM_ATOM))
        if (atom == feature) return true;
    return false;
}

// Waits for a change of the property on the window, for at most timeoutMs.
bool AwaitPropertyChange(const Connection& c, xcb_window_t window, xcb_atom_t property, int timeoutMs) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (true) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(*c)) {
            const auto* notify = reinterpret_cast<xcb_property_notify_event_t*>(event);
            const bool hit = (event->response_type & 0x7F) == XCB_PROPERTY_NOTIFY && notify->window == window &&
                             notify->atom == property;
            std::free(event);
            if (hit) return true;
        }
        if (xcb_connection_has_error(*c)) return false;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
        if (left <= 0) return false;
        pollfd fd{xcb_get_file_descriptor(*c), POLLIN, 0};
        poll(&fd, 1, int(left));
    }
}

}  // namespace

void SetLegacyIconName(QWindow* window, const QString& name) {
    if (!window || QGuiApplication::platformName() != QLatin1String("xcb")) return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11) return;
    const QByteArray latin1 = name.toLatin1();
    xcb_change_property(x11->connection(), XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()),
                        XCB_ATOM_WM_ICON_NAME, XCB_ATOM_STRING, 8, uint32_t(latin1.size()), latin1.constData());
}

std::optional<TFrameExtents> RequestFrameExtents(QWindow* window, int timeoutMs) {
    if (!window || QGuiApplication::platformName() != QLatin1String("xcb")) return std::nullopt;
    const auto id = xcb_window_t(window->winId());

    // Qt's own requests that made the window must reach the display before
    // ours name it.
    if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
        xcb_connection_t* qt = x11->connection();
        std::free(xcb_get_input_focus_reply(qt, xcb_get_input_focus(qt), nullptr));
    }

    Connection c;
    if (!c.Ok()) return std::nullopt;
    const xcb_window_t root = c.Root();
    if (!HasWindowManager(c, root)) return TFrameExtents{};  // nothing frames the window
    const xcb_atom_t request = c.Atom("_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = c.Atom("_NET_FRAME_EXTENTS");
    if (!Supports(c, root, request)) return std::nullopt;

    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(*c, id, XCB_CW_EVENT_MASK, &mask);
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    xcb_send_event(*c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(*c);

    std::vector<uint32_t> v = c.Cardinals(id, extents, XCB_ATOM_CARDINAL);
    if (v.size() != 4 && AwaitPropertyChange(c, id, extents, timeoutMs)) v = c.Cardinals(id, extents, XCB_ATOM_CARDINAL);
    if (v.size() != 4) return std::nullopt;
    return TFrameExtents{int(v[0]), int(v[1]), int(v[2]), int(v[3])};
}
