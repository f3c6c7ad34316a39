// SPDX-License-Identifier: GPL-3.0-or-later
// How much of the game window each tick repaints: the real game window with the real content, the
// word left to fall, and every paint event of the window and of its controls counted with the
// area of its region. Moving the word one pixel should repaint at most its old and new places, the
// union of two rectangles of the word's size, not the whole window; over the bare window, where
// its pixels are only copied one pixel lower, it repaints no more than the row it uncovers.
// Prints one line: the pixels painted per tick, against the word's area and the window's.
#include "GameWindowRun.h"

#include <QApplication>
#include <QPaintEvent>
#include <QRegion>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{

constexpr auto WarmUp = std::chrono::seconds(1);

long long AreaOf(const QRegion& region)
{
    long long area = 0;
    for (const QRect& rect : region)
        area += static_cast<long long>(rect.width()) * rect.height();
    return area;
}

// Sums the paint events of one window and its child widgets while it counts.
class PaintCounter final : public QObject
{
public:
    explicit PaintCounter(QWidget* window)
        : window_(window)
    {
    }

    bool counting = false;
    long events = 0;
    long long windowPixels = 0; // painted by the window itself: its background
    long long childPixels = 0; // painted by the controls

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!counting || event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (widget != window_ && !window_->isAncestorOf(widget))
            return false;
        ++events;
        const long long area = AreaOf(static_cast<QPaintEvent*>(event)->region());
        (widget == window_ ? windowPixels : childPixels) += area;
        return false;
    }

private:
    QWidget* window_;
};

} // namespace

int main(int argc, char** argv)
{
    const double seconds = argc > 1 ? std::atof(argv[1]) : 4.0;
    long ticks = 0;
    long ticksAtStart = 0;
    long ticksCounted = 0;
    long long windowArea = 0;
    long long wordArea = 0;
    std::string platform;
    PaintCounter* counter = nullptr;

    RunGameWindow(argc, argv, [&] {
        platform = QGuiApplication::platformName().toStdString();
        CountTicks(ticks);
        QWidget* window = qt::QtBackend::WidgetOf(*Form1);
        counter = new PaintCounter(window);
        qApp->installEventFilter(counter);
        QTimer::singleShot(WarmUp, [&, window] {
            Form1->Label6->SetTop(0);
            // What the reset itself repaints is not a tick's.
            QTimer::singleShot(100, [&, window] {
                QApplication::processEvents();
                ticksAtStart = ticks;
                counter->counting = true;
                QTimer::singleShot(
                    std::chrono::milliseconds(static_cast<int>(seconds * 1000)), [&, window] {
                        counter->counting = false;
                        ticksCounted = ticks - ticksAtStart;
                        windowArea = static_cast<long long>(window->width()) * window->height();
                        wordArea = static_cast<long long>(Form1->Label6->Width())
                            * Form1->Label6->Height();
                        Form1->Close();
                    });
            });
        });
    });

    if (ticksCounted == 0 || windowArea == 0 || wordArea == 0) {
        std::printf("repaint_bench: the run went wrong (%ld ticks)\n", ticksCounted);
        return 1;
    }
    const double perTick = static_cast<double>(counter->windowPixels + counter->childPixels)
        / static_cast<double>(ticksCounted);
    std::printf("repaint_bench (%s): %.0f px painted per tick (%.2f paint events; window %.0f px, "
                "controls %.0f px), %.2f%% of the window's %lld px, %.2fx the word's %lld px; "
                "goal at most 2x the word's area: %s\n",
        platform.c_str(), perTick, static_cast<double>(counter->events) / ticksCounted,
        static_cast<double>(counter->windowPixels) / ticksCounted,
        static_cast<double>(counter->childPixels) / ticksCounted,
        100.0 * perTick / static_cast<double>(windowArea), windowArea,
        perTick / static_cast<double>(wordArea), wordArea,
        perTick <= 2.0 * static_cast<double>(wordArea) ? "met" : "missed");
    delete counter;
    return 0;
}
