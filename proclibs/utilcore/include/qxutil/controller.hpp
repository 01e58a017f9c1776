// Multivariable controller: outputs from inputs through a gain matrix.
#pragma once

#include <span>

#include "qxutil/result.hpp"

namespace qxutil {

// y = bias + G u, G of y.size() x u.size() in column order. Sizes that do not
// fit together are an invalid argument; y is then left untouched.
Status controllerProduct(std::span<const double> u, std::span<const double> gains,
                         std::span<const double> bias, std::span<double> y);

}  // namespace qxutil
