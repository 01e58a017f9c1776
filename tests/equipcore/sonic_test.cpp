#include <gtest/gtest.h>

#include <cmath>

#include "qxequip/sonic.hpp"

namespace {

// Ideal gas with a constant heat capacity.
class IdealGas final : public qxequip::FluidProperties {
 public:
  IdealGas(double molarMass, double cp) : r_(8314.462618 / molarMass), cp_(cp) {}
  bool state(double t, double p, qxequip::FluidState& out) const override {
    if (!(t > 0.0 && p > 0.0)) return false;
    out.density = p / (r_ * t);
    out.enthalpy = cp_ * (t - 298.15);
    out.entropy = cp_ * std::log(t / 298.15) - r_ * std::log(p / 1e5);
    return true;
  }
  double gamma() const { return cp_ / (cp_ - r_); }
  double speed(double t) const { return std::sqrt(gamma() * r_ * t); }

 private:
  double r_, cp_;
};

class Broken final : public qxequip::FluidProperties {
 public:
  bool state(double, double, qxequip::FluidState&) const override { return false; }
};

TEST(Sonic, IdealGasMatchesSqrtGammaRT) {
  const IdealGas air(28.97, 1004.5), methane(16.04, 2220.0);
  for (const IdealGas* g : {&air, &methane}) {
    for (double t : {250.0, 300.0, 600.0}) {
      for (double p : {1e5, 5e6}) {
        const auto r = qxequip::sonicVelocityTP(*g, t, p);
        ASSERT_TRUE(r.ok()) << r.message;
        EXPECT_NEAR(r.velocity, g->speed(t), 1e-6 * g->speed(t)) << t << " " << p;
      }
    }
  }
  EXPECT_NEAR(qxequip::sonicVelocityTP(air, 300.0, 1e5).velocity, 347.2, 0.5);
}

TEST(Sonic, FromEnthalpyFindsTheTemperatureFirst) {
  const IdealGas air(28.97, 1004.5);
  const double h = 1004.5 * (450.0 - 298.15);
  const auto r = qxequip::sonicVelocityHP(air, h, 2e5, 300.0);
  ASSERT_TRUE(r.ok()) << r.message;
  EXPECT_NEAR(r.temperature, 450.0, 1e-8);
  EXPECT_NEAR(r.velocity, air.speed(450.0), 1e-6 * air.speed(450.0));
}

TEST(Sonic, FailuresCarryAStatus) {
  const IdealGas air(28.97, 1004.5);
  EXPECT_EQ(qxequip::sonicVelocityTP(air, -5.0, 1e5).status, qxequip::kBadInput);
  EXPECT_EQ(qxequip::sonicVelocityTP(air, 300.0, 0.0).status, qxequip::kBadInput);
  const auto r = qxequip::sonicVelocityTP(Broken{}, 300.0, 1e5);
  EXPECT_EQ(r.status, qxequip::kPropertyFailure);
  EXPECT_NE(std::string(r.message), "");
}

}  // namespace
