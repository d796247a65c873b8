#include "number.h"

#include <cstdint>

namespace {

bool is_white_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

bool read_number(std::string_view text, std::int16_t* value) {
    std::size_t at = 0;
    while (at < text.size() && is_white_space(text[at])) {
        ++at;
    }
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    if (at >= text.size() || !is_digit(text[at])) {
        return false;
    }
    // Digits beyond the saturation point no longer change the result, so the
    // magnitude is capped just above it and cannot overflow however long the
    // run of digits is.
    std::int32_t magnitude = 0;
    for (; at < text.size() && is_digit(text[at]); ++at) {
        magnitude = magnitude * 10 + (text[at] - '0');
        if (magnitude > 32768) {
            magnitude = 32768;
        }
    }
    std::int32_t number = negative ? -magnitude : magnitude;
    if (number > 32767) {
        number = 32767;
    }
    *value = static_cast<std::int16_t>(number);
    return true;
}
