// Catching what the code under test writes, as text: on a stream handed to
// it, or on standard output or the error stream of the test itself.
#pragma once

#include <cstddef>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "text_block.h"

// What write puts on the stream it is given, which keeps everything in
// memory; write leaves the stream open.
std::string text_written_by(const std::function<void(std::FILE*)>& write);

// What write appends to a text block on such a stream, once the block is
// written out.
std::string text_appended_by(const std::function<void(text_block&)>& write);

// What a stream without a buffer passed on, and the size of each write it
// passed on, in order: each fwrite to it is one write.
struct written_pieces {
    std::string text;
    std::vector<std::size_t> writes;
};

// An unbuffered stream that keeps what it is given in kept, piece by piece,
// for a test that closes it itself; null, the test failed, where it cannot be
// made.
std::FILE* open_piece_stream(written_pieces& kept);

// What write puts on an unbuffered stream it is given, piece by piece;
// write leaves the stream open.
written_pieces pieces_written_by(const std::function<void(std::FILE*)>& write);

// What call prints on standard output.
std::string standard_output_of(const std::function<void()>& call);

// What call prints on the error stream.
std::string error_stream_of(const std::function<void()>& call);
