// The equipment-calculation classes: one case each for the class table, their
// argument tables, published values through the classes (Moody friction
// factors, nozzle and omega-method critical flow, Ergun, the relief-valve
// viscosity correction, ideal-gas sonic velocity, Fenske), performance
// curves, the valve table, and routine derivatives against differences.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "class_cases.h"

#ifdef QX_HAVE_VEXL

namespace {
using namespace qxtest;

// A two-dimensional argument with its values (first index fastest).
In T2(int rows, int cols, std::vector<double> v) { return In{In::Array, std::move(v), {rows, cols}, nullptr}; }

// Pipe points: two-phase flow in a 10 cm line.
const std::vector<In> kPipeInt = {S(0.1),  S(10.0), S(1.0),  S(0.0),  S(1e-4),       S(3.0),
                                  S(10.0), S(0.3),  S(800.0), S(10.0), S(0.02),       S(1.0),
                                  S(0.012), Txt("Beggs-Brill"), Txt("Beggs-Brill")};
const std::vector<In> kPipeInt3 = {S(0.1),  S(10.0), S(1.0),   S(0.0),  S(1e-4),  S(0.4),
                                   S(0.005), S(1.0), S(3.0),   S(10.0), S(0.3),   S(800.0),
                                   S(10.0), S(0.02), S(1.0),   S(0.012), Txt("Beggs-Brill"), Txt("Beggs-Brill")};
const std::vector<In> kPipeMom = {S(0.1),   S(10.0), S(1.0),  S(0.0),   S(1e-4), S(3.0),
                                  S(2700.0), S(0.03), S(10.0), S(0.3),   S(800.0), S(10.0),
                                  S(0.02),  S(1.0),  S(0.012), Txt("Darcy"), Txt("Darcy")};
const std::vector<In> kBed = {S(0.1),  S(10.0), S(1.0),  S(0.0),   S(1e-4), S(0.4),   S(0.005),
                              S(1.0),  S(3.0),  S(0.03), S(10.0),  S(0.3),  S(800.0), S(10.0),
                              S(0.02), S(1.0),  S(0.012), Txt("Beggs-Brill"), Txt("Beggs-Brill")};
const std::vector<In> kConv = {S(0.1),    S(10.0), S(1.0),  S(0.0),  S(1e-4), S(18000.0), S(540.0),
                               S(10.0),   S(800.0), S(10.0), S(0.02), S(1.0),  S(0.012),   S(1.0)};
const std::vector<In> kHold = {S(0.1),  S(0.0),   S(1e-4), S(3.0),  S(0.03), S(10.0),
                               S(0.3),  S(800.0), S(10.0), S(0.02), S(1.0),  S(0.012), Txt("Flanigan")};
// A stage of 1.5 m diameter with a light organic liquid.
const std::vector<In> kTray = {Txt("B1"), S(1), S(1),    S(0),    S(1.5),   S(1.0),  S(100.0), S(120.0),
                               S(12.0),   S(0.035), S(60.0), S(60.0), S(0.5), S(0.01), S(0.02)};
const std::vector<In> kTrayP = {Txt("B1"), S(1),     S(1),    S(1),    S(0),     S(1.5),  S(1.0),  S(100.0),
                                S(120.0),  S(12.0),  S(0.035), S(60.0), S(60.0), S(0.5), S(0.01), S(0.02)};
// Sonic velocity of a water-ethanol vapour at 150 C.
const std::vector<In> kSonicT = {S(150.0), S(1.01325), Z({0.5, 0.5}), S(32.04), S(1)};
const std::vector<In> kSonicH = {S(-0.2336), S(1.01325), Z({0.5, 0.5}), S(32.04), S(1)};
const std::vector<In> kSonicHP = {S(-0.2336), S(1.01325), Z({0.5, 0.5}), S(32.04), S(1), S(0.0), Z({}), S(0.0)};
// An ideal gas (k = 1.4) through the Simpson fit: v = vA (p0 / p)^(1/k).
const std::vector<In> kNozzle = {S(10.0), S(10.0), S(1.0), S(0.1), S(1.0), S(1.0 / 1.4), S(40.0)};
// Compressor and pump curves, one tabular curve of five points.
const std::vector<In> kCompressor = {Txt("Tabular data"), S(1), S(5), Z({5}), Txt("Yes"), S(3000.0), Z({3000.0}),
                                     T2(1, 5, {60, 58, 54, 47, 38}), T2(1, 5, {100, 150, 200, 250, 300}),
                                     T2(1, 4, {0, 0, 0, 0}), Z({1.0}), Z({1.0}), S(180.0), Txt("Harwell")};
const std::vector<In> kPump = {Txt("Tabular data"), S(1), S(5), Z({5}), S(3000.0), Z({3000.0}),
                               T2(1, 5, {60, 58, 54, 47, 38}), T2(1, 5, {100, 150, 200, 250, 300}),
                               T2(1, 4, {0, 0, 0, 0}), S(180.0), Txt("Hermite")};

// Every class once, with physically sensible answers: the water K-value at
// 80 C and 1 atm (its vapour pressure over the pressure), relative
// volatilities against the second key, curve heads between the table points
// on either side of the flow. The valve table with option 0 fails with its
// reason.
const RegisterCases kEquipmentCases = {
    {"QXProc_PPIPINT", kPipeInt, 0.005, 0.2, false, 1},
    {"QXProc_PPIPINT3", kPipeInt3, 0.005, 0.2, false, 1},
    {"QXProc_PPIPCBR", {S(1e5), S(0.0)}, 0.0176, 0.0184},
    {"QXProc_PPIPMOM", kPipeMom, 1e-4, 1e-2, false, 1},
    {"QXProc_PPSONICH", kSonicH, 250.0, 600.0},
    {"QXProc_PPSONICHP", kSonicHP, 250.0, 600.0},
    {"QXProc_PPSONIC", kSonicT, 250.0, 600.0},
    {"QXProc_PCONV", kConv, 0.79, 0.80, false, 1},
    {"QXProc_PDPCONST", kBed, 1e-4, 1e-2},
    {"QXProc_PDPDZFR", kBed, 1e-3, 2e-2},
    {"QXProc_PFKCALC", {S(80.0), S(1.01325), Z({0.5, 0.5}), S(1)}, 0.46, 0.475},
    {"QXProc_PHLD", kHold, 0.3, 1.0},
    {"QXProc_PHYDRA", kTray, 0.002, 0.02},
    {"QXProc_PHYDRAP", kTrayP, 0.002, 0.02},
    {"QXProc_PDISTL_FACT", {Z({2.0, 0.5}), S(2)}, 3.999, 4.001},
    {"QXProc_PDISTL_FEED",
     {Z({2.5, 1.0}), Z({0.5, 0.5}), S(100.0), Z({1, 0}), Z({0, 1}), Z({0.95, 0.9})},
     47.49,
     47.51},
    {"QXProc_PDISTL_QUAL", {S(2.5), S(0.95), S(0.05), S(0.05), S(0.95)}, 6.4, 6.5},
    {"QXProc_PPCURVE", kCompressor, 54.0, 58.0},
    {"QXProc_PPUMPCURVE", kPump, 54.0, 58.0},
    {"QXProc_PPSPEC", {S(100.0), S(1500.0), S(1000.0), S(2.0)}, 224.999, 225.001},
    {"QXProc_PEFFP", {S(0.8), S(3.0), S(1.4)}, 0.8, 0.86},
    {"QXProc_PUSRVAL", {S(0), Z({}), Z({}), S(50.0), S(0.0), S(1.0), S(0)}, 0, 0, true},
    {"QXProc_PSIMPSON_INTEGRATION", kNozzle, 1.0, 1.0, false, 2},
    {"QXProc_PDIENER_INTEGRATION",
     {S(10.0), S(10.0), S(1.0), S(0.1), S(1.0), S(1.0 / 1.4), S(1e-3), S(3.858e-10), S(1.0), S(1.0), S(40.0)},
     5.2,
     5.4,
     false,
     1},
    {"QXProc_PVISCCORR", {S(1000.0)}, 0.9735, 0.9736},
};

// A bound class whose integer inputs carry the values the arguments give.
struct Equip : Bound {
  Equip(const char* cls, const std::vector<In>& args, std::vector<std::string> comps = kWE)
      : Bound(cls, std::move(comps), args) {
    if (!info) return;
    std::size_t k = 0;
    for (std::size_t arg = 0; arg < args.size(); ++arg) {
      if (args[arg].kind == In::Text) continue;
      for (double v : args[arg].values) {
        if (info->iTypes[arg] == 2) inputs[k]->integer = static_cast<int>(v);
        ++k;
      }
    }
  }
  // Output o, expected to succeed.
  double Out(int o = 0) {
    std::vector<double> out;
    testing::internal::CaptureStdout();
    const int r = Evaluate(out);
    const std::string said = testing::internal::GetCapturedStdout();
    EXPECT_EQ(r, 0) << said;
    return r == 0 && static_cast<std::size_t>(o) < out.size() ? out[static_cast<std::size_t>(o)] : NAN;
  }
  // The reason of a failing call (empty when it succeeded).
  std::string Failure() {
    std::vector<double> out;
    testing::internal::CaptureStdout();
    const int r = Evaluate(out);
    const std::string said = testing::internal::GetCapturedStdout();
    EXPECT_EQ(r, zvt::kProcRoutineFailed);
    return r == 0 ? std::string() : said;
  }
};

// ------------------------------------------------------------- tables

TEST(EquipmentClasses, ArgumentTablesAsDeclared) {
  struct Row {
    const char* cls;
    const char* entry;
    int nIn, nOut, compat;
    unsigned options;
    const char* isVar;  // one digit per input
    const char* dims;   // one digit per argument
    const char* types;
  };
  using namespace qxproc;
  const Row rows[] = {
      {"QXProc_PPIPINT", "WQ55IF_SPPINT", 15, 3, 2, QX0, "111111111111111", "000000000000000000", "444444444444455444"},
      {"QXProc_PPIPINT3", "WQ55IF_SPPINT3", 18, 3, 2, QX0, "111111111111111111", "000000000000000000000",
       "444444444444444455444"},
      {"QXProc_PPIPCBR", "WQ55IF_SPPCBR", 2, 1, 2, QX0, "11", "000", "444"},
      {"QXProc_PPIPMOM", "WQ55IF_SPPMOM", 17, 2, 2, QXPRE, "11111111111111111", "0000000000000000000",
       "4444444444444445544"},
      {"QXProc_PPSONICH", "WQ55IF_SPPSONH", 5, 1, 1, QX0, "11111", "001000", "444424"},
      {"QXProc_PPSONICHP", "WQ55IF_SPPSONHP", 8, 1, 1, QX0, "11111111", "001000100", "444424444"},
      {"QXProc_PPSONIC", "WQ55IF_SPPSON", 5, 1, 1, QX0, "11111", "001000", "444424"},
      {"QXProc_PCONV", "WQ55IF_SPPCONV", 14, 11, 2, QX0, "11111111111111", "0000000000000000000000000",
       "4444444444444444444444444"},
      {"QXProc_PDPCONST", "WQ55IF_SPDPCONST", 19, 1, 2, QX0, "1111111111111111111", "00000000000000000000",
       "44444444444444444554"},
      {"QXProc_PDPDZFR", "WQ55IF_SPDPDZFR", 19, 1, 2, QX0, "1111111111111111111", "00000000000000000000",
       "44444444444444444554"},
      {"QXProc_PFKCALC", "WQ55IF_SPFKCAL", 4, 1, 1, QX0, "1111", "00100", "44424"},
      {"QXProc_PHLD", "WQ55IF_SPHLD", 13, 1, 2, QX0, "1111111111111", "00000000000000", "44444444444454"},
      {"QXProc_PHYDRA", "WQ55IF_sphydr", 15, 10, 1, QX0, "111111111111111", "0000000000000000000000000",
       "5222444444444444444444444"},
      {"QXProc_PHYDRAP", "WQ55IF_sphydrp", 16, 10, 1, QX0, "1111111111111111", "00000000000000000000000000",
       "52222444444444444444444444"},
      {"QXProc_PDISTL_FACT", "WQ55IF_sprecv", 2, 1, 1, QXD, "10", "101", "424"},
      {"QXProc_PDISTL_FEED", "WQ55IF_spdisf", 6, 2, 2, QX0, "111111", "11011111", "44444444"},
      {"QXProc_PDISTL_QUAL", "WQ55IF_spqual", 5, 1, 1, QXD, "11111", "000000", "444444"},
      {"QXProc_PPCURVE", "WQ55IF_sppcurve", 14, 3, 1, QXD | QXPRE, "11111111111111", "00010012221100000",
       "52225444444445444"},
      {"QXProc_PPUMPCURVE", "WQ55IF_sppumpcurve", 11, 1, 1, QXD | QXPRE, "11111111111", "000101222000",
       "522244444454"},
      {"QXProc_PPSPEC", "WQ55IF_sppspc", 4, 1, 1, QXD, "1111", "00000", "44444"},
      {"QXProc_PEFFP", "WQ55IF_speffp", 3, 1, 1, QXD, "111", "0000", "4444"},
      {"QXProc_PUSRVAL", "WQ55IF_spvalve", 7, 1, 2, QX0, "1111111", "01100000", "24444424"},
      {"QXProc_PSIMPSON_INTEGRATION", "WQ55IF_psimpint", 7, 3, 1, QX0, "1111000", "0000000000", "4444444444"},
      {"QXProc_PDIENER_INTEGRATION", "WQ55IF_pdienerint", 11, 3, 1, QX0, "11110000000", "00000000000000",
       "44444444444444"},
      {"QXProc_PVISCCORR", "WQ55IF_spvisccorr", 1, 1, 1, QX0, "0", "00", "44"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.cls);
    const ProcedureClassInfo* info = FindProcedureClass(r.cls);
    ASSERT_NE(info, nullptr);
    EXPECT_STREQ(info->entry, r.entry);
    EXPECT_STREQ(info->library, "Vorland");
    EXPECT_EQ(info->nIn, r.nIn);
    EXPECT_EQ(info->nOut, r.nOut);
    EXPECT_EQ(info->compat, r.compat);
    EXPECT_EQ(info->options, r.options);
    ASSERT_EQ(std::string(r.isVar).size(), static_cast<std::size_t>(r.nIn));
    ASSERT_EQ(std::string(r.dims).size(), static_cast<std::size_t>(r.nIn + r.nOut));
    ASSERT_EQ(std::string(r.types).size(), static_cast<std::size_t>(r.nIn + r.nOut));
    int total = 0;
    for (int i = 0; i < r.nIn; ++i) EXPECT_EQ(info->bIsVar[i], r.isVar[i] == '1') << "input " << i;
    for (int i = 0; i < r.nIn + r.nOut; ++i) {
      EXPECT_EQ(info->nDims[i], r.dims[i] - '0') << "argument " << i;
      EXPECT_EQ(info->iTypes[i], r.types[i] - '0') << "argument " << i;
      total += r.dims[i] - '0';
    }
    EXPECT_EQ(info->nDimsTotal, total);
  }
}

// ---------------------------------------------------------- pipe flow

// Darcy friction factors against the Moody chart (Colebrook-White in
// turbulent flow, 64/Re in laminar flow).
TEST(EquipmentPipes, FrictionFactorFollowsTheMoodyChart) {
  struct Case {
    double re, rr, f;
  };
  const Case cases[] = {{1000.0, 0.0, 0.0640},   {1e4, 0.0, 0.03088},  {1e5, 0.0, 0.01799},
                        {1e6, 1e-4, 0.01344},    {1e7, 1e-3, 0.01967}, {4e4, 0.01, 0.03936}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.re);
    Equip b("QXProc_PPIPCBR", {S(c.re), S(c.rr)});
    EXPECT_NEAR(b.Out(), c.f, 0.02 * c.f);
  }
  for (double re : {0.0, -10.0}) {
    Equip b("QXProc_PPIPCBR", {S(re), S(0.0)});
    EXPECT_NE(b.Failure().find("Reynolds"), std::string::npos);
  }
  Equip rough("QXProc_PPIPCBR", {S(1e5), S(-0.1)});
  EXPECT_NE(rough.Failure().find("roughness"), std::string::npos);
}

