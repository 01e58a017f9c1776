// The procedure class of the simple streams: the molar weight of every
// component of the list, in the list's order.
#include "class_cases.h"

namespace {
using namespace qxtest;

const RegisterCases kPortCases = {
    {"QXProc_PMOLWEIGHTS", {}, 18.0, 18.03},
    {"QXProc_PMOLWEIGHTS", {}, 46.0, 46.1, false, 1},
    {"QXProc_PMOLWEIGHTS", {}, 16.0, 16.1, false, 2, {"WATER", "ETHANOL", "METHANE"}},
};
}  // namespace
