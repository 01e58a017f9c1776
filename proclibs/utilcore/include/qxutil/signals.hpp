// Solution mode, copies and test signals.
//
// The random signals keep no state of their own: a Gaussian noise source
// carries its generator state in a NoiseState that the caller owns (one per
// signal), and the binary sequence is a pure function of its seed and the
// clock tick. The same seed gives the same signal.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "qxutil/result.hpp"

namespace qxutil {

enum class SolutionMode { SteadyState = 1, Dynamic = 2 };

// The solution mode as the models read it: 1 in steady state, 2 in dynamics.
Values<1> solutionMode(SolutionMode mode);

// The value itself.
Values<1> copyValue(double x);

// to = from, element by element; arrays of different lengths are an invalid
// argument (no element would have a defined source).
Status copyVector(std::span<const double> from, std::span<double> to);

// Generator state of one noise signal.
struct NoiseState {
  std::uint64_t s[4] = {};
};

// A fresh state for the given seed.
NoiseState seedNoise(std::uint64_t seed);

// The next sample of zero-mean Gaussian noise with standard deviation sigma;
// advances state. sigma must be finite and not negative.
Values<1> gaussNoise(NoiseState& state, double sigma);

// Pseudo-random binary sequence: with mode "On" the signal is low or high,
// chosen afresh at each clock tick floor(time / period) from the seed; with
// mode "Off" it holds the current value. Inputs: mode, time, period, low,
// high, seed (a whole number), current.
Values<1> binarySequence(std::string_view mode, double time, double period,
                         double low, double high, double seed, double current);

}  // namespace qxutil
