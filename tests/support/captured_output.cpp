#include "captured_output.h"

#include <gtest/gtest.h>
#include <stdio.h>
#include <sys/types.h>

namespace {

ssize_t keep_write(void* cookie, const char* data, std::size_t size) {
    auto* kept = static_cast<written_pieces*>(cookie);
    kept->text.append(data, size);
    kept->writes.push_back(size);
    return static_cast<ssize_t>(size);
}

// Runs write with a stream onto kept, fully buffered or not buffered at all.
void write_into(written_pieces& kept, bool buffered, const std::function<void(std::FILE*)>& write) {
    cookie_io_functions_t functions = {nullptr, keep_write, nullptr, nullptr};
    std::FILE* stream = fopencookie(&kept, "w", functions);
    if (stream == nullptr) {
        ADD_FAILURE() << "cannot open a stream in memory";
        return;
    }
    if (!buffered) {
        std::setvbuf(stream, nullptr, _IONBF, 0);
    }
    write(stream);
    EXPECT_EQ(std::fclose(stream), 0);
}

}  // namespace

std::string text_written_by(const std::function<void(std::FILE*)>& write) {
    written_pieces kept;
    write_into(kept, true, write);
    return kept.text;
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
