#include "pdf_card.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string_view>

#include "number.h"
#include "pdf_fonts.h"

namespace {

double x_of(double design) {
    return design * print_x_scale;
}

double y_of(double design) {
    return design * print_y_scale;
}

// A value as the PostScript card writes it, with two decimals.
double as_written(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return std::strtod(text, nullptr);
}

// The places of a deck's cards, written a million times over, are a few
// hundred: each is converted once, as the piece of a line that it starts
// or continues, and remembered with its text by its kind and key, in the
// first free slot from the one its key falls on (a full stretch of slots
// gives up its first).
enum class piece_kind : std::uint8_t {
    none,          // a free slot
    value,         // "%.2f" of a value
    start,         // "1 0 0 1 %.2f " of x: where a text starts
    back,          // "1 0 0 1 %.4f ": where a text starts that ends at x or is centred on it
    baseline,      // "%.2f Tm (" of y: the rest of a text's place
    regular_face,  // "/F1 %.2f Tf\n" of a size: the face selected
    bold_face,     // "/F2 %.2f Tf\n"
};

struct remembered_piece {
    piece_kind kind = piece_kind::none;
    std::uint8_t length = 0;
    std::int16_t share = 0;  // a back piece's: x, scale, units and share
    int units = 0;
    double scale = 0;
    std::uint64_t key = 0;
    char text[32] = {};
};
constexpr std::size_t piece_slots = 1024;
constexpr std::size_t piece_probes = 8;
remembered_piece remembered_pieces[piece_slots];

std::uint64_t bits_of(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// The slot of the piece of the kind and key, or one to fill, marked free; a
// back piece is also the same in its scale, units and share.
remembered_piece& piece_slot(piece_kind kind, std::uint64_t key, double scale = 0, int units = 0,
                             int share = 0) {
    const std::size_t first =
        ((key + static_cast<std::uint64_t>(kind)) * 0x9E3779B97F4A7C15u) >> 54;
    for (std::size_t probe = 0; probe < piece_probes; ++probe) {
        remembered_piece& slot = remembered_pieces[(first + probe) % piece_slots];
        if (slot.kind == piece_kind::none ||
            (slot.kind == kind && slot.key == key && slot.scale == scale && slot.units == units &&
             slot.share == share)) {
            return slot;
        }
    }
    remembered_piece& slot = remembered_pieces[first];
    slot.kind = piece_kind::none;
    return slot;
}

// The piece's text, converted into the slot by the format unless there.
std::string_view piece_text(remembered_piece& slot, piece_kind kind, std::uint64_t key,
                            const char* format, double value) {
    if (slot.kind == piece_kind::none) {
        const int printed = std::snprintf(slot.text, sizeof slot.text, format, value);
        // A place on a page takes a few characters: a piece of 32 would be
        // a fault of the program, not of its input.
        if (printed < 0 || printed >= static_cast<int>(sizeof slot.text)) {
            std::fprintf(stderr, "pdf_card: a place of more than 20 characters\n");
            std::abort();
        }
        slot.kind = kind;
        slot.key = key;
        slot.length = static_cast<std::uint8_t>(printed);
    }
    return {slot.text, slot.length};
}

std::string_view remembered(piece_kind kind, const char* format, double value) {
    const std::uint64_t key = bits_of(value);
    return piece_text(piece_slot(kind, key), kind, key, format, value);
}

// A value with two decimals as the file writes it.
std::string_view two_decimals(double value) {
    return remembered(piece_kind::value, "%.2f", value);
}

// "1 0 0 1 x ", the start of the place of a text that starts at x, and
// "y Tm (", the rest of it on baseline y.
std::string_view start_at(double x) {
    return remembered(piece_kind::start, "1 0 0 1 %.2f ", x);
}

std::string_view baseline_at(double y) {
    return remembered(piece_kind::baseline, "%.2f Tm (", y);
}

// The start of the place of a text of units (thousandths of the size) in
// the row face of scale that is to end at x design units (share 1), or be
// centred on it (share 2): PostScript moves it back from the written x by
// its width. Four decimals keep it where PostScript has it, well within a
// pixel's hundredth.
std::string_view start_before(double x, double scale, int units, int share) {
    const std::uint64_t key = bits_of(x);
    remembered_piece& slot = piece_slot(piece_kind::back, key, scale, units, share);
    if (slot.kind != piece_kind::none) {
        return {slot.text, slot.length};
    }
    slot.scale = scale;
    slot.units = units;
    slot.share = static_cast<std::int16_t>(share);
    const double size = as_written(print_row_size * scale);
    return piece_text(slot, piece_kind::back, key, "1 0 0 1 %.4f ",
                      as_written(x_of(x)) - units * size / (1000 * share));
}

// A line of the content stream put together part by part, each part copied
// at once (a remembered text may give its slot to the next), and written in
// one piece, or in several where it is long.
struct line_piece {
    explicit line_piece(pdf_document& document) : out(document) {}
    line_piece(const line_piece&) = delete;
    line_piece& operator=(const line_piece&) = delete;

    pdf_document& out;
    char text[192];
    std::size_t length = 0;

    line_piece& operator<<(std::string_view part) {
        if (length + part.size() > sizeof text) {
            write_pdf_text(out, std::string_view(text, length));
            length = 0;
            if (part.size() > sizeof text) {
                write_pdf_text(out, part);
                return *this;
            }
        }
        std::memcpy(text + length, part.data(), part.size());
        length += part.size();
        return *this;
    }
    ~line_piece() { write_pdf_text(out, std::string_view(text, length)); }
};

void select_face(pdf_document& out, pdf_font font, double size) {
    const piece_kind kind =
        font == pdf_font::helvetica ? piece_kind::regular_face : piece_kind::bold_face;
    const std::uint64_t key = bits_of(size);
    remembered_piece& slot = piece_slot(kind, key);
    if (slot.kind == piece_kind::none) {
        char format[32];
        std::snprintf(format, sizeof format, "/%s %%.2f Tf\n", font_resource(font));
        piece_text(slot, kind, key, format, size);
    }
    write_pdf_text(out, std::string_view(slot.text, slot.length));
}

void select_row_face(pdf_document& out, double scale) {
    select_face(out, pdf_font::helvetica, print_row_size * scale);
}

// "1 0 0 1 x y Tm" places the text: the text matrix is set, not moved, so
// that no error adds up from one text to the next. The start of the place
// is copied before the baseline is looked up, which may take its slot.
void show_text(pdf_document& out, std::string_view start, double y, std::string_view shown) {
    line_piece(out) << start << baseline_at(y) << shown << ") Tj\n";
}

void show_at(pdf_document& out, double x, double y, const char* shown) {
    show_text(out, start_at(x), y, shown);
}

struct decimal {
    char digits[longest_written_number];
    std::size_t length;
};

decimal decimal_of(int number) {
    decimal d;
    d.length = static_cast<std::size_t>(write_number(d.digits, number, 0, false) - d.digits);
    return d;
}

void show_number_at(pdf_document& out, double x, double y, int number) {
    const decimal d = decimal_of(number);
    show_text(out, start_at(x), y, {d.digits, d.length});
}

// The outline and every rule, one path stroked once.
void write_rules(pdf_document& out, const card_drawing& drawing) {
    for (const card_rule& rule : drawing.rules) {
        if (rule.role == card_rule_role::outline) {
            const double right = x_of(rule.x1);
            const double top = y_of(rule.y1);
            write_pdf_formatted(out, "0 0 m %.2f 0 l %.2f %.2f l 0 %.2f l 0 0 l\n", right, right,
                                top, top);
        } else {
            line_piece(out) << two_decimals(x_of(rule.x0)) << " " << two_decimals(y_of(rule.y0))
                            << " m " << two_decimals(x_of(rule.x1)) << " "
                            << two_decimals(y_of(rule.y1)) << " l\n";
        }
    }
}

// A mark in its face: the section sign, the "S", the star, and the "+" in
// the "S"'s face when small.
void write_mark(pdf_document& out, const card_text& text) {
    pdf_font font = pdf_font::helvetica;
    double size = 3;
    const char* shown = "\\247";
    switch (text.mark) {
        case card_mark::director:
            break;
        case card_mark::stationary:
            font = pdf_font::helvetica_bold;
            shown = "S";
            break;
        case card_mark::last_opponent:
            size = 6;
            shown = "*";
            break;
        case card_mark::extra_table:
            if (text.small_face) {
                font = pdf_font::helvetica_bold;
            } else {
                size = 5;
            }
            shown = "+";
            break;
    }
    select_face(out, font, size);
    show_at(out, x_of(text.x), y_of(text.y), shown);
}

// The pieces of the round rows' places, remembered by the band and by the
// column, the piece of a board range (the first number, the dash, the last)
// and the characters (up to three) of the text they place: in the slot of
// its own place each is found again without a search.
struct row_piece {
    bool used = false;
    double x = 0;  // the baseline's y, or the start's x, scale, units and share
    double scale = 0;
    int units = 0;
    int share = 0;
    std::uint8_t length = 0;
    char text[24] = {};
};
constexpr int row_piece_kinds = 3;               // the first number, the dash, the last
row_piece row_baselines[2][most_rows_per_card];  // the rows', the stand word's
row_piece row_starts[most_card_columns][row_piece_kinds][4];

std::string_view row_piece_text(row_piece& slot, const char* format, double value) {
    const int printed = std::snprintf(slot.text, sizeof slot.text, format, value);
    if (printed < 0 || printed >= static_cast<int>(sizeof slot.text)) {
        std::fprintf(stderr, "pdf_card: a place of more than 20 characters\n");
        std::abort();
    }
    slot.used = true;
    slot.length = static_cast<std::uint8_t>(printed);
    return {slot.text, slot.length};
}

// "y Tm (" of the baseline of a round row's text in its band; word for the
// stand word's.
std::string_view row_baseline(const card_text& text, bool word, double y) {
    if (text.band < 0 || text.band >= most_rows_per_card) {
        return baseline_at(y);
    }
    row_piece& slot = row_baselines[word ? 1 : 0][text.band];
    if (slot.used && slot.x == y) {
        return {slot.text, slot.length};
    }
    slot.x = y;
    return row_piece_text(slot, "%.2f Tm (", y);
}

// "1 0 0 1 x " of a round row's text of units (thousandths of the size), as
// piece `piece` of its column: starting at x (share 0), ending at x (share
// 1) or centred on it (share 2).
std::string_view row_start(const card_text& text, int piece, double x, int units, int share,
                           std::size_t characters) {
    if (text.column < 0 || text.column >= most_card_columns) {
        return share == 0 ? start_at(x_of(x)) : start_before(x, text.scale, units, share);
    }
    row_piece& slot = row_starts[text.column][piece][characters < 4 ? characters : 3];
    if (slot.used && slot.x == x && slot.scale == text.scale && slot.units == units &&
        slot.share == share) {
        return {slot.text, slot.length};
    }
    slot.x = x;
    slot.scale = text.scale;
    slot.units = units;
    slot.share = share;
    if (share == 0) {
        return row_piece_text(slot, "1 0 0 1 %.2f ", x_of(x));
    }
    const double size = as_written(print_row_size * text.scale);
    return row_piece_text(slot, "1 0 0 1 %.4f ",
                          as_written(x_of(x)) - units * size / (1000 * share));
}

// A text of a round row: its place's two pieces, the text and ") Tj".
void show_in_row(pdf_document& out, std::string_view start, std::string_view baseline,
                 std::string_view shown) {
    line_piece(out) << start << baseline << shown << ") Tj\n";
}

// A number of a round row as piece `piece` of its column: starting at x, or
// ending there by its width.
void show_row_number(pdf_document& out, const card_text& text, int piece, double x,
                     std::string_view baseline, int number) {
    const decimal d = decimal_of(number);
    const std::string_view shown(d.digits, d.length);
    const bool starts = piece != 0 || text.align == card_align::left;
    show_in_row(out,
                row_start(text, piece, x, starts ? 0 : text_width(pdf_font::helvetica, shown),
                          starts ? 0 : 1, shown.size()),
                baseline, shown);
}

void show_centred_word(pdf_document& out, const card_text& text, std::string_view baseline) {
    show_in_row(out, row_start(text, 0, text.x, text_width(pdf_font::helvetica, text.word), 2, 0),
                baseline, text.word);
}

// A text of a round row; one in a smaller face than the row's selects its
// face for itself alone.
void write_row_text(pdf_document& out, const card_drawing& drawing, const card_text& text) {
    const bool word = text.role == card_role::stand;
    const std::string_view baseline =
        row_baseline(text, word,
                     word ? print_word_baseline(text.y, text.scale)
                          : print_row_baseline(text.y, drawing.row_scale));
    switch (text.role) {
        case card_role::direction:
            show_in_row(out, row_start(text, 0, text.x, 0, 0, 0), baseline, text.word);
            return;
        case card_role::blank:
            show_centred_word(out, text, baseline);
            return;
        case card_role::stand:
            select_row_face(out, text.scale);
            show_centred_word(out, text, baseline);
            select_row_face(out, drawing.row_scale);
            return;
        default:
            break;
    }
    const bool own_face = text.scale != drawing.row_scale;
    if (own_face) {
        select_row_face(out, drawing.three_digit_row_scale);
    }
    if (text.role == card_role::boards) {
        show_in_row(out, row_start(text, 1, text.dash_x, 0, 0, 1), baseline, "-");
        show_row_number(out, text, 0, text.x, baseline, text.number);
        show_row_number(out, text, 2, text.last_x, baseline, text.last);
    } else {
        show_row_number(out, text, 0, text.x, baseline, text.number);
    }
    if (own_face) {
        select_row_face(out, drawing.row_scale);
    }
}

void write_header_text(pdf_document& out, const card_text& text) {
    const double x = x_of(text.x);
    const double y = y_of(text.y);
    switch (text.role) {
        case card_role::title:
            select_face(out, pdf_font::helvetica_bold, print_title_size);
            if (text.word != nullptr) {
                show_at(out, x, y, text.word);
            } else {
                write_pdf_formatted(out, "1 0 0 1 %.2f %.2f Tm (Karte %d/%d) Tj\n", x, y,
                                    text.number, text.last);
            }
            return;
        case card_role::subject:
            show_at(out, x, y, text.word);
            return;
        case card_role::card_number:
            select_face(out, pdf_font::helvetica_bold, print_card_number_size * text.scale);
            show_number_at(out, x, y, text.number);
            return;
        case card_role::mark:
            write_mark(out, text);
            return;
        case card_role::table_count:
            select_face(out, pdf_font::helvetica, print_table_count_size * text.scale);
            write_pdf_formatted(
                out,
                text.plus ? "1 0 0 1 %.2f %.2f Tm (%d+) Tj\n" : "1 0 0 1 %.2f %.2f Tm (%d) Tj\n", x,
                y, text.number);
            return;
        case card_role::tables_word:
            select_face(out, pdf_font::helvetica, 5);
            show_at(out, x, y, text.word);
            return;
        case card_role::heading:
            show_at(out, x, y, text.word);
            return;
        default:
            return;
    }
}

}  // namespace

void write_pdf_card(pdf_document& out, const card_drawing& drawing) {
    write_pdf_formatted(out, "q\n1 0 0 1 %.2f %.2f cm\n", x_of(drawing.left), y_of(drawing.foot));
    write_rules(out, drawing);
    write_pdf_text(out, "S\nBT\n");
    // The header and the headings, in their faces, then the round rows.
    const std::vector<card_text>& texts = drawing.texts;
    std::size_t i = 0;
    for (; i < texts.size() && !is_row_text(texts[i].role); ++i) {
        if (is_first_heading(drawing, i)) {
            select_face(out, pdf_font::helvetica_bold, 2);
        }
        write_header_text(out, texts[i]);
        if (is_last_heading(drawing, i)) {
            select_row_face(out, drawing.row_scale);
        }
    }
    for (; i < texts.size(); ++i) {
        write_row_text(out, drawing, texts[i]);
    }
    write_pdf_text(out, "ET\nQ\n");
}
