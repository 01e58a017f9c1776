#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "qxequip/friction.hpp"

namespace {

using qxequip::FrictionMethod;

struct MoodyCase {
  double re, rr, f, tol;
};

// Values read from the Moody chart (Colebrook-White in the turbulent zone).
const MoodyCase kMoody[] = {
    {1.0e3, 0.0, 0.064, 0.0005},      // laminar, 64/Re
    {1.0e5, 0.0, 0.0180, 0.0002},     // smooth
    {1.0e6, 1.0e-4, 0.0134, 0.0002},  // transitional roughness
    {1.0e7, 1.0e-3, 0.0196, 0.0003},  // fully rough: 1/(2 log10(3.7/(e/D)))^2
    {1.0e4, 1.0e-2, 0.0431, 0.0010},  // Churchill is 2 % above here,
};

TEST(Friction, BothMethodsFollowTheMoodyChart) {
  for (const auto& c : kMoody) {
    for (auto m : {FrictionMethod::Churchill, FrictionMethod::Colebrook}) {
      const auto r = qxequip::darcyFriction(c.re, c.rr, m);
      ASSERT_TRUE(r.ok()) << r.message;
      EXPECT_NEAR(r.f, c.f, c.tol) << "Re " << c.re << " e/D " << c.rr
                                   << (m == FrictionMethod::Churchill ? " Churchill" : " Colebrook");
    }
  }
}

TEST(Friction, ColebrookSolutionSatisfiesTheEquation) {
  for (double re : {4.0e3, 3.0e4, 2.5e5, 1.0e8}) {
    for (double rr : {0.0, 1e-5, 1e-3, 0.05}) {
      const auto r = qxequip::colebrookWhite(re, rr);
      ASSERT_TRUE(r.ok()) << r.message;
      const double x = 1.0 / std::sqrt(r.f);
      EXPECT_NEAR(x, -2.0 * std::log10(rr / 3.7 + 2.51 * x / re), 1e-11 * x);
    }
  }
}

TEST(Friction, ColebrookMethodIsContinuousAcrossTheTransition) {
  const double below = qxequip::darcyFriction(1999.999, 0.0, FrictionMethod::Colebrook).f;
  const double above = qxequip::darcyFriction(2000.001, 0.0, FrictionMethod::Colebrook).f;
  EXPECT_NEAR(below, above, 1e-6);
  const double at4k = qxequip::colebrookWhite(4000.0, 1e-4).f;
  EXPECT_NEAR(qxequip::darcyFriction(3999.999, 1e-4, FrictionMethod::Colebrook).f, at4k, 1e-7);
}

TEST(Friction, BadInputFails) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (auto [re, rr] : {std::pair{0.0, 0.0}, {-10.0, 0.0}, {nan, 0.0}, {1e5, -1e-4}, {1e5, nan}}) {
    const auto r = qxequip::pipeFrictionFactor(re, rr);
    EXPECT_EQ(r.status, qxequip::kBadInput) << re << " " << rr;
    EXPECT_NE(std::string(r.message), "");
  }
}

}  // namespace
