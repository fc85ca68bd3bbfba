// SPDX-License-Identifier: MIT
#include "platform/desktop/WindowManager.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <vector>

#include "platform/desktop/Xcb.h"

namespace {

// The connection the toolkit shows its windows through, on X11 only.
xcb_connection_t* ToolkitConnection() {
    if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

struct TAtoms {
    xcb_atom_t RequestFrameExtents = XCB_NONE, FrameExtents = XCB_NONE, SupportingWmCheck = XCB_NONE,
               ClientList = XCB_NONE, WmState = XCB_NONE, NetWmState = XCB_NONE, NetWmStateAbove = XCB_NONE;
};

// The property of a window, asked for now and read later.
TXcbProperty AskProperty(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property, xcb_atom_t type) {
    return TXcbProperty(c, window, property, type);
}

std::optional<TFrameExtents> ToExtents(const std::optional<std::vector<uint32_t>>& v) {
    if (!v || v->size() != 4) return std::nullopt;
    return TFrameExtents{int((*v)[0]), int((*v)[1]), int((*v)[2]), int((*v)[3])};
}

// The atoms, and the root window the window belongs to; the atoms are
// interned once per connection, in one round trip.
bool Learn(xcb_connection_t* c, xcb_window_t window, TAtoms* atoms, xcb_window_t* root) {
    static xcb_connection_t* learnedFor = nullptr;
    static TAtoms learned;
    const xcb_query_tree_cookie_t tree = xcb_query_tree(c, window);
    if (learnedFor != c) {
        const std::optional<std::vector<xcb_atom_t>> interned =
            InternAtoms(c, {"_NET_REQUEST_FRAME_EXTENTS", "_NET_FRAME_EXTENTS", "_NET_SUPPORTING_WM_CHECK",
                            "_NET_CLIENT_LIST", "WM_STATE", "_NET_WM_STATE", "_NET_WM_STATE_ABOVE"});
        learnedFor = interned ? c : nullptr;
        if (interned) {
            const std::vector<xcb_atom_t>& a = *interned;
            learned = TAtoms{a[0], a[1], a[2], a[3], a[4], a[5], a[6]};
        }
    }
    const TXcbReply<xcb_query_tree_reply_t> treeReply = TakeReply(c, xcb_query_tree_reply, tree);
    if (learnedFor != c || !treeReply) return false;
    *atoms = learned;
    *root = treeReply->root;
    return true;
}

// Follows one window from just before its first mapping until the window
// manager has framed it and kept it above as asked, on the toolkit's own
// connection: the toolkit reads every event, and shows each to this filter
// first.
//
// A window manager handles what it is sent in order. A barrier is a move
// of a small unmapped window of ours, which the window manager redirects
// and must pass on: once the server reports the move, the window manager
// has handled everything sent before it, answered or not.
class TMappingWatch final : public QObject, public QAbstractNativeEventFilter {
public:
    enum class TPhase {
        // Before mapping: the window manager has been asked for the frame
        // and is waited for, within the bound.
        Asking,
        // The window is mapped or about to be: until the window manager has
        // framed it and kept it above as asked.
        Watching,
        // Nothing left to watch; the watch is deleted once the calls it has
        // queued have run.
        Done,
    };

    // What the window manager made known while asked.
    struct TAnswer {
        TFrameForecast Forecast;
        // A window manager runs on the display; where none does, nothing
        // frames the window and nothing is watched.
        bool ManagerRuns = false;
    };

    TMappingWatch(QWindow* window, xcb_connection_t* c, xcb_window_t root, const TAtoms& atoms,
                  TMappingRequest request)
        : QObject(window),
          FConn(c),
          FWindow(xcb_window_t(window->winId())),
          FRoot(root),
          FAtoms(atoms),
          FRequest(std::move(request)) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    ~TMappingWatch() override {
        if (ToolkitConnection() != FConn) return;
        for (xcb_window_t barrier : FBarriers) xcb_destroy_window(FConn, barrier);
        xcb_flush(FConn);
    }

    // Asks what the window manager can tell before mapping: the frame, when
    // the request asks for it, waiting for the answer at most the request's
    // bound. Ends the asking phase.
    TAnswer Ask();
    // Arms the watch after mapping by what Ask() learnt, or ends it where
    // there is nothing to watch.
    void Watch(const TAnswer& answer);

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        switch (event->response_type & 0x7F) {
        case XCB_PROPERTY_NOTIFY: {
            const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
            if (notify->window != FWindow || notify->state != XCB_PROPERTY_NEW_VALUE) break;
            if (notify->atom == FAtoms.FrameExtents) FrameChanged();
            else if (notify->atom == FAtoms.WmState) Managed();
            break;
        }
        case XCB_CONFIGURE_NOTIFY: {
            const auto* notify = reinterpret_cast<const xcb_configure_notify_event_t*>(event);
            const auto barrier = std::find(FBarriers.begin(), FBarriers.end(), notify->window);
            if (barrier == FBarriers.end()) break;
            // A window manager may send configure events of its own; only
            // the server's report of the move counts.
            if (!(event->response_type & 0x80)) BarrierPassed(barrier);
            return true;  // the toolkit knows nothing of this window
        }
        default:
            break;
        }
        return false;
    }

private:
    // What is still to be learnt of the frame once the window is mapped.
    enum class TFrameWatch {
        None,     // not asked for, or read already
        Guessed,  // the show handler was told a guess: read once it is set
        Told,     // told before mapping: read again once the window is managed
    };

    void SendToRoot(xcb_atom_t type, uint32_t d0, uint32_t d1, uint32_t d2, uint32_t d3) {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = FWindow;
        message.type = type;
        message.data.data32[0] = d0;
        message.data.data32[1] = d1;
        message.data.data32[2] = d2;
        message.data.data32[3] = d3;
        xcb_send_event(FConn, 0, FRoot, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char*>(&message));
    }

    void SendBarrier() {
        const xcb_window_t barrier = xcb_generate_id(FConn);
        const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_create_window(FConn, XCB_COPY_FROM_PARENT, barrier, FRoot, -100, -100, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
        const uint32_t x = uint32_t(-101);
        xcb_configure_window(FConn, barrier, XCB_CONFIG_WINDOW_X, &x);
        xcb_flush(FConn);
        FBarriers.push_back(barrier);
    }

    // Watching: a barrier unless one is under way already, which shows
    // the change too.
    void SendBarrierOnce() {
        if (FBarriers.empty()) SendBarrier();
    }

    void FrameChanged() {
        FFrameChanged = true;
        if (FPhase == TPhase::Asking) {
            if (FLoop) FLoop->quit();
        } else if (FFrameWatch != TFrameWatch::None) {
            SendBarrierOnce();
        }
    }

    void Managed() {
        FManaged = true;
        if (FPhase == TPhase::Watching && (FKeepAbove || FFrameWatch == TFrameWatch::Told)) SendBarrierOnce();
    }

    void BarrierPassed(std::vector<xcb_window_t>::iterator barrier) {
        const bool latest = barrier + 1 == FBarriers.end();
        xcb_destroy_window(FConn, *barrier);
        xcb_flush(FConn);
        FBarriers.erase(barrier);
        if (!latest) return;
        if (FPhase == TPhase::Asking) {
            FBarrierPassed = true;
            if (FLoop) FLoop->quit();
            return;
        }
        Check();
    }

    // After a barrier: the frame and the state as the window manager has
    // left them, read in one round trip.
    void Check() {
        const bool readFrame = FFrameWatch != TFrameWatch::None &&
                               (FFrameChanged || (FFrameWatch == TFrameWatch::Told && FManaged));
        const bool readState = FKeepAbove && FManaged;
        TXcbProperty frame, state;
        xcb_translate_coordinates_cookie_t where{};
        if (readFrame) {
            frame = AskProperty(FConn, FWindow, FAtoms.FrameExtents, XCB_ATOM_CARDINAL);
            where = xcb_translate_coordinates(FConn, FWindow, FRoot, 0, 0);
        }
        if (readState) state = AskProperty(FConn, FWindow, FAtoms.NetWmState, XCB_ATOM_ATOM);
        if (readFrame) {
            FFrameChanged = false;
            const std::optional<TFrameExtents> real = ToExtents(frame.Items());
            const TXcbReply<xcb_translate_coordinates_reply_t> at =
                TakeReply(FConn, xcb_translate_coordinates_reply, where);
            if (real && at) {
                FFrameWatch = TFrameWatch::None;
                // Told from the event loop, not from inside the toolkit's
                // event handling. Queued before the watch can end, the call
                // runs before the watch's deletion does.
                if (FRequest.Framed)
                    QMetaObject::invokeMethod(
                        this, [framed = TFramedWindow{*real, at->dst_x, at->dst_y}, tell = FRequest.Framed] {
                            tell(framed);
                        },
                        Qt::QueuedConnection);
            }
        }
        if (readState) {
            FKeepAbove = false;
            const std::vector<uint32_t> states = state.Items().value_or(std::vector<uint32_t>{});
            // Asked again only while the window still wants to stay on top:
            // the user may have taken that back since it was shown.
            const auto* window = qobject_cast<const QWindow*>(parent());
            const bool wanted = window && window->flags().testFlag(Qt::WindowStaysOnTopHint);
            if (wanted && std::find(states.begin(), states.end(), FAtoms.NetWmStateAbove) == states.end()) {
                // _NET_WM_STATE_ADD, from an application
                SendToRoot(FAtoms.NetWmState, 1, FAtoms.NetWmStateAbove, 0, 1);
                xcb_flush(FConn);
            }
        }
        FinishIfDone();
    }

    void FinishIfDone() {
        if (FPhase != TPhase::Watching || FFrameWatch != TFrameWatch::None || FKeepAbove) return;
        FPhase = TPhase::Done;
        deleteLater();
    }

    xcb_connection_t* FConn;
    xcb_window_t FWindow, FRoot;
    TAtoms FAtoms;
    TMappingRequest FRequest;
    TPhase FPhase = TPhase::Asking;
    // Barriers sent and not passed yet, oldest first.
    std::vector<xcb_window_t> FBarriers;
    // While asking: the wait, ended early by an answer.
    QEventLoop* FLoop = nullptr;
    // What the window manager has done: set the frame anew since it was
    // last read, passed the barrier sent with the question, managed the
    // window.
    bool FFrameChanged = false, FBarrierPassed = false, FManaged = false;
    // What is still to be done once the window is mapped.
    TFrameWatch FFrameWatch = TFrameWatch::None;
    bool FKeepAbove = false;
};

TMappingWatch::TAnswer TMappingWatch::Ask() {
    QElapsedTimer clock;
    clock.start();
    if (FRequest.AskFrame) {
        SendToRoot(FAtoms.RequestFrameExtents, 0, 0, 0, 0);
        SendBarrier();
    }
    TXcbProperty check = AskProperty(FConn, FRoot, FAtoms.SupportingWmCheck, XCB_ATOM_WINDOW);
    TXcbProperty listed = AskProperty(FConn, FRoot, FAtoms.ClientList, XCB_ATOM_WINDOW);
    const std::vector<uint32_t> wm = check.Items().value_or(std::vector<uint32_t>{});
    const std::vector<uint32_t> clients = listed.Items().value_or(std::vector<uint32_t>{});

    // Whether the window that names the window manager is alive and names
    // itself, and the frames of the windows it manages, newest first: asked
    // for now, read once the wait is over.
    TXcbProperty self;
    if (!wm.empty()) self = AskProperty(FConn, wm.front(), FAtoms.SupportingWmCheck, XCB_ATOM_WINDOW);
    std::vector<TXcbProperty> frames;
    if (FRequest.AskFrame)
        for (auto it = clients.rbegin(); it != clients.rend() && frames.size() < 8; ++it)
            if (*it != FWindow) frames.push_back(AskProperty(FConn, *it, FAtoms.FrameExtents, XCB_ATOM_CARDINAL));
    xcb_flush(FConn);

    // The bounded wait. The loop runs timers, queued calls and the window
    // system's other events, among them the window manager's answer, which
    // ends it; user input and socket notifiers are held back until the
    // caller returns to the event loop, and then handled in their order.
    const qint64 left = FRequest.Bound.count() - clock.elapsed();
    if (FRequest.AskFrame && !FFrameChanged && !FBarrierPassed && left > 0) {
        QEventLoop loop;
        FLoop = &loop;
        QTimer::singleShot(int(left), &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
        FLoop = nullptr;
    }

    TAnswer answer;
    answer.ManagerRuns = !wm.empty() && self.Items() == wm;
    std::optional<TFrameExtents> guess;
    for (TXcbProperty& frame : frames) {
        const std::optional<TFrameExtents> f = ToExtents(frame.Items());
        if (!guess && f && f->Top > 0) guess = f;
    }
    if (!answer.ManagerRuns) {
        answer.Forecast.Told = true;  // nothing frames the window
        return answer;
    }
    // Read once more when the wait ran out: the answer may have come while
    // the event loop was busy with something else.
    if (FRequest.AskFrame && (FFrameChanged || !FBarrierPassed)) {
        FFrameChanged = false;
        if (const std::optional<TFrameExtents> told =
                ToExtents(AskProperty(FConn, FWindow, FAtoms.FrameExtents, XCB_ATOM_CARDINAL).Items()))
            answer.Forecast = {*told, true};
    }
    if (!answer.Forecast.Told) answer.Forecast.Frame = guess.value_or(TFrameExtents{});
    return answer;
}

void TMappingWatch::Watch(const TAnswer& answer) {
    FPhase = TPhase::Watching;
    if (answer.ManagerRuns) {
        // What the window manager tells before mapping is its estimate, and
        // may be wrong (a resize handle counted that a window of fixed size
        // does not get): the frame is read once more after mapping.
        if (FRequest.AskFrame) FFrameWatch = answer.Forecast.Told ? TFrameWatch::Told : TFrameWatch::Guessed;
        FKeepAbove = FRequest.KeepAbove;
    }
    FinishIfDone();
}

}  // namespace

void SetLegacyIconName(QWindow* window, const QString& name) {
    xcb_connection_t* c = window ? ToolkitConnection() : nullptr;
    if (!c) return;
    const QByteArray latin1 = name.toLatin1();
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()), XCB_ATOM_WM_ICON_NAME,
                        XCB_ATOM_STRING, 8, uint32_t(latin1.size()), latin1.constData());
}

std::optional<TFrameForecast> PrepareMapping(QWindow* window, const TMappingRequest& request) {
    xcb_connection_t* c = window ? ToolkitConnection() : nullptr;
    if (!c || (!request.AskFrame && !request.KeepAbove)) return std::nullopt;
    TAtoms atoms;
    xcb_window_t root = XCB_NONE;
    if (!Learn(c, xcb_window_t(window->winId()), &atoms, &root)) return std::nullopt;
    auto* watch = new TMappingWatch(window, c, root, atoms, request);
    const TMappingWatch::TAnswer answer = watch->Ask();
    watch->Watch(answer);
    if (!request.AskFrame) return std::nullopt;
    return answer.Forecast;
}
