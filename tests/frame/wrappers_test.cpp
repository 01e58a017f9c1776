#include "frame/wrappers.h"

#include <gtest/gtest.h>

#include "frame/arrays.h"

TEST(Wrappers, Compile) {
  QX_External<QX_REALVARIABLE> e;
  QX_Virtual<QX_STRINGPARAMETER> v;
  QX_Global<QX_STRINGSET> g;
  QX_Virtual<QX_ARRAY_SIS<QX_INTEGERSET, QX_INTEGERSET>> va;
  QX_GLOBALSTRUCTUREREFNAME<QX_REALVARIABLE> r;
  EXPECT_EQ(e.Get(), nullptr);
  EXPECT_EQ(v.Get(), nullptr);
  EXPECT_EQ(g.Get(), nullptr);
  EXPECT_EQ(va.Instantiate(), 0);
  EXPECT_EQ(r.Get(), nullptr);
}
