// The text of a guide card built in memory before it is written: a string
// that the card's lines are appended to with the few printf conversions the
// cards use, so that a card goes to its file in a few large writes.
//
// A number with two decimals is converted by "%.2f" the first time and its
// text remembered for the next time the same value is printed.
#pragma once

#include <cstdio>
#include <string>

// Appends format to text with its arguments converted as printf would. The
// format holds only "%d" (int), "%.2f" (double), "%s" (const char*) and "%%".
void append_formatted(std::string& text, const char* format, ...)
    __attribute__((format(printf, 2, 3)));

// Appends value as "%.2f" writes it.
void append_fixed_two(std::string& text, double value);

// Writes text to out in one write; write errors are left to the file's close.
void write_card_text(std::FILE* out, const std::string& text);

// Writes text to out and empties it once it holds a few kilobytes, so that
// a long card needs no more memory than a short one.
void write_card_text_when_full(std::FILE* out, std::string& text);
