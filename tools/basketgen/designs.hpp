// SPDX-License-Identifier: GPL-3.0-or-later
// The game's basket pictures and the program icon, as basket descriptions.
#pragma once

#include "basket.hpp"

#include <vector>

namespace basketgen
{

// The 21 basket pictures, BROZET0 to BROZET20, in order.
std::vector<Basket> pictures();

// The icon basket on a canvas of width x height; detail below 1 thins the
// outlines and coarsens the weave for small sizes.
Basket iconBasket(double width, double height, double detail);

} // namespace basketgen
