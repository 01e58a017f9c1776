// Routines for the procedure mechanism's tests. Each records how it was
// called so that the tests can see what reached it.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "qxproc/abi.h"

namespace {
const QxProcServices* g_services = nullptr;
int g_calls = 0;
int g_lastType = -99;
int g_lastNOut = -1;
int g_lastNIn = -1;
int g_lastScratch = -99;
double g_derivOnEntry = 0.0;  // the first derivative entry as the routine found it
char g_lastText[64] = {};
int g_lastInt = 0;
int g_lastComponents = -1;
char g_firstComponent[64] = {};

inline double In(const double* buf, const int* off, int k) { return buf[off[k] - QXPROC_BASE_INDEX]; }
inline double* Out(double* buf, const int* off, int k) { return &buf[off[k] - QXPROC_BASE_INDEX]; }

void Record(int type) {
  ++g_calls;
  g_lastType = type;
  g_lastComponents = g_services ? g_services->componentCount() : -1;
  const char* first = g_services && g_lastComponents > 0 ? g_services->componentName(0) : nullptr;
  std::snprintf(g_firstComponent, sizeof g_firstComponent, "%s", first ? first : "");
}
}  // namespace

extern "C" {

void QXPROC_Attach(const QxProcServices* services) { g_services = services; }

int TestRoutineCalls() { return g_calls; }
int TestRoutineLastType() { return g_lastType; }
int TestRoutineLastCounts(int* nOut, int* nIn) {
  *nOut = g_lastNOut;
  *nIn = g_lastNIn;
  return g_lastScratch;
}
double TestRoutineDerivOnEntry() { return g_derivOnEntry; }
const char* TestRoutineLastText() { return g_lastText; }
int TestRoutineLastInt() { return g_lastInt; }
int TestRoutineComponents(const char** first) {
  *first = g_firstComponent;
  return g_lastComponents;
}

// Inputs: an integer, a real, a text and a real array; output: their sum,
// the text counting as its length.
void WQ55IF_tsum(double* in, const int* inDims, double* out, const int*, const int* inOff, const int* outOff,
                 int* ifail, int*, double*, int*, double*, const int* nOut, const int* nIn, const int* type) {
  Record(*type);
  g_lastNOut = *nOut;
  g_lastNIn = *nIn;
  int i = 0;
  std::memcpy(&i, &in[inOff[0] - QXPROC_BASE_INDEX], sizeof i);
  g_lastInt = i;
  const char* text = reinterpret_cast<const char*>(&in[inOff[2] - QXPROC_BASE_INDEX]);
  int len = QXPROC_STRING_SLOT;
  while (len > 0 && text[len - 1] == ' ') --len;
  std::memcpy(g_lastText, text, static_cast<std::size_t>(len));
  g_lastText[len] = '\0';
  double sum = i + In(in, inOff, 1) + len;
  for (int e = 0; e < inDims[0]; ++e) sum += in[inOff[3] - QXPROC_BASE_INDEX + e];
  *Out(out, outOff, 0) = sum;
  *ifail = 0;
}

// Inputs x, y, z[n]; outputs f1 = x*x + 3*y + sum(z), f2 = x*y. Derivatives
// on call type 4, one row per output over the input values x, y, z...
void WQ55IF_tquad(double* in, const int* inDims, double* out, const int*, const int* inOff, const int* outOff,
                  int* ifail, int*, double*, int*, double* d, const int* nOut, const int* nIn, const int* type) {
  Record(*type);
  g_lastNOut = *nOut;
  g_lastNIn = *nIn;
  const double x = In(in, inOff, 0), y = In(in, inOff, 1);
  const int n = inDims[0];
  double s = 0.0;
  for (int e = 0; e < n; ++e) s += in[inOff[2] - QXPROC_BASE_INDEX + e];
  out[outOff[0] - QXPROC_BASE_INDEX] = x * x + 3.0 * y + s;
  out[outOff[1] - QXPROC_BASE_INDEX] = x * y;
  if (*type == QXPROC_CALL_DERIVATIVE) {
    g_derivOnEntry = d[0];
    const int m = *nIn;
    d[0] += 2.0 * x;  // accumulates: a stale array would show
    d[1] = 3.0;
    for (int e = 0; e < n; ++e) d[2 + e] = 1.0;
    d[m + 0] = y;
    d[m + 1] = x;
    for (int e = 0; e < n; ++e) d[m + 2 + e] = 0.0;
  }
  *ifail = 0;
}

// The same in the 16-argument form.
void ZVT13_tquad(const int* type, double* in, const int* inDims, double* out, const int*, const int* inOff,
                 const int* outOff, int*, double*, int*, const int* nDerivs, const int* rows, const int* cols,
                 int* scratch, double* d, int* ifail) {
  Record(*type);
  g_lastScratch = *scratch;
  *scratch = 12345;
  const double x = In(in, inOff, 0), y = In(in, inOff, 1);
  const int n = inDims[0];
  double s = 0.0;
  for (int e = 0; e < n; ++e) s += in[inOff[2] - QXPROC_BASE_INDEX + e];
  out[outOff[0] - QXPROC_BASE_INDEX] = x * x + 3.0 * y + s;
  out[outOff[1] - QXPROC_BASE_INDEX] = x * y;
  if (*type == QXPROC_CALL_DERIVATIVE) {
    g_derivOnEntry = d[0];
    for (int k = 0; k < *nDerivs; ++k) {
      const int r = rows[k], c = cols[k];
      double v = 0.0;
      if (r == 1) v = c == 1 ? 2.0 * x : c == 2 ? 3.0 : 1.0;
      if (r == 2) v = c == 1 ? y : c == 2 ? x : 0.0;
      d[k] += v;
    }
  }
  *ifail = 0;
}

// Input x, constant scale a; output a * 1e303 when x > 0, else 0.
void WQ55IF_tjump(double* in, const int*, double* out, const int*, const int* inOff, const int* outOff, int* ifail,
                  int*, double*, int*, double*, const int*, const int*, const int* type) {
  Record(*type);
  const double x = In(in, inOff, 0), a = In(in, inOff, 1);
  *Out(out, outOff, 0) = x > 0.0 ? a * 1e303 : 0.0;
  *ifail = 0;
}

// Input x, clamped to at most 7 (the clamped value goes back into the
// buffer); output twice the clamped value.
void WQ55IF_twrite(double* in, const int*, double* out, const int*, const int* inOff, const int* outOff, int* ifail,
                   int*, double*, int*, double*, const int*, const int*, const int* type) {
  Record(*type);
  double& x = in[inOff[0] - QXPROC_BASE_INDEX];
  if (x > 7.0) x = 7.0;
  *Out(out, outOff, 0) = 2.0 * x;
  *ifail = 0;
}

// Input x; fails (status 3, with a reason) when x < 0, else answers x.
void WQ55IF_tfail(double* in, const int*, double* out, const int*, const int* inOff, const int* outOff, int* ifail,
                  int*, double*, int*, double*, const int*, const int*, const int* type) {
  Record(*type);
  const double x = In(in, inOff, 0);
  if (x < 0.0) {
    if (g_services) g_services->failureMessage("x must not be negative");
    *ifail = 3;
    return;
  }
  *Out(out, outOff, 0) = x;
  *ifail = 0;
}

// Input x; answers NaN (and says all is well).
void WQ55IF_tnan(double*, const int*, double* out, const int*, const int*, const int* outOff, int* ifail, int*,
                 double*, int*, double*, const int*, const int*, const int* type) {
  Record(*type);
  *Out(out, outOff, 0) = std::nan("");
  *ifail = 0;
}
}