// Ergun's packed-bed equation for a liquid through the packed-bed section.
TEST(EquipmentPipes, PackedBedFollowsErgun) {
  const double eps = 0.4, dp = 0.005, v = 0.1, rho = 1000.0, mu = 1e-3, length = 2.0;
  std::vector<In> args = {S(0.1),  S(length), S(1.0), S(0.0), S(0.0), S(eps), S(dp), S(1.0), S(v),
                          S(10.0), S(1.0),    S(rho), S(1.0), S(0.07), S(1.0), S(0.01), Txt("Darcy"), Txt("Ergun")};
  Equip b("QXProc_PPIPINT3", args);
  const double e3 = eps * eps * eps;
  const double grad = 150.0 * mu * (1 - eps) * (1 - eps) * v / (e3 * dp * dp) + 1.75 * rho * (1 - eps) * v * v / (e3 * dp);
  EXPECT_NEAR(b.Out(1), grad * length / 1e5, 1e-9);
  EXPECT_DOUBLE_EQ(b.Out(0), 1.0);  // all liquid
  // The plain section has no bed: Ergun is refused there.
  std::vector<In> plain = kPipeInt;
  plain.back() = Txt("Ergun");
  Equip p("QXProc_PPIPINT", plain);
  EXPECT_NE(p.Failure().find("Ergun"), std::string::npos);
}

