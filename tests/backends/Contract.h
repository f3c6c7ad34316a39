// SPDX-License-Identifier: GPL-3.0-or-later
// What the game expects of every desktop backend, written once as cases that each backend's
// driver runs through its own Player: keys reaching a form, the modal loop, message boxes, the
// keyboard after a box, the Tab key, the timer's grid, a maximized window's client size, and text
// measured as it is drawn.
#pragma once

#include "Player.h"

#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

// What a case found: its failures, or why it does not apply to this desktop.
class Outcome
{
public:
    void Expect(bool ok, const std::string& what)
    {
        if (!ok)
            failures.push_back(what);
    }
    template<class A, class B>
    void ExpectEq(const A& actual, const B& wanted, const std::string& what)
    {
        if (actual == wanted)
            return;
        std::ostringstream text;
        text << what << ": got " << Show(actual) << ", wanted " << Show(wanted);
        failures.push_back(text.str());
    }
    void Skip(std::string why) { skipped = std::move(why); }

    std::vector<std::string> failures;
    std::string skipped;

private:
    template<class T> static std::string Show(const T& value)
    {
        std::ostringstream text;
        if constexpr (requires { value.begin(); } && !std::is_convertible_v<T, std::string>) {
            text << '{';
            const char* comma = "";
            for (const auto& item : value) {
                text << comma << Show(item);
                comma = ", ";
            }
            text << '}';
        } else if constexpr (std::is_same_v<T, TSize>) {
            text << value.Width << " x " << value.Height;
        } else if constexpr (std::is_same_v<T, Word>) {
            text << "0x" << std::hex << value;
        } else {
            text << value;
        }
        return text.str();
    }
};

struct ContractCase {
    const char* name;
    void (*run)(Player& player, Outcome& outcome);
};

const std::vector<ContractCase>& ContractCases();

// Runs one case on the desktop of `player`, with a watchdog: a case still running after a
// generous while (a key that never came) fails, and the player rescues it.
void RunCase(const ContractCase& contractCase, Player& player, Outcome& outcome);
