#include <gtest/gtest.h>

#include "qxequip/tray.hpp"

namespace {

// A 1.5 m water-air-like tray: 990 kg/m3 liquid, 1.45 kg/m3 vapour.
qxequip::TrayInput waterTray(int passes = 1) {
  qxequip::TrayInput in;
  in.passes = passes;
  in.diameter = 1.5;
  in.liquidFlow = 500.0;
  in.vapourFlow = 400.0;
  in.liquidDensity = 55.0;
  in.vapourDensity = 0.05;
  in.liquidMolarMass = 18.0;
  in.vapourMolarMass = 29.0;
  in.surfaceTension = 0.06;
  return in;
}

TEST(Tray, SinglePassDesignValues) {
  const auto r = qxequip::trayHydraulics(waterTray());
  ASSERT_TRUE(r.ok()) << r.message;
  // Worked through the design equations by hand (F_LV 0.0297, K1 0.132 m/s,
  // h_d 29.0 mm, h_ow 12.7 mm, h_r 12.6 mm, h_dc 0.50 mm).
  EXPECT_NEAR(r.flooding[0], 0.4146786300965783, 1e-12);
  EXPECT_NEAR(r.pressureDrop, 0.010130184676882356, 1e-14);
  EXPECT_NEAR(r.backup[0], 0.16750776562075717, 1e-13);
  EXPECT_NEAR(r.liquidVolume, 0.11972581576914873, 1e-13);
  for (int k = 1; k < 4; ++k) {
    EXPECT_EQ(r.flooding[k], 0.0);
    EXPECT_EQ(r.backup[k], 0.0);
  }
}

TEST(Tray, PassesShareTheLiquid) {
  const auto one = qxequip::trayHydraulics(waterTray(0));
  const auto four = qxequip::trayHydraulics(waterTray(4));
  ASSERT_TRUE(four.ok()) << four.message;
  EXPECT_DOUBLE_EQ(one.backup[0], qxequip::trayHydraulics(waterTray(1)).backup[0]);
  for (int k = 0; k < 4; ++k) {
    EXPECT_DOUBLE_EQ(four.flooding[k], one.flooding[0]);
    EXPECT_LT(four.backup[k], one.backup[0]);
  }
  EXPECT_LT(four.pressureDrop, one.pressureDrop);
}

TEST(Tray, MoreVapourFloodsMore) {
  auto in = waterTray();
  double lastFlood = -1.0, lastDrop = 0.0;
  for (double v : {0.0, 200.0, 400.0, 800.0, 1600.0}) {
    in.vapourFlow = v;
    const auto r = qxequip::trayHydraulics(in);
    ASSERT_TRUE(r.ok()) << r.message;
    EXPECT_GT(r.flooding[0], lastFlood);
    EXPECT_GT(r.pressureDrop, lastDrop);
    lastFlood = r.flooding[0];
    lastDrop = r.pressureDrop;
  }
  in.vapourFlow = 0.0;
  EXPECT_EQ(qxequip::trayHydraulics(in).flooding[0], 0.0);
}

TEST(Tray, BadInputFails) {
  struct Case {
    const char* what;
    void (*spoil)(qxequip::TrayInput&);
  };
  const Case cases[] = {
      {"passes", [](qxequip::TrayInput& t) { t.passes = 5; }},
      {"negative passes", [](qxequip::TrayInput& t) { t.passes = -1; }},
      {"diameter", [](qxequip::TrayInput& t) { t.diameter = 0.0; }},
      {"flow", [](qxequip::TrayInput& t) { t.liquidFlow = -1.0; }},
      {"vapour denser", [](qxequip::TrayInput& t) { t.vapourDensity = 40.0; }},
      {"surface tension", [](qxequip::TrayInput& t) { t.surfaceTension = 0.0; }},
  };
  for (const auto& c : cases) {
    auto in = waterTray();
    c.spoil(in);
    const auto r = qxequip::trayHydraulics(in);
    EXPECT_EQ(r.status, qxequip::kBadInput) << c.what;
    EXPECT_NE(std::string(r.message), "") << c.what;
  }
}

}  // namespace
