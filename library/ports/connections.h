// Member arrays of connection objects, one per internal link of a model,
// indexed by integer or by name, with their external and replaceable
// references. The element type is the system library's connection type.
#pragma once
#include "frame/arrays.h"
#include "frame/wrappers.h"
#include "zvt/model.h"
