// SPDX-License-Identifier: GPL-3.0-or-later
#include "Win32Dialogs.h"

#include "Win32Backend.h"
#include "Win32Convert.h"
#include "Win32Dpi.h"
#include "Win32Fonts.h"
#include "Win32Forms.h"

#include <algorithm>

namespace win32
{

namespace Win32Dialogs
{

namespace
{

// In the designs' pixels.
constexpr int MarginX = 24;
constexpr int MarginTop = 20;
constexpr int MarginBottom = 14;
constexpr int Spacing = 18;
constexpr SIZE ButtonSize {75, 23};

// The message's lines, CR LF apart, as a static control wants them.
std::wstring MessageText(const std::string& text)
{
    return JoinLines(MessageLines(text));
}

// The constructor measures the text and lays out the whole box while it is still hidden. Run then
// shows it and handles events until done_ is set, either by Handle (the close box, a click on the
// button) or by PreTranslate (the keys).
class MessageWindow final : public TopWindow
{
public:
    MessageWindow(Win32Backend& backend, const std::string& title, const std::string& text)
        : backend_(backend)
    {
        const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
        const DWORD exStyle = WS_EX_DLGMODALFRAME;
        // Handle already receives messages during this call, before window_ is set, so it must
        // work with the window it is passed.
        window_ = Make(*this, ToWide(title).c_str(), style, exStyle);
        const UINT dpi = Win32Dpi::OfWindow(window_);
        const HFONT font = Win32Fonts::MessageFont(dpi);
        const std::wstring message = MessageText(text);

        // Unwrapped unless a line is wider than half the screen.
        MONITORINFO monitor {};
        monitor.cbSize = sizeof monitor;
        GetMonitorInfoW(MonitorFromPoint(POINT {0, 0}, MONITOR_DEFAULTTOPRIMARY), &monitor);
        const RECT& screen = monitor.rcMonitor;
        const int wrap = MessageWrapWidth(TSize {static_cast<int>(screen.right - screen.left),
            static_cast<int>(screen.bottom - screen.top)});
        int widest = 0;
        // The bound is <= so that an empty last line is visited too. With "ab", CR LF, "cd" (size
        // 6), start goes 0, 4, 8 and the loop ends.
        for (std::size_t start = 0; start <= message.size();) {
            const std::size_t end = std::min(message.find(L"\r\n", start), message.size());
            widest = std::max(widest,
                Win32Fonts::TextWidth(font, std::wstring_view(message).substr(start, end - start)));
            start = end + 2;
        }
        // Wide enough for the whole title beside the close box.
        NONCLIENTMETRICSW metrics {};
        metrics.cbSize = sizeof metrics;
        SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi);
        const HFONT captionFont = CreateFontIndirectW(&metrics.lfCaptionFont);
        const int titleWidth
            = Win32Fonts::TextWidth(captionFont, ToWide(title)) + 3 * metrics.iCaptionWidth;
        // This font is the box's own, unlike the one from MessageFont, which is kept for later
        // boxes and must not be deleted. TextWidth has already taken it out of its context.
        DeleteObject(captionFont);
        const int marginX = Win32Dpi::ToDevice(MarginX, dpi);
        // The title runs over the side margins as well, so they come off its width. At 96 dpi,
        // with a wrap of 960, a widest line of 400 and a title of 500, this gives max(400, 500 -
        // 48) = 452, and a client area 500 wide. The wrap width wins over a longer title.
        int textWidth = std::min(wrap, std::max(widest, titleWidth - 2 * marginX));
        textWidth = std::max(textWidth, Win32Dpi::ToDevice(ButtonSize.cx, dpi));

        const HDC dc = GetDC(window_);
        // DrawTextW measures with the font selected in the context, so it has to be the one the
        // label is given below.
        const HGDIOBJ old = SelectObject(dc, font);
        RECT measured {0, 0, textWidth, 0};
        // These flags go with the label's SS_NOPREFIX and SS_EDITCONTROL styles. Change them
        // together, or the lines break elsewhere than measured and the height no longer suits the
        // text.
        DrawTextW(dc, message.c_str(), static_cast<int>(message.size()), &measured,
            DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS | DT_EDITCONTROL);
        SelectObject(dc, old);
        ReleaseDC(window_, dc);
        // Only ever widened: a short message keeps the width chosen for the title and the button.
        textWidth = std::max(textWidth, static_cast<int>(measured.right));
        const int textHeight = measured.bottom;

