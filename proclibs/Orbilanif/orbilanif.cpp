// The "Orbilanif" library: the link to the multivariable controller, called
// with C strings.
//
// "sporbl" takes: 1 the controller's name; 2 to 7 six arrays of names (each
// reached through a table of pointers to its strings, one full pointer per
// string, the strings following the table in slots of 40 bytes); 8 the
// controller inputs u; 9 the gains, a matrix of outputs x inputs in column
// order; 10 the output biases; 11 the mode, 1 on and 0 off; 12 a real that
// this controller does not read. Its output is y = bias + G u when on; when
// off the outputs keep the values the procedure hands in (its present
// outputs).
#include <cstdint>
#include <cstring>
#include <span>
#include <string>

#include "qxproc/routine_support.h"
#include "qxutil/controller.hpp"

namespace {
using namespace qxproc_lib;

constexpr int kNameArrays = 6;  // arguments 2 to 7

// Checks the pointer table of string array k (n strings): every entry must
// address its own slot after the table. Answers 0 or a failure.
int CheckNames(double* buf, const int* inOff, int k, int n) {
  auto* area = reinterpret_cast<unsigned char*>(&buf[inOff[k] - QXPROC_BASE_INDEX]);
  const std::size_t table = static_cast<std::size_t>(n) * sizeof(void*);
  unsigned char* strings = area + (table + 7) / 8 * 8;
  for (int j = 0; j < n; ++j) {
    char* p = nullptr;
    std::memcpy(&p, area + static_cast<std::size_t>(j) * sizeof(void*), sizeof p);
    if (reinterpret_cast<unsigned char*>(p) != strings + static_cast<std::size_t>(j) * QXPROC_STRING_SLOT)
      return Fail(kFailInput, "multivariable controller: the string table of argument " + std::to_string(k + 1) +
                                  " does not address its strings");
  }
  return 0;
}

int Controller(double* buf, const int* inDims, const int* outDims, const int* inOff, const int* outOff) {
  for (int k = 0; k < kNameArrays + 3; ++k)
    if (inDims[k] < 0) return Fail(kFailInput, "multivariable controller: a negative array size");
  for (int k = 0; k < kNameArrays; ++k)
    if (int s = CheckNames(buf, inOff, k + 1, inDims[k])) return s;
  const Args a{buf, inDims, inOff, outOff};
  const int mode = a.Integer(10);
  if (mode != 0 && mode != 1)
    return Fail(kFailInput, "multivariable controller: the mode must be 1 (on) or 0 (off), not " + std::to_string(mode));
  if (mode == 0) return 0;  // the present outputs stand
  const auto nu = static_cast<std::size_t>(inDims[6]);
  const auto ng = static_cast<std::size_t>(inDims[7]);
  const auto nb = static_cast<std::size_t>(inDims[8]);
  const auto ny = static_cast<std::size_t>(outDims[0]);
  if (nb != ny || ng != nu * ny)
    return Fail(kFailInput, "multivariable controller: the gains must be outputs x inputs and the biases one per output");
  const qxutil::Status s = qxutil::controllerProduct({a.InArray(7), nu}, {a.InArray(8), ng}, {a.InArray(9), nb},
                                                     {&a.Out(0), ny});
  if (!s.ok()) return Fail(kFailInput, s.message);
  return 0;
}

}  // namespace

// Pre-call and post-call have nothing to prepare or finish.
QXPROC_EXPORT void sporbl(double* in, const int* inDims, double*, const int* outDims, const int* inOff,
                          const int* outOff, int* ifail, int*, double*, int*, double*, const int*, const int*,
                          const int* type) {
  if (*type == QXPROC_CALL_PRECALL || *type == QXPROC_CALL_POSTCALL) {
    *ifail = 0;
    return;
  }
  *ifail = Controller(in, inDims, outDims, inOff, outOff);
}
