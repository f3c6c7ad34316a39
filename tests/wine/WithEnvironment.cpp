// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a Windows program with some environment variables set as Windows programs see them, and
// ends with its exit code. Wine puts its own APPDATA and ProgramData over those it was given from
// Linux, so that the folders a test gives for a teacher's lists reach the program only from a
// Windows parent: this one.
//
//   with_environment NAME=VALUE... -- PROGRAM [ARGS...]
#include <windows.h>
// After windows.h, whose types it uses.
#include <cstdio>
#include <shellapi.h>
#include <string>

namespace
{

// One argument as the C runtime's parser reads it back: quoted when it holds a space, a tab or a
// quote, backslashes doubled only where a quote follows them.
std::wstring quoted(const std::wstring& argument)
{
    if (!argument.empty() && argument.find_first_of(L" \t\"") == std::wstring::npos)
        return argument;
    std::wstring out = L"\"";
    std::size_t backslashes = 0;
    for (wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        out.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        out += c;
    }
    out.append(2 * backslashes, L'\\');
    return out + L"\"";
}

int usage()
{
    std::fputs("usage: with_environment NAME=VALUE... -- PROGRAM [ARGS...]\n", stderr);
    return 2;
}

} // namespace

int main()
{
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!arguments)
        return usage();
    int i = 1;
    for (; i < count && std::wstring(arguments[i]) != L"--"; ++i) {
        const std::wstring setting = arguments[i];
        const std::size_t equals = setting.find(L'=');
        if (equals == 0 || equals == std::wstring::npos)
            return usage();
        SetEnvironmentVariableW(
            setting.substr(0, equals).c_str(), setting.substr(equals + 1).c_str());
    }
    if (i + 1 >= count)
        return usage();
    std::wstring commandLine;
    for (int k = i + 1; k < count; ++k)
        commandLine += (k > i + 1 ? L" " : L"") + quoted(arguments[k]);
    LocalFree(arguments);

    STARTUPINFOW startup {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION process {};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
            &startup, &process)) {
        std::fprintf(stderr, "with_environment: cannot start %ls (error %lu)\n",
            commandLine.c_str(), GetLastError());
        return 127;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 1;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(status);
}
