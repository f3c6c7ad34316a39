// SPDX-License-Identifier: GPL-3.0-or-later
// The X requests behind the window manager workarounds, made on Qt's own connection to the
// server: a window's frame asked of the manager before it is mapped, the manager's support for
// maximized windows and its work area, the Motif hints for a bare title bar, and a keyboard grab
// held while a window closes.
#include "QtX11.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <span>
#include <thread>
#include <vector>
#include <xcb/xcb.h>

namespace qt
{

namespace
{

template<class T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    const auto cookie = xcb_intern_atom(connection, 0, static_cast<uint16_t>(strlen(name)), name);
    Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), std::free);
    return reply ? reply->atom : xcb_atom_t {XCB_ATOM_NONE};
}

Reply<xcb_get_property_reply_t> Property(
    xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
{
    const auto cookie = xcb_get_property(connection, 0, window, name, type, 0, 1024);
    return {xcb_get_property_reply(connection, cookie, nullptr), std::free};
}

// The values of a property of 32-bit items. They live in `reply`, which must outlive them.
template<class T> std::span<const T> Values(const Reply<xcb_get_property_reply_t>& reply)
{
    if (!reply || reply->format != 32)
        return {};
    return {static_cast<const T*>(xcb_get_property_value(reply.get())),
        static_cast<std::size_t>(xcb_get_property_value_length(reply.get())) / sizeof(T)};
}
template<class T> std::span<const T> Values(Reply<xcb_get_property_reply_t>&&) = delete;

// The X connection and the root window of `widget`, when it is an X window.
struct XScreenOf {
    xcb_connection_t* connection = nullptr;
    xcb_window_t window = XCB_WINDOW_NONE;
    xcb_window_t root = XCB_WINDOW_NONE;

    explicit XScreenOf(QWidget& widget)
    {
        auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
        if (!x11 || !x11->connection())
            return;
        const auto id = static_cast<xcb_window_t>(widget.winId());
        Reply<xcb_get_geometry_reply_t> geometry(
            xcb_get_geometry_reply(
                x11->connection(), xcb_get_geometry(x11->connection(), id), nullptr),
            std::free);
        if (!geometry)
            return;
        connection = x11->connection();
        window = id;
        root = geometry->root;
    }

    explicit operator bool() const { return connection != nullptr; }

    // A window manager is the one client that redirects the root window's children to itself.
    bool Managed() const
    {
        Reply<xcb_get_window_attributes_reply_t> attributes(
            xcb_get_window_attributes_reply(
                connection, xcb_get_window_attributes(connection, root), nullptr),
            std::free);
        return attributes
            && (attributes->all_event_masks & XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT) != 0;
    }

    // Whether the manager says it supports every one of `names` (_NET_SUPPORTED).
    bool Supports(std::initializer_list<const char*> names) const
    {
        const auto supported
            = Property(connection, root, Atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
        const auto atoms = Values<xcb_atom_t>(supported);
        return std::all_of(names.begin(), names.end(), [&](const char* name) {
            return std::find(atoms.begin(), atoms.end(), Atom(connection, name)) != atoms.end();
        });
    }
};

} // namespace

std::optional<QMargins> AskFrameExtents(QWidget& widget, bool maximized)
{
    const XScreenOf screen(widget);
    if (!screen)
        return std::nullopt;
    if (!screen.Managed())
        return QMargins();
    if (!screen.Supports({"_NET_REQUEST_FRAME_EXTENTS"}))
        return std::nullopt;
    xcb_connection_t* connection = screen.connection;
    const xcb_window_t window = screen.window;
    const xcb_window_t root = screen.root;
    const xcb_atom_t request = Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");

    // A window not yet shown says itself how it is to be shown; Qt adds its own states to these.
    if (maximized) {
        const xcb_atom_t state = Atom(connection, "_NET_WM_STATE");
        const auto given = Property(connection, window, state, XCB_ATOM_ATOM);
        const auto givenStates = Values<xcb_atom_t>(given);
        std::vector<xcb_atom_t> states(givenStates.begin(), givenStates.end());
        for (const char* name : {"_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"}) {
            const xcb_atom_t atom = Atom(connection, name);
            if (std::find(states.begin(), states.end(), atom) == states.end())
                states.push_back(atom);
        }
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, state, XCB_ATOM_ATOM, 32,
            static_cast<uint32_t>(states.size()), states.data());
    }

    // The manager answers by setting the window's _NET_FRAME_EXTENTS: left, right, top, bottom.
    const xcb_atom_t extents = Atom(connection, "_NET_FRAME_EXTENTS");
    xcb_delete_property(connection, window, extents);
    xcb_client_message_event_t message {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = request;
    xcb_send_event(connection, 0, root,
        XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
        reinterpret_cast<const char*>(&message));
    xcb_flush(connection);

    using namespace std::chrono;
    const auto deadline = steady_clock::now() + milliseconds(500);
    for (;;) {
        const auto told = Property(connection, window, extents, XCB_ATOM_CARDINAL);
        const auto values = Values<uint32_t>(told);
        if (values.size() >= 4) {
            // X counts device pixels; the window's sizes are logical ones.
            const qreal ratio = widget.devicePixelRatioF();
            const auto logical
                = [ratio](uint32_t pixels) { return static_cast<int>(std::ceil(pixels / ratio)); };
            return QMargins(
                logical(values[0]), logical(values[2]), logical(values[1]), logical(values[3]));
        }
        if (steady_clock::now() > deadline)
            return std::nullopt;
        std::this_thread::sleep_for(milliseconds(2));
    }
}

bool XMaximizedSizeKnownOnlyOnceShown(QWidget& widget)
{
    const XScreenOf screen(widget);
    if (!screen || !screen.Managed()
        || !screen.Supports(
            {"_NET_WM_STATE", "_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"}))
        return false;
    const auto workArea = Property(screen.connection, screen.root,
        Atom(screen.connection, "_NET_WORKAREA"), XCB_ATOM_CARDINAL);
    return Values<uint32_t>(workArea).size() < 4
        || !screen.Supports({"_NET_REQUEST_FRAME_EXTENTS"});
}

void XBareTitleBar(QWidget& widget)
{
    const XScreenOf screen(widget);
    if (!screen)
        return;
    // _MOTIF_WM_HINTS: flags, functions, decorations, input mode, status.
    constexpr uint32_t functionsGiven = 1, decorationsGiven = 2;
    constexpr uint32_t resize = 2, move = 4;
    constexpr uint32_t border = 2, title = 8;
    const uint32_t hints[5]
        = {functionsGiven | decorationsGiven, move | resize, border | title, 0, 0};
    const xcb_atom_t motif = Atom(screen.connection, "_MOTIF_WM_HINTS");
    xcb_change_property(
        screen.connection, XCB_PROP_MODE_REPLACE, screen.window, motif, motif, 32, 5, hints);
    xcb_flush(screen.connection);
}

namespace
{

// The longest the keyboard is held: weston takes about two seconds to fade a closed window out.
constexpr int HoldLimit = 4000; // ms
// How long the keyboard's focus must stay on one of the program's windows before the hold ends.
// Weston's window manager takes the focus back at once from a window that an X client, not the
// compositor, gave it.
constexpr int FocusSettle = 300; // ms

// A focus event that tells where the keyboard's focus went: neither one due to a grab, nor one
// that only follows the pointer or stays within the window.
bool FocusMoved(const xcb_focus_in_event_t& event)
{
    return event.mode != XCB_NOTIFY_MODE_GRAB && event.mode != XCB_NOTIFY_MODE_UNGRAB
        && event.detail != XCB_NOTIFY_DETAIL_POINTER && event.detail != XCB_NOTIFY_DETAIL_INFERIOR;
}

// The keyboard grab, from the moment a window closes until the keyboard's focus is on one of the
// program's windows for good. The grab is taken with owner events: the keys go as usual to
// whichever of the program's windows has that focus, and only those that would go to no window,
// or to another program's, come to the grab's window.
class KeyboardHold final : public QObject, public QAbstractNativeEventFilter
{
public:
    explicit KeyboardHold(QObject* parent)
        : QObject(parent)
    {
        for (QTimer* timer : {&limit_, &settle_}) {
            timer->setSingleShot(true);
            QObject::connect(timer, &QTimer::timeout, this, [this] { Release(); });
        }
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    static KeyboardHold& Instance()
    {
        static QPointer<KeyboardHold> hold;
        if (!hold)
            hold = new KeyboardHold(QCoreApplication::instance());
        return *hold;
    }

    void Take(xcb_connection_t* connection, xcb_window_t window)
    {
        Release();
        const auto cookie = xcb_grab_keyboard(
            connection, 1, window, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
        // Another program may hold the keyboard already: then the keys are its own.
        xcb_grab_keyboard_reply_t* reply = xcb_grab_keyboard_reply(connection, cookie, nullptr);
        const bool taken = reply && reply->status == XCB_GRAB_STATUS_SUCCESS;
        std::free(reply);
        if (!taken)
            return;
        connection_ = connection;
        limit_.start(HoldLimit);
    }

    void Release()
    {
        limit_.stop();
        settle_.stop();
        if (!connection_)
            return;
        xcb_ungrab_keyboard(connection_, XCB_CURRENT_TIME);
        xcb_flush(connection_);
        connection_ = nullptr;
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (!connection_ || type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // A focus-out event has the same layout.
        const auto& focus = *static_cast<const xcb_focus_in_event_t*>(message);
        switch (event->response_type & 0x7f) {
        case XCB_FOCUS_IN:
            if (FocusMoved(focus))
                settle_.start(FocusSettle);
            break;
        case XCB_FOCUS_OUT:
            if (FocusMoved(focus))
                settle_.stop();
            break;
        default:
            break;
        }
        return false;
    }

private:
    QTimer limit_;
    QTimer settle_;
    xcb_connection_t* connection_ = nullptr;
};

} // namespace

void XKeepKeyboardBeneath(const QWidget& closing, const QWidget& beneath)
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    const QWindow* handle = closing.windowHandle();
    const QWindow* below = beneath.windowHandle();
    // Only a window on the screen can hold the keyboard.
    if (!x11 || !x11->connection() || !handle || !handle->isVisible() || !below
        || !below->isVisible())
        return;
    KeyboardHold::Instance().Take(x11->connection(), static_cast<xcb_window_t>(below->winId()));
}

} // namespace qt