// A correlation the routines do not know fails and names it; a known one
// that is not available says so.
TEST(EquipmentPipes, UnknownCorrelationsAreNamed) {
  struct Case {
    const char* cls;
    std::vector<In> args;
    std::size_t arg;
    const char* name;
  };
  const Case cases[] = {
      {"QXProc_PPIPINT", kPipeInt, 13, "Mystery-Holdup"},    {"QXProc_PPIPINT", kPipeInt, 14, "Mystery-Friction"},
      {"QXProc_PPIPINT3", kPipeInt3, 17, "Nope"},            {"QXProc_PPIPMOM", kPipeMom, 15, "Unknown-Corr"},
      {"QXProc_PPIPMOM", kPipeMom, 16, "Orkiszewski"},       {"QXProc_PDPCONST", kBed, 17, "Zzz"},
      {"QXProc_PDPDZFR", kBed, 18, "Yyy"},                   {"QXProc_PHLD", kHold, 12, "Xxx"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.cls) + " " + c.name);
    std::vector<In> args = c.args;
    args[c.arg] = Txt(c.name);
    Equip b(c.cls, args);
    EXPECT_NE(b.Failure().find(std::string("\"") + c.name + "\""), std::string::npos);
  }
  // Correlation names compare without regard to case.
  std::vector<In> lower = kPipeInt;
  lower[13] = Txt("beggs-brill");
  lower[14] = Txt("BEGGS-BRILL");
  Equip a("QXProc_PPIPINT", lower), b("QXProc_PPIPINT", kPipeInt);
  EXPECT_DOUBLE_EQ(a.Out(1), b.Out(1));
}

