// Conversions between fixed-length, blank-padded text fields (as routines in
// other languages pass them: the field, then its length by value) and C
// strings.
#pragma once

// Room of the conversions' shared text buffer, terminating zero included.
inline constexpr int kTrimmedTextRoom = 1024;

// From the first zero character within the field to its end, every character
// becomes a blank. Returns `field`.
char* BlankPad(char* field, int length);

// BlankPad on each of `count` consecutive fields, the last first. Returns `fields`.
char* BlankPadArray(char* fields, int fieldLength, int count);

// The field without its trailing blanks, as a C string in the conversions'
// shared text buffer (the next call overwrites it). A trimmed field longer
// than kTrimmedTextRoom - 1 characters is cut there.
const char* TrimmedCString(const char* field, int length);

// TrimmedCString of field number `index` (from 0) of an array of fields.
const char* TrimmedElementCString(const char* fields, int index, int fieldLength);
