#include "qxutil/signals.hpp"

#include <cmath>
#include <numbers>

#include "dual.hpp"
#include "qxutil/options.hpp"

namespace qxutil {

Values<1> solutionMode(SolutionMode mode) {
  Values<1> r;
  switch (mode) {
    case SolutionMode::SteadyState: r.value[0] = 1.0; break;
    case SolutionMode::Dynamic: r.value[0] = 2.0; break;
    default: r.fail(kInvalidArgument, "solution mode: unknown mode"); break;
  }
  return r;
}

Values<1> copyValue(double x) {
  Values<1> r;
  r.value[0] = x;
  return r;
}

Status copyVector(std::span<const double> from, std::span<double> to) {
  Status s;
  if (from.size() != to.size()) {
    s.fail(kInvalidArgument, "vector copy: the two vectors differ in length");
    return s;
  }
  for (std::size_t i = 0; i < from.size(); ++i) to[i] = from[i];
  return s;
}

namespace {

std::uint64_t splitmix64(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

// xoshiro256** step.
std::uint64_t next(NoiseState& st) {
  std::uint64_t* s = st.s;
  const std::uint64_t result = rotl(s[1] * 5, 7) * 9;
  const std::uint64_t t = s[1] << 17;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = rotl(s[3], 45);
  return result;
}

// Uniform in (0, 1].
double unitOpen(NoiseState& st) {
  return (static_cast<double>(next(st) >> 11) + 1.0) * 0x1.0p-53;
}

}  // namespace

NoiseState seedNoise(std::uint64_t seed) {
  NoiseState st;
  std::uint64_t x = seed;
  for (auto& w : st.s) w = splitmix64(x);
  return st;
}

Values<1> gaussNoise(NoiseState& state, double sigma) {
  Values<1> r;
  if (!std::isfinite(sigma) || sigma < 0.0) {
    r.fail(kInvalidArgument,
           "Gaussian noise: the standard deviation must be finite and not negative");
    return r;
  }
  if ((state.s[0] | state.s[1] | state.s[2] | state.s[3]) == 0) {
    r.fail(kInvalidArgument, "Gaussian noise: the generator state was never seeded");
    return r;
  }
  // Box-Muller, one sample per pair of uniforms.
  const double u1 = unitOpen(state);
  const double u2 = unitOpen(state);
  const double z = std::sqrt(-2.0 * std::log(u1)) * std::cos(2.0 * std::numbers::pi * u2);
  r.value[0] = sigma * z;
  return r;
}

Values<1> binarySequence(std::string_view mode, double time, double period,
                         double low, double high, double seed, double current) {
  Values<1> r;
  const bool on = sameOption(mode, "On");
  if (!on && !sameOption(mode, "Off")) {
    r.fail(kInvalidArgument, "binary sequence: unknown mode (expected \"On\" or \"Off\")",
           mode);
    return r;
  }
  if (!on) {
    r.value[0] = current;
    return r;
  }
  if (!detail::allFinite(time, period, low, high, seed)) {
    r.fail(kInvalidArgument, "binary sequence: an input is not a finite number");
    return r;
  }
  if (!(period > 0.0)) {
    r.fail(kInvalidArgument, "binary sequence: the clock period must be positive");
    return r;
  }
  constexpr double kLimit = 9007199254740992.0;  // 2^53: whole numbers stay exact
  const double tick = std::floor(time / period);
  if (std::fabs(tick) >= kLimit || std::fabs(seed) >= kLimit || seed != std::trunc(seed)) {
    r.fail(kInvalidArgument,
           "binary sequence: the seed must be a whole number and the tick count below 2^53");
    return r;
  }
  // One well-mixed bit per (seed, tick): the sequence needs no memory.
  std::uint64_t x = static_cast<std::uint64_t>(static_cast<std::int64_t>(seed));
  std::uint64_t k = static_cast<std::uint64_t>(static_cast<std::int64_t>(tick));
  std::uint64_t mix = x ^ (k * 0xD1B54A32D192ED03ull);
  const std::uint64_t bits = splitmix64(mix);
  r.value[0] = (bits >> 63) ? high : low;
  return r;
}

}  // namespace qxutil
