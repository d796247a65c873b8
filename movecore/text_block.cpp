#include "text_block.h"

#include <string.h>  // strchrnul, a GNU extension

#include <algorithm>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "number.h"
#include "standard_output.h"

namespace {

// The block goes out in pieces of exactly this size, what is left over
// staying for the next one: large enough that a write costs little beside
// the bytes it carries (a file of 227 MB goes out half again as fast as in
// 16 KiB), and a whole number of pages, which a file system takes much faster
// than writes that end inside a page.
constexpr std::size_t piece_size = 65536;

// The pieces of the first piece_size bytes, in a block no larger than one:
// most card files and reports are shorter.
constexpr std::size_t first_piece_size = 16384;

// Room beyond a piece for the line that completes it.
constexpr std::size_t slack = 4096;

// The longest text of a number or a remembered number with two decimals.
constexpr std::size_t longest_conversion = 23;

char* room_at(text_block& block) {
    return block.text.data() + block.used;
}

std::size_t room_left(const text_block& block) {
    return block.text.size() - block.used;
}

void write_bytes(text_block& block, const char* bytes, std::size_t size) {
    if (block.after_standard_output) {
        flush_standard_output();
    }
    std::fwrite(bytes, 1, size, block.out);
}

// Writes out the whole pieces the block holds and keeps the rest at its
// start.
void write_pieces(text_block& block) {
    std::size_t whole = block.used / block.piece * block.piece;
    if (whole == 0) {
        return;
    }
    write_bytes(block, block.text.data(), whole);
    std::memmove(block.text.data(), block.text.data() + whole, block.used - whole);
    block.used -= whole;
    block.written += whole;
    if (block.piece < piece_size && block.written >= piece_size) {
        block.piece = piece_size;
        if (block.text.size() < piece_size + slack) {
            block.text.resize(piece_size + slack);
        }
    }
}

// Makes room for length bytes at the end of the block, writing out its whole
// pieces first, and growing it for a line longer than the room left.
void make_room(text_block& block, std::size_t length) {
    write_pieces(block);
    if (length > room_left(block)) {
        block.text.resize(block.used + length);
    }
}

// The last conversion that fell on each slot, by the bits of its value.
// printf converts them, not std::to_chars, whose tables would add a quarter
// of a megabyte to the programs' memory.
struct remembered_number {
    bool used = false;
    std::uint64_t bits = 0;
    std::uint8_t length = 0;
    char text[longest_conversion] = {};
};

remembered_number remembered[2048];

// Room at at, in the line being formatted, for length more bytes: the block
// grows rather than writing out any of the line, so that repeat_last finds
// it whole.
char* room_in_line(text_block& block, char* at, std::size_t length) {
    auto position = static_cast<std::size_t>(at - block.text.data());
    if (block.text.size() - position < length) {
        block.text.resize(position + length + slack);
    }
    return block.text.data() + position;
}

char* write_fixed_two(text_block& block, char* at, double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    remembered_number& slot = remembered[(bits * 0x9E3779B97F4A7C15u) >> 53];
    if (slot.used && slot.bits == bits) {
        std::memcpy(at, slot.text, slot.length);
        return at + slot.length;
    }
    // Wide enough for the largest double's 309 digits.
    char digits[512];
    int printed = std::snprintf(digits, sizeof digits, "%.2f", value);
    auto length = static_cast<std::size_t>(std::min<int>(printed, sizeof digits - 1));
    if (length <= sizeof slot.text) {
        slot.used = true;
        slot.bits = bits;
        slot.length = static_cast<std::uint8_t>(length);
        std::memcpy(slot.text, digits, length);
    }
    at = room_in_line(block, at, length);
    std::memcpy(at, digits, length);
    return at + length;
}

char* write_string(text_block& block, char* at, const char* text) {
    std::size_t length = std::strlen(text);
    at = room_in_line(block, at, length);
    std::memcpy(at, text, length);
    return at + length;
}

[[noreturn]] void refuse_conversion(const char* format) {
    flush_standard_output();
    std::fprintf(stderr, "text_block: a conversion it does not know in \"%s\"\n", format);
    std::abort();
}

// Writes the format with its arguments at the block's end.
void append_conversions(text_block& block, const char* format, std::va_list arguments) {
    char* at = room_at(block);
    const char* c = format;
    for (;;) {
        // The text up to the next conversion or the end goes in one copy,
        // with room beyond it for a number.
        const char* percent = strchrnul(c, '%');
        auto run = static_cast<std::size_t>(percent - c);
        at = room_in_line(block, at, run + longest_conversion);
        if (run > 0) {
            std::memcpy(at, c, run);
            at += run;
        }
        if (*percent == '\0') {
            break;
        }
        c = percent + 1;
        if (*c == '%') {
            *at++ = '%';
            ++c;
            continue;
        }
        if (*c == 's') {
            at = write_string(block, at, va_arg(arguments, const char*));
            ++c;
            continue;
        }
        if (c[0] == '.' && c[1] == '2' && c[2] == 'f') {
            at = write_fixed_two(block, at, va_arg(arguments, double));
            c += 3;
            continue;
        }
        bool zero_padded = *c == '0';
        if (zero_padded) {
            ++c;
        }
        int width = 0;
        while (*c >= '0' && *c <= '9' && width <= longest_written_number) {
            width = width * 10 + (*c - '0');
            ++c;
        }
        if (*c != 'd' || width > longest_written_number) {
            refuse_conversion(format);
        }
        ++c;
        at = write_number(at, va_arg(arguments, int), width, zero_padded);
    }
    block.used = static_cast<std::size_t>(at - block.text.data());
}

}  // namespace

text_block open_text_block(std::FILE* out, bool after_standard_output) {
    text_block block;
    block.out = out;
    block.after_standard_output = after_standard_output;
    block.piece = first_piece_size;
    block.text.resize(first_piece_size + slack);
    return block;
}

void append_text(text_block& block, std::string_view text) {
    // An empty view may hold no pointer at all, which memcpy must not get.
    if (text.empty()) {
        return;
    }
    make_room(block, text.size());
    std::memcpy(room_at(block), text.data(), text.size());
    block.used += text.size();
}

std::size_t append_line(text_block& block, std::string_view head, const char* format,
                        std::va_list arguments) {
    write_pieces(block);
    std::size_t start = block.used;
    append_text(block, head);
    append_conversions(block, format, arguments);
    return block.used - start;
}

void append_formatted(text_block& block, const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    append_line(block, {}, format, arguments);
    va_end(arguments);
}

void repeat_last(text_block& block, std::size_t length, int times) {
    if (length == 0 || times <= 0) {
        return;
    }
    block.line.assign(room_at(block) - length, room_at(block));
    // The copies stand from run to the end of the block; each pass copies as
    // many of them as fit, so that a long run doubles as it goes.
    std::size_t run = block.used - length;
    while (times > 0) {
        if (block.used >= block.piece) {
            write_pieces(block);
            make_room(block, length);
            std::memcpy(room_at(block), block.line.data(), length);
            block.used += length;
            run = block.used - length;
            --times;
            continue;
        }
        make_room(block, length);
        std::size_t fitting = room_left(block) / length;
        std::size_t standing = (block.used - run) / length;
        std::size_t copies = std::min({standing, fitting, static_cast<std::size_t>(times)});
        std::memcpy(room_at(block), block.text.data() + run, copies * length);
        block.used += copies * length;
        times -= static_cast<int>(copies);
    }
}

void write_text_block(text_block& block) {
    if (block.used > 0) {
        write_bytes(block, block.text.data(), block.used);
        block.used = 0;
    }
}