// One pipe point through every routine that takes it: each reads its
// arguments from its own places, so the answers must agree.
TEST(EquipmentPipes, ArgumentRolesAgreeAcrossRoutines) {
  const double diam = 0.08, dx = 12.0, eff = 0.9, angle = 0.1, rr = 2e-4, vel = 4.0, p = 15.0, lam = 0.25;
  const double rhoL = 750.0, rhoV = 14.0, sigma = 0.018, muL = 0.8, muV = 0.011;
  const char* hold = "Beggs-Brill";
  const char* fric = "Beggs-Brill";
  Equip sec("QXProc_PPIPINT", {S(diam), S(dx), S(eff), S(angle), S(rr), S(vel), S(p), S(lam), S(rhoL), S(rhoV),
                               S(sigma), S(muL), S(muV), Txt(hold), Txt(fric)});
  std::vector<double> base;
  ASSERT_EQ(sec.Evaluate(base), 0);
  EXPECT_GT(base[1], 0.0);
  EXPECT_GT(base[2], 0.0);
  Equip longer("QXProc_PPIPINT", {S(diam), S(2 * dx), S(eff), S(angle), S(rr), S(vel), S(p), S(lam), S(rhoL),
                                  S(rhoV), S(sigma), S(muL), S(muV), Txt(hold), Txt(fric)});
  EXPECT_NEAR(longer.Out(1), 2 * base[1], 1e-12);
  Equip bed("QXProc_PPIPINT3", {S(diam), S(dx), S(eff), S(angle), S(rr), S(0.4), S(0.003), S(0.8), S(vel), S(p),
                                S(lam), S(rhoL), S(rhoV), S(sigma), S(muL), S(muV), Txt(hold), Txt(fric)});
  std::vector<double> viaBed;
  ASSERT_EQ(bed.Evaluate(viaBed), 0);
  EXPECT_EQ(viaBed, base);
  const double xdot = 0.05;
  Equip mom("QXProc_PPIPMOM", {S(diam), S(dx), S(eff), S(angle), S(rr), S(vel), S(1000.0), S(xdot), S(p), S(lam),
                               S(rhoL), S(rhoV), S(sigma), S(muL), S(muV), Txt(hold), Txt(fric)});
  std::vector<double> m;
  ASSERT_EQ(mom.Evaluate(m), 0);
  EXPECT_DOUBLE_EQ(m[0], base[0]);
  EXPECT_NEAR(m[1] * vel * vel, base[1], 1e-12);
  const std::vector<In> bedArgs = {S(diam), S(dx),  S(eff),  S(angle), S(rr),    S(0.4),  S(0.003),
                                   S(0.8),  S(vel), S(xdot), S(p),     S(lam),   S(rhoL), S(rhoV),
                                   S(sigma), S(muL), S(muV), Txt(hold), Txt(fric)};
  Equip dpc("QXProc_PDPCONST", bedArgs);
  EXPECT_NEAR(dpc.Out(), m[1], 1e-15);
  Equip grad("QXProc_PDPDZFR", bedArgs);
  EXPECT_NEAR(grad.Out() * dx, base[1], 1e-12);
  Equip hld("QXProc_PHLD", {S(diam), S(angle), S(rr), S(vel), S(xdot), S(p), S(lam), S(rhoL), S(rhoV), S(sigma),
                            S(muL), S(muV), Txt(hold)});
  EXPECT_DOUBLE_EQ(hld.Out(), base[0]);
}

// The flow conversion: velocities, fractions and the homogeneous drop.
TEST(EquipmentPipes, FlowConversionBalances) {
  Equip b("QXProc_PCONV", kConv);
  std::vector<double> out;
  ASSERT_EQ(b.Evaluate(out), 0);
  const double area = 0.25 * M_PI * 0.01;
  const double ql = 18000.0 / 3600 / 800, qv = 540.0 / 3600 / 10;
  EXPECT_NEAR(out[1], ql / area, 1e-12);
  EXPECT_NEAR(out[2], qv / area, 1e-12);
  EXPECT_NEAR(out[0], out[1] + out[2], 1e-12);
  EXPECT_NEAR(out[3], ql / (ql + qv), 1e-12);
  EXPECT_NEAR(out[4], 540.0 / 18540.0, 1e-12);
  EXPECT_NEAR(out[5], (18540.0 / 3600) / (ql + qv), 1e-9);
  EXPECT_NEAR(out[8], out[7] * out[5] * out[0] * out[0] / 0.2 * 10.0 / 1e5, 1e-12);
  EXPECT_DOUBLE_EQ(out[9], 0.0);  // horizontal
  // Two parallel lines halve the velocities.
  std::vector<In> two = kConv;
  two[13] = S(2.0);
  Equip t("QXProc_PCONV", two);
  EXPECT_NEAR(t.Out(0), out[0] / 2, 1e-12);
  std::vector<In> none = kConv;
  none[5] = S(0.0);
  none[6] = S(0.0);
  Equip z("QXProc_PCONV", none);
  EXPECT_NE(z.Failure().find("mass flows"), std::string::npos);
}

