#pragma once
// Sieve-tray hydraulics of a column stage: tray pressure drop, liquid
// holdup, flooding factor and downcomer backup per pass, by the standard
// sieve-tray design equations:
//   flooding  u_f = K1 (sigma / 0.02)^0.2 sqrt((rho_L - rho_V) / rho_V), K1 from
//             Fair's chart as fitted by Lygeros and Magoulas,
//             K1 = 0.0105 + 8.127e-4 t^0.755 exp(-1.463 F_LV^0.842) (t tray spacing, mm);
//             flooding factor = vapour velocity on the net area / u_f
//   weir crest h_ow = 750 (L_w / (rho_L l_w))^(2/3) mm
//   dry plate  h_d = 51 (u_h / C0)^2 rho_V / rho_L mm
//   residual   h_r = 12.5e3 / rho_L mm
//   tray drop  dP = 9.81e-3 (h_d + h_w + h_ow + h_r) rho_L Pa
//   downcomer  h_dc = 166 (L_w / (rho_L A_m))^2 mm, A_m = (h_w - gap) l_w
//   backup     h_b = h_w + h_ow + h_t + h_dc
// Only the diameter comes from the stage; the rest of the tray follows the
// usual design proportions of TrayGeometry.

#include "qxequip/common.hpp"

namespace qxequip {

struct TrayGeometry {
  double traySpacing = 0.6096;       // m
  double weirHeight = 0.050;         // m
  double downcomerFraction = 0.12;   // one downcomer's share of the column area
  double holeAreaFraction = 0.10;    // hole area over active area
  double orificeCoefficient = 0.84;  // C0 of the dry-plate drop
  double apronGap = 0.010;           // apron clearance below the weir height, m
};

struct TrayInput {
  int passes = 1;                // 1 to 4 (0 counts as 1)
  double diameter = 0.0;         // m
  double liquidFlow = 0.0;       // kmol/hr
  double vapourFlow = 0.0;       // kmol/hr
  double liquidDensity = 0.0;    // kmol/m3
  double vapourDensity = 0.0;    // kmol/m3
  double liquidMolarMass = 0.0;  // kg/kmol
  double vapourMolarMass = 0.0;  // kg/kmol
  double surfaceTension = 0.0;   // N/m
};

struct TrayResult : Status {
  double pressureDrop = 0.0;  // bar, across the tray
  double liquidVolume = 0.0;  // m3: clear liquid on the tray and backed up in the downcomers
  double flooding[4] = {};    // flooding factor of passes A to D (0 for passes the tray lacks)
  double backup[4] = {};      // downcomer backup of passes A to D, m
};

TrayResult trayHydraulics(const TrayInput& in, const TrayGeometry& g = {});

}  // namespace qxequip
