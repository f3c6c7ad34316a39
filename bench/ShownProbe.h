// SPDX-License-Identifier: GPL-3.0-or-later
// For the start-up benchmark: notices the first paint of a program's first window and, once that
// paint has been handed to the display, prints the monotonic clock in nanoseconds on standard
// output and ends the program through `quit`.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <ctime>
#include <functional>

class ShownProbe final : public QObject
{
public:
    explicit ShownProbe(std::function<void()> quit)
        : quit_(std::move(quit))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (seen_ || event->type() != QEvent::Paint || !watched->isWidgetType()
            || !static_cast<QWidget*>(watched)->isWindow())
            return false;
        seen_ = true;
        // The window is flushed to the display right after its paint events.
        QTimer::singleShot(0, this, [this] {
            timespec now {};
            clock_gettime(CLOCK_MONOTONIC, &now);
            std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
            std::fflush(stdout);
            quit_();
        });
        return false;
    }

private:
    std::function<void()> quit_;
    bool seen_ = false;
};
