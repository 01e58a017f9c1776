// The runtime's classes, all at once.
#pragma once
#include "zvt/alloc.h"
#include "zvt/array.h"
#include "zvt/containable.h"
#include "zvt/flowsheet.h"
#include "zvt/links.h"
#include "zvt/model.h"
#include "zvt/parameter.h"
#include "zvt/set.h"
#include "zvt/value.h"
#include "zvt/variable.h"
