#include "frame/arrays.h"

#include <gtest/gtest.h>

TEST(Arrays, Compile) {
  QX_ARRAY_S<QX_REALVARIABLE, QX_REALVARIABLE> a;
  EXPECT_EQ(a.ElementCount(), 0);
}
