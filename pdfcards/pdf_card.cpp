#include "pdf_card.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string_view>

#include "card_pieces.h"
#include "number.h"
#include "pdf_fonts.h"

namespace {

double x_of(double design) {
    return design * print_x_scale;
}

double y_of(double design) {
    return design * print_y_scale;
}

// A value with two decimals as the file writes it, remembered
// (card_pieces.h).
std::string_view two_decimals(double value) {
    return fixed_text(value, 2);
}

// A card's texts and rules are gathered in the file's rows, each part
// copied at once (a remembered text may give its slot to the next), and go
// into the document in one piece.
[[gnu::noinline]] void grow_rows(pdf_card_file& file, std::size_t length) {
    file.rows.resize(file.rows_used + length + 4096);
}

// Room at the end of the card's bytes for length more.
inline char* row_room(pdf_card_file& file, std::size_t length) {
    if (file.rows.size() - file.rows_used < length) {
        grow_rows(file, length);
    }
    return file.rows.data() + file.rows_used;
}

inline void put_in_rows(pdf_card_file& file, std::string_view bytes) {
    std::memcpy(row_room(file, bytes.size()), bytes.data(), bytes.size());
    file.rows_used += bytes.size();
}

// The card's bytes, gathered, into the document, in pieces that the room
// the document's block keeps beyond its whole pieces takes without growing.
void write_rows(pdf_card_file& file) {
    constexpr std::size_t piece = 4096;
    for (std::size_t at = 0; at < file.rows_used; at += piece) {
        write_pdf_text(file.document,
                       std::string_view(file.rows.data() + at, std::min(piece, file.rows_used - at)));
    }
    file.rows_used = 0;
}

void put_number(pdf_card_file& file, int number) {
    char* at = row_room(file, longest_written_number);
    file.rows_used = static_cast<std::size_t>(put_digits(at, number) - file.rows.data());
}

void select_face(pdf_card_file& file, pdf_font font, double size) {
    put_in_rows(file, "/");
    put_in_rows(file, font_resource(font));
    put_in_rows(file, " ");
    put_in_rows(file, two_decimals(size));
    put_in_rows(file, " Tf\n");
}

// "1 0 0 1 x y Tm (" places a text: the text matrix is set, not moved, so
// that no error adds up from one text to the next.
void place_at(pdf_card_file& file, double x, double y) {
    put_in_rows(file, place_text("1 0 0 1 %.2f %.2f Tm (", x, y));
}

void show_at(pdf_card_file& file, double x, double y, const char* shown) {
    place_at(file, x, y);
    put_in_rows(file, shown);
    put_in_rows(file, ") Tj\n");
}

void show_number_at(pdf_card_file& file, double x, double y, int number) {
    place_at(file, x, y);
    put_number(file, number);
    put_in_rows(file, ") Tj\n");
}

bool same_rule(const card_rule& a, const card_rule& b) {
    return a.role == b.role && a.x0 == b.x0 && a.y0 == b.y0 && a.x1 == b.x1 && a.y1 == b.y1 &&
           a.column == b.column;
}

void write_rule(pdf_card_file& file, const card_rule& rule) {
    if (rule.role == card_rule_role::outline) {
        const std::string_view right = two_decimals(x_of(rule.x1));
        put_in_rows(file, "0 0 m ");
        put_in_rows(file, right);
        put_in_rows(file, " 0 l ");
        put_in_rows(file, two_decimals(x_of(rule.x1)));
        put_in_rows(file, " ");
        const std::string_view top = two_decimals(y_of(rule.y1));
        put_in_rows(file, top);
        put_in_rows(file, " l 0 ");
        put_in_rows(file, two_decimals(y_of(rule.y1)));
        put_in_rows(file, " l 0 0 l\n");
        return;
    }
    put_in_rows(file, two_decimals(x_of(rule.x0)));
    put_in_rows(file, " ");
    put_in_rows(file, two_decimals(y_of(rule.y0)));
    put_in_rows(file, " m ");
    put_in_rows(file, two_decimals(x_of(rule.x1)));
    put_in_rows(file, " ");
    put_in_rows(file, two_decimals(y_of(rule.y1)));
    put_in_rows(file, " l\n");
}

// The outline and every rule, one path stroked once. The rules before the
// column rules are those of every card of the deck: spelt once and
// remembered with the rules they were spelt from.
void write_rules(pdf_card_file& file, const card_drawing& drawing) {
    const std::vector<card_rule>& rules = drawing.rules;
    std::size_t common = 0;
    while (common < rules.size() && rules[common].role != card_rule_role::column_rule) {
        ++common;
    }
    bool same = common == file.common_rules.size();
    for (std::size_t i = 0; same && i < common; ++i) {
        same = same_rule(rules[i], file.common_rules[i]);
    }
    if (same) {
        put_in_rows(file, std::string_view(file.common_rules_text.data(),
                                           file.common_rules_text.size()));
    } else {
        const std::size_t start = file.rows_used;
        for (std::size_t i = 0; i < common; ++i) {
            write_rule(file, rules[i]);
        }
        file.common_rules.assign(rules.begin(), rules.begin() + static_cast<std::ptrdiff_t>(common));
        file.common_rules_text.assign(file.rows.data() + start, file.rows.data() + file.rows_used);
    }
    for (std::size_t i = common; i < rules.size(); ++i) {
        write_rule(file, rules[i]);
    }
}

// A mark in its face: the section sign, the "S", the star, and the "+" in
// the "S"'s face when small.
void write_mark(pdf_card_file& file, const card_text& text) {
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
    select_face(file, font, size);
    show_at(file, x_of(text.x), y_of(text.y), shown);
}

// The class of a text of a round row by which its place is remembered: a
// word (0), a number of one, two or three digits (1 to 3); -1 for another
// number, whose place is put together every time.
int text_class(int number) {
    return number < 0 || number > 999 ? -1 : number < 10 ? 1 : number < 100 ? 2 : 3;
}

constexpr int row_pieces = 3;  // of a board range: the first number, the dash, the last
constexpr int row_faces = 2;   // the row's, another
constexpr int text_classes = 4;

// The width of number's digits in the rows' font, in thousandths of its size:
// its count of digits times the one width of a digit, where the digits share
// one, else measured.
int number_units(pdf_card_file& file, int number) {
    if (file.digit_units < 0) {
        const int units = character_width(pdf_font::helvetica, '0');
        file.digit_units = units;
        for (char digit = '1'; digit <= '9'; ++digit) {
            if (character_width(pdf_font::helvetica, digit) != units) {
                file.digit_units = 0;
            }
        }
    }
    const int digits = text_class(number);
    if (digits > 0 && file.digit_units > 0) {
        return digits * file.digit_units;
    }
    char shown[longest_written_number];
    return text_width(pdf_font::helvetica,
                      std::string_view(shown, static_cast<std::size_t>(put_digits(shown, number) - shown)));
}

// The places are remembered in slots of place_slot_size bytes, or of
// several; a copy of one takes a whole slot, which the room it goes to has
// beyond it, in a copy of fixed size.
constexpr std::size_t place_slot_size = 32;

inline char* put_place(char* at, std::string_view place) {
    std::memcpy(at, place.data(), place.size() <= place_slot_size ? place_slot_size : place.size());
    return at + place.size();
}

// Puts the place "1 0 0 1 x y Tm (" of a round row's text together in room:
// starting at x (share 0), ending at x (share 1) or centred on it (share 2)
// by its units, on the baseline of its row, or of the stand word for the
// stand; remembers it at place where that is given.
[[gnu::noinline]] std::string_view make_row_place(pdf_card_file& file, const card_drawing& drawing,
                                                  const card_text& text, double x, int units,
                                                  int share, pdf_row_place* place,
                                                  char (&room)[64]) {
    const bool word = text.role == card_role::stand;
    // The one board column's digits stand in the middle of the band in its
    // own face.
    const double digits_scale =
        text.role == card_role::board_column ? text.scale : drawing.row_scale;
    const double y = word ? print_word_baseline(text.y, text.scale)
                          : print_row_baseline(text.y, digits_scale);
    int printed = 0;
    if (share == 0) {
        const std::string_view spelt = place_text("1 0 0 1 %.2f %.2f Tm (", x_of(x), y);
        std::memcpy(room, spelt.data(), spelt.size());
        printed = static_cast<int>(spelt.size());
    } else {
        // Moved back from x as written by the share of its width.
        const double size = as_written(print_row_size * text.scale);
        // Each piece is copied before the next is looked up, which may take
        // its place; together they take at most 56 characters.
        std::size_t length = 0;
        const auto add = [&](std::string_view piece) {
            std::memcpy(room + length, piece.data(), piece.size());
            length += piece.size();
        };
        add("1 0 0 1 ");
        add(fixed_text(as_written(x_of(x)) - units * size / (1000 * share), 4));
        add(" ");
        add(fixed_text(y, 2));
        add(" Tm (");
        printed = static_cast<int>(length);
    }
    // A place on a page takes a few characters: one of 64 would be a fault
    // of the program, not of its input.
    if (printed < 0 || printed >= static_cast<int>(sizeof room)) {
        std::fprintf(stderr, "pdf_card: a place of more than 63 characters\n");
        std::abort();
    }
    if (place == nullptr || units < 0 || units > INT16_MAX) {
        return {room, static_cast<std::size_t>(printed)};
    }
    place->used = true;
    place->units = static_cast<std::int16_t>(units);
    place->offset = static_cast<std::uint32_t>(file.place_texts.size());
    place->length = static_cast<std::uint8_t>(printed);
    // Each in a slot of its own, which a copy takes whole.
    file.place_texts.insert(file.place_texts.end(), room, room + printed);
    const std::size_t tail = static_cast<std::size_t>(printed) % place_slot_size;
    file.place_texts.resize(file.place_texts.size() + (tail == 0 ? 0 : place_slot_size - tail));
    return {file.place_texts.data() + place->offset, place->length};
}

// The place of a round row's text of units as piece `piece` of its column
// (see make_row_place), remembered in the file by its column, piece, class
// and band; one that is not is put together in room.
std::string_view row_place(pdf_card_file& file, const card_drawing& drawing, const card_text& text,
                           int piece, double x, int units, int share, int kind_of_text,
                           char (&room)[64]) {
    pdf_row_place* place = nullptr;
    if (kind_of_text >= 0 && text.column >= 0 && text.column < drawing.columns && text.band >= 0 &&
        text.band < drawing.rows) {
        const int face = text.scale != drawing.row_scale ? 1 : 0;
        const int index = (((text.column * row_pieces + piece) * row_faces + face) * text_classes +
                           kind_of_text) *
                              drawing.rows +
                          text.band;
        place = &file.places[static_cast<std::size_t>(index)];
        if (place->used && place->units == units) {
            return {file.place_texts.data() + place->offset, place->length};
        }
    }
    return make_row_place(file, drawing, text, x, units, share, place, room);
}

// A text of a round row at its place: the place, the text and ") Tj".
void show_in_row(pdf_card_file& file, std::string_view place, std::string_view shown) {
    char* at = put_place(row_room(file, place.size() + place_slot_size + shown.size() + 5), place);
    std::memcpy(at, shown.data(), shown.size());
    std::memcpy(at + shown.size(), ") Tj\n", 5);
    file.rows_used = static_cast<std::size_t>(at + shown.size() + 5 - file.rows.data());
}

// A number of a round row as piece `piece` of its column: starting at x, or
// ending there by its width.
void show_row_number(pdf_card_file& file, const card_drawing& drawing, const card_text& text,
                     int piece, double x, int number) {
    const bool starts = piece != 0 || text.align == card_align::left;
    char room[64];
    const std::string_view place =
        row_place(file, drawing, text, piece, x, starts ? 0 : number_units(file, number),
                  starts ? 0 : 1, text_class(number), room);
    char* at = row_room(file, place.size() + place_slot_size + longest_written_number + 5);
    char* end = put_digits(put_place(at, place), number);
    std::memcpy(end, ") Tj\n", 5);
    file.rows_used = static_cast<std::size_t>(end + 5 - file.rows.data());
}

void show_row_word(pdf_card_file& file, const card_drawing& drawing, const card_text& text,
                   int share) {
    char room[64];
    show_in_row(
        file,
        row_place(file, drawing, text, 0, text.x,
                  share == 0 ? 0 : text_width(pdf_font::helvetica, text.word), share, 0, room),
        text.word);
}

// The selection of the round rows' face of scale, "/F1 4.00 Tf": remembered,
// the rows' own in the first slot, that of three digits in the second, any
// other in the third.
[[gnu::noinline]] void make_row_face(pdf_card_file::row_face& face, double scale) {
    const int printed = std::snprintf(face.text, sizeof face.text, "/%s %.2f Tf\n",
                                      font_resource(pdf_font::helvetica), print_row_size * scale);
    if (printed < 0 || printed >= static_cast<int>(sizeof face.text)) {
        std::fprintf(stderr, "pdf_card: a face of more than 23 characters\n");
        std::abort();
    }
    face.scale = scale;
    face.length = static_cast<std::uint8_t>(printed);
}

inline std::string_view row_face(pdf_card_file& file, const card_drawing& drawing, double scale) {
    pdf_card_file::row_face& face = file.row_faces[scale == drawing.row_scale               ? 0
                                                   : scale == drawing.three_digit_row_scale ? 1
                                                                                            : 2];
    if (face.scale != scale) {
        make_row_face(face, scale);
    }
    return {face.text, face.length};
}

// Selects the round rows' face of scale among the rows.
void select_row_face(pdf_card_file& file, const card_drawing& drawing, double scale) {
    put_in_rows(file, row_face(file, drawing, scale));
}

// A text of a round row; one in a smaller face than the row's selects its
// face for itself alone.
void write_row_text(pdf_card_file& file, const card_drawing& drawing, const card_text& text) {
    switch (text.role) {
        case card_role::direction:
            show_row_word(file, drawing, text, 0);
            return;
        case card_role::blank:
            show_row_word(file, drawing, text, 2);
            return;
        case card_role::stand:
            select_row_face(file, drawing, text.scale);
            show_row_word(file, drawing, text, 2);
            select_row_face(file, drawing, drawing.row_scale);
            return;
        default:
            break;
    }
    const bool own_face = text.scale != drawing.row_scale;
    if (own_face) {
        select_row_face(file, drawing, text.scale);
    }
    if (text.role == card_role::board_column) {
        char range[32];
        const int length =
            text.last == text.number
                ? std::snprintf(range, sizeof range, "%d", text.number)
                : std::snprintf(range, sizeof range, "%d-%d", text.number, text.last);
        const std::string_view shown(range, static_cast<std::size_t>(length));
        char room[64];
        show_in_row(file,
                    row_place(file, drawing, text, 0, text.x,
                              text_width(pdf_font::helvetica, shown), 2, text_class(text.last),
                              room),
                    shown);
    } else if (text.role == card_role::boards) {
        char room[64];
        show_in_row(file, row_place(file, drawing, text, 1, text.dash_x, 0, 0, 0, room), "-");
        show_row_number(file, drawing, text, 0, text.x, text.number);
        show_row_number(file, drawing, text, 2, text.last_x, text.last);
    } else {
        show_row_number(file, drawing, text, 0, text.x, text.number);
    }
    if (own_face) {
        select_row_face(file, drawing, drawing.row_scale);
    }
}

void write_header_text(pdf_card_file& file, const card_text& text, double heading_size) {
    const double x = x_of(text.x);
    const double y = y_of(text.y);
    switch (text.role) {
        case card_role::title:
            select_face(file, pdf_font::helvetica_bold, print_title_size);
            if (text.last == 0) {
                show_at(file, x, y, text.word);
            } else {
                place_at(file, x, y);
                put_in_rows(file, text.word);
                put_in_rows(file, " ");
                put_number(file, text.number);
                put_in_rows(file, "/");
                put_number(file, text.last);
                put_in_rows(file, ") Tj\n");
            }
            return;
        case card_role::subject:
            show_at(file, x, y, text.word);
            return;
        case card_role::card_number:
            select_face(file, pdf_font::helvetica_bold, print_card_number_size * text.scale);
            show_number_at(file, x, y, text.number);
            return;
        case card_role::mark:
            write_mark(file, text);
            return;
        case card_role::table_count:
            select_face(file, pdf_font::helvetica, print_table_count_size * text.scale);
            place_at(file, x, y);
            put_number(file, text.number);
            put_in_rows(file, text.plus ? "+) Tj\n" : ") Tj\n");
            return;
        case card_role::tables_word:
            select_face(file, pdf_font::helvetica, 5);
            show_at(file, x, y, text.word);
            return;
        case card_role::heading:
            if (text.align == card_align::centre) {
                show_at(file,
                        x - text_width(pdf_font::helvetica_bold, text.word) * heading_size / 2000,
                        y, text.word);
            } else {
                show_at(file, x, y, text.word);
            }
            return;
        default:
            return;
    }
}

bool same_text(const card_text& a, const card_text& b) {
    return a.role == b.role && a.align == b.align && a.column == b.column && a.x == b.x &&
           a.y == b.y && a.scale == b.scale && a.word == b.word;
}

// The headings, texts[first] to texts[end - 1], in their face: the same on
// every card of the deck, spelt once and remembered with their texts.
void write_headings(pdf_card_file& file, const card_drawing& drawing, std::size_t first,
                    std::size_t end) {
    const std::vector<card_text>& texts = drawing.texts;
    bool same = end - first == file.headings.size() &&
                file.headings_size == drawing.layout->heading_size;
    for (std::size_t i = first; same && i < end; ++i) {
        same = same_text(texts[i], file.headings[i - first]);
    }
    if (same) {
        put_in_rows(file,
                    std::string_view(file.headings_text.data(), file.headings_text.size()));
        return;
    }
    const std::size_t start = file.rows_used;
    select_face(file, pdf_font::helvetica_bold, drawing.layout->heading_size);
    for (std::size_t i = first; i < end; ++i) {
        write_header_text(file, texts[i], drawing.layout->heading_size);
    }
    file.headings.assign(texts.begin() + static_cast<std::ptrdiff_t>(first),
                         texts.begin() + static_cast<std::ptrdiff_t>(end));
    file.headings_size = drawing.layout->heading_size;
    file.headings_text.assign(file.rows.data() + start, file.rows.data() + file.rows_used);
}

}  // namespace

