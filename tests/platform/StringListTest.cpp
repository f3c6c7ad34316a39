// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/StringList.h"

#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <span>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace
{

using Lines = std::vector<std::string>;

struct BreakCase {
    const char* name;
    std::string text;
    Lines lines;
};

TEST(StringList, loadFromStreamSplitsAtEveryKindOfLineBreak)
{
    const BreakCase cases[] = {
        {"CR LF", "car\r\ncomme\r\n", {"car", "comme"}},
        {"lone CR", "car\rcomme\r", {"car", "comme"}},
        {"lone LF", "car\ncomme\n", {"car", "comme"}},
        {"mixed", "a\r\nb\rc\nd", {"a", "b", "c", "d"}},
        {"no final break", "parce que", {"parce que"}},
        {"empty lines kept", "a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"LF CR is two breaks", "a\n\rb", {"a", "", "b"}},
        {"empty", "", {}},
        {"spaces untouched", " a \r\n", {" a "}},
    };
    for (const auto& c : cases) {
        TStringList list;
        list.LoadFromStream(TMemoryStream(std::string_view(c.text)));
        EXPECT_EQ(list.Strings(), c.lines) << c.name;
    }
}

// Read from a heap buffer of exactly the list's size, so that AddressSanitizer sees any look at
// the byte after a final lone CR.
TEST(StringList, aListEndingInALoneCarriageReturnIsReadWithinItsBytes)
{
    const std::pair<std::string, Lines> cases[] = {
        {"car\r", {"car"}},
        {"car\r\ncomme\r", {"car", "comme"}},
        {"\r", {""}},
    };
    for (const auto& [text, lines] : cases) {
        const auto bytes = std::make_unique<std::uint8_t[]>(text.size());
        std::memcpy(bytes.get(), text.data(), text.size());
        TStringList list;
        list.LoadFromStream(TMemoryStream(std::span<const std::uint8_t>(bytes.get(), text.size())));
        EXPECT_EQ(list.Strings(), lines);
    }
}

// Bytes that end where the process may read no more: the page after them is mapped with no
// access, so that a look at the byte after the last one stops the test program, sanitizer or not.
class GuardedBytes
{
public:
    explicit GuardedBytes(std::string_view text)
    {
#ifdef _WIN32
        SYSTEM_INFO system;
        GetSystemInfo(&system);
        page_ = system.dwPageSize;
        base_ = static_cast<std::uint8_t*>(
            VirtualAlloc(nullptr, 2 * page_, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
        DWORD before = 0;
        guarded_ = base_ && VirtualProtect(base_ + page_, page_, PAGE_NOACCESS, &before);
#else
        page_ = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
        void* mapped
            = mmap(nullptr, 2 * page_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        base_ = mapped == MAP_FAILED ? nullptr : static_cast<std::uint8_t*>(mapped);
        guarded_ = base_ && mprotect(base_ + page_, page_, PROT_NONE) == 0;
#endif
        if (guarded_ && text.size() <= page_) {
            bytes_ = {base_ + page_ - text.size(), text.size()};
            std::memcpy(base_ + page_ - text.size(), text.data(), text.size());
        }
    }
    ~GuardedBytes()
    {
#ifdef _WIN32
        if (base_)
            VirtualFree(base_, 0, MEM_RELEASE);
#else
        if (base_)
            munmap(base_, 2 * page_);
#endif
    }
    GuardedBytes(const GuardedBytes&) = delete;
    GuardedBytes& operator=(const GuardedBytes&) = delete;

    bool Guarded() const
    {
        return guarded_ && bytes_.data();
    }
    std::span<const std::uint8_t> Bytes() const
    {
        return bytes_;
    }

private:
    std::size_t page_ = 0;
    std::uint8_t* base_ = nullptr;
    bool guarded_ = false;
    std::span<const std::uint8_t> bytes_;
};

// The loader looks after a CR for the LF of a CR LF: at the very end of the bytes there is none to
// look at. Here the byte after them cannot be read at all.
TEST(StringList, aLoneCarriageReturnAtTheEndLooksAtNoByteAfterIt)
{
    const std::pair<std::string, Lines> cases[] = {
        {"car\r", {"car"}},
        {"car\r\ncomme\r", {"car", "comme"}},
        {"car\rcomme\r", {"car", "comme"}},
        {"\r", {""}},
    };
    for (const auto& [text, lines] : cases) {
        const GuardedBytes bytes(text);
        ASSERT_TRUE(bytes.Guarded()) << "no page without access could be mapped";
        TStringList list;
        list.LoadFromStream(TMemoryStream(bytes.Bytes()));
        EXPECT_EQ(list.Strings(), lines) << testing::PrintToString(text);
    }
}

TEST(StringList, loadingReplacesThePreviousContents)
{
    TStringList list;
    list.Add("old");
    list.LoadFromStream(TMemoryStream(std::string_view("new\r\n")));
    EXPECT_EQ(list.Strings(), Lines {"new"});
}

} // namespace
