#include "card_pieces.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

std::uint64_t bits_of(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// The last values converted with two decimals in each slot, by their bits,
// and the places last spelt in each slot, by the format and the bits of the
// two values: a deck's cards take some hundred values at a few hundred
// places, and a place spelt again is put together from its values.
struct remembered_value {
    std::uint64_t bits = 0;
    double written = 0;       // the text read back
    std::uint8_t length = 0;  // 0: none
    std::uint8_t decimals = 0;
    char text[22] = {};  // ends in a NUL
};
constexpr int value_shift = 56;  // 256 slots
remembered_value remembered_values[std::size_t{1} << (64 - value_shift)];

// The slot of value with decimals (2 or 4), converted unless there; none
// (nullptr) for a value whose text takes more than the slot holds.
const remembered_value* value_slot(double value, int decimals) {
    const std::uint64_t bits = bits_of(value);
    remembered_value& slot =
        remembered_values[((bits + static_cast<std::uint64_t>(decimals)) * 0x9E3779B97F4A7C15u) >>
                          value_shift];
    if (slot.length != 0 && slot.bits == bits && slot.decimals == decimals) {
        return &slot;
    }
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
    slot.written = std::strtod(slot.text, nullptr);
    return &slot;
}

struct remembered_place {
    const char* format = nullptr;
    std::uint64_t x = 0;
    std::uint64_t y = 0;
    std::uint8_t length = 0;
    char text[39] = {};
};
constexpr int place_shift = 56;  // 256 slots
remembered_place remembered_places[std::size_t{1} << (64 - place_shift)];

// Appends "%.2f" of value at at, within end; false when it does not fit.
bool put_two_decimals(char*& at, const char* end, double value) {
    const remembered_value* slot = value_slot(value, 2);
    if (slot == nullptr || slot->length > end - at) {
        return false;
    }
    std::memcpy(at, slot->text, slot->length);
    at += slot->length;
    return true;
}

// Spells the format with x and y into the slot's text; false when it does
// not fit there.
bool spell_place(remembered_place& slot, const char* format, double x, double y) {
    char* at = slot.text;
    const char* const end = slot.text + sizeof slot.text;
    const double values[] = {x, y};
    int next = 0;
    for (const char* c = format; *c != '\0'; ++c) {
        if (c[0] == '%' && c[1] == '.' && c[2] == '2' && c[3] == 'f' && next < 2) {
            if (!put_two_decimals(at, end, values[next++])) {
                return false;
            }
            c += 3;
            continue;
        }
        if (*c == '%' || at == end) {
            return false;
        }
        *at++ = *c;
    }
    slot.length = static_cast<std::uint8_t>(at - slot.text);
    return next == 2;
}

}  // namespace

std::string_view place_text(const char* format, double x, double y) {
    const std::uint64_t x_bits = bits_of(x);
    const std::uint64_t y_bits = bits_of(y);
    const std::uint64_t key = (x_bits * 0x9E3779B97F4A7C15u) ^ (y_bits * 0xC2B2AE3D27D4EB4Fu) ^
                              reinterpret_cast<std::uintptr_t>(format);
    remembered_place& slot = remembered_places[(key * 0x9E3779B97F4A7C15u) >> place_shift];
    if (slot.format != format || slot.x != x_bits || slot.y != y_bits) {
        slot.format = nullptr;
        // A place on a page takes a few characters: one that does not fit
        // would be a fault of the program, not of its input.
        if (!spell_place(slot, format, x, y)) {
            std::fprintf(stderr, "card_pieces: a place that \"%s\" does not spell in %zu characters\n",
                         format, sizeof slot.text);
            std::abort();
        }
        slot.format = format;
        slot.x = x_bits;
        slot.y = y_bits;
    }
    return {slot.text, slot.length};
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
    const remembered_value* slot = value_slot(value, 2);
    if (slot == nullptr) {
        char digits[512];
        std::snprintf(digits, sizeof digits, "%.2f", value);
        return std::strtod(digits, nullptr);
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
