// Arithmetic routines: quotient, square root, minimum, vector and matrix
// products, power product and integer part.
//
// Arrays are read in column order (first index fastest), the layout in which
// the routines receive them. Derivative tables written by the array routines
// hold one row per output element and one column per input value, in binding
// order: element (i, j) at d[i * columns + j].
#pragma once

#include <span>

#include "qxutil/result.hpp"

namespace qxutil {

// numerator / denominator, with derivatives with respect to both.
// A zero denominator, or a quotient that is not finite, is a domain error.
Derivs<1, 2> divide(double numerator, double denominator);

// sqrt(x) with its derivative. Negative x is a domain error; so is x = 0,
// where the value is 0 but the derivative is unbounded.
Derivs<1, 1> squareRoot(double x);

// The smallest of the first `count` elements of x (1 <= count <= x.size()).
// `index` is the element taken (the first one on ties): the derivative of the
// value is 1 with respect to x[index] and 0 with respect to every other input
// value, the integer included.
struct MinResult : Values<1> {
  int index = -1;
};
MinResult minimum(std::span<const double> x, int count);

// y = A x, A of rows x cols in column order, x of cols, y of rows.
// When dy is not empty it receives the derivatives of every y[i] with respect
// to every element of A and then of x: rows * (rows * cols + cols) values.
Status matrixVector(std::span<const double> a, int rows, int cols,
                    std::span<const double> x, std::span<double> y,
                    std::span<double> dy = {});

// y = x' B, x of n, B of n x m in column order, y of m.
Status vectorMatrix(std::span<const double> x, std::span<const double> b,
                    int n, int m, std::span<double> y);

// Scalar product of two vectors of the same length.
Values<1> dotProduct(std::span<const double> x, std::span<const double> y);

// Product of base[i] ^ exponent[i] over i (the two of the same length).
// A negative base under a non-integer exponent and a zero base under a
// negative exponent are domain errors.
Values<1> powerProduct(std::span<const double> base,
                       std::span<const double> exponent);

// Integer part of x, truncated towards zero.
Values<1> integerPart(double x);

}  // namespace qxutil