// Sonic velocity of an ideal gas: c = sqrt(k R T / M), k = Cp / (Cp - R).
TEST(EquipmentPipes, SonicVelocityOfAnIdealGas) {
  const std::vector<std::string> n2 = {"NITROGEN"};
  Equip cp("QXProc_PCP_MOL_VAP", {S(25.0), S(1.01325), Z({1.0})}, n2);
  const double c = cp.Out();
  const double mw = 28.0134;
  const double expected = std::sqrt(c / (c - 8.314462618) * 8314.462618 * 298.15 / mw);
  Equip t("QXProc_PPSONIC", {S(25.0), S(1.01325), Z({1.0}), S(mw), S(1)}, n2);
  EXPECT_NEAR(t.Out(), expected, 1e-3 * expected);
  EXPECT_NEAR(expected, 352.0, 3.0);
  // From the enthalpy of the same state.
  Equip h("QXProc_PENTH_MOL_VAP", {S(25.0), S(1.01325), Z({1.0})}, n2);
  Equip s("QXProc_PPSONICH", {S(h.Out()), S(1.01325), Z({1.0}), S(mw), S(1)}, n2);
  EXPECT_NEAR(s.Out(), t.Out(), 1e-3 * expected);
  // A composition that does not match the list, and a bad molar weight.
  Equip wrong("QXProc_PPSONIC", {S(25.0), S(1.01325), Z({1.0}), S(mw), S(1)});
  EXPECT_NE(wrong.Failure().find("component list"), std::string::npos);
  Equip bad("QXProc_PPSONIC", {S(25.0), S(1.01325), Z({1.0}), S(0.0), S(1)}, n2);
  EXPECT_NE(bad.Failure().find("molar weight"), std::string::npos);
}

TEST(EquipmentPipes, KValueOfOneComponent) {
  // Raoult's law: K = Psat / P; water boils at 100 C and 1 atm.
  Equip w("QXProc_PFKCALC", {S(100.0), S(1.01325), Z({0.5, 0.5}), S(1)});
  EXPECT_NEAR(w.Out(), 1.0, 0.02);
  Equip e("QXProc_PFKCALC", {S(100.0), S(1.01325), Z({0.5, 0.5}), S(2)});
  EXPECT_GT(e.Out(), 1.5);  // ethanol is the lighter
  Equip out("QXProc_PFKCALC", {S(100.0), S(1.01325), Z({0.5, 0.5}), S(3)});
  EXPECT_NE(out.Failure().find("component 3"), std::string::npos);
  // Without a component list the composition cannot be read.
  Equip none("QXProc_PFKCALC", {S(100.0), S(1.01325), Z({0.5, 0.5}), S(1)}, {});
  EXPECT_NE(none.Failure().find("component list"), std::string::npos);
}

// ----------------------------------------------------------------- trays

TEST(EquipmentTrays, PassesShareTheLiquid) {
  std::vector<double> one, two;
  Equip a("QXProc_PHYDRA", kTray);
  ASSERT_EQ(a.Evaluate(one), 0);
  std::vector<In> args = kTray;
  args[3] = S(2);
  Equip b("QXProc_PHYDRA", args);
  ASSERT_EQ(b.Evaluate(two), 0);
  EXPECT_GT(one[2], 0.0);           // pass A floods at some fraction
  EXPECT_DOUBLE_EQ(one[3], 0.0);    // a one-pass tray has no pass B
  EXPECT_DOUBLE_EQ(two[3], two[2]);  // two passes alike
  EXPECT_LT(two[0], one[0]);        // lower weir crest with the liquid split
  // The column form reads its option type one place later.
  Equip p("QXProc_PHYDRAP", kTrayP);
  std::vector<double> col;
  ASSERT_EQ(p.Evaluate(col), 0);
  EXPECT_EQ(col, one);
  args[3] = S(9);
  Equip bad("QXProc_PHYDRA", args);
  EXPECT_NE(bad.Failure().find("option type 9"), std::string::npos);
}

// --------------------------------------------------- shortcut distillation

TEST(EquipmentShortcut, FenskeAndItsDistribution) {
  // Fenske: N = ln((xLD / xHD)(xHB / xLB)) / ln(alpha).
  Equip q("QXProc_PDISTL_QUAL", {S(2.5), S(0.95), S(0.05), S(0.05), S(0.95)});
  EXPECT_NEAR(q.Out(), std::log(19.0 * 19.0) / std::log(2.5), 1e-12);
  Equip one("QXProc_PDISTL_QUAL", {S(1.0), S(0.95), S(0.05), S(0.05), S(0.95)});
  EXPECT_NE(one.Failure().find("volatility"), std::string::npos);

  // Three components: the keys meet their recoveries, every component
  // balances, and the light key's split fixes the minimum stages.
  const std::vector<In> args = {Z({4.0, 2.0, 1.0}), Z({0.2, 0.5, 0.3}), S(100.0), Z({0, 1, 0}), Z({0, 0, 1}),
                                Z({0.9, 0.8})};
  Equip f("QXProc_PDISTL_FEED", args, {"WATER", "ETHANOL", "METHANOL"});
  std::vector<double> out;
  ASSERT_EQ(f.Evaluate(out), 0);
  ASSERT_EQ(out.size(), 6u);
  const double z[3] = {0.2, 0.5, 0.3};
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(out[i] + out[3 + i], 100.0 * z[i], 1e-9);
  EXPECT_NEAR(out[1], 0.9 * 50.0, 1e-9);
  EXPECT_NEAR(out[5], 0.8 * 30.0, 1e-9);
  const double nmin = std::log((0.9 / 0.1) * (0.8 / 0.2)) / std::log(2.0);
  EXPECT_NEAR(out[0] / out[3], (0.2 / 0.8) * std::pow(4.0, nmin), 1e-9);

  std::vector<In> noKey = args;
  noKey[3] = Z({0, 0, 0});
  Equip k("QXProc_PDISTL_FEED", noKey, {"WATER", "ETHANOL", "METHANOL"});
  EXPECT_NE(k.Failure().find("light key"), std::string::npos);

  // Relative volatilities to the reference component.
  Equip r("QXProc_PDISTL_FACT", {Z({3.0, 1.5}), S(2)});
  std::vector<double> alpha;
  ASSERT_EQ(r.Evaluate(alpha), 0);
  EXPECT_DOUBLE_EQ(alpha[0], 2.0);
  EXPECT_DOUBLE_EQ(alpha[1], 1.0);
  Equip r0("QXProc_PDISTL_FACT", {Z({3.0, 1.5}), S(0)});
  EXPECT_NE(r0.Failure().find("reference"), std::string::npos);
}

