#include "frame/builtins.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "frame/alloc.h"
#include "zvt/alloc.h"

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// Same value, or both NaN; signed zeros are told apart.
::testing::AssertionResult Same(double expected, double actual) {
  if (std::isnan(expected) && std::isnan(actual)) return ::testing::AssertionSuccess();
  if (expected == actual && std::signbit(expected) == std::signbit(actual)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "expected " << expected << ", got " << actual;
}

TEST(Builtins, LogicalNotSquareSignDelay) {
  EXPECT_EQ(LogicalNot(false), 1);
  EXPECT_EQ(LogicalNot(true), 0);
  EXPECT_EQ(Square(-3.0), 9.0);
  EXPECT_TRUE(Same(kInf, Square(1e200)));
  EXPECT_EQ(DelayedValue(-2.75), -2.75);

  struct Case {
    double x;
    double sign;
  } cases[] = {{0.0, 1.0}, {-0.0, 1.0}, {1e-300, 1.0}, {-1e-300, -1.0}, {5.0, 1.0}, {-kInf, -1.0}, {kNaN, -1.0}};
  for (const auto& c : cases) EXPECT_EQ(sign(c.x), c.sign) << c.x;
}

TEST(Builtins, MinAndMaxOfTwoRealsTiesAndNaN) {
  struct Case {
    double a, b, min, max;
  } cases[] = {
      {1.0, 2.0, 1.0, 2.0},   {2.0, 1.0, 1.0, 2.0},    {2.0, 2.0, 2.0, 2.0},     {0.0, -0.0, 0.0, 0.0},
      {-0.0, 0.0, -0.0, -0.0}, {kNaN, 1.0, 1.0, 1.0},   {1.0, kNaN, kNaN, kNaN}, {kNaN, kNaN, kNaN, kNaN},
      {-kInf, 3.0, -kInf, 3.0},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(Same(c.min, Min(c.a, c.b))) << "Min(" << c.a << ", " << c.b << ")";
    EXPECT_TRUE(Same(c.max, Max(c.a, c.b))) << "Max(" << c.a << ", " << c.b << ")";
  }
}

TEST(Builtins, MixedMinAndMax) {
  struct Case {
    int i;
    double x;
    double minIX, maxIX, maxXI;
  } cases[] = {
      {1, 2.5, 1.0, 2.5, 2.5},
      {3, 2.5, 2.5, 3.0, 3.0},
      {2, 2.0, 2.0, 2.0, 2.0},
      {0, -0.0, 0.0, 0.0, -0.0},  // a tie gives the integer, except Max(x, i), which gives x
      {3, kNaN, kNaN, kNaN, 3.0},
      {INT_MIN, -kInf, -kInf, static_cast<double>(INT_MIN), static_cast<double>(INT_MIN)},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(Same(c.minIX, Min(c.i, c.x))) << "Min(" << c.i << ", " << c.x << ")";
    EXPECT_TRUE(Same(c.maxIX, Max(c.i, c.x))) << "Max(" << c.i << ", " << c.x << ")";
    EXPECT_TRUE(Same(c.maxXI, Max(c.x, c.i))) << "Max(" << c.x << ", " << c.i << ")";
  }
  EXPECT_EQ(Max(2, 7), 7);
  EXPECT_EQ(Max(7, 2), 7);
  EXPECT_EQ(Max(INT_MIN, INT_MAX), INT_MAX);
}

TEST(Builtins, TruncateAndRound) {
  struct Case {
    double x;
    int truncated, rounded;
  } cases[] = {
      {2.5, 2, 3},
      {-2.5, -2, -3},
      {-0.4, 0, 0},
      {0.4, 0, 0},
      {-2.7, -2, -3},
      {2.7, 2, 3},
      {0.5, 0, 1},
      {-0.5, 0, -1},
      {1.5, 1, 2},
      {0.49999999999999994, 0, 0},
      {-0.49999999999999994, 0, 0},
      {2147483647.75, 2147483647, INT_MAX},
      {2147483647.4, 2147483647, 2147483647},
      {2147483647.5, 2147483647, INT_MAX},
      {-2147483648.4, INT_MIN, INT_MIN},
      {-2147483648.6, INT_MIN, INT_MIN},
      {2147483648.0, INT_MAX, INT_MAX},
      {1e300, INT_MAX, INT_MAX},
      {-1e300, INT_MIN, INT_MIN},
      {kInf, INT_MAX, INT_MAX},
      {-kInf, INT_MIN, INT_MIN},
      {kNaN, 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Truncate(c.x), c.truncated) << c.x;
    EXPECT_EQ(Round(c.x), c.rounded) << c.x;
  }
}

TEST(Builtins, StringToInteger) {
  struct Case {
    const char* text;
    int value;
  } cases[] = {
      {"12", 12},       {"  -7xyz", -7},         {"+3", 3},        {"abc", 0},  {"", 0},
      {"3.9", 3},       {"2147483647", INT_MAX}, {"99999999999", INT_MAX},   {"-99999999999", INT_MIN},
      {nullptr, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(StringToInteger(c.text), c.value) << (c.text ? c.text : "(null)");
}

class Allocation : public ::testing::Test {
 protected:
  void TearDown() override { zvt::FailNextAllocations(0); }
  std::uint64_t Outstanding() const { return zvt::AllocationCount() - zvt::ReleaseCount(); }
};

TEST_F(Allocation, GoesThroughTheRuntimeAndChecksSizes) {
  const auto before = Outstanding();
  void* block = qx::Allocate(24);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(Outstanding(), before + 1);
  qx::Release(block);
  qx::Release(nullptr);
  EXPECT_EQ(Outstanding(), before);

  double* values = qx::AllocateArray<double>(16);
  ASSERT_NE(values, nullptr);
  values[15] = 1.0;
  qx::ReleaseArray(values);

  // A count whose size overflows is refused without asking the runtime.
  const auto asked = zvt::AllocationCount();
  EXPECT_EQ(qx::AllocateArray<double>(SIZE_MAX / 4), nullptr);
  EXPECT_EQ(qx::AllocateArray(SIZE_MAX / 2 + 1, 2), nullptr);
  EXPECT_EQ(zvt::AllocationCount(), asked);

  zvt::FailNextAllocations(1);
  EXPECT_EQ(qx::Allocate(8), nullptr);
  EXPECT_EQ(Outstanding(), before);
}

struct Throws {
  explicit Throws(bool fail) {
    if (fail) throw std::runtime_error("construction failed");
  }
};

struct Base {
  virtual ~Base() = default;
  int base = 0;
};
struct Other {
  virtual ~Other() = default;
  int other = 0;
};
struct Both : Base, Other {
  explicit Both(int* destroyed) : destroyed_(destroyed) {}
  ~Both() override { ++*destroyed_; }
  int* destroyed_;
};

TEST_F(Allocation, NewAndDelete) {
  const auto before = Outstanding();
  EXPECT_THROW(qx::New<Throws>(true), std::runtime_error);
  EXPECT_EQ(Outstanding(), before);  // the storage went back

  zvt::FailNextAllocations(1);
  EXPECT_EQ(qx::New<Throws>(true), nullptr);  // no storage: nothing is constructed

  int destroyed = 0;
  Other* object = qx::New<Both>(&destroyed);
  ASSERT_NE(object, nullptr);
  qx::Delete(object);  // through a base that does not start the object
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(Outstanding(), before);
  qx::Delete<Both>(nullptr);
}

SharedBlock* MakeShared(std::int16_t references) {
  SharedBlock* record = qx::New<SharedBlock>();
  record->block = qx::AllocateArray<char>(64);
  record->references = references;
  return record;
}

TEST_F(Allocation, SharedBlockReleasesWithItsLastHandle) {
  const auto before = Outstanding();
  SharedBlock* record = MakeShared(3);
  {
    SharedBlockHandle first(record);
    SharedBlockHandle second(record);
    auto* third = new SharedBlockHandle(record);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(Outstanding(), before + 3);  // block, record and the third handle
    EXPECT_EQ(third->Release(), 2);
    EXPECT_EQ(third->shared, nullptr);
    EXPECT_EQ(third->Release(), 0);  // a handle gives its share up once
    delete third;
    EXPECT_EQ(second.Release(), 1);
    EXPECT_EQ(Outstanding(), before + 2);
  }  // the first handle's destructor releases the last share
  EXPECT_EQ(Outstanding(), before);

  SharedBlockHandle none;
  EXPECT_EQ(none.Release(), 0);

  // Arrays of handles: each is destroyed, then the storage goes back.
  SharedBlock* shared = MakeShared(2);
  auto* handles = new SharedBlockHandle[2];
  ASSERT_NE(handles, nullptr);
  handles[0].shared = shared;
  handles[1].shared = shared;
  delete[] handles;
  EXPECT_EQ(Outstanding(), before);

  zvt::FailNextAllocations(1);
  EXPECT_EQ(new SharedBlockHandle, nullptr);
}

}  // namespace
