// What a substitute sells for on the Sell players screen.
#pragma once

namespace rinkside::management {

// Sale price of a bench player of this rating for the draw r in [0, 1).
double salePrice(double rating, double r);

} // namespace rinkside::management
