// The computations run inside residual and Jacobian evaluations: none of them
// may allocate. Global allocation is counted while they run.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "qxutil/qxutil.hpp"

namespace {
std::atomic<long> gAllocations{0};
}

void* operator new(std::size_t n) {
  ++gAllocations;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace qxutil;

TEST(Allocation, NoComputationAllocates) {
  const std::vector<double> a = {1, 2, 3, 4, 5, 6}, x = {1, 2}, x3 = {1, 2, 3};
  std::vector<double> y(3), dy(24), y2(2);
  NoiseState noise = seedNoise(11);
  const std::string longText(300, 'q');  // a failure copying a long subject
  double sink = 0.0;

  const long before = gAllocations.load();
  sink += divide(1.0, 3.0).value[0] + divide(1.0, 0.0).value[0];
  sink += squareRoot(2.0).value[0] + minimum(x3, 3).value[0];
  sink += matrixVector(a, 3, 2, x, y, dy).status + vectorMatrix(x, a, 2, 3, y).status;
  sink += dotProduct(x, x).value[0] + powerProduct(x, x).value[0] + integerPart(2.5).value[0];
  sink += limit(2.0, 0.0, 1.0).value[0] + limitMagnitude(-2.0, 0.0, 1.0).value[0];
  sink += minRamp(1.0, 3.0, 2.0).value[0] + minRampVolume(1.0, 0.1, -0.005, 1.0).value[0];
  sink += dutySpec(1.0, 99.0, 0.0, 100.0, 5.0).value[0] + deadBand(3.0, 0.0, 1.0, 1.0, 2.0).value[0];
  sink += timeRamp(1.0, 0.0, 2.0, 0.0, 1.0).value[0];
  sink += solutionMode(SolutionMode::Dynamic).value[0] + copyValue(1.0).value[0];
  sink += copyVector(x, y2).status + gaussNoise(noise, 1.0).value[0];
  sink += binarySequence("On", 3.0, 1.0, 0.0, 1.0, 5.0, 0.0).value[0];
  sink += controllerProduct(x, a, y, y).status;
  sink += levelVolume(0.3, 2.0, 1.0, "Horizontal", "Elliptical").value[0];
  sink += wettedArea(0.3, 2.0, 1.0, "horizontal", "elliptical").value[0];
  sink += wettedArea(0.3, 2.0, 1.0, "Vertical", longText).status;
  sink += totalVolume(2.0, 1.0, "Flat").value[0];
  sink += outletAvailability(1.0, 5.0, 100.0, 1.0, 10.0, 0.1, 0.1, 1).value[1];
  sink += liquidOutletAvailability(1.0, 3.0, 4.0, 100.0, 10.0, 0.05, 0.1).value[1];
  sink += logMeanTempDifference(150.0, 30.0, 100.0, 80.0, "Countercurrent").value[0];
  const long after = gAllocations.load();

  EXPECT_EQ(after - before, 0);
  EXPECT_TRUE(std::isfinite(sink));
}

}  // namespace
