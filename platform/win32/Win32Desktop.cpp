// SPDX-License-Identifier: GPL-3.0-or-later
// The program's entry on Windows: the arguments from the command line as Windows has it in
// UTF-16, in Windows-1252; the console the program was started from, for the options that
// answer there, in UTF-16 whatever its code page; and the Windows backend.
#include "Win32Backend.h"
#include "Win32Convert.h"
#include "platform/Desktop.h"

#include <cstdio>
#include <iostream>
#include <shellapi.h>
#include <streambuf>
#include <string>

namespace
{

bool Usable(HANDLE handle)
{
    return handle && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

bool IsConsole(HANDLE handle)
{
    DWORD mode = 0;
    return Usable(handle) && GetConsoleMode(handle, &mode);
}

// The length of the longest start of these UTF-8 bytes that ends with a whole character.
std::size_t WholeCharacters(const std::string& bytes)
{
    const auto at = [&bytes](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    std::size_t lead = bytes.size();
    while (lead > 0 && bytes.size() - lead < 3 && (at(lead - 1) & 0xC0) == 0x80)
        --lead;
    if (lead == 0)
        return bytes.size();
    --lead;
    const unsigned first = at(lead);
    const std::size_t length = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC0 ? 2 : 1;
    return bytes.size() - lead < length ? lead : bytes.size();
}

// What the options write, in UTF-8, handed to a console as UTF-16: a console shows the bytes it
// is given in its own code page (850 or 1252 in France), where "è" would come out as two letters.
class ConsoleOutput final : public std::streambuf
{
public:
    explicit ConsoleOutput(HANDLE console)
        : console_(console)
    {
    }

protected:
    int_type overflow(int_type byte) override
    {
        if (traits_type::eq_int_type(byte, traits_type::eof()))
            return traits_type::not_eof(byte);
        const char c = traits_type::to_char_type(byte);
        xsputn(&c, 1);
        return byte;
    }

    std::streamsize xsputn(const char* bytes, std::streamsize count) override
    {
        pending_.append(bytes, static_cast<std::size_t>(count));
        // Only whole characters: a letter's bytes may come in two writes.
        const std::size_t whole = WholeCharacters(pending_);
        Write(pending_.substr(0, whole));
        pending_.erase(0, whole);
        return count;
    }

private:
    void Write(const std::string& text)
    {
        if (text.empty())
            return;
        const int size = MultiByteToWideChar(
            CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
        std::wstring wide(static_cast<std::size_t>(size), L'\0');
        MultiByteToWideChar(
            CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
        DWORD written = 0;
        WriteConsoleW(console_, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
    }

    HANDLE console_;
    std::string pending_;
};

// A stream that goes to a console writes there in UTF-16; to a file or a pipe, in UTF-8.
void WriteToConsoleInUtf16(std::ostream& stream, HANDLE handle)
{
    if (!IsConsole(handle))
        return;
    // Never destroyed: the standard streams are flushed at the very end of the program.
    stream.rdbuf(new ConsoleOutput(handle));
}

// A program of the graphical subsystem has no console of its own; started from one, it writes
// there. Standard streams that the starter redirected to a file or a pipe stay as they are.
void AttachParentConsole()
{
    HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    HANDLE err = GetStdHandle(STD_ERROR_HANDLE);
    const bool outRedirected = Usable(out);
    const bool errRedirected = Usable(err);
    if ((!outRedirected || !errRedirected) && AttachConsole(ATTACH_PARENT_PROCESS)) {
        const HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
            FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
        if (!outRedirected) {
            std::freopen("CONOUT$", "w", stdout);
            out = console;
        }
        if (!errRedirected) {
            std::freopen("CONOUT$", "w", stderr);
            err = console;
        }
    }
    WriteToConsoleInUtf16(std::cout, out);
    WriteToConsoleInUtf16(std::cerr, err);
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
