#include "Backend.h"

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

void UseBackend(Backend* backend)
{
    current = backend;
}
