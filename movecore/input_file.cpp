/*
 * Closes the owned stream on destruction; fclose must not get null.
 */
#include "input_file.h"

#include <cstdio>

input_file::~input_file() {
    if (stream != nullptr) {
        std::fclose(stream);
    }
}
