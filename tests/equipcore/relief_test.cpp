#include <gtest/gtest.h>

#include <cmath>

#include "qxequip/relief.hpp"

namespace {

// Root of Leung's omega-method equation for the critical pressure ratio:
// eta^2 + (w^2 - 2w)(1 - eta)^2 + 2 w^2 ln(eta) + 2 w^2 (1 - eta) = 0.
double omegaCriticalRatio(double w) {
  auto f = [w](double e) {
    return e * e + (w * w - 2 * w) * (1 - e) * (1 - e) + 2 * w * w * std::log(e) + 2 * w * w * (1 - e);
  };
  double lo = 0.02, hi = 0.999;  // f < 0 near 0, > 0 below 1 for the omegas used
  for (int i = 0; i < 200; ++i) {
    const double m = 0.5 * (lo + hi);
    (f(m) < 0 ? lo : hi) = m;
  }
  return 0.5 * (lo + hi);
}

TEST(Relief, IdealGasReproducesTheIsentropicNozzle) {
  // v = v0 (p0/p)^(1/k) is the fit with alpha 1, beta 1/k, p1 = p0.
  const double p0 = 10.0, v0 = 0.1;
  for (double k : {1.1, 1.3, 1.4, 1.67}) {
    const auto r = qxequip::simpsonIntegration(p0, p0, 1.0, v0, 1.0, 1.0 / k, 40);
    ASSERT_TRUE(r.ok()) << r.message;
    const double eta = std::pow(2.0 / (k + 1.0), k / (k - 1.0));
    const double g = std::sqrt(k * p0 * 1e5 / v0 * std::pow(2.0 / (k + 1.0), (k + 1.0) / (k - 1.0)));
    EXPECT_EQ(r.critical, 1.0) << k;
    EXPECT_NEAR(r.pThroat / p0, eta, 2e-5) << k;
    EXPECT_NEAR(r.flux, g, 1e-6 * g) << k;
  }
  EXPECT_NEAR(qxequip::simpsonIntegration(p0, p0, 1.0, v0, 1.0, 1.0 / 1.4, 40).pThroat / p0, 0.528, 5e-4);
}

TEST(Relief, OmegaMethodCriticalRatioAndFlux) {
  // beta 1 makes the fit Leung's omega model with omega = alpha; its critical
  // flux is G* = eta_c / sqrt(omega) in units of sqrt(p0 / v0).
  const double p0 = 5.0, v0 = 0.02;
  for (double w : {0.2, 0.5, 1.0, 2.0, 5.0, 10.0}) {
    const auto r = qxequip::simpsonIntegration(p0, p0, 0.05, v0, w, 1.0, 40);
    ASSERT_TRUE(r.ok()) << r.message;
    const double eta = omegaCriticalRatio(w);
    EXPECT_NEAR(r.pThroat / p0, eta, 2e-5) << w;
    EXPECT_NEAR(r.flux / std::sqrt(p0 * 1e5 / v0), eta / std::sqrt(w), 1e-6) << w;
  }
  // omega 1 is the isothermal gas: eta_c = exp(-1/2).
  EXPECT_NEAR(qxequip::simpsonIntegration(p0, p0, 0.05, v0, 1.0, 1.0, 40).pThroat / p0,
              std::exp(-0.5), 2e-5);
}

TEST(Relief, SubcriticalFlowExpandsToTheEndPressure) {
  const double p0 = 2.0, v0 = 0.5, k = 1.4, eta = 0.9;
  const auto r = qxequip::simpsonIntegration(p0, p0, eta * p0, v0, 1.0, 1.0 / k, 40);
  ASSERT_TRUE(r.ok()) << r.message;
  EXPECT_EQ(r.critical, 0.0);
  EXPECT_DOUBLE_EQ(r.pThroat, eta * p0);
  const double g = std::sqrt(2.0 * k / (k - 1.0) * p0 * 1e5 / v0 *
                             (std::pow(eta, 2.0 / k) - std::pow(eta, (k + 1.0) / k)));
  EXPECT_NEAR(r.flux, g, 1e-7 * g);
}

TEST(Relief, SubcooledLiquid) {
  const double v = 1.0 / 800.0;
  // Above the flash pressure the liquid follows Bernoulli: G = sqrt(2 rho dp).
  auto r = qxequip::simpsonIntegration(10.0, 3.0, 4.0, v, 0.5, 1.0, 40);
  ASSERT_TRUE(r.ok()) << r.message;
  EXPECT_EQ(r.critical, 0.0);
  EXPECT_NEAR(r.flux, std::sqrt(2.0 * 6e5 * 800.0), 1e-9 * r.flux);
  // High subcooling: the flow chokes at the flash pressure itself,
  // G = sqrt(2 rho (p0 - p_sat)).
  r = qxequip::simpsonIntegration(10.0, 3.0, 1.0, v, 0.5, 1.0, 40);
  ASSERT_TRUE(r.ok()) << r.message;
  EXPECT_EQ(r.critical, 1.0);
  EXPECT_NEAR(r.pThroat, 3.0, 1e-9);
  EXPECT_NEAR(r.flux, std::sqrt(2.0 * 7e5 * 800.0), 1e-6 * r.flux);
  // Low subcooling: it chokes below the flash pressure.
  r = qxequip::simpsonIntegration(10.0, 9.0, 1.0, v, 0.5, 1.0, 40);
  ASSERT_TRUE(r.ok()) << r.message;
  EXPECT_EQ(r.critical, 1.0);
  EXPECT_LT(r.pThroat, 9.0 - 0.1);
  EXPECT_GT(r.pThroat, 1.0);
  EXPECT_GT(r.flux, std::sqrt(2.0 * 1e5 * 800.0));
}

TEST(Relief, NoFlowAndBadInput) {
  const auto none = qxequip::simpsonIntegration(2.0, 2.0, 2.5, 0.1, 1.0, 0.7, 40);
  ASSERT_TRUE(none.ok());
  EXPECT_EQ(none.flux, 0.0);
  EXPECT_EQ(qxequip::simpsonIntegration(0.0, 2.0, 1.0, 0.1, 1.0, 0.7, 40).status, qxequip::kBadInput);
  EXPECT_EQ(qxequip::simpsonIntegration(2.0, 2.0, 1.0, -0.1, 1.0, 0.7, 40).status, qxequip::kBadInput);
  EXPECT_EQ(qxequip::simpsonIntegration(2.0, 2.0, 1.0, 0.1, 1.0, 0.7, std::nan("")).status,
            qxequip::kBadInput);
}

TEST(Relief, DienerStates) {
  const double p0 = 10.0, psat = 10.0, v = 0.01, a0 = 1e-3, c = 3.858e-10, kv = 20.0;
  const auto crit = qxequip::dienerIntegration(p0, psat, 1.0, v, 2.0, 1.0, a0, c, kv, 1.0, 40);
  ASSERT_TRUE(crit.ok()) << crit.message;
  const auto hem = qxequip::simpsonIntegration(p0, psat, 1.0, v, 2.0, 1.0, 40);
  EXPECT_DOUBLE_EQ(crit.flux, hem.flux);
  EXPECT_DOUBLE_EQ(crit.pThroat, hem.pThroat);
  // At the end pressure: the flux there, and the throat pressure is that pressure.
  const auto at = qxequip::dienerIntegration(p0, psat, 8.0, v, 2.0, 1.0, a0, c, kv, 0.0, 40);
  ASSERT_TRUE(at.ok()) << at.message;
  EXPECT_DOUBLE_EQ(at.pThroat, 8.0);
  const auto sub = qxequip::simpsonIntegration(p0, psat, 8.0, v, 2.0, 1.0, 40);
  EXPECT_NEAR(at.flux, sub.flux, 1e-9 * sub.flux);
  // The area ratio leaves no form loss: the model's form-resistance equation gives zero.
  const double s = at.areaRatio;
  ASSERT_GT(s, 0.0);
  ASSERT_LE(s, 1.0);
  const double zeta = 2 * s * (1 - s) / (1 - (1 - s) * (1 - std::pow(s, 0.25))) + s * s - 1 +
                      std::pow(s * a0 / kv, 2) / c;
  EXPECT_NEAR(zeta, 0.0, 1e-12);
  EXPECT_EQ(crit.areaRatio, at.areaRatio);
  EXPECT_EQ(qxequip::dienerIntegration(p0, psat, 8.0, v, 2.0, 1.0, a0, c, kv, 0.5, 40).status,
            qxequip::kBadInput);
  EXPECT_EQ(qxequip::dienerIntegration(p0, psat, 8.0, v, 2.0, 1.0, a0, c, 0.0, 1.0, 40).status,
            qxequip::kBadInput);
}

TEST(Relief, ViscosityCorrectionFactor) {
  // Kv = 1 / (0.9935 + 2.878 / Re^0.7 + 342.75 / Re^1.5), the published form.
  const std::pair<double, double> cases[] = {
      {100.0, 0.6892628897604938}, {1000.0, 0.9735207484201128}, {2000.0, 0.9887240823256108}};
  for (auto [re, kv] : cases) {
    const auto r = qxequip::viscosityCorrection(re);
    ASSERT_TRUE(r.ok()) << r.message;
    EXPECT_NEAR(r.kv, kv, 1e-12) << re;
  }
  // The formula passes 1 near Re 1e4; the factor never exceeds 1, and its
  // limit at Re = 0 is 0.
  EXPECT_EQ(qxequip::viscosityCorrection(1e5).kv, 1.0);
  EXPECT_EQ(qxequip::viscosityCorrection(1e8).kv, 1.0);
  EXPECT_EQ(qxequip::viscosityCorrection(0.0).kv, 0.0);
  EXPECT_EQ(qxequip::viscosityCorrection(-3.0).status, qxequip::kBadInput);
  EXPECT_EQ(qxequip::viscosityCorrection(std::nan("")).status, qxequip::kBadInput);
}

}  // namespace
