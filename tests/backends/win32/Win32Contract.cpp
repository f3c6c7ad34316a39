// SPDX-License-Identifier: GPL-3.0-or-later
// The contract on the Win32 backend, under Wine: keys go in as the keyboard's own input
// (SendInput), to the window Windows gives the keyboard; the close box and the box's button are
// the messages their clicks send; the drawing is read back through WM_PRINTCLIENT.
#include "platform/win32/Win32Backend.h"
#include "platform/win32/Win32Headers.h"
#include "tests/backends/GTestContract.h"
#include "tests/backends/PolledPlayer.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// The backend's classes, in the backend's own namespace.
namespace win32
{
}
using namespace win32;

namespace
{

std::wstring Wide(const std::string& text)
{
    std::wstring wide(text.size(), L'\0');
    const int length = MultiByteToWideChar(1252, 0, text.data(), static_cast<int>(text.size()),
        wide.data(), static_cast<int>(wide.size()));
    wide.resize(static_cast<std::size_t>(std::max(length, 0)));
    return wide;
}

std::vector<HWND> ThreadWindows()
{
    std::vector<HWND> windows;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM list) {
            reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows));
    return windows;
}

// The message box on the screen: the window with an "OK" button of its own.
HWND Box()
{
    for (HWND window : ThreadWindows()) {
        if (IsWindowVisible(window) && FindWindowExW(window, nullptr, L"BUTTON", L"OK"))
            return window;
    }
    return nullptr;
}

// The form's window, found by its caption as the title bar shows it; a visible one first.
HWND WindowOf(const TForm& form)
{
    const std::wstring title = Wide(form.Caption());
    HWND found = nullptr;
    for (HWND window : ThreadWindows()) {
        wchar_t text[256] {};
        GetWindowTextW(window, text, 256);
        if (title == text && (!found || IsWindowVisible(window)))
            found = window;
    }
    return found;
}

int Designed(int devicePixels, HWND window)
{
    return MulDiv(devicePixels, 96, static_cast<int>(GetDpiForWindow(window)));
}

class Win32Player final : public PolledPlayer
{
public:
    std::string Name() const override { return "Win32"; }

    void Press(Key key) override
    {
        const auto code = static_cast<WORD>(CodeOf(key));
        const bool extended
            = key == Key::Left || key == Key::Up || key == Key::Right || key == Key::Down;
        INPUT inputs[2] {};
        for (int i = 0; i < 2; ++i) {
            inputs[i].type = INPUT_KEYBOARD;
            inputs[i].ki.wVk = code;
            inputs[i].ki.wScan = static_cast<WORD>(MapVirtualKeyW(code, MAPVK_VK_TO_VSC));
            inputs[i].ki.dwFlags
                = (extended ? KEYEVENTF_EXTENDEDKEY : 0) | (i == 1 ? KEYEVENTF_KEYUP : 0);
        }
        if (SendInput(2, inputs, sizeof(INPUT)) != 2 && fail)
            fail(std::string("the keyboard's input refused ") + NameOf(key));
    }

    // The box's button and a window's close box are clicked once the window has taken the keys
    // pressed before: by then a click's own message comes after them, as the player's would.
    void ClickOk() override
    {
        WhenUp([this] {
            const HWND box = Box();
            const HWND ok = box ? FindWindowExW(box, nullptr, L"BUTTON", L"OK") : nullptr;
            if (ok)
                PostMessageW(ok, BM_CLICK, 0, 0);
            else if (fail)
                fail("no box with a button to click");
        });
    }

    void CloseBox(TForm& form) override
    {
        WhenUp([this, &form] {
            if (const HWND window = WindowOf(form))
                PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
            else if (fail)
                fail("no window " + form.Caption() + " to close");
        });
    }

    bool BoxShown() override { return Box() != nullptr; }

    bool Shown(const TForm& form) override
    {
        const HWND window = WindowOf(form);
        return window && IsWindowVisible(window);
    }

    TSize DesktopClient(const TForm& form) override
    {
        const HWND window = WindowOf(form);
        RECT client {};
        if (!window || !GetClientRect(window, &client))
            return {};
        return {Designed(client.right, window), Designed(client.bottom, window)};
    }

    std::optional<std::pair<int, int>> Ink(const TLabel& label) override
    {
        const HWND window = WindowOf(*label.Parent());
        RECT client {};
        if (!window || !GetClientRect(window, &client))
            return std::nullopt;
        // The form draws its labels itself: its client area, drawn into a bitmap of ours.
        BITMAPINFO info {};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = client.right;
        info.bmiHeader.biHeight = -client.bottom; // top row first
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        const HDC screen = GetDC(nullptr);
        const HDC dc = CreateCompatibleDC(screen);
        ReleaseDC(nullptr, screen);
        const HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        const HGDIOBJ old = SelectObject(dc, bitmap);
        SendMessageW(
            window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_ERASEBKGND);
        GdiFlush();
        const UINT dpi = GetDpiForWindow(window);
        const auto device
            = [dpi](int designed) { return MulDiv(designed, static_cast<int>(dpi), 96); };
        constexpr int margin = 16;
        const int top = device(label.Top());
        const int bottom = std::min<int>(client.bottom, device(label.Top() + label.Height()));
        const int from = std::max(0, device(label.Left() - margin));
        const int to = std::min<int>(client.right, device(label.Left() + label.Width() + margin));
        const auto* pixels = static_cast<const std::uint32_t*>(bits);
        std::optional<std::pair<int, int>> ink;
        for (int x = from; x < to; ++x) {
            for (int y = std::max(0, top); y < bottom; ++y) {
                const std::uint32_t p = pixels[y * client.right + x];
                const int grey = (((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF)) / 3;
                if (grey < 128) {
                    const int column = Designed(x, window) - label.Left();
                    ink = ink ? std::pair {ink->first, column} : std::pair {column, column};
                    break;
                }
            }
        }
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
        return ink;
    }

    // Keys and clicks a case left unread (its window gone first) are not the next case's.
    void Clear() override
    {
        PolledPlayer::Clear();
        MSG message;
        while (PeekMessageW(&message, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE)
            || PeekMessageW(&message, nullptr, WM_MOUSEFIRST, WM_MOUSELAST, PM_REMOVE)) { }
    }

    void Rescue() override
    {
        if (const HWND box = Box())
            PostMessageW(box, WM_CLOSE, 0, 0);
        else if (TForm* form = Screen.ActiveForm())
            form->SetModalResult(mrCancel);
    }

protected:
    bool Ready() override
    {
        const HWND active = GetActiveWindow();
        const HWND focus = GetFocus();
        // The window on top has the keyboard, and has taken the keys pressed so far.
        return active && IsWindowVisible(active) && IsWindowEnabled(active) && focus
            && (focus == active || IsChild(active, focus)) && GetForegroundWindow() == active
            && HIWORD(GetQueueStatus(QS_INPUT)) == 0;
    }
};

Win32Player player;

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    RegisterContract("Win32Contract", player);
    Win32Backend backend;
    InitCommonControls();
    Application.SetTitle("Brozets");
    return RUN_ALL_TESTS();
}
