// Geometry of a cylindrical vessel with two heads.
//
// length is the straight cylindrical part (tangent to tangent); the heads add
// to it: a 2:1 elliptical head is D/4 deep, a hemispherical one D/2, a flat one
// nothing. A level is measured from the lowest point of the vessel: up to
// length + both head depths standing, up to the diameter lying.
// Inputs are level, length, diameter, orientation text, head text (total
// volume: length, diameter, head text); the text columns of the derivative
// table hold 0. Option texts are compared without regard to case.
#pragma once

#include <string_view>

#include "qxutil/result.hpp"

namespace qxutil {

enum class Orientation { Horizontal, Vertical };
enum class HeadType { Elliptical, Flat, Hemispherical };

// "Horizontal" or "Vertical"; anything else is an invalid argument whose
// subject is the text.
Status parseOrientation(std::string_view text, Orientation& out);
// "Elliptical", "Flat" or "Hemispherical"; likewise.
Status parseHeadType(std::string_view text, HeadType& out);

// Volume below the level.
Derivs<1, 5> levelVolume(double level, double length, double diameter,
                         std::string_view orientation, std::string_view head);
Derivs<1, 5> levelVolume(double level, double length, double diameter,
                         Orientation orientation, HeadType head);

// Total volume (the same lying or standing).
Derivs<1, 3> totalVolume(double length, double diameter, std::string_view head);
Derivs<1, 3> totalVolume(double length, double diameter, HeadType head);

// Wall area wetted below the level: shell and heads. A flat bottom counts as
// wetted as soon as the level is above 0, a flat top only when full.
Derivs<1, 5> wettedArea(double level, double length, double diameter,
                        std::string_view orientation, std::string_view head);
Derivs<1, 5> wettedArea(double level, double length, double diameter,
                        Orientation orientation, HeadType head);

// Height of the vessel in its orientation: the highest valid level.
double vesselHeight(double length, double diameter, Orientation orientation,
                    HeadType head);

}  // namespace qxutil
