// SPDX-License-Identifier: GPL-3.0-or-later
// The program's entry in a browser: a page has no command line, and always has somewhere to show
// the windows.
#include "WebBackend.h"
#include "platform/Desktop.h"

std::vector<std::string> Desktop::Arguments(int, char**)
{
    return {"brozets"};
}

std::unique_ptr<Backend> Desktop::Open(const std::string&, int)
{
    return std::make_unique<web::WebBackend>();
}
