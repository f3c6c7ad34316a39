#include "QtX11.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <xcb/xcb.h>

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

void XKeepKeyboardBeneath(const QWidget& closing)
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    const QWindow* handle = closing.windowHandle();
    const QWindow* beneath = handle ? handle->transientParent() : nullptr;
    // Only a window on the screen can hold the keyboard.
    if (!x11 || !x11->connection() || !handle->isVisible() || !beneath || !beneath->isVisible())
        return;
    KeyboardHold::Instance().Take(x11->connection(), static_cast<xcb_window_t>(beneath->winId()));
}
