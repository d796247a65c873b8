#include "text_block.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "standard_output.h"

namespace {

// The block goes out in pieces of exactly this size, what is left over
// staying for the next one: large enough that a write costs little beside
// the bytes it carries, and a whole number of pages, which a file system
// takes much faster than writes that end inside a page.
constexpr std::size_t piece_size = 65536;

// Room beyond a piece for the line that completes it.
constexpr std::size_t slack = 4096;

// The longest text write_number gives.
constexpr std::size_t longest_number = 16;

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
    std::size_t whole = block.used / piece_size * piece_size;
    if (whole == 0) {
        return;
    }
    write_bytes(block, block.text.data(), whole);
    std::memmove(block.text.data(), block.text.data() + whole, block.used - whole);
    block.used -= whole;
}

// Makes room for length bytes at the end of the block, writing out its whole
// pieces first, and growing it for a line longer than the room left.
void make_room(text_block& block, std::size_t length) {
    write_pieces(block);
    if (length > room_left(block)) {
        block.text.resize(block.used + length);
    }
}

// The format written with the conversions the block knows, at the block's
// end, where room for it has been made; false, leaving the block as it was,
// at any other conversion.
bool format_numbers(text_block& block, const char* format, std::va_list arguments) {
    char* at = room_at(block);
    const char* c = format;
    for (;;) {
        // The text up to the next conversion goes in one copy.
        const char* percent = std::strchr(c, '%');
        std::size_t run =
            percent != nullptr ? static_cast<std::size_t>(percent - c) : std::strlen(c);
        std::memcpy(at, c, run);
        at += run;
        if (percent == nullptr) {
            break;
        }
        c = percent + 1;
        if (*c == '%') {
            *at++ = '%';
            ++c;
            continue;
        }
        bool zero_padded = *c == '0';
        if (zero_padded) {
            ++c;
        }
        int width = 0;
        while (*c >= '0' && *c <= '9' && width <= static_cast<int>(longest_number)) {
            width = width * 10 + (*c - '0');
            ++c;
        }
        if (*c != 'd' || width > static_cast<int>(longest_number)) {
            return false;
        }
        ++c;
        at = write_number(at, va_arg(arguments, int), width, zero_padded);
    }
    block.used = static_cast<std::size_t>(at - block.text.data());
    return true;
}

}  // namespace

text_block open_text_block(std::FILE* out, bool after_standard_output) {
    text_block block;
    block.out = out;
    block.after_standard_output = after_standard_output;
    block.text.resize(piece_size + slack);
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
    // Every conversion writes at most longest_number characters for the at
    // least two of the format it takes.
    std::size_t longest = head.size() + std::strlen(format) * longest_number / 2;
    make_room(block, longest);
    std::size_t start = block.used;
    append_text(block, head);
    std::va_list numbers;
    va_copy(numbers, arguments);
    bool formatted = format_numbers(block, format, numbers);
    va_end(numbers);
    if (!formatted) {
        std::va_list measure;
        va_copy(measure, arguments);
        int length = std::vsnprintf(nullptr, 0, format, measure);
        va_end(measure);
        if (length > 0) {
            // The head moves along if the block has to be written out first.
            std::vector<char> line(head.size() + static_cast<std::size_t>(length) + 1);
            std::memcpy(line.data(), head.data(), head.size());
            std::vsnprintf(line.data() + head.size(), line.size() - head.size(), format, arguments);
            block.used = start;
            make_room(block, line.size());
            start = block.used;
            append_text(block, std::string_view(line.data(), line.size() - 1));
        }
    }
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
        if (block.used >= piece_size) {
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

char* write_number(char* text, int value, int width, bool zero_padded) {
    // The numbers of the long outputs are pairs, rounds, tables, board sets
    // and small counts: up to three digits, at most three wide.
    if (value >= 0 && value <= 999 && width <= 3) {
        int digits = value >= 100 ? 3 : value >= 10 ? 2 : 1;
        char pad = zero_padded ? '0' : ' ';
        if (width > digits) {
            *text++ = pad;
        }
        if (width > digits + 1) {
            *text++ = pad;
        }
        if (digits == 3) {
            *text++ = static_cast<char>('0' + value / 100);
        }
        if (digits >= 2) {
            *text++ = static_cast<char>('0' + value / 10 % 10);
        }
        *text++ = static_cast<char>('0' + value % 10);
        return text;
    }
    char digits[12];
    char* end = digits + sizeof digits;
    // The magnitude in unsigned arithmetic, so that the lowest int has one.
    unsigned magnitude =
        value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    char* first = end;
    do {
        *--first = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    int length = static_cast<int>(end - first) + (value < 0 ? 1 : 0);
    int padding = width > length ? width - length : 0;
    if (!zero_padded) {
        std::memset(text, ' ', static_cast<std::size_t>(padding));
        text += padding;
    }
    if (value < 0) {
        *text++ = '-';
    }
    if (zero_padded) {
        std::memset(text, '0', static_cast<std::size_t>(padding));
        text += padding;
    }
    std::memcpy(text, first, static_cast<std::size_t>(end - first));
    return text + (end - first);
}