// ------------------------------------------------------ performance curves

TEST(EquipmentCurves, CurveThroughItsPointsAndSmoothBetween) {
  const double flows[5] = {100, 150, 200, 250, 300}, heads[5] = {60, 58, 54, 47, 38};
  for (const char* method : {"Harwell", "Hermite", "Linear"}) {
    SCOPED_TRACE(method);
    auto at = [&](double flow, std::vector<double>& out, std::vector<double>* jac) {
      std::vector<In> args = kCompressor;
      args[12] = S(flow);
      args[13] = Txt(method);
      Equip b("QXProc_PPCURVE", args);
      ASSERT_EQ(b.Evaluate(out), 0);
      if (jac) {
        jac->assign(3 * (b.inputs.size() + 1), 0.0);
        int index = 0;
        ASSERT_EQ(b.proc->Jacobian(jac->data(), index), 0);
      }
    };
    for (int i = 0; i < 5; ++i) {
      std::vector<double> out;
      at(flows[i], out, nullptr);
      EXPECT_NEAR(out[0], heads[i], 1e-9) << "point " << i;
      EXPECT_NEAR(out[1], 100.0 * (flows[i] - 100.0) / 100.0, 1e-9);  // above surge
      EXPECT_NEAR(out[2], 100.0 * (300.0 - flows[i]) / 300.0, 1e-9);  // below stonewall
    }
    // Between the points: no overshoot of the falling data, and a slope
    // (the flow column of the Jacobian) that does not jump across a point
    // where the method promises continuity.
    const std::size_t flowColumn = 1 + 1 + 1 + 1 + 1 + 1 + 5 + 5 + 4 + 1 + 1;
    for (int i = 0; i < 4; ++i) {
      std::vector<double> mid;
      at(0.5 * (flows[i] + flows[i + 1]), mid, nullptr);
      EXPECT_LE(mid[0], heads[i] + 1e-9);
      EXPECT_GE(mid[0], heads[i + 1] - 1e-9);
    }
    std::vector<double> out, left, right;
    at(200.0 - 1e-6, out, &left);
    at(200.0 + 1e-6, out, &right);
    if (std::string(method) != "Linear") {
      EXPECT_NEAR(left[flowColumn], right[flowColumn], 1e-4);
    }
  }
}

TEST(EquipmentCurves, ShaftSpeedBlendsTheCurves) {
  // Two curves at 2000 and 4000 rpm; halfway lies halfway.
  std::vector<In> args = {Txt("Tabular data"), S(2), S(3), Z({3, 3}), Txt("Yes"), S(3000.0), Z({2000.0, 4000.0}),
                          T2(2, 3, {30, 60, 28, 58, 24, 54}), T2(2, 3, {100, 100, 200, 200, 300, 300}),
                          T2(1, 4, {0, 0, 0, 0}), Z({1.0}), Z({1.0}), S(200.0), Txt("Linear")};
  Equip b("QXProc_PPCURVE", args);
  EXPECT_NEAR(b.Out(), 0.5 * (28 + 58), 1e-9);
  // Polynomial curves: head = c0 + c1 Q + c2 Q^2 + c3 Q^3.
  std::vector<In> poly = {Txt("Polynomials"), S(1), S(1), Z({1}), Txt("No"), S(3000.0), Z({3000.0}),
                          T2(1, 1, {0}), T2(1, 1, {0}), T2(1, 4, {70.0, -0.05, -1e-4, 0.0}), Z({80.0}), Z({320.0}),
                          S(400.0), Txt("Linear")};
  Equip p("QXProc_PPCURVE", poly);
  EXPECT_NEAR(p.Out(), 70.0 - 0.05 * 320 - 1e-4 * 320 * 320, 1e-9);  // held at the stonewall
  EXPECT_NEAR(p.Out(1), 100.0 * (400.0 - 80.0) / 80.0, 1e-9);
  // Options it does not know are named.
  struct Bad {
    std::size_t arg;
    const char* text;
  };
  for (Bad bad : {Bad{0, "Extended Polynomials"}, Bad{0, "Splines"}, Bad{13, "Cubic"}, Bad{4, "Maybe"}}) {
    std::vector<In> a = args;
    a[bad.arg] = Txt(bad.text);
    Equip e("QXProc_PPCURVE", a);
    EXPECT_NE(e.Failure().find(std::string("\"") + bad.text + "\""), std::string::npos) << bad.text;
  }
  // Counts that do not match the arrays.
  std::vector<In> miscount = args;
  miscount[1] = S(3);
  Equip m("QXProc_PPCURVE", miscount);
  EXPECT_NE(m.Failure().find("3 curves"), std::string::npos);
}

// The helpers: affinity law and polytropic efficiency.
TEST(EquipmentCurves, AffinityLawAndPolytropicEfficiency) {
  Equip a("QXProc_PPSPEC", {S(50.0), S(2000.0), S(1000.0), S(3.0)});
  EXPECT_NEAR(a.Out(), 400.0, 1e-9);
  Equip z("QXProc_PPSPEC", {S(50.0), S(2000.0), S(0.0), S(3.0)});
  EXPECT_NE(z.Failure().find("reference shaft speed"), std::string::npos);
  // eta_s = (PR^m - 1) / (PR^(m / eta_p) - 1) holds for the answer.
  for (double pr : {1.5, 3.0, 8.0}) {
    Equip e("QXProc_PEFFP", {S(0.78), S(pr), S(1.3)});
    const double ep = e.Out(), m = 0.3 / 1.3;
    EXPECT_NEAR((std::pow(pr, m) - 1) / (std::pow(pr, m / ep) - 1), 0.78, 1e-12);
    EXPECT_GT(ep, 0.78);  // the polytropic efficiency exceeds the isentropic one in compression
  }
  Equip e1("QXProc_PEFFP", {S(0.78), S(1.0), S(1.3)});
  EXPECT_DOUBLE_EQ(e1.Out(), 0.78);
  Equip bad("QXProc_PEFFP", {S(0.78), S(0.5), S(1.3)});
  EXPECT_NE(bad.Failure().find("pressure ratio"), std::string::npos);
}

