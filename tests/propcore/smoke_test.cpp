#include <gtest/gtest.h>
#include "qxprop/propcore.hpp"
TEST(Smoke, Builds) { auto r = qxprop::ComponentSet::make({"water"}); EXPECT_TRUE(r.status.ok()); }
