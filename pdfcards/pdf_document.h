// A small writer of PDF files: numbered objects written one after the other
// to a stream, content streams whose length follows them as an object of its
// own, and at the end the cross-reference table with the byte offset of every
// object and the trailer that names the catalog.
//
// The content streams are written as they are, not compressed: the tool set
// needs nothing beyond the standard library, the files stay text that a
// maintainer can read and compare, and at about the size of the PostScript
// cards they cost no more to write than those.
//
// Everything goes to the stream through the document's text block, which
// writes it out in large pieces; the document counts the bytes and so knows
// every offset, on any stream. Write errors are left to the file's close.
#pragma once

#include <cstdio>
#include <string_view>
#include <vector>

#include "text_block.h"

struct pdf_document {
    text_block out;
    long written = 0;           // the bytes appended so far
    std::vector<long> offsets;  // offsets[n]: where object n begins; -1 until written
    long stream_start = -1;     // where the open content stream's data begins
};

// Starts a PDF 1.4 file on out: the version line and a comment of bytes above
// 127, which tells file transfer programs that the file is binary.
pdf_document start_pdf(std::FILE* out);

// Writes text as it is, at the document's place.
void write_pdf_text(pdf_document& document, std::string_view text);

// Writes the printf-style format with its arguments, as text_block formats
// them (%d, %.2f, %s and %%), at the document's place.
void write_pdf_formatted(pdf_document& document, const char* format, ...)
    __attribute__((format(printf, 2, 3)));

// Starts object number (from 1) at the document's place: "N 0 obj".
void begin_object(pdf_document& document, int number);

// Ends the object: "endobj".
void end_object(pdf_document& document);

// Starts object number as a stream whose length is object length_number; what
// is written until end_stream is the stream's data.
void begin_stream(pdf_document& document, int number, int length_number);

// Ends the stream begun last and writes object length_number with its length.
void end_stream(pdf_document& document, int length_number);

// Writes the cross-reference table of objects 1 to the highest number begun,
// every one of which must have been written, and the trailer naming the
// catalog object root and the document information object info, and hands
// everything to the stream.
void finish_pdf(pdf_document& document, int root, int info);
