// Brozets: a word falls, drop it into the basket of its category.
#include "Program.h"
#include "content/EmbeddedResources.h"
#include "platform/qt/QtBackend.h"

int main(int argc, char** argv)
{
    QtBackend backend(argc, argv);
    InstallResources(EmbeddedResources());
    return RunProgram();
}
