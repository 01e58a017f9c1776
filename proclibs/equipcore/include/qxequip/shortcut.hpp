#pragma once
// Shortcut distillation: Fenske minimum stages, Underwood minimum reflux,
// Gilliland stage count (Eduljee's equation), and relative volatilities,
// with the derivatives the routines return.

#include "qxequip/common.hpp"

namespace qxequip {

// alpha[i] = k[i] / k[reference - 1] for i < n (reference counted from 1).
// When dAlpha is not null it receives the n x n derivatives
// dAlpha[i * n + j] = d alpha[i] / d k[j].
Status relativeVolatilities(const double* k, int n, int reference, double* alpha, double* dAlpha);

struct FenskeResult : Status {
  double stages = 0.0;
  // d stages / d (alphaLH, xLD, xHD, xLB, xHB)
  double d[5] = {};
};

// Fenske: N_min = ln((xLD / xHD) (xHB / xLB)) / ln(alphaLH), from the light- to
// heavy-key relative volatility and the key fractions in distillate and bottoms.
FenskeResult fenskeMinimumStages(double alphaLH, double xLD, double xHD, double xLB, double xHB);

struct UnderwoodResult : Status {
  double theta = 0.0;
  double minimumReflux = 0.0;
};

// Underwood: the root theta between the key volatilities of
// sum alpha_i z_i / (alpha_i - theta) = 1 - q, then
// R_min = sum alpha_i xD_i / (alpha_i - theta) - 1. The keys (counted from 1)
// must be adjacent in volatility, the light key the more volatile.
UnderwoodResult underwoodMinimumReflux(const double* alpha, const double* feed, const double* distillate,
                                       int n, double q, int lightKey, int heavyKey);

struct GillilandResult : Status {
  double stages = 0.0;
  double dReflux = 0.0, dMinReflux = 0.0, dMinStages = 0.0;
};

// Gilliland's correlation in Eduljee's form: X = (R - Rmin) / (R + 1),
// Y = 0.75 (1 - X^0.5668), N = (Nmin + Y) / (1 - Y).
GillilandResult gillilandStages(double reflux, double minReflux, double minStages);

}  // namespace qxequip
