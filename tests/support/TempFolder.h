// SPDX-License-Identifier: GPL-3.0-or-later
// A folder of its own under the system's temporary folder, removed with all it holds when the
// test is done.
#pragma once

#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>

class TempFolder
{
public:
    // A name drawn at random, tried until one is new: making a folder fails where one exists, so
    // two tests never share one (Windows has no mkdtemp).
    TempFolder()
    {
        const std::filesystem::path temp = std::filesystem::temp_directory_path();
        std::random_device random;
        for (int attempt = 0; attempt < 100; ++attempt) {
            const std::filesystem::path path = temp / ("brozets-test-" + std::to_string(random()));
            std::error_code error;
            if (std::filesystem::create_directory(path, error)) {
                path_ = path;
                return;
            }
        }
        throw std::runtime_error("cannot make a temporary folder");
    }
    ~TempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};
