// SPDX-License-Identifier: GPL-3.0-or-later
// Failures are exceptions carrying a message text in Windows-1252, which the game shows as it is.
#pragma once

#include <stdexcept>
#include <string>

class Exception : public std::runtime_error
{
public:
    explicit Exception(const std::string& message)
        : std::runtime_error(message)
    {
    }
    std::string Message() const { return what(); }
};

class EResNotFound : public Exception
{
public:
    using Exception::Exception;
};

class EJPEG : public Exception
{
public:
    using Exception::Exception;
};
