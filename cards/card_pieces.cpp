#include "card_pieces.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

std::uint64_t bits_of(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// The last values converted in each slot, by their bits and decimals: a
// deck's cards take some hundred values, from which their places are put
// together.
struct remembered_value {
    std::uint64_t bits = 0;
    double written = 0;       // the text read back, once read
    std::uint8_t length = 0;  // 0: none
    bool read = false;
    std::uint8_t decimals = 0;
    char text[22] = {};  // ends in a NUL
};
constexpr int value_shift = 57;  // 128 slots
constexpr std::size_t value_slots = std::size_t{1} << (64 - value_shift);
constexpr std::size_t value_probes = 4;
remembered_value remembered_values[value_slots];

// The slot of value with decimals (2 or 4): the first of a few from the one
// its bits fall on that holds it, else the first free one or the first of
// them, converted there; none (nullptr) for a value whose text takes more
// than a slot holds.
remembered_value* value_slot(double value, int decimals) {
    const std::uint64_t bits = bits_of(value);
    const std::size_t first =
        ((bits + static_cast<std::uint64_t>(decimals)) * 0x9E3779B97F4A7C15u) >> value_shift;
    remembered_value* free = nullptr;
    for (std::size_t probe = 0; probe < value_probes; ++probe) {
        remembered_value& slot = remembered_values[(first + probe) % value_slots];
        if (slot.length == 0) {
            free = &slot;
            break;
        }
        if (slot.bits == bits && slot.decimals == decimals) {
            return &slot;
        }
    }
    remembered_value& slot = free != nullptr ? *free : remembered_values[first];
    // Wide enough for the largest double's 309 digits.
    char digits[512];
    const int printed =
        std::snprintf(digits, sizeof digits, decimals == 4 ? "%.4f" : "%.2f", value);
    if (printed <= 0 || printed >= static_cast<int>(sizeof slot.text)) {
        return nullptr;
    }
    slot.bits = bits;
    slot.decimals = static_cast<std::uint8_t>(decimals);
    slot.length = static_cast<std::uint8_t>(printed);
    std::memcpy(slot.text, digits, slot.length + std::size_t{1});
    slot.read = false;
    return &slot;
}

// A place's format in its three pieces of plain text around the two
// "%.2f": read once for each of the few formats the renderers use.
struct place_format {
    const char* format = nullptr;
    std::uint8_t middle = 0;  // where each piece starts and how long it is
    std::uint8_t suffix = 0;
    std::uint8_t prefix_length = 0;
    std::uint8_t middle_length = 0;
    std::uint8_t suffix_length = 0;
};
constexpr std::size_t known_formats = 16;
place_format place_formats[known_formats];

[[noreturn]] void refuse_format(const char* format) {
    std::fprintf(stderr, "card_pieces: a place that \"%s\" does not spell\n", format);
    std::abort();
}

const place_format& format_of(const char* format) {
    std::size_t i = 0;
    for (; i < known_formats && place_formats[i].format != nullptr; ++i) {
        if (place_formats[i].format == format) {
            return place_formats[i];
        }
    }
    const std::string_view text = format;
    const std::size_t first = text.find("%.2f");
    const std::size_t second = first == text.npos ? text.npos : text.find("%.2f", first + 4);
    if (i == known_formats || second == text.npos || text.size() > 60 ||
        text.find('%', second + 4) != text.npos ||
        text.substr(first + 4, second - first - 4).find('%') != text.npos ||
        text.substr(0, first).find('%') != text.npos) {
        refuse_format(format);
    }
    place_format& known = place_formats[i];
    known.prefix_length = static_cast<std::uint8_t>(first);
    known.middle = static_cast<std::uint8_t>(first + 4);
    known.middle_length = static_cast<std::uint8_t>(second - first - 4);
    known.suffix = static_cast<std::uint8_t>(second + 4);
    known.suffix_length = static_cast<std::uint8_t>(text.size() - second - 4);
    known.format = format;
    return known;
}

// The place last spelt.
char spelt_place[64 + 2 * 22];

}  // namespace

std::string_view place_text(const char* format, double x, double y) {
    const place_format& known = format_of(format);
    const remembered_value* x_text = value_slot(x, 2);
    if (x_text == nullptr) {
        refuse_format(format);
    }
    char* at = spelt_place;
    std::memcpy(at, format, known.prefix_length);
    at += known.prefix_length;
    std::memcpy(at, x_text->text, x_text->length);
    at += x_text->length;
    // The slot of y may be that of x: x is copied first.
    const remembered_value* y_text = value_slot(y, 2);
    if (y_text == nullptr) {
        refuse_format(format);
    }
    std::memcpy(at, format + known.middle, known.middle_length);
    at += known.middle_length;
    std::memcpy(at, y_text->text, y_text->length);
    at += y_text->length;
    std::memcpy(at, format + known.suffix, known.suffix_length);
    at += known.suffix_length;
    return {spelt_place, static_cast<std::size_t>(at - spelt_place)};
}

std::string_view fixed_text(double value, int decimals) {
    const remembered_value* slot = value_slot(value, decimals);
    if (slot == nullptr) {
        std::fprintf(stderr, "card_pieces: a value of more than 21 characters\n");
        std::abort();
    }
    return {slot->text, slot->length};
}

double as_written(double value) {
    remembered_value* slot = value_slot(value, 2);
    if (slot == nullptr) {
        char digits[512];
        std::snprintf(digits, sizeof digits, "%.2f", value);
        return std::strtod(digits, nullptr);
    }
    if (!slot->read) {
        slot->written = std::strtod(slot->text, nullptr);
        slot->read = true;
    }
    return slot->written;
}

card_line::~card_line() {
    append_text(out, std::string_view(text, length));
}

card_line& card_line::operator<<(std::string_view piece) {
    if (length + piece.size() > sizeof text) {
        append_text(out, std::string_view(text, length));
        length = 0;
        if (piece.size() > sizeof text) {
            append_text(out, piece);
            return *this;
        }
    }
    std::memcpy(text + length, piece.data(), piece.size());
    length += piece.size();
    return *this;
}

card_line& card_line::operator<<(int number) {
    if (length + longest_written_number > sizeof text) {
        append_text(out, std::string_view(text, length));
        length = 0;
    }
    length = static_cast<std::size_t>(put_digits(text + length, number) - text);
    return *this;
}
