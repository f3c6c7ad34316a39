// SPDX-License-Identifier: GPL-3.0-or-later
// The game window's controls as the game reaches them: by name, numbered ones by composing the
// kind with the slot number ("image3", "label3"), ignoring case.
#pragma once

#include "platform/Forms.h"

#include <stdexcept>
#include <string>

template<class T> T& ControlNamed(const TForm& window, const std::string& name)
{
    auto* control = dynamic_cast<T*>(window.FindComponent(name));
    if (!control)
        throw std::logic_error("the game window has no " + name);
    return *control;
}

inline TImage& Basket(const TForm& window, int slot)
{
    return ControlNamed<TImage>(window, "image" + IntToStr(slot));
}

inline TLabel& BasketCaption(const TForm& window, int slot)
{
    return ControlNamed<TLabel>(window, "label" + IntToStr(slot));
}

inline TLabel& FallingWord(const TForm& window)
{
    return ControlNamed<TLabel>(window, "Label6");
}

inline TTimer& GameTimer(const TForm& window)
{
    return ControlNamed<TTimer>(window, "Timer1");
}
