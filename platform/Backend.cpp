// SPDX-License-Identifier: GPL-3.0-or-later
#include "Backend.h"

#include "TeacherLists.h"

#include <chrono>
#include <stdexcept>

namespace
{
Backend* current = nullptr;
}

Backend& CurrentBackend()
{
    if (!current)
        throw std::logic_error("no backend installed for the windows");
    return *current;
}

Backend* InstalledBackend()
{
    return current;
}

void UseBackend(Backend* backend)
{
    current = backend;
}

unsigned Backend::TimeOfDay()
{
    using namespace std::chrono;
    const auto now = duration_cast<milliseconds>(system_clock::now().time_since_epoch());
    return static_cast<unsigned>((now % duration_cast<milliseconds>(days(1))).count());
}

std::vector<std::filesystem::path> Backend::WordFolders(const std::vector<std::string>&)
{
    return WordFoldersFromEnvironment();
}
