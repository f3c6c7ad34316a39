// SPDX-License-Identifier: GPL-3.0-or-later
// The Wayland side of the window workarounds: a window that is configured but never drawn, to
// learn the size of a maximized one, and a surface's buffer taken away so that it leaves the
// screen before Qt destroys it.
#include "QtWayland.h"

#include <QEventLoop>
#include <QExposeEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>
#include <wayland-client.h>

namespace qt
{

namespace
{

constexpr int ConfigureWait = 1000; // ms

// A window that no one draws: the compositor sends it its first configure, which sets its size,
// but without a buffer it never appears on the screen.
class ConfigureProbe final : public QWindow
{
public:
    QEventLoop loop;
    bool configured = false;

protected:
    void exposeEvent(QExposeEvent*) override
    {
        // Qt's wayland plugin reports a window exposed once the compositor configured it.
        if (isExposed() && !std::exchange(configured, true))
            loop.quit();
    }
};

} // namespace

bool IsWaylandClient()
{
    static const bool wayland = QGuiApplication::platformName().startsWith(u"wayland");
    return wayland;
}

std::optional<TSize> WaylandMaximizedClientSize(const QWidget& window)
{
    ConfigureProbe probe;
    probe.setFlags(window.windowFlags());
    probe.setScreen(window.screen());
    probe.resize(window.size());
    probe.setWindowStates(Qt::WindowMaximized);
    probe.setVisible(true);
    // Only the compositor's answer and timers: no click or key may act before the window is laid
    // out.
    QTimer::singleShot(ConfigureWait, &probe.loop, &QEventLoop::quit);
    if (!probe.configured)
        probe.loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!probe.configured)
        return std::nullopt;
    return TSize {probe.width(), probe.height()};
}

void WaylandUnmap(QWidget& window)
{
    QWindow* handle = window.windowHandle();
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    if (!handle || !native || !handle->isVisible())
        return;
    auto* surface = static_cast<wl_surface*>(
        native->nativeResourceForWindow(QByteArrayLiteral("surface"), handle));
    if (!surface)
        return;
    // A surface without a buffer is unmapped, which the xdg-shell protocol allows to a toplevel.
    wl_surface_attach(surface, nullptr, 0, 0);
    wl_surface_commit(surface);
}

} // namespace qt
