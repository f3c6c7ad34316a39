// Brozets: a word falls, drop it into the basket of its category.
#include "Program.h"
#include "TeacherWords.h"
#include "content/EmbeddedResources.h"
#include "platform/qt/QtBackend.h"

#include <cstring>
#include <iostream>

int main(int argc, char** argv)
{
    InstallResources(EmbeddedResources());
    // Checked on the terminal, before any display is needed.
    if (argc == 2 && std::strcmp(argv[1], "--check-words") == 0)
        return CheckWords(WordFoldersFromEnvironment(), std::cout);
    QtBackend backend(argc, argv);
    return RunProgram();
}