// ---------------------------------------------------------------- valves

TEST(EquipmentValves, TableCharacteristic) {
  auto valve = [](double pos, int option, double lo = 0.0, double hi = 1e9) {
    return std::vector<In>{S(4), Z({0, 25, 50, 100}), Z({0, 10, 40, 100}), S(pos), S(lo), S(hi), S(option)};
  };
  const double table[][2] = {{0, 0}, {25, 10}, {50, 40}, {100, 100}, {37.5, 25}, {75, 70}, {-5, 0}, {120, 100}};
  for (const auto& t : table) {
    Equip b("QXProc_PUSRVAL", valve(t[0], 0));
    EXPECT_NEAR(b.Out(), t[1], 1e-12) << t[0];
  }
  Equip clamp("QXProc_PUSRVAL", valve(75, 1, 5.0, 60.0));
  EXPECT_DOUBLE_EQ(clamp.Out(), 60.0);
  Equip option("QXProc_PUSRVAL", valve(75, 2));
  EXPECT_NE(option.Failure().find("\"2\""), std::string::npos);
  std::vector<In> miscount = valve(75, 0);
  miscount[0] = S(3);
  Equip m("QXProc_PUSRVAL", miscount);
  EXPECT_NE(m.Failure().find("3 points"), std::string::npos);
}

// ---------------------------------------------------------------- relief

// The ideal-gas nozzle (k = 1.4) chokes at p* / p0 = (2 / (k + 1))^(k / (k - 1))
// = 0.5283 with G* = sqrt(k p0 / v0 (2 / (k + 1))^((k + 1) / (k - 1))).
TEST(EquipmentRelief, IdealGasNozzleChokesAtTheCriticalRatio) {
  const double k = 1.4, p0 = 10.0, v0 = 0.1;
  Equip b("QXProc_PSIMPSON_INTEGRATION", kNozzle);
  std::vector<double> out;
  ASSERT_EQ(b.Evaluate(out), 0);
  const double ratio = std::pow(2.0 / (k + 1), k / (k - 1));
  EXPECT_NEAR(ratio, 0.5283, 1e-4);
  EXPECT_NEAR(out[1] / p0, ratio, 1e-4);
  EXPECT_NEAR(out[0], std::sqrt(k * p0 * 1e5 / v0 * std::pow(2.0 / (k + 1), (k + 1) / (k - 1))), 1e-3 * out[0]);
  EXPECT_EQ(out[2], 1.0);
  // Above the critical pressure the flow expands to the end pressure.
  std::vector<In> sub = kNozzle;
  sub[2] = S(7.0);
  Equip s("QXProc_PSIMPSON_INTEGRATION", sub);
  EXPECT_EQ(s.Out(2), 0.0);
  EXPECT_DOUBLE_EQ(s.Out(1), 7.0);
}

// The omega method: with v / v0 = omega (p0 / p - 1) + 1 the critical ratio
// eta solves eta^2 + (omega^2 - 2 omega)(1 - eta)^2 + 2 omega^2 ln eta
// + 2 omega^2 (1 - eta) = 0, and G* = eta sqrt(p0 / (v0 omega)).
TEST(EquipmentRelief, OmegaMethodCriticalRatio) {
  for (double omega : {0.5, 1.0, 2.0, 5.0, 20.0}) {
    SCOPED_TRACE(omega);
    auto f = [&](double e) {
      return e * e + (omega * omega - 2 * omega) * (1 - e) * (1 - e) + 2 * omega * omega * std::log(e) +
             2 * omega * omega * (1 - e);
    };
    double lo = 0.05, hi = 0.99;  // f < 0 near 0, > 0 below 1
    for (int i = 0; i < 200; ++i) {
      const double mid = 0.5 * (lo + hi);
      (f(mid) < 0 ? lo : hi) = mid;
    }
    const double eta = 0.5 * (lo + hi), p0 = 20.0, v0 = 0.02;
    Equip b("QXProc_PSIMPSON_INTEGRATION", {S(p0), S(p0), S(0.5), S(v0), S(omega), S(1.0), S(100.0)});
    std::vector<double> out;
    ASSERT_EQ(b.Evaluate(out), 0);
    EXPECT_NEAR(out[1] / p0, eta, 1e-4);
    EXPECT_NEAR(out[0], eta * std::sqrt(p0 * 1e5 / (v0 * omega)), 1e-3 * out[0]);
  }
}

// API's viscosity correction: Kv = 1 / (0.9935 + 2.878 / Re^0.7 + 342.75 / Re^1.5).
TEST(EquipmentRelief, ViscosityCorrectionFactor) {
  const double published[][2] = {{100.0, 0.6893}, {300.0, 0.8988}, {1000.0, 0.9735}};
  for (const auto& p : published) {
    Equip b("QXProc_PVISCCORR", {S(p[0])});
    EXPECT_NEAR(b.Out(), p[1], 1e-4) << p[0];
  }
  for (double re : {50.0, 200.0, 2000.0, 5000.0}) {
    Equip b("QXProc_PVISCCORR", {S(re)});
    EXPECT_NEAR(b.Out(), 1.0 / (0.9935 + 2.878 / std::pow(re, 0.7) + 342.75 / std::pow(re, 1.5)), 1e-12) << re;
  }
  Equip high("QXProc_PVISCCORR", {S(1e6)});
  EXPECT_DOUBLE_EQ(high.Out(), 1.0);  // no correction in fully turbulent flow
  Equip still("QXProc_PVISCCORR", {S(0.0)});
  EXPECT_DOUBLE_EQ(still.Out(), 0.0);
  Equip negative("QXProc_PVISCCORR", {S(-5.0)});
  EXPECT_NE(negative.Failure().find("Reynolds"), std::string::npos);
}

