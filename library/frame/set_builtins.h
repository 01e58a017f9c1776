// Built-in functions of the modelling language over sets and runtime values.
#pragma once
#include "zvt/value.h"

// The number of elements of a set member's value or of a computed set.
int SetSize(const QX_SetValue& set);
int SetSize(const WQValue& value);

// Non-zero when the set value holds the element (texts ignoring case).
int ElementInSet(const char* element, const WQValue& set);
int ElementInSet(int element, const WQValue& set);
// The same over a set member's value, without copying the set.
int ElementInSet(const char* element, const QX_SetValue& set);
int ElementInSet(int element, const QX_SetValue& set);

// An integer from a runtime value: the first element of a non-empty set (a
// set of texts read with atoi), a text read with atoi, an integer as it is;
// any other value, an empty set among them, gives 0.
int IntegerFromValue(const WQValue& value);
