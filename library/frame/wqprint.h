// The library's message routine.
//
// WqPrint works like the C runtime's formatted print, except that every
// argument is passed by address (a %p argument is the pointer itself), the
// 64-bit integer modifier is I64, %ls / %lc take 16-bit texts, and a %&
// conversion keeps the line open for the next call. Output is collected in a
// line of 256 characters and handed line by line to the message sink of the
// handshake, or written to standard output when there is none; each call is
// one message and ends with the sink's EndMessage(code). A faulty format never
// stops the routine: a fault text goes into the message and the rest of the
// format follows as written, without reading a further argument.
//
// A call made from inside the sink (while a message is being handed on) is
// written to standard output on its own, leaving the message in progress
// untouched.
#pragma once

extern "C" {

// Prints one message. Result: the sink's EndMessage result; without a sink 0,
// or EOF when the last flush of standard output failed; -1 without a format.
int WqPrint(int code, const char* format, ...);

// Blank-padded form: the code by address, the format as a fixed-length field
// followed by its length, then at most five argument slots. A %s or %c
// argument is followed by one more slot, the field's length (an int by value);
// a %s field's trailing blanks are removed before it is converted.
void WqPrint_F(const int* code, const char* format, int formatLength, ...);

// Hands `*count` fixed-length lines on as one message, each without its
// trailing blanks, past the line buffer (never broken or joined).
void WqPrintLines_F(const int* code, const int* count, const char* lines, int lineLength);
}
