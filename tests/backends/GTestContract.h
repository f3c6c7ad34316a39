// SPDX-License-Identifier: GPL-3.0-or-later
// The contract's cases as GoogleTest tests, one each, in a suite named after the desktop.
#pragma once

#include "Contract.h"

// Registers every case on `player`, which must outlive the run.
void RegisterContract(const char* suite, Player& player);
