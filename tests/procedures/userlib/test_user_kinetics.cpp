// A user kinetics library for the tests: the stirred-tank form's rates
// r(c) = k * V * Z(c) * sum over reactions of COEF(c, r), with k the first
// block real value (and a plug-flow heat flux below); a reaction identifier other than "R1" is a failure with
// status 5, and a missing k one with status 7.
#include <cstring>

#include "qxproc/abi.h"

extern "C" __attribute__((visibility("default"))) void QXUSER_sprkusr(
    double* buf, const int* inDims, double*, const int* outDims, const int* inOff, const int* outOff, int* ifail,
    int*, double*, int*, double*, const int*, const int*, const int*) {
  auto at = [&](int k) { return &buf[inOff[k] - QXPROC_BASE_INDEX]; };
  char id[QXPROC_STRING_SLOT + 1] = {};
  std::memcpy(id, at(0), QXPROC_STRING_SLOT);
  for (int j = QXPROC_STRING_SLOT - 1; j >= 0 && (id[j] == ' ' || id[j] == '\0'); --j) id[j] = '\0';
  if (std::strcmp(id, "R1") != 0) {
    *ifail = 5;
    return;
  }
  const int nc = inDims[0];
  const int nr = inDims[2];
  if (inDims[4] < 1 || outDims[0] != nc) {
    *ifail = 7;
    return;
  }
  const double volume = *at(1);
  const double* z = at(5);
  const double* coef = at(7);
  const double k = at(9)[0];
  double* rate = &buf[outOff[0] - QXPROC_BASE_INDEX];
  for (int c = 0; c < nc; ++c) {
    double sum = 0.0;
    for (int r = 0; r < nr; ++r) sum += coef[c + r * nc];
    rate[c] = k * volume * z[c] * sum;
  }
  *ifail = 0;
}

// The plug-flow heat flux: q = REALQ(1) * (coolant temperature at the point
// minus process temperature at the point).
extern "C" __attribute__((visibility("default"))) void QXUSER_sprpqflux_user(
    double* buf, const int* inDims, double*, const int*, const int* inOff, const int* outOff, int* ifail, int*,
    double*, int*, double*, const int*, const int*, const int*) {
  if (inDims[4] < 1) {
    *ifail = 7;
    return;
  }
  auto at = [&](int k) { return &buf[inOff[k] - QXPROC_BASE_INDEX]; };
  buf[outOff[0] - QXPROC_BASE_INDEX] = at(35)[0] * (*at(29) - *at(13));
  *ifail = 0;
}
