// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of fall_cpu_bench: the least any X client can make itself and the X server spend
// on a word falling at 64 ticks a second. Without a toolkit, it sends the X server, at each tick,
// one picture of the word's size one pixel lower, and waits for nothing. Prints one line: its own
// share of a core and the X server's (BROZETS_X_SERVER_PID, as on-xvfb.sh sets it).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sys/timerfd.h>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

namespace
{

double Seconds(clockid_t clock)
{
    timespec t {};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

} // namespace

int main(int argc, char** argv)
{
    const double seconds = argc > 1 ? std::atof(argv[1]) : 10.0;
    const char* serverPid = std::getenv("BROZETS_X_SERVER_PID");
    clockid_t server {};
    if (!serverPid || clock_getcpuclockid(static_cast<pid_t>(std::atol(serverPid)), &server) != 0) {
        std::printf("fall_floor: the X server's process is not known\n");
        return 1;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::printf("fall_floor: no X display\n");
        return 1;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t window = xcb_generate_id(connection);
    xcb_create_window(connection, screen->root_depth, window, screen->root, 0, 0,
        screen->width_in_pixels, screen->height_in_pixels, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
        screen->root_visual, 0, nullptr);
    xcb_map_window(connection, window);
    const xcb_gcontext_t gc = xcb_generate_id(connection);
    xcb_create_gc(connection, gc, window, 0, nullptr);
    free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));

    // A word of ten letters in the game's font: 14 x 160 pixels.
    constexpr int Width = 14;
    constexpr int Height = 160;
    std::vector<std::uint32_t> word(Width * Height, 0x00EFD157);
    const int timer = timerfd_create(CLOCK_MONOTONIC, 0);
    const itimerspec period {{0, 1'000'000'000 / 64}, {0, 1'000'000'000 / 64}};
    timerfd_settime(timer, 0, &period, nullptr);
    const long ticks = static_cast<long>(seconds * 64);
    const double cpuAtStart = Seconds(CLOCK_PROCESS_CPUTIME_ID);
    const double serverAtStart = Seconds(server);
    const double wallAtStart = Seconds(CLOCK_MONOTONIC);
    for (long tick = 0; tick < ticks; ++tick) {
        std::uint64_t expirations = 0;
        if (read(timer, &expirations, sizeof expirations) != sizeof expirations)
            break;
        word[static_cast<std::size_t>(tick) % word.size()] ^= 0xFF; // not the same picture twice
        xcb_put_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, gc, Width, Height,
            screen->width_in_pixels / 2, static_cast<std::int16_t>(tick % 600), 0,
            screen->root_depth, static_cast<std::uint32_t>(word.size() * 4),
            reinterpret_cast<const std::uint8_t*>(word.data()));
        xcb_flush(connection);
    }
    const double wall = Seconds(CLOCK_MONOTONIC) - wallAtStart;
    std::printf(
        "fall_floor: a bare X client putting the word one pixel lower at each of %ld ticks: "
        "itself %.2f%% of a core, the X server %.2f%%\n",
        ticks, 100 * (Seconds(CLOCK_PROCESS_CPUTIME_ID) - cpuAtStart) / wall,
        100 * (Seconds(server) - serverAtStart) / wall);
    close(timer);
    xcb_disconnect(connection);
    return 0;
}
