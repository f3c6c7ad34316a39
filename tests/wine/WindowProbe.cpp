// SPDX-License-Identifier: GPL-3.0-or-later
// What a test asks of another program's window, found by its title, from the Windows side:
//
//   window_probe lines TITLE    the lines of its multi-line text box as the box breaks them on
//                               the screen, one a line in UTF-8, each between two bars
//   window_probe restore TITLE  restores it from maximized or minimized, as its title bar's
//                               button or the task bar does
//   window_probe text TITLE     the text of the static text controls of every window of that
//                               title (a message box's message), in UTF-8, one control a line
//   window_probe frame TITLE    the frame of the window in front, when it has that title: the
//                               words for its border and title-bar buttons, on one line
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

// The text of a window or control, as it crosses from the other program.
std::wstring TextOf(HWND window)
{
    const auto length = static_cast<int>(SendMessageW(window, WM_GETTEXTLENGTH, 0, 0));
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    SendMessageW(
        window, WM_GETTEXT, static_cast<WPARAM>(length + 1), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

struct TextSearch {
    const wchar_t* title;
    int found = 0;
};

BOOL CALLBACK PrintStatic(HWND control, LPARAM)
{
    wchar_t name[16] = {};
    GetClassNameW(control, name, 16);
    if (lstrcmpiW(name, L"STATIC") == 0)
        std::printf("%s\n", Utf8(TextOf(control)).c_str());
    return TRUE;
}

BOOL CALLBACK PrintTextOfTitled(HWND window, LPARAM search)
{
    auto& wanted = *reinterpret_cast<TextSearch*>(search);
    if (TextOf(window) == wanted.title) {
        ++wanted.found;
        EnumChildWindows(window, PrintStatic, 0);
    }
    return TRUE;
}

} // namespace

int main()
{
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    const std::wstring command = arguments && count == 3 ? arguments[1] : L"";
    if (command != L"lines" && command != L"restore" && command != L"text" && command != L"frame") {
        std::fprintf(stderr, "usage: window_probe lines|restore|text|frame TITLE\n");
        return 2;
    }
    if (command == L"frame") {
        const HWND front = GetForegroundWindow();
        if (!front || TextOf(front) != arguments[2]) {
            std::fprintf(stderr, "window_probe: the window in front has another title\n");
            return 1;
        }
        const auto style = static_cast<DWORD>(GetWindowLongPtrW(front, GWL_STYLE));
        const auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(front, GWL_EXSTYLE));
        const struct {
            bool set;
            const char* word;
        } parts[] = {
            {(style & WS_CAPTION) == WS_CAPTION, "title-bar"},
            {(style & WS_THICKFRAME) != 0, "sizing-border"},
            {(exStyle & WS_EX_DLGMODALFRAME) != 0, "dialog-border"},
            {(style & WS_SYSMENU) != 0, "system-menu"},
            {(style & WS_MINIMIZEBOX) != 0, "minimize-box"},
            {(style & WS_MAXIMIZEBOX) != 0, "maximize-box"},
        };
        for (const auto& part : parts) {
            if (part.set)
                std::printf("%s ", part.word);
        }
        std::printf("\n");
        return 0;
    }
    if (command == L"text") {
        TextSearch search {arguments[2]};
        EnumWindows(PrintTextOfTitled, reinterpret_cast<LPARAM>(&search));
        return search.found > 0 ? 0 : 1;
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
    // The lines' starts are plain numbers.
    const std::wstring text = TextOf(box);
    const auto length = static_cast<int>(text.size());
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
