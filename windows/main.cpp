// SPDX-License-Identifier: GPL-3.0-or-later
// Brozets: a word falls, drop it into the basket of its category.
#include "CommandLine.h"
#include "Program.h"
#include "content/EmbeddedResources.h"
#include "platform/Desktop.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    // Before the options: --check-words compares the teacher's lists with the embedded ones.
    InstallResources(EmbeddedResources());
    const std::vector<std::string> arguments = Desktop::Arguments(argc, argv);
    std::vector<const char*> argumentPointers;
    for (const std::string& argument : arguments)
        argumentPointers.push_back(argument.c_str());
    if (const std::optional<int> status
        = HandleCommandLine(static_cast<int>(argumentPointers.size()), argumentPointers.data(),
            std::cout, std::cerr))
        return *status;
    const auto backend = Desktop::Open(arguments.front(), ExitFailure);
    return RunProgram();
}
