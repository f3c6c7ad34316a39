// SPDX-License-Identifier: GPL-3.0-or-later
// The program's entry on Windows: the arguments from the command line as Windows has it in
// UTF-16, in Windows-1252; the console the program was started from, for the options that
// answer there; and the Windows backend.
#include "Win32Backend.h"
#include "Win32Convert.h"
#include "platform/Desktop.h"

#include <cstdio>
#include <cstdlib>
#include <shellapi.h>

namespace
{

UINT consoleCodePage = 0;

void RestoreConsoleCodePage()
{
    SetConsoleOutputCP(consoleCodePage);
}

bool Usable(HANDLE handle)
{
    return handle && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

// A program of the graphical subsystem has no console of its own; started from one, it writes
// there. Standard streams that the starter redirected to a file or a pipe stay as they are. The
// options write UTF-8, which the console is told for as long as the program runs.
void AttachParentConsole()
{
    const bool outRedirected = Usable(GetStdHandle(STD_OUTPUT_HANDLE));
    const bool errRedirected = Usable(GetStdHandle(STD_ERROR_HANDLE));
    if (outRedirected && errRedirected)
        return;
    if (!AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    if (!outRedirected)
        std::freopen("CONOUT$", "w", stdout);
    if (!errRedirected)
        std::freopen("CONOUT$", "w", stderr);
    consoleCodePage = GetConsoleOutputCP();
    if (consoleCodePage != CP_UTF8 && SetConsoleOutputCP(CP_UTF8))
        std::atexit(RestoreConsoleCodePage);
}

} // namespace

std::vector<std::string> Desktop::Arguments(int, char**)
{
    AttachParentConsole();
    std::vector<std::string> arguments;
    int count = 0;
    if (LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count)) {
        for (int i = 0; i < count; ++i)
            arguments.push_back(win32::FromWide(wide[i]));
        LocalFree(wide);
    }
    if (arguments.empty())
        arguments.emplace_back("brozets");
    return arguments;
}

std::unique_ptr<Backend> Desktop::Open(const std::string&, int)
{
    return std::make_unique<win32::Win32Backend>();
}
