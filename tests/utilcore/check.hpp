// Helpers shared by the utility tests.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <string>

#include "qxutil/result.hpp"

namespace qxtest {

// Checks the derivative table of f at x against central differences for the
// inputs listed in `which` (the others are texts or integers and must be 0).
template <int NOut, int NIn, class F>
void expectDerivatives(F f, const std::array<double, NIn>& x, std::initializer_list<int> which,
                       double tol = 1e-6) {
  const qxutil::Derivs<NOut, NIn> base = f(x);
  ASSERT_TRUE(base.ok()) << base.message;
  for (int j = 0; j < NIn; ++j) {
    const bool real = std::find(which.begin(), which.end(), j) != which.end();
    if (!real) {
      for (int i = 0; i < NOut; ++i) EXPECT_EQ(base.d[i][j], 0.0) << "output " << i << " input " << j;
      continue;
    }
    const double h = 1e-6 * std::max(1.0, std::fabs(x[j]));
    std::array<double, NIn> up = x, dn = x;
    up[j] += h;
    dn[j] -= h;
    const auto fu = f(up), fd = f(dn);
    ASSERT_TRUE(fu.ok() && fd.ok()) << "perturbing input " << j << ": " << fu.message << fd.message;
    for (int i = 0; i < NOut; ++i) {
      const double fdv = (fu.value[i] - fd.value[i]) / (2.0 * h);
      EXPECT_NEAR(base.d[i][j], fdv, tol * std::max(1.0, std::fabs(fdv)))
          << "output " << i << " input " << j;
    }
  }
}

inline void expectFailure(const qxutil::Status& s, int code, const char* messagePart,
                          const char* subject = "") {
  EXPECT_EQ(s.status, code) << s.message;
  EXPECT_NE(std::string(s.message).find(messagePart), std::string::npos) << s.message;
  EXPECT_STREQ(s.subject, subject);
}

}  // namespace qxtest
