#include <gtest/gtest.h>

#include <numbers>

#include "check.hpp"
#include "qxutil/vessel.hpp"

namespace {

using namespace qxutil;
using qxtest::expectDerivatives;
using qxtest::expectFailure;

constexpr double kPi = std::numbers::pi;

struct Shape {
  const char* orientation;
  const char* head;
  Orientation o;
  HeadType h;
};

const Shape kShapes[] = {
    {"Horizontal", "Elliptical", Orientation::Horizontal, HeadType::Elliptical},
    {"Horizontal", "Flat", Orientation::Horizontal, HeadType::Flat},
    {"Horizontal", "Hemispherical", Orientation::Horizontal, HeadType::Hemispherical},
    {"Vertical", "Elliptical", Orientation::Vertical, HeadType::Elliptical},
    {"Vertical", "Flat", Orientation::Vertical, HeadType::Flat},
    {"Vertical", "Hemispherical", Orientation::Vertical, HeadType::Hemispherical},
};

std::string name(const Shape& s) { return std::string(s.orientation) + "/" + s.head; }

TEST(VesselTotalVolume, ClosedFormsPerHeadType) {
  const double L = 3.0, D = 1.2, shell = kPi * D * D / 4.0 * L;
  struct Case {
    const char* head;
    double heads;  // volume of both heads
  } cases[] = {
      {"Flat", 0.0},
      {"Elliptical", 2.0 * kPi * D * D * D / 24.0},
      {"Hemispherical", 2.0 * kPi * D * D * D / 12.0},
  };
  for (const Case& c : cases) {
    const auto r = totalVolume(L, D, c.head);
    ASSERT_TRUE(r.ok()) << c.head;
    EXPECT_NEAR(r.value[0], shell + c.heads, 1e-12) << c.head;
    expectDerivatives<1, 3>([&](auto x) { return totalVolume(x[0], x[1], c.head); }, {L, D}, {0, 1});
  }
}

TEST(VesselLevelVolume, FullVesselHoldsTheTotalVolume) {
  const double L = 2.5, D = 0.8;
  for (const Shape& s : kShapes) {
    const double top = vesselHeight(L, D, s.o, s.h);
    const auto full = levelVolume(top, L, D, s.orientation, s.head);
    const auto total = totalVolume(L, D, s.head);
    ASSERT_TRUE(full.ok() && total.ok()) << name(s) << full.message;
    EXPECT_NEAR(full.value[0], total.value[0], 1e-12) << name(s);
    // and its change with the length and the diameter as well, the level
    // moving with the top (the height is linear in both)
    const double topPerL = vesselHeight(L + 1.0, D, s.o, s.h) - top;
    const double topPerD = vesselHeight(L, D + 1.0, s.o, s.h) - top;
    EXPECT_NEAR(full.d[0][1] + full.d[0][0] * topPerL, total.d[0][0], 1e-12) << name(s);
    EXPECT_NEAR(full.d[0][2] + full.d[0][0] * topPerD, total.d[0][1], 1e-12) << name(s);
    const auto empty = levelVolume(0.0, L, D, s.orientation, s.head);
    ASSERT_TRUE(empty.ok()) << name(s);
    EXPECT_EQ(empty.value[0], 0.0) << name(s);
  }
}

TEST(VesselLevelVolume, LyingVesselHalfFullHoldsHalf) {
  const double L = 4.0, D = 1.5;
  for (const Shape& s : kShapes) {
    if (s.o != Orientation::Horizontal) continue;
    const auto half = levelVolume(D / 2.0, L, D, s.o, s.h);
    ASSERT_TRUE(half.ok());
    EXPECT_NEAR(half.value[0], totalVolume(L, D, s.h).value[0] / 2.0, 1e-12) << name(s);
    // and the volume is symmetric about the middle
    const auto lowV = levelVolume(0.3 * D, L, D, s.o, s.h);
    const auto highV = levelVolume(0.7 * D, L, D, s.o, s.h);
    EXPECT_NEAR(lowV.value[0] + highV.value[0], totalVolume(L, D, s.h).value[0], 1e-12) << name(s);
  }
}

TEST(VesselLevelVolume, StandingVesselIsLinearInTheShell) {
  const double L = 3.0, D = 1.0;
  struct Case {
    HeadType head;
    double depth, headVolume;
  } cases[] = {
      {HeadType::Flat, 0.0, 0.0},
      {HeadType::Elliptical, D / 4.0, kPi * D * D * D / 24.0},
      {HeadType::Hemispherical, D / 2.0, kPi * D * D * D / 12.0},
  };
  const double area = kPi * D * D / 4.0;
  for (const Case& c : cases) {
    const auto atHead = levelVolume(c.depth, L, D, Orientation::Vertical, c.head);
    ASSERT_TRUE(atHead.ok());
    EXPECT_NEAR(atHead.value[0], c.headVolume, 1e-13);
    for (double z : {c.depth + 0.1, c.depth + 1.0, c.depth + 2.9}) {
      const auto r = levelVolume(z, L, D, Orientation::Vertical, c.head);
      EXPECT_NEAR(r.value[0], c.headVolume + area * (z - c.depth), 1e-12) << z;
      EXPECT_NEAR(r.d[0][0], area, 1e-12) << z;
      EXPECT_EQ(r.d[0][1], 0.0) << z;
    }
  }
}

// Levels as fractions of the height that reach every region of every shape:
// inside the bottom head, the shell and the top head.
const double kFractions[] = {0.02, 0.08, 0.3, 0.5, 0.77, 0.93, 0.985};

TEST(VesselLevelVolume, DerivativesMatchFiniteDifferences) {
  const double L = 2.0, D = 1.1;
  for (const Shape& s : kShapes) {
    for (double f : kFractions) {
      SCOPED_TRACE(name(s) + " at " + std::to_string(f));
      const double z = f * vesselHeight(L, D, s.o, s.h);
      expectDerivatives<1, 5>(
          [&](auto x) { return levelVolume(x[0], x[1], x[2], s.orientation, s.head); },
          {z, L, D, 0.0, 0.0}, {0, 1, 2});
    }
  }
}

TEST(VesselLevelVolume, VolumeRisesWithTheLevel) {
  for (const Shape& s : kShapes) {
    double last = -1.0;
    const double top = vesselHeight(1.7, 0.9, s.o, s.h);
    for (int i = 0; i <= 50; ++i) {
      const auto r = levelVolume(top * i / 50.0, 1.7, 0.9, s.o, s.h);
      ASSERT_TRUE(r.ok());
      EXPECT_GT(r.value[0], last) << name(s) << " step " << i;
      EXPECT_GE(r.d[0][0], 0.0);
      last = r.value[0];
    }
  }
}

TEST(VesselWettedArea, ClosedForms) {
  const double L = 3.0, D = 1.0, R = D / 2.0;
  // one 2:1 elliptical head: pi R^2 (1 + asinh(sqrt 3) / (2 sqrt 3))
  const double ellHead = kPi * R * R * (1.0 + std::asinh(std::sqrt(3.0)) / (2.0 * std::sqrt(3.0)));
  struct Case {
    const char* what;
    Orientation o;
    HeadType h;
    double level, length, expected;
  } cases[] = {
      {"lying flat, half full", Orientation::Horizontal, HeadType::Flat, R, L, kPi * R * L + kPi * R * R},
      {"lying hemispherical, half full", Orientation::Horizontal, HeadType::Hemispherical, R, L,
       kPi * R * L + kPi * D * R},
      {"lying elliptical, half full", Orientation::Horizontal, HeadType::Elliptical, R, L,
       kPi * R * L + ellHead},
      {"sphere, lying, a quarter up", Orientation::Horizontal, HeadType::Hemispherical, D / 4.0, 0.0,
       kPi * D * D / 4.0},
      {"standing flat, one metre", Orientation::Vertical, HeadType::Flat, 1.0, L, kPi * R * R + kPi * D},
      {"standing flat, full", Orientation::Vertical, HeadType::Flat, L, L, 2.0 * kPi * R * R + kPi * D * L},
      {"standing hemispherical, full", Orientation::Vertical, HeadType::Hemispherical, L + D, L,
       kPi * D * L + kPi * D * D},
      {"standing elliptical, head full", Orientation::Vertical, HeadType::Elliptical, D / 4.0, L, ellHead},
      {"standing elliptical, full", Orientation::Vertical, HeadType::Elliptical, L + D / 2.0, L,
       kPi * D * L + 2.0 * ellHead},
      {"standing flat, empty", Orientation::Vertical, HeadType::Flat, 0.0, L, 0.0},
  };
  for (const Case& c : cases) {
    const auto r = wettedArea(c.level, c.length, D, c.o, c.h);
    ASSERT_TRUE(r.ok()) << c.what << ": " << r.message;
    EXPECT_NEAR(r.value[0], c.expected, 1e-12) << c.what;
  }
}

TEST(VesselWettedArea, LyingHeadsAgreeWithStandingHeadsWhenFull) {
  // A full vessel wets the same wall lying or standing; the lying ellipsoidal
  // head is integrated numerically, the standing one in closed form.
  const double D = 1.3;
  for (HeadType h : {HeadType::Elliptical, HeadType::Hemispherical}) {
    const auto lying = wettedArea(D * (1.0 - 1e-9), 0.0, D, Orientation::Horizontal, h);
    const auto standing = wettedArea(vesselHeight(0.0, D, Orientation::Vertical, h), 0.0, D,
                                     Orientation::Vertical, h);
    ASSERT_TRUE(lying.ok() && standing.ok());
    EXPECT_NEAR(lying.value[0], standing.value[0], 1e-8);
  }
}

// Wetted wall of one lying 2:1 head below level z, by a plain midpoint sum
// over the head's axis: each slice is a ring whose wetted arc is known.
double lyingEllipticalHeadByRings(double z, double D) {
  const double R = D / 2.0, h = D / 4.0, c2 = (R * R - h * h) / (h * h * h * h);
  const int n = 200000;
  const double dx = h / n;
  double sum = 0.0;
  for (int i = 0; i < n; ++i) {
    const double x = (i + 0.5) * dx;
    const double rho = R * std::sqrt(1.0 - x * x / (h * h));
    const double q = std::clamp((R - z) / rho, -1.0, 1.0);
    sum += std::sqrt(1.0 + c2 * x * x) * std::acos(q) * dx;
  }
  return 2.0 * R * sum;
}

TEST(VesselWettedArea, LyingEllipticalHeadMatchesASumOverRings) {
  const double D = 2.0;
  for (double z : {0.05, 0.4, 0.9, 1.0, 1.3, 1.97}) {
    const auto r = wettedArea(z, 0.0, D, Orientation::Horizontal, HeadType::Elliptical);
    ASSERT_TRUE(r.ok());
    EXPECT_NEAR(r.value[0], 2.0 * lyingEllipticalHeadByRings(z, D), 1e-6) << z;
  }
}

TEST(VesselWettedArea, DerivativesMatchFiniteDifferences) {
  const double L = 2.0, D = 1.1;
  for (const Shape& s : kShapes) {
    for (double f : kFractions) {
      SCOPED_TRACE(name(s) + " at " + std::to_string(f));
      const double z = f * vesselHeight(L, D, s.o, s.h);
      expectDerivatives<1, 5>(
          [&](auto x) { return wettedArea(x[0], x[1], x[2], s.orientation, s.head); },
          {z, L, D, 0.0, 0.0}, {0, 1, 2});
    }
  }
}

TEST(VesselWettedArea, LyingShellHasNoFiniteSlopeWhenEmptyOrFull) {
  for (double z : {0.0, 1.0}) {
    const auto r = wettedArea(z, 2.0, 1.0, Orientation::Horizontal, HeadType::Flat);
    expectFailure(r, kDomainError, "no finite slope");
  }
  // Without a shell (a sphere) the slope stays finite.
  const auto sphere = wettedArea(0.0, 0.0, 1.0, Orientation::Horizontal, HeadType::Hemispherical);
  ASSERT_TRUE(sphere.ok());
  EXPECT_NEAR(sphere.d[0][0], kPi, 1e-12);
}

TEST(VesselOptions, TextsAreComparedWithoutCase) {
  struct Case {
    const char* orientation;
    const char* head;
  } ok[] = {{"horizontal", "flat"}, {"VERTICAL", "ELLIPTICAL"}, {"Vertical   ", "hemiSpherical"},
            {" Horizontal", "Flat\0\0"}};
  for (const Case& c : ok) {
    const auto r = levelVolume(0.2, 1.0, 0.5, c.orientation, c.head);
    EXPECT_TRUE(r.ok()) << c.orientation << "/" << c.head << ": " << r.message;
  }
  Orientation o;
  HeadType h;
  ASSERT_TRUE(parseOrientation("horizontal", o).ok());
  EXPECT_EQ(o, Orientation::Horizontal);
  ASSERT_TRUE(parseHeadType("Hemispherical", h).ok());
  EXPECT_EQ(h, HeadType::Hemispherical);
}

TEST(VesselErrors, BadInputIsAFailureWithAMessage) {
  struct Case {
    const char* what;
    double level, length, diameter;
    const char *orientation, *head;
    const char *message, *subject;
  } cases[] = {
      {"unknown orientation", 0.1, 1.0, 1.0, "Slanted", "Flat", "unknown orientation", "Slanted"},
      {"unknown head", 0.1, 1.0, 1.0, "Vertical", "Conical", "unknown head type", "Conical"},
      {"empty head text", 0.1, 1.0, 1.0, "Vertical", "", "unknown head type", ""},
      {"zero diameter", 0.0, 1.0, 0.0, "Vertical", "Flat", "diameter must be positive", ""},
      {"negative diameter", 0.1, 1.0, -1.0, "Horizontal", "Flat", "diameter must be positive", ""},
      {"NaN diameter", 0.1, 1.0, NAN, "Horizontal", "Flat", "not a finite number", ""},
      {"negative length", 0.1, -1.0, 1.0, "Vertical", "Elliptical", "length must not be negative", ""},
      {"flat and no length", 0.0, 0.0, 1.0, "Vertical", "Flat", "holds nothing", ""},
      {"level below the bottom", -1e-9, 1.0, 1.0, "Vertical", "Flat", "below the bottom", ""},
      {"level above a lying vessel", 1.0 + 1e-9, 5.0, 1.0, "Horizontal", "Flat", "above the top", ""},
      {"level above a standing vessel", 1.5 + 1e-9, 1.0, 1.0, "Vertical", "Elliptical", "above the top", ""},
      {"infinite level", INFINITY, 1.0, 1.0, "Vertical", "Flat", "not a finite number", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    expectFailure(levelVolume(c.level, c.length, c.diameter, c.orientation, c.head),
                  kInvalidArgument, c.message, c.subject);
    expectFailure(wettedArea(c.level, c.length, c.diameter, c.orientation, c.head),
                  kInvalidArgument, c.message, c.subject);
  }
  expectFailure(totalVolume(1.0, 1.0, "Torispherical"), kInvalidArgument, "unknown head type",
                "Torispherical");
  expectFailure(totalVolume(1.0, 0.0, "Flat"), kInvalidArgument, "diameter must be positive");
  // A long offending text is cut to fit, never overrun.
  const std::string longText(200, 'x');
  const auto r = totalVolume(1.0, 1.0, longText);
  EXPECT_EQ(std::string(r.subject), std::string(kSubjectSize - 1, 'x'));
}

}  // namespace
