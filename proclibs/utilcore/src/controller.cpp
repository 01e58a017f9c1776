#include "qxutil/controller.hpp"

#include <cstddef>

namespace qxutil {

Status controllerProduct(std::span<const double> u, std::span<const double> gains,
                         std::span<const double> bias, std::span<double> y) {
  Status s;
  const std::size_t rows = y.size(), cols = u.size();
  if (gains.size() != rows * cols || bias.size() != rows) {
    s.fail(kInvalidArgument,
           "controller: the gain matrix or the bias does not fit the inputs and outputs");
    return s;
  }
  for (std::size_t i = 0; i < rows; ++i) {
    double sum = bias[i];
    for (std::size_t j = 0; j < cols; ++j) sum += gains[i + j * rows] * u[j];
    y[i] = sum;
  }
  return s;
}

}  // namespace qxutil
