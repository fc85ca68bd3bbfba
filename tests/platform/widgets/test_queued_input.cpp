// SPDX-License-Identifier: MIT
// Before a window first shows on X11, its show event asks the window manager
// for the frame and waits, boundedly, running the event loop. A click or a
// key that comes in meanwhile is neither lost nor handled during that wait.
//
// Its own entry, on an X display of its own (tests/support/on_x_display.py
// starts it), with the test itself as the window manager, which answers the
// question only once input for another window of the program is on its way.
#include <gtest/gtest.h>

#include "tests/support/QtPrinters.h"

#include <QApplication>
#include <QByteArray>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <cstdint>
#include <optional>
#include <thread>
#include <vector>

#include "platform/desktop/Xcb.h"
#include "platform/widgets/Form.h"
#include "tests/support/Skips.h"

namespace {

// A window manager of the least kind, on a connection of its own, run on a
// thread of its own: it maps and configures what it is asked to, and when a
// window asks for its frame, it first sends a click and a key to another
// window (`target`) and then answers. The server keeps that order on the
// way to the program. It ends once it has mapped the window that asked.
class TAnsweringWindowManager {
public:
    TAnsweringWindowManager(xcb_window_t target, TFrameExtents answer) : FTarget(target), FAnswer(answer) {
        FConn = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(FConn)) return;
        FRoot = xcb_setup_roots_iterator(xcb_get_setup(FConn)).data->root;
        const std::optional<std::vector<xcb_atom_t>> atoms =
            InternAtoms(FConn, {"_NET_REQUEST_FRAME_EXTENTS", "_NET_FRAME_EXTENTS", "_NET_SUPPORTING_WM_CHECK"});
        if (!atoms) return;
        FRequestFrame = (*atoms)[0];
        FFrameExtents = (*atoms)[1];
        // Names itself as the window manager, as EWMH asks.
        const xcb_atom_t check = (*atoms)[2];
        const xcb_window_t self = xcb_generate_id(FConn);
        xcb_create_window(FConn, XCB_COPY_FROM_PARENT, self, FRoot, -10, -10, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, 0, nullptr);
        for (const xcb_window_t on : {FRoot, self})
            xcb_change_property(FConn, XCB_PROP_MODE_REPLACE, on, check, XCB_ATOM_WINDOW, 32, 1, &self);
        const std::uint32_t redirect = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT;
        const TXcbReply<xcb_generic_error_t> refused(
            xcb_request_check(FConn, xcb_change_window_attributes_checked(FConn, FRoot, XCB_CW_EVENT_MASK, &redirect)));
        if (!refused) FThread = std::thread([this] { Run(); });
    }
    ~TAnsweringWindowManager() {
        if (FThread.joinable()) FThread.join();
        xcb_disconnect(FConn);
    }
    TAnsweringWindowManager(const TAnsweringWindowManager&) = delete;
    TAnsweringWindowManager& operator=(const TAnsweringWindowManager&) = delete;

