#include <gtest/gtest.h>

#include <cmath>

#include "qxequip/shortcut.hpp"

namespace {

TEST(Shortcut, FenskeBinaryAndItsDerivatives) {
  // 95 % pure products, alpha 2.5: N_min = ln(19 * 19) / ln 2.5.
  const auto r = qxequip::fenskeMinimumStages(2.5, 0.95, 0.05, 0.05, 0.95);
  ASSERT_TRUE(r.ok()) << r.message;
  EXPECT_NEAR(r.stages, std::log(361.0) / std::log(2.5), 1e-13);
  EXPECT_NEAR(r.stages, 6.427, 1e-3);
  const double x[5] = {2.5, 0.95, 0.05, 0.05, 0.95};
  for (int i = 0; i < 5; ++i) {
    double p[5], m[5];
    for (int j = 0; j < 5; ++j) p[j] = m[j] = x[j];
    const double h = 1e-6 * x[i];
    p[i] += h;
    m[i] -= h;
    const double fd = (qxequip::fenskeMinimumStages(p[0], p[1], p[2], p[3], p[4]).stages -
                       qxequip::fenskeMinimumStages(m[0], m[1], m[2], m[3], m[4]).stages) / (2 * h);
    EXPECT_NEAR(r.d[i], fd, 1e-6 * std::fabs(fd) + 1e-8) << i;
  }
  EXPECT_EQ(qxequip::fenskeMinimumStages(1.0, 0.9, 0.1, 0.1, 0.9).status, qxequip::kBadInput);
  EXPECT_EQ(qxequip::fenskeMinimumStages(2.0, 0.9, 0.0, 0.1, 0.9).status, qxequip::kBadInput);
}

TEST(Shortcut, UnderwoodBinaryMatchesTheClosedForm) {
  // Saturated-liquid binary feed: R_min = (xD / zF - alpha (1 - xD) / (1 - zF)) / (alpha - 1).
  const double alpha[2] = {2.5, 1.0}, z[2] = {0.5, 0.5}, xd[2] = {0.95, 0.05};
  const auto r = qxequip::underwoodMinimumReflux(alpha, z, xd, 2, 1.0, 1, 2);
  ASSERT_TRUE(r.ok()) << r.message;
  EXPECT_NEAR(r.minimumReflux, (0.95 / 0.5 - 2.5 * 0.05 / 0.5) / 1.5, 1e-12);
  EXPECT_GT(r.theta, 1.0);
  EXPECT_LT(r.theta, 2.5);
}

TEST(Shortcut, UnderwoodMulticomponent) {
  // Non-keys on both sides; the root satisfies the feed equation.
  const double alpha[4] = {4.0, 2.0, 1.0, 0.5}, z[4] = {0.2, 0.3, 0.3, 0.2};
  const double xd[4] = {0.4, 0.57, 0.03, 0.0};
  const double q = 0.6;
  const auto r = qxequip::underwoodMinimumReflux(alpha, z, xd, 4, q, 2, 3);
  ASSERT_TRUE(r.ok()) << r.message;
  double s = 0.0, rm = 0.0;
  for (int i = 0; i < 4; ++i) {
    s += alpha[i] * z[i] / (alpha[i] - r.theta);
    rm += alpha[i] * xd[i] / (alpha[i] - r.theta);
  }
  EXPECT_NEAR(s, 1.0 - q, 1e-9);
  EXPECT_NEAR(r.minimumReflux, rm - 1.0, 1e-12);
  // Keys that are not adjacent are refused.
  EXPECT_EQ(qxequip::underwoodMinimumReflux(alpha, z, xd, 4, q, 1, 3).status, qxequip::kBadInput);
  EXPECT_EQ(qxequip::underwoodMinimumReflux(alpha, z, xd, 4, q, 3, 2).status, qxequip::kBadInput);
}

TEST(Shortcut, GillilandEduljee) {
  const auto r = qxequip::gillilandStages(1.65, 1.1, 6.427);
  ASSERT_TRUE(r.ok()) << r.message;
  const double x = 0.55 / 2.65, y = 0.75 * (1 - std::pow(x, 0.5668));
  EXPECT_NEAR(r.stages, (6.427 + y) / (1 - y), 1e-12);
  const double h = 1e-7;
  auto n = [](double a, double b, double c) { return qxequip::gillilandStages(a, b, c).stages; };
  EXPECT_NEAR(r.dReflux, (n(1.65 + h, 1.1, 6.427) - n(1.65 - h, 1.1, 6.427)) / (2 * h), 1e-5);
  EXPECT_NEAR(r.dMinReflux, (n(1.65, 1.1 + h, 6.427) - n(1.65, 1.1 - h, 6.427)) / (2 * h), 1e-5);
  EXPECT_NEAR(r.dMinStages, (n(1.65, 1.1, 6.427 + h) - n(1.65, 1.1, 6.427 - h)) / (2 * h), 1e-6);
  // Total reflux gives the minimum stages; the minimum reflux is refused.
  EXPECT_NEAR(qxequip::gillilandStages(1e12, 1.1, 6.427).stages, 6.427, 1e-2);
  EXPECT_EQ(qxequip::gillilandStages(1.1, 1.1, 6.427).status, qxequip::kBadInput);
}

TEST(Shortcut, RelativeVolatilitiesAndDerivatives) {
  const double k[3] = {3.0, 1.5, 0.6};
  double alpha[3], d[9];
  ASSERT_TRUE(qxequip::relativeVolatilities(k, 3, 2, alpha, d).ok());
  EXPECT_DOUBLE_EQ(alpha[0], 2.0);
  EXPECT_DOUBLE_EQ(alpha[1], 1.0);
  EXPECT_DOUBLE_EQ(alpha[2], 0.4);
  // d alpha_0 / d k_0 = 1 / k_ref, d alpha_0 / d k_ref = -k_0 / k_ref^2, d alpha_ref / d k_ref = 0.
  EXPECT_DOUBLE_EQ(d[0 * 3 + 0], 1.0 / 1.5);
  EXPECT_DOUBLE_EQ(d[0 * 3 + 1], -3.0 / 2.25);
  EXPECT_DOUBLE_EQ(d[0 * 3 + 2], 0.0);
  EXPECT_NEAR(d[1 * 3 + 1], 0.0, 1e-15);
  EXPECT_EQ(qxequip::relativeVolatilities(k, 3, 4, alpha, nullptr).status, qxequip::kBadInput);
  const double zero[2] = {1.0, 0.0};
  EXPECT_EQ(qxequip::relativeVolatilities(zero, 2, 2, alpha, nullptr).status, qxequip::kBadInput);
}

}  // namespace
