/*
 * Streams made with fopencookie hand what stdio passes on to one callback, which collects the text
 * and the size of each delivery in a written_pieces. Helpers returning only text buffer the
 * stream; those returning pieces do not, so the sizes follow the caller's writes. Standard output
 * and the error stream go through gtest's capture instead.
 */
#include "captured_output.h"

#include <gtest/gtest.h>
#include <stdio.h>
#include <sys/types.h>

namespace {

ssize_t keep_write(void* cookie, const char* data, std::size_t size) {
    auto* kept = static_cast<written_pieces*>(cookie);
    kept->text.append(data, size);
    kept->writes.push_back(size);
    // A smaller count would make stdio report a write error.
    return static_cast<ssize_t>(size);
}

std::FILE* open_stream_onto(written_pieces& kept, bool buffered) {
    // With no close function, fclose leaves kept alone; it must outlive the stream.
    cookie_io_functions_t functions = {nullptr, keep_write, nullptr, nullptr};
    std::FILE* stream = fopencookie(&kept, "w", functions);
    if (stream == nullptr) {
        ADD_FAILURE() << "cannot open a stream in memory";
        return nullptr;
    }
    if (!buffered) {
        // Buffering has to be set before the first write.
        std::setvbuf(stream, nullptr, _IONBF, 0);
    }
    return stream;
}

// Runs write with a stream onto kept, fully buffered or not buffered at all.
void write_into(written_pieces& kept, bool buffered, const std::function<void(std::FILE*)>& write) {
    std::FILE* stream = open_stream_onto(kept, buffered);
    if (stream == nullptr) {
        return;
    }
    write(stream);
    // Closing flushes what is still buffered, so kept is complete only after this.
    EXPECT_EQ(std::fclose(stream), 0);
}

}  // namespace

std::FILE* open_piece_stream(written_pieces& kept) {
    return open_stream_onto(kept, false);
}

std::string text_written_by(const std::function<void(std::FILE*)>& write) {
    written_pieces kept;
    write_into(kept, true, write);
    return kept.text;
}

std::string text_appended_by(const std::function<void(text_block&)>& write) {
    return text_written_by([&](std::FILE* out) {
        text_block block = open_text_block(out, false);
        write(block);
        // Must happen before the lambda returns, since write_into then closes out.
        write_text_block(block);
    });
}

written_pieces pieces_written_by(const std::function<void(std::FILE*)>& write) {
    written_pieces kept;
    write_into(kept, false, write);
    return kept;
}

std::string standard_output_of(const std::function<void()>& call) {
    testing::internal::CaptureStdout();
    call();
    return testing::internal::GetCapturedStdout();
}

std::string error_stream_of(const std::function<void()>& call) {
    testing::internal::CaptureStderr();
    call();
    return testing::internal::GetCapturedStderr();
}
