#pragma once
// Shared result conventions of the equipment correlations.
//
// Every routine answers a small result struct that starts with a Status:
// status 0 is success, a negative status a failure whose message says why.
// The message lives inside the struct, so results copy freely and nothing is
// allocated.

#include <cstddef>
#include <string_view>

namespace qxequip {

enum StatusCode : int {
  kOk = 0,
  kBadInput = -1,         // an input outside the range the correlation accepts
  kUnknownOption = -2,    // an option text the routine does not know
  kUnsupported = -3,      // a known option that this library does not compute
  kNoConvergence = -4,    // an iteration that did not settle
  kPropertyFailure = -5,  // the fluid property callback failed
};

struct Status {
  int status = kOk;
  char message[160] = {};

  bool ok() const { return status == kOk; }
  // Sets a failure; the text is copied (and cut at the buffer's end).
  void fail(int code, std::string_view text);
  // Sets a failure whose message quotes a name: prefix + "\"" + name + "\"" + suffix.
  void failNamed(int code, std::string_view prefix, std::string_view name,
                 std::string_view suffix = {});
};

// Option texts compare without regard to letter case.
bool iequals(std::string_view a, std::string_view b);

// Physical constants used throughout.
inline constexpr double kGravity = 9.80665;   // m/s2
inline constexpr double kPaPerBar = 1.0e5;
inline constexpr double kPaSPerCp = 1.0e-3;
inline constexpr double kGasConstant = 8314.462618;  // J/(kmol K)
inline constexpr double kPi = 3.14159265358979323846;

}  // namespace qxequip