    bool Runs() const { return FThread.joinable(); }

private:
    void Run() {
        std::optional<xcb_window_t> asking;
        while (const TXcbReply<xcb_generic_event_t> event{xcb_wait_for_event(FConn)}) {
            switch (event->response_type & 0x7F) {
                case XCB_CLIENT_MESSAGE: {
                    const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event.get());
                    if (message->type != FRequestFrame) break;
                    asking = message->window;
                    SendInput();
                    const std::uint32_t extents[] = {std::uint32_t(FAnswer.Left), std::uint32_t(FAnswer.Right),
                                                     std::uint32_t(FAnswer.Top), std::uint32_t(FAnswer.Bottom)};
                    xcb_change_property(FConn, XCB_PROP_MODE_REPLACE, message->window, FFrameExtents,
                                        XCB_ATOM_CARDINAL, 32, 4, extents);
                    break;
                }
                case XCB_CONFIGURE_REQUEST: {
                    const auto* request = reinterpret_cast<const xcb_configure_request_event_t*>(event.get());
                    const std::uint32_t values[] = {std::uint32_t(request->x), std::uint32_t(request->y),
                                                    request->width, request->height, request->border_width};
                    const std::uint16_t mask = request->value_mask &
                                               (XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                                                XCB_CONFIG_WINDOW_HEIGHT | XCB_CONFIG_WINDOW_BORDER_WIDTH);
                    std::uint32_t packed[5];
                    int n = 0;
                    for (int bit = 0; bit < 5; ++bit)
                        if (mask & (1 << bit)) packed[n++] = values[bit];
                    xcb_configure_window(FConn, request->window, mask, packed);
                    break;
                }
                case XCB_MAP_REQUEST: {
                    const auto* request = reinterpret_cast<const xcb_map_request_event_t*>(event.get());
                    xcb_map_window(FConn, request->window);
                    xcb_flush(FConn);
                    if (asking && request->window == *asking) return;
                    break;
                }
                default:
                    break;
            }
            xcb_flush(FConn);
        }
    }

    // A click at (10, 10) and the key 'a', as the server would deliver them
    // to the window's maker.
    void SendInput() {
        std::uint32_t time = 1000;
        for (const std::uint8_t type : {XCB_BUTTON_PRESS, XCB_BUTTON_RELEASE}) {
            xcb_button_press_event_t button{};
            button.response_type = type;
            button.detail = 1;
            button.time = time++;
            button.root = FRoot;
            button.event = FTarget;
            button.event_x = button.event_y = 10;
            button.state = type == XCB_BUTTON_RELEASE ? XCB_BUTTON_MASK_1 : 0;
            button.same_screen = 1;
            xcb_send_event(FConn, 0, FTarget, 0, reinterpret_cast<const char*>(&button));
        }
        for (const std::uint8_t type : {XCB_KEY_PRESS, XCB_KEY_RELEASE}) {
            xcb_key_press_event_t key{};
            key.response_type = type;
            key.detail = 38;  // 'a' in the server's standard keyboard map
            key.time = time++;
            key.root = FRoot;
            key.event = FTarget;
            key.same_screen = 1;
            xcb_send_event(FConn, 0, FTarget, 0, reinterpret_cast<const char*>(&key));
        }
    }

    xcb_connection_t* FConn = nullptr;
    xcb_window_t FRoot = XCB_NONE;
    xcb_atom_t FRequestFrame = XCB_NONE, FFrameExtents = XCB_NONE;
    const xcb_window_t FTarget;
    const TFrameExtents FAnswer;
    std::thread FThread;
};

// A window that notes the clicks and keys it is given, in order.
class TInputLog : public QWidget {
public:
    QStringList events;

protected:
    void mousePressEvent(QMouseEvent* e) override { events << QStringLiteral("press %1,%2").arg(e->position().x()).arg(e->position().y()); }
    void mouseReleaseEvent(QMouseEvent*) override { events << QStringLiteral("release"); }
    void keyPressEvent(QKeyEvent* e) override { events << QStringLiteral("key ") + e->text(); }
};

TEST(WaitBeforeMapping, AClickAndAKeyQueuedMeanwhileAreNeitherLostNorRunEarly) {
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    TInputLog other;
    other.setGeometry(0, 0, 200, 100);
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));

    const TFrameExtents answer{1, 2, 3, 4};
    TAnsweringWindowManager manager(xcb_window_t(other.winId()), answer);
    ASSERT_TRUE(manager.Runs());

    TForm form;
    form.SetBorderStyle(TForm::bsSingle);
    form.SetClientWidth(120);
    form.SetClientHeight(80);
    // The show handler runs once the wait is over: the frame it is told
    // came after the input, which by then has reached the program.
    std::optional<TFrameExtents> told;
    QStringList handledBeforeShown;
    QObject::connect(&form, &TForm::OnShow, [&] {
        told = form.FrameExtents();
        handledBeforeShown = other.events;
    });
    form.show();

    ASSERT_TRUE(told);
    EXPECT_EQ(*told, answer);
    EXPECT_EQ(handledBeforeShown, QStringList());
    EXPECT_TRUE(QTest::qWaitFor([&] { return other.events.size() >= 3; }));
    EXPECT_EQ(other.events, QStringList({"press 10,10", "release", "key a"}));
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return StatusCountingSkips(RUN_ALL_TESTS());
}