void write_pdf_card(pdf_card_file& file, const card_drawing& drawing) {
    pdf_document& out = file.document;
    // Room for the places of the deck's round rows.
    const std::size_t places = static_cast<std::size_t>(drawing.columns) * row_pieces * row_faces *
                               text_classes * static_cast<std::size_t>(drawing.rows);
    if (file.places.size() != places) {
        file.places.assign(places, pdf_row_place{});
    }
    write_pdf_formatted(out, "q\n1 0 0 1 %.2f %.2f cm\n", x_of(drawing.left), y_of(drawing.foot));
    write_rules(file, drawing);
    put_in_rows(file, "S\nBT\n");
    // The header and the headings, in their faces, then the round rows.
    const std::vector<card_text>& texts = drawing.texts;
    std::size_t i = 0;
    while (i < texts.size() && !is_row_text(texts[i].role)) {
        if (is_first_heading(drawing, i)) {
            std::size_t end = i + 1;
            while (!is_last_heading(drawing, end - 1)) {
                ++end;
            }
            write_headings(file, drawing, i, end);
            put_in_rows(file, row_face(file, drawing, drawing.row_scale));
            i = end;
            continue;
        }
        write_header_text(file, texts[i], drawing.layout->heading_size);
        ++i;
    }
    for (; i < texts.size(); ++i) {
        write_row_text(file, drawing, texts[i]);
    }
    put_in_rows(file, "ET\nQ\n");
    write_rows(file);
}
