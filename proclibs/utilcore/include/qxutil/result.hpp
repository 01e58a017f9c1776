// Result records of the utility computations.
//
// Every computation answers a small record: a status (0 ok, negative a
// failure), a static message, the output values and, where the routine hands
// back derivatives, the derivative of every output with respect to every input
// argument. Derivative columns follow the routine's input positions; an input
// that is no real (a text or an integer) keeps its column, which holds 0.
// Nothing here allocates.
#pragma once

#include <cstddef>
#include <string_view>

namespace qxutil {

// Status codes.
inline constexpr int kOk = 0;
inline constexpr int kInvalidArgument = -1;  // bad option text, sizes or geometry
inline constexpr int kDomainError = -2;      // outside the function's domain

// Room for a copy of the text that caused a failure (an option value).
inline constexpr std::size_t kSubjectSize = 48;

struct Status {
  int status = kOk;
  const char* message = "";        // static text, never freed
  char subject[kSubjectSize] = {}; // the offending text, when there is one

  bool ok() const { return status == kOk; }
  // Marks a failure; `text`, when given, is copied (truncated) into subject.
  void fail(int code, const char* why, std::string_view text = {});
};

template <int NOut>
struct Values : Status {
  double value[NOut] = {};
};

template <int NOut, int NIn>
struct Derivs : Values<NOut> {
  static_assert(NIn > 0, "a routine with derivatives has inputs");
  // d[i][j]: derivative of output i with respect to input j (both from 0).
  double d[NOut][NIn] = {};
};

}  // namespace qxutil
