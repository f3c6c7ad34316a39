// SPDX-License-Identifier: GPL-3.0-or-later
// What a test asks of another program's window, found by its title, from the Windows side:
//
//   window_probe lines TITLE    the lines of its multi-line text box as the box breaks them on
//                               the screen, one a line in UTF-8, each between two bars
//   window_probe restore TITLE  restores it from maximized or minimized, as its title bar's
//                               button or the task bar does
//
// Ends with 1 when there is no such window (or text box), 2 on a wrong command line.
#include <windows.h>
// After windows.h, whose types it uses.
#include <cstdio>
#include <shellapi.h>
#include <string>

namespace
{

std::string Utf8(const std::wstring& text)
{
    const int size = WideCharToMultiByte(
        CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size,
        nullptr, nullptr);
    return bytes;
}

} // namespace

int main()
{
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    const std::wstring command = arguments && count == 3 ? arguments[1] : L"";
    if (command != L"lines" && command != L"restore") {
        std::fprintf(stderr, "usage: window_probe lines|restore TITLE\n");
        return 2;
    }
    const HWND window = FindWindowW(nullptr, arguments[2]);
    if (!window) {
        std::fprintf(stderr, "window_probe: no window of that title\n");
        return 1;
    }
    if (command == L"restore") {
        ShowWindow(window, SW_RESTORE);
        return 0;
    }
    const HWND box = FindWindowExW(window, nullptr, L"EDIT", nullptr);
    if (!box) {
        std::fprintf(stderr, "window_probe: no text box in that window\n");
        return 1;
    }
    // The text crosses from the other program; the lines' starts are plain numbers.
    const auto length = static_cast<int>(SendMessageW(box, WM_GETTEXTLENGTH, 0, 0));
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    SendMessageW(
        box, WM_GETTEXT, static_cast<WPARAM>(length + 1), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(length));
    const auto lines = static_cast<int>(SendMessageW(box, EM_GETLINECOUNT, 0, 0));
    for (int line = 0; line < lines; ++line) {
        const auto start
            = static_cast<int>(SendMessageW(box, EM_LINEINDEX, static_cast<WPARAM>(line), 0));
        const auto size
            = static_cast<int>(SendMessageW(box, EM_LINELENGTH, static_cast<WPARAM>(start), 0));
        std::wstring shown = start >= 0 && start + size <= length
            ? text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(size))
            : std::wstring();
        std::printf("|%s|\n", Utf8(shown).c_str());
    }
    const auto margins = static_cast<DWORD>(SendMessageW(box, EM_GETMARGINS, 0, 0));
    RECT format {};
    SendMessageW(box, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
    std::fprintf(stderr, "margins %u %u, text area %ld..%ld\n", LOWORD(margins), HIWORD(margins),
        format.left, format.right);
    LocalFree(arguments);
    return 0;
}
