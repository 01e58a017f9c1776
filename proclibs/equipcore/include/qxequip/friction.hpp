#pragma once
// Darcy (Moody) friction factors of single-phase pipe flow.

#include <string_view>

#include "qxequip/common.hpp"

namespace qxequip {

struct FrictionResult : Status {
  double f = 0.0;  // Darcy friction factor (four times the Fanning factor)
};

enum class FrictionMethod {
  Churchill,  // one smooth formula over laminar, transition and turbulent flow
  Colebrook,  // 64/Re below Re 2000, Colebrook-White above 4000, linear between
};

// Darcy friction factor from the Reynolds number (> 0) and the relative
// roughness e/D (>= 0).
FrictionResult darcyFriction(double reynolds, double relRoughness,
                             FrictionMethod method = FrictionMethod::Churchill);

// The Colebrook-White equation alone, solved by Newton's method on 1/sqrt(f)
// from the Swamee-Jain estimate; valid for turbulent flow.
FrictionResult colebrookWhite(double reynolds, double relRoughness);

// The friction-factor routine of the pipes: Churchill's equation, which follows
// the Moody chart in every regime without a step.
inline FrictionResult pipeFrictionFactor(double reynolds, double relRoughness) {
  return darcyFriction(reynolds, relRoughness, FrictionMethod::Churchill);
}

}  // namespace qxequip
