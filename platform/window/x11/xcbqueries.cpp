#include "platform/window/x11/xcbqueries.h"

#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace platform::x11 {
namespace {

xcb_connection_t* Connection() {
    auto* app = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return app ? app->connection() : nullptr;
}

xcb_window_t RootOf(xcb_connection_t* connection) {
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    return screen ? screen->root : xcb_window_t{XCB_WINDOW_NONE};
}

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};

}  // namespace

bool CompositingManagerRuns() {
    xcb_connection_t* connection = Connection();
    if (!connection) return false;
    // A compositing manager owns the selection _NET_WM_CM_S<screen>.
    const QByteArray name = "_NET_WM_CM_S0";
    std::unique_ptr<xcb_intern_atom_reply_t, FreeReply> atom(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, name.size(), name.constData()), nullptr));
    if (!atom) return false;
    std::unique_ptr<xcb_get_selection_owner_reply_t, FreeReply> owner(xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, atom->atom), nullptr));
    return owner && owner->owner != XCB_WINDOW_NONE;
}

std::optional<bool> LeftButtonDown() {
    xcb_connection_t* connection = Connection();
    if (!connection) return std::nullopt;
    const xcb_window_t root = RootOf(connection);
    if (root == XCB_WINDOW_NONE) return std::nullopt;
    std::unique_ptr<xcb_query_pointer_reply_t, FreeReply> reply(
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, root), nullptr));
    if (!reply) return std::nullopt;
    return (reply->mask & XCB_BUTTON_MASK_1) != 0;
}

void CancelWindowManagerMove(const QWidget& window) {
    xcb_connection_t* connection = Connection();
    if (!connection) return;
    const xcb_window_t root = RootOf(connection);
    static constexpr char NAME[] = "_NET_WM_MOVERESIZE";
    std::unique_ptr<xcb_intern_atom_reply_t, FreeReply> atom(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, sizeof NAME - 1, NAME), nullptr));
    if (!atom || root == XCB_WINDOW_NONE) return;

    constexpr std::uint32_t MOVERESIZE_CANCEL = 11;
    xcb_client_message_event_t event;
    std::memset(&event, 0, sizeof event);
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = static_cast<xcb_window_t>(window.winId());
    event.type = atom->atom;
    event.data.data32[2] = MOVERESIZE_CANCEL;
    event.data.data32[3] = XCB_BUTTON_INDEX_1;
    event.data.data32[4] = 1;  // a normal application asks
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(connection);
}

}  // namespace platform::x11
