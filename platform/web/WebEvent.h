// SPDX-License-Identifier: GPL-3.0-or-later
// What the page tells the program: one event at a time, queued by the page's handlers and taken
// by the program's single wait (WebBackend.js). Each event is for one target: a window, a
// control, a timer, a message box, or a request the program waits on.
#pragma once

#include <cstdint>

namespace web
{

enum WebEventKind : std::int32_t {
    WebClick = 1, // a button or label clicked
    WebChoose = 2, // a radio group's item chosen: a = its index
    WebEdit = 3, // a memo's text typed into
    WebKey = 4, // a key for a window: a = shift state, b = the control with the keyboard (0: none),
    // key and code as the browser names them
    WebClose = 5, // a window's close box
    WebTick = 6, // a timer's tick: a = the arming it belongs to
    WebDismiss = 7, // a message box closed
    WebReady = 8, // something the program waits for is done
};

// The layout WebBackend.js writes.
struct WebEvent {
    std::int32_t kind = 0;
    std::int32_t target = 0;
    std::int32_t a = 0;
    std::int32_t b = 0;
    char key[24] {};
    char code[24] {};
};

// What an event can be for.
class WebTarget
{
public:
    virtual ~WebTarget() = default;
    virtual void Handle(const WebEvent& event) = 0;
};

} // namespace web
