// All utility computations.
#pragma once

#include "qxutil/arithmetic.hpp"
#include "qxutil/controller.hpp"
#include "qxutil/limits.hpp"
#include "qxutil/lmtd.hpp"
#include "qxutil/options.hpp"
#include "qxutil/outlet.hpp"
#include "qxutil/ramps.hpp"
#include "qxutil/result.hpp"
#include "qxutil/signals.hpp"
#include "qxutil/vessel.hpp"
