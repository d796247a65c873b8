// The text of a guide card built in memory before it is written: a string
// that the card's lines are appended to with the few printf conversions the
// cards use, so that a whole card goes to its file in one write.
//
// Numbers with two decimals are converted with std::to_chars, which rounds
// the exact binary value to nearest, ties to even, as "%.2f" does.
#pragma once

#include <cstdio>
#include <string>

// Appends format to text with its arguments converted as printf would. The
// format holds only "%d" (int), "%.2f" (double), "%s" (const char*) and "%%".
void append_text(std::string& text, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Appends value as "%.2f" writes it.
void append_fixed_two(std::string& text, double value);

// Writes text to out in one write; write errors are left to the file's close.
void write_card_text(std::FILE* out, const std::string& text);
