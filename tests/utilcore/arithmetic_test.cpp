#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <vector>

#include "check.hpp"
#include "qxutil/arithmetic.hpp"

namespace {

using namespace qxutil;
using qxtest::expectDerivatives;
using qxtest::expectFailure;

TEST(Divide, QuotientAndDerivatives) {
  struct Case {
    double n, d;
  } cases[] = {{3.0, 4.0}, {-2.5, 0.5}, {0.0, 7.0}, {1e-3, -2e3}};
  for (const Case& c : cases) {
    const auto r = divide(c.n, c.d);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.value[0], c.n / c.d);
    EXPECT_DOUBLE_EQ(r.d[0][0], 1.0 / c.d);
    EXPECT_DOUBLE_EQ(r.d[0][1], -c.n / (c.d * c.d));
    expectDerivatives<1, 2>([](auto x) { return divide(x[0], x[1]); }, {c.n, c.d}, {0, 1});
  }
}

TEST(Divide, ZeroDivisorOrOverflowFails) {
  struct Case {
    double n, d;
    int code;
    const char* message;
  } cases[] = {
      {1.0, 0.0, kDomainError, "division by zero"},
      {0.0, -0.0, kDomainError, "division by zero"},
      {1e300, 1e-300, kDomainError, "overflows"},
      {1.0, 1e-200, kDomainError, "overflows"},  // the quotient fits, its derivative does not
      {NAN, 1.0, kInvalidArgument, "not a finite number"},
      {1.0, INFINITY, kInvalidArgument, "not a finite number"},
  };
  for (const Case& c : cases) {
    const auto r = divide(c.n, c.d);
    expectFailure(r, c.code, c.message);
    EXPECT_EQ(r.value[0], 0.0);  // nothing non-finite is handed on
  }
}

TEST(SquareRoot, ValueDerivativeAndDomain) {
  for (double x : {4.0, 2.0, 1e-8, 1e10}) {
    const auto r = squareRoot(x);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.value[0], std::sqrt(x));
    EXPECT_DOUBLE_EQ(r.d[0][0], 0.5 / std::sqrt(x));
  }
  for (double x : {4.0, 0.01, 1e10}) {
    expectDerivatives<1, 1>([](auto v) { return squareRoot(v[0]); }, {x}, {0}, 1e-5);
  }
  expectFailure(squareRoot(-1.0), kDomainError, "negative");
  expectFailure(squareRoot(0.0), kDomainError, "unbounded");
  expectFailure(squareRoot(NAN), kInvalidArgument, "not a finite number");
}

TEST(Minimum, TakesTheSmallestOfTheLeadingElements) {
  const std::vector<double> x = {3.0, -1.0, 2.0, -1.0, -7.0};
  struct Case {
    int count;
    double value;
    int index;
  } cases[] = {{1, 3.0, 0}, {2, -1.0, 1}, {4, -1.0, 1} /* first of a tie */, {5, -7.0, 4}};
  for (const Case& c : cases) {
    const auto r = minimum(x, c.count);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.value[0], c.value) << c.count;
    EXPECT_EQ(r.index, c.index) << c.count;
  }
  expectFailure(minimum(x, 0), kInvalidArgument, "outside the vector");
  expectFailure(minimum(x, 6), kInvalidArgument, "outside the vector");
  expectFailure(minimum({}, 1), kInvalidArgument, "outside the vector");
  const std::vector<double> withNan = {1.0, NAN};
  expectFailure(minimum(withNan, 2), kInvalidArgument, "not a number");
}

TEST(MatrixVector, ProductAndDerivativeTable) {
  // A = [1 4; 2 5; 3 6] in column order, x = (10, 100)
  const std::vector<double> a = {1, 2, 3, 4, 5, 6}, x = {10, 100};
  std::vector<double> y(3), dy(3 * 8);
  ASSERT_TRUE(matrixVector(a, 3, 2, x, y, dy).ok());
  EXPECT_EQ(y, (std::vector<double>{410, 520, 630}));
  // Row of y[1]: A columns (1,0),(1,1) -> x, then x columns -> A(1, :).
  const std::vector<double> row1 = {0, 10, 0, 0, 100, 0, 2, 5};
  EXPECT_EQ(std::vector<double>(dy.begin() + 8, dy.begin() + 16), row1);
  // Without a table the product alone.
  std::vector<double> y2(3);
  ASSERT_TRUE(matrixVector(a, 3, 2, x, y2).ok());
  EXPECT_EQ(y2, y);
}

TEST(MatrixVector, SizesThatDoNotFitFail) {
  const std::vector<double> a(6, 1.0), x2(2, 1.0), x3(3, 1.0);
  std::vector<double> y3(3, -9.0), y2(2), dyShort(5);
  expectFailure(matrixVector(a, 3, 2, x3, y3), kInvalidArgument, "do not fit");
  expectFailure(matrixVector(a, 2, 2, x2, y2), kInvalidArgument, "do not fit");
  expectFailure(matrixVector(a, -3, -2, x2, y3), kInvalidArgument, "do not fit");
  expectFailure(matrixVector(a, 3, 2, x2, y3, dyShort), kInvalidArgument, "wrong size");
  EXPECT_EQ(y3, std::vector<double>(3, -9.0));  // untouched
}

TEST(VectorMatrix, ProductOfRowVectorAndMatrix) {
  // x = (1, 2), B = [1 3 5; 2 4 6] in column order
  const std::vector<double> x = {1, 2}, b = {1, 2, 3, 4, 5, 6};
  std::vector<double> y(3);
  ASSERT_TRUE(vectorMatrix(x, b, 2, 3, y).ok());
  EXPECT_EQ(y, (std::vector<double>{5, 11, 17}));
  std::vector<double> y2(2);
  expectFailure(vectorMatrix(x, b, 2, 3, y2), kInvalidArgument, "do not fit");
}

TEST(ScalarProducts, DotPowerAndIntegerPart) {
  const std::vector<double> x = {1, 2, 3}, y = {4, -5, 6}, e = {2, 0.5, -1};
  EXPECT_EQ(dotProduct(x, y).value[0], 12.0);
  const std::vector<double> one = {1};
  expectFailure(dotProduct(x, one), kInvalidArgument, "differ in length");
  expectFailure(powerProduct(x, one), kInvalidArgument, "differ in length");
  const std::vector<double> base = {3, 4, 2};
  EXPECT_DOUBLE_EQ(powerProduct(base, e).value[0], 9.0 * 2.0 / 2.0);
  EXPECT_EQ(powerProduct({}, {}).value[0], 1.0);
  const std::vector<double> negInt = {-2}, three = {3}, half = {0.5}, zero = {0}, minus = {-1};
  EXPECT_EQ(powerProduct(negInt, three).value[0], -8.0);
  expectFailure(powerProduct(negInt, half), kDomainError, "fractional exponent");
  expectFailure(powerProduct(zero, minus), kDomainError, "zero base");
  const std::vector<double> big = {1e200, 1e200}, ones = {1, 1};
  expectFailure(powerProduct(big, ones), kDomainError, "overflows");

  struct Case {
    double x, expected;
  } cases[] = {{2.7, 2.0}, {-2.7, -2.0}, {0.0, 0.0}, {-0.3, 0.0}, {5.0, 5.0}};
  for (const Case& c : cases) EXPECT_EQ(integerPart(c.x).value[0], c.expected) << c.x;
  expectFailure(integerPart(INFINITY), kInvalidArgument, "not a finite number");
}

}  // namespace