TEST(EquipmentRelief, DienerSelectsCriticalOrThroatState) {
  std::vector<In> crit = {S(10.0), S(10.0), S(1.0),   S(0.1), S(1.0),  S(1.0 / 1.4),
                          S(1e-3), S(3.858e-10), S(1.0), S(1.0), S(40.0)};
  Equip c("QXProc_PDIENER_INTEGRATION", crit);
  Equip h("QXProc_PSIMPSON_INTEGRATION", kNozzle);
  EXPECT_NEAR(c.Out(1), h.Out(1), 1e-9);  // the critical throat pressure of the same flow
  std::vector<In> throat = crit;
  throat[2] = S(7.0);
  throat[9] = S(0.0);
  Equip t("QXProc_PDIENER_INTEGRATION", throat);
  EXPECT_DOUBLE_EQ(t.Out(1), 7.0);
  const double sigma = t.Out(2);
  EXPECT_GT(sigma, 0.0);
  EXPECT_LT(sigma, 1.0);
  throat[9] = S(3.0);
  Equip bad("QXProc_PDIENER_INTEGRATION", throat);
  EXPECT_NE(bad.Failure().find("selector"), std::string::npos);
}

// ---------------------------------------------------------- derivatives

// Routine derivatives (turned for the procedure equations) against central
// differences of the routine's own outputs, for every class that returns them.
TEST(EquipmentClasses, RoutineDerivativesMatchDifferences) {
  struct Case {
    const char* cls;
    std::vector<In> args;
    std::vector<std::string> comps;
  };
  std::vector<In> poly = {Txt("Polynomials"), S(2), S(1), Z({1, 1}), Txt("Yes"), S(3500.0), Z({3000.0, 4000.0}),
                          T2(1, 1, {0}), T2(1, 1, {0}), T2(2, 4, {70.0, 90.0, -0.05, -0.06, -1e-4, -1.2e-4, 1e-8, 2e-8}),
                          Z({80.0, 100.0}), Z({320.0, 380.0}), S(210.0), Txt("Linear")};
  std::vector<In> twoCurves = {Txt("Tabular data"), S(2), S(4), Z({4, 4}), Txt("Yes"), S(3300.0), Z({3000.0, 4000.0}),
                               T2(2, 4, {60, 80, 58, 78, 54, 74, 47, 66}),
                               T2(2, 4, {100, 120, 150, 180, 200, 240, 250, 300}), T2(1, 4, {0, 0, 0, 0}), Z({1.0}),
                               Z({1.0}), S(175.0), Txt("Harwell")};
  std::vector<In> pumpPoly = {Txt("Polynomials"), S(1), S(1), Z({1}), S(3000.0), Z({3000.0}), T2(1, 1, {0}),
                              T2(1, 1, {0}), T2(1, 4, {70.0, -0.05, -1e-4, 1e-8}), S(180.0), Txt("Linear")};
  const Case cases[] = {
      {"QXProc_PDISTL_FACT", {Z({3.0, 1.5, 0.7}), S(2)}, {"WATER", "ETHANOL", "METHANOL"}},
      {"QXProc_PDISTL_QUAL", {S(2.5), S(0.95), S(0.05), S(0.04), S(0.9)}, kWE},
      {"QXProc_PPCURVE", kCompressor, kWE},
      {"QXProc_PPCURVE", twoCurves, kWE},
      {"QXProc_PPCURVE", poly, kWE},
      {"QXProc_PPUMPCURVE", kPump, kWE},
      {"QXProc_PPUMPCURVE", pumpPoly, kWE},
      {"QXProc_PPSPEC", {S(50.0), S(1800.0), S(1500.0), S(2.0)}, kWE},
      {"QXProc_PEFFP", {S(0.78), S(3.5), S(1.35)}, kWE},
      {"QXProc_PEFFP", {S(0.78), S(1.0 + 1e-9), S(1.35)}, kWE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cls);
    Equip b(c.cls, c.args, c.comps);
    ASSERT_NE(b.proc, nullptr);
    EXPECT_TRUE(b.info->options & qxproc::QXD);
    const std::size_t n = b.inputs.size(), rows = b.outputs.size();
    std::vector<double> jac(rows * (n + 1));
    int index = 0;
    ASSERT_EQ(b.proc->Jacobian(jac.data(), index), 0);
    for (std::size_t k = 0; k < n; ++k) {
      const double x = b.inputs[k]->value;
      const double h = 1e-6 * std::max(1.0, std::fabs(x));
      std::vector<double> up, down;
      ASSERT_NO_FATAL_FAILURE(b.Perturbed(k, h, up, down));
      for (std::size_t o = 0; o < rows; ++o) {
        EXPECT_EQ(jac[o * (n + 1)], 1.0);
        const double fd = -(up[o] - down[o]) / (2 * h);
        EXPECT_NEAR(jac[o * (n + 1) + 1 + k], fd, 1e-5 * std::max(1.0, std::fabs(fd))) << "output " << o << " input " << k;
      }
    }
  }
}

// A pre-call of the classes that have one reaches the routine and succeeds.
TEST(EquipmentCurves, PrecallSucceeds) {
  Equip mom("QXProc_PPIPMOM", kPipeMom);
  EXPECT_EQ(mom.info->precall(mom.proc, true), 0);
  EXPECT_GT(mom.Out(1), 0.0);
  Equip pump("QXProc_PPUMPCURVE", kPump);
  EXPECT_EQ(pump.info->precall(pump.proc, true), 0);
  Equip b("QXProc_PPCURVE", kCompressor);
  EXPECT_EQ(b.info->precall(b.proc, true), 0);
  const double head = b.Out();
  EXPECT_GT(head, 54.0);
  EXPECT_LT(head, 58.0);
}

}  // namespace

#endif
