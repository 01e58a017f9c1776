#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "check.hpp"
#include "qxutil/controller.hpp"
#include "qxutil/signals.hpp"

namespace {

using namespace qxutil;
using qxtest::expectFailure;

std::vector<double> draw(NoiseState& st, int n, double sigma = 1.0) {
  std::vector<double> v;
  for (int i = 0; i < n; ++i) {
    const auto r = gaussNoise(st, sigma);
    EXPECT_TRUE(r.ok());
    v.push_back(r.value[0]);
  }
  return v;
}

TEST(GaussNoise, ReproducibleFromItsSeedAndIndependentPerSignal) {
  NoiseState a = seedNoise(42), b = seedNoise(42), c = seedNoise(43);
  const std::vector<double> first = draw(a, 100);
  // A second signal drawn in between does not disturb the first.
  NoiseState other = seedNoise(42);
  std::vector<double> again;
  for (int i = 0; i < 100; ++i) {
    again.push_back(gaussNoise(b, 1.0).value[0]);
    gaussNoise(other, 1.0);
    gaussNoise(c, 1.0);
  }
  EXPECT_EQ(first, again);
  NoiseState d = seedNoise(43);
  EXPECT_NE(draw(d, 100), first);
  // A copied state continues the same sequence.
  NoiseState e = seedNoise(7);
  draw(e, 5);
  NoiseState f = e;
  EXPECT_EQ(draw(e, 10), draw(f, 10));
}

TEST(GaussNoise, ScalesWithSigmaAndHasTheRightMoments) {
  NoiseState a = seedNoise(1), b = seedNoise(1);
  const std::vector<double> unit = draw(a, 20000), scaled = draw(b, 20000, 2.5);
  double sum = 0.0, sq = 0.0;
  for (std::size_t i = 0; i < unit.size(); ++i) {
    EXPECT_DOUBLE_EQ(scaled[i], 2.5 * unit[i]);
    ASSERT_TRUE(std::isfinite(unit[i]));
    sum += unit[i];
    sq += unit[i] * unit[i];
  }
  const double mean = sum / unit.size(), var = sq / unit.size() - mean * mean;
  EXPECT_NEAR(mean, 0.0, 0.03);  // five standard errors
  EXPECT_NEAR(var, 1.0, 0.05);
  NoiseState z = seedNoise(3);
  EXPECT_EQ(gaussNoise(z, 0.0).value[0], 0.0);
}

TEST(GaussNoise, BadSigmaOrUnseededStateFails) {
  NoiseState st = seedNoise(5);
  expectFailure(gaussNoise(st, -1.0), kInvalidArgument, "standard deviation");
  expectFailure(gaussNoise(st, NAN), kInvalidArgument, "standard deviation");
  NoiseState never;
  expectFailure(gaussNoise(never, 1.0), kInvalidArgument, "never seeded");
}

TEST(BinarySequence, ReproducibleLevelsHeldPerTick) {
  auto at = [](double t, double seed) {
    const auto r = binarySequence("On", t, 2.0, -1.0, 1.0, seed, 0.0);
    EXPECT_TRUE(r.ok()) << r.message;
    return r.value[0];
  };
  int highs = 0, changes = 0;
  double last = at(0.0, 9.0);
  for (int k = 0; k < 400; ++k) {
    const double v = at(2.0 * k, 9.0);
    EXPECT_TRUE(v == -1.0 || v == 1.0);
    EXPECT_EQ(at(2.0 * k + 1.999, 9.0), v) << "tick " << k;  // held within the tick
    EXPECT_EQ(at(2.0 * k, 9.0), v);                         // same answer every time
    highs += v > 0;
    changes += v != last;
    last = v;
  }
  EXPECT_GT(highs, 150);
  EXPECT_LT(highs, 250);
  EXPECT_GT(changes, 150);
  int differ = 0;
  for (int k = 0; k < 64; ++k) differ += at(2.0 * k, 9.0) != at(2.0 * k, 10.0);
  EXPECT_GT(differ, 10);  // another seed, another sequence
}

TEST(BinarySequence, OffHoldsAndBadInputFails) {
  EXPECT_EQ(binarySequence("off", 5.0, 1.0, 0.0, 1.0, 1.0, 0.37).value[0], 0.37);
  EXPECT_TRUE(binarySequence("ON  ", 5.0, 1.0, 0.0, 1.0, 1.0, 0.0).ok());
  expectFailure(binarySequence("Maybe", 5.0, 1.0, 0.0, 1.0, 1.0, 0.0), kInvalidArgument,
                "unknown mode", "Maybe");
  expectFailure(binarySequence("On", 5.0, 0.0, 0.0, 1.0, 1.0, 0.0), kInvalidArgument,
                "period must be positive");
  expectFailure(binarySequence("On", 5.0, 1.0, 0.0, 1.0, 1.5, 0.0), kInvalidArgument,
                "whole number");
  expectFailure(binarySequence("On", 1e300, 1.0, 0.0, 1.0, 1.0, 0.0), kInvalidArgument,
                "below 2^53");
}

TEST(ModeAndCopies, ModeValuesAndCopies) {
  EXPECT_EQ(solutionMode(SolutionMode::SteadyState).value[0], 1.0);
  EXPECT_EQ(solutionMode(SolutionMode::Dynamic).value[0], 2.0);
  EXPECT_EQ(copyValue(-3.25).value[0], -3.25);
  const std::vector<double> from = {1, 2, 3};
  std::vector<double> to(3), shorter(2, 7.0);
  ASSERT_TRUE(copyVector(from, to).ok());
  EXPECT_EQ(to, from);
  expectFailure(copyVector(from, shorter), kInvalidArgument, "differ in length");
  EXPECT_EQ(shorter, std::vector<double>(2, 7.0));  // untouched
}

TEST(ControllerProduct, BiasPlusGainTimesInputs) {
  // G = [1 2 3; 4 5 6] in column order, u = (1, 0, -1), bias = (10, 20)
  const std::vector<double> u = {1, 0, -1}, g = {1, 4, 2, 5, 3, 6}, bias = {10, 20};
  std::vector<double> y(2);
  ASSERT_TRUE(controllerProduct(u, g, bias, y).ok());
  EXPECT_EQ(y, (std::vector<double>{8, 18}));
  std::vector<double> y3(3, 5.0);
  expectFailure(controllerProduct(u, g, bias, y3), kInvalidArgument, "does not fit");
  EXPECT_EQ(y3, std::vector<double>(3, 5.0));
  const std::vector<double> oneBias = {1};
  expectFailure(controllerProduct(u, g, oneBias, y), kInvalidArgument, "does not fit");
}

}  // namespace