        const int top = Win32Dpi::ToDevice(MarginTop, dpi);
        const SIZE button {
            Win32Dpi::ToDevice(ButtonSize.cx, dpi), Win32Dpi::ToDevice(ButtonSize.cy, dpi)};
        // At 96 dpi a text 15 high puts the button at 20 + 15 + 18 = 53, and the client area is 53
        // + 23 + 14 = 90 high.
        const int buttonTop = top + textHeight + Win32Dpi::ToDevice(Spacing, dpi);
        const SIZE client {
            textWidth + 2 * marginX, buttonTop + button.cy + Win32Dpi::ToDevice(MarginBottom, dpi)};

        const HINSTANCE instance = GetModuleHandleW(nullptr);
        const HWND label = CreateWindowExW(0, L"STATIC", message.c_str(),
            WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX | SS_EDITCONTROL, marginX, top, textWidth,
            textHeight, window_, nullptr, instance, nullptr);
        // For a child window the menu argument is its identifier: IDOK comes back in the low word
        // of WM_COMMAND, where Handle looks for it.
        ok_ = CreateWindowExW(0, L"BUTTON", L"OK",
            WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, (client.cx - button.cx) / 2,
            buttonTop, button.cx, button.cy, window_,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDOK)), instance, nullptr);
        SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        SendMessageW(ok_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);

        const RECT frame = Win32Dpi::Frame(style, exStyle, dpi);
        // SetWindowPos takes the outer size. The frame's left and top are negative, so subtracting
        // them adds those borders.
        const int width = client.cx + frame.right - frame.left;
        const int height = client.cy + frame.bottom - frame.top;
        const Placement::Corner corner = CentredOnScreen(width, height);
        SetWindowPos(window_, nullptr, corner.Left, corner.Top, width, height,
            SWP_NOZORDER | SWP_NOACTIVATE);
    }

    ~MessageWindow() override
    {
        // The handler is cleared first, because DestroyWindow sends messages: they then go to
        // DefWindowProcW instead of an object being destroyed.
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
    }

    // The window's user data points at this object, so a copy would destroy the same window a
    // second time.
    MessageWindow(const MessageWindow&) = delete;
    MessageWindow& operator=(const MessageWindow&) = delete;

    // Above the window in front, which is disabled until the box is dismissed.
    void Run()
    {
        // Read before the box is shown, as showing it changes the active window. A window that is
        // not of the program's class is not taken as owner.
        HWND owner = GetActiveWindow();
        if (owner && !TopWindow::Of(owner))
            owner = nullptr;
        SetWindowLongPtrW(window_, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner));
        DisabledWindows beneath(window_);
        ShowWindow(window_, SW_SHOWNORMAL);
        SetForegroundWindow(window_);
        SetFocus(ok_);
        // Also ends when ProcessEvent returns false, with the box not dismissed.
        while (!done_ && backend_.ProcessEvent()) { }
        // A disabled window cannot be activated by the user or take the keyboard, so this comes
        // before the owner is brought forward. It empties the list, leaving the destructor of
        // beneath nothing to do.
        beneath.Enable();
        // The window beneath is activated first, and gets the keyboard before the box hides.
        if (owner)
            SetForegroundWindow(owner);
        ShowWindow(window_, SW_HIDE);
    }

    LRESULT Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override
    {
        switch (message) {
        // Not passed on to DefWindowProcW, which would destroy the window while Run still uses it.
        case WM_CLOSE:
            done_ = true;
            return 0;
        case WM_ERASEBKGND: {
            RECT client {};
            GetClientRect(window, &client);
            // The window class has no background brush, so the box fills its own. A system colour
            // brush belongs to Windows and is not deleted.
            FillRect(reinterpret_cast<HDC>(wParam), &client, GetSysColorBrush(COLOR_BTNFACE));
            return 1;
        }
        case WM_COMMAND:
            if (LOWORD(wParam) == IDOK && HIWORD(wParam) == BN_CLICKED) {
                done_ = true;
                return 0;
            }
            break;
        default:
            break;
        }
        return DefWindowProcW(window, message, wParam, lParam);
    }

    // "OK" is the default and the cancel button; Tab has nowhere else to go.
    bool PreTranslate(const MSG& message) override
    {
        if (message.message != WM_KEYDOWN || (ShiftState() & (ssCtrl | ssAlt)))
            return false;
        if (message.wParam == VK_RETURN || message.wParam == VK_ESCAPE) {
            done_ = true;
            return true;
        }
        return message.wParam == VK_TAB;
    }

private:
    Win32Backend& backend_;
    HWND window_ = nullptr;
    HWND ok_ = nullptr;
    bool done_ = false;
};

} // namespace

void ShowMessage(Win32Backend& backend, const std::string& title, const std::string& text)
{
    // The call returns once the box is dismissed, and its window is destroyed as box goes out of
    // scope.
    MessageWindow box(backend, title, text);
    box.Run();
}

} // namespace Win32Dialogs

} // namespace win32
