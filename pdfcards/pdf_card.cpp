#include "pdf_card.h"

#include <charconv>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analysis_report.h"
#include "pdf_fonts.h"

namespace {

// The PostScript card's scales.
constexpr double x_scale = 0.3444306074443061;  // 0.98 x 25.4 / 72.27
constexpr double y_scale = 0.3170518887505189;  // 0.9021 x 25.4 / 72.27

// The left edge of the first column of card places.
constexpr double page_left_margin = 11;

// The sizes of the card's standard faces, in page units, and the height of
// Helvetica's digits against its size.
constexpr double row_font_size = 4;
constexpr double pair_font_size = 12;
constexpr double table_font_size = 6;
constexpr double digit_height = 0.72;
constexpr double descender_depth = 0.22;  // of g, p, q and y

double x_of(double design) {
    return design * x_scale;
}

double y_of(double design) {
    return design * y_scale;
}

double x_for_number(int number, double one_digit, double more_digits) {
    return x_of(number < 10 ? one_digit : more_digits);
}

// A face as a text is set in: the font and its size in page units, the size
// as the file gives it, with two decimals.
struct face {
    pdf_font font;
    double size;
};

// The printf-style format with its arguments as a text, for what is worked
// out once for the deck.
__attribute__((format(printf, 1, 2))) std::string formatted(const char* format, ...) {
    char text[256];
    std::va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    return text;
}

std::string two_decimals(double value) {
    return formatted("%.2f", value);
}

// A value as the PostScript card writes it, with two decimals.
double as_written(double value) {
    return std::strtod(two_decimals(value).c_str(), nullptr);
}

face sized(pdf_font font, double size) {
    return {font, as_written(size)};
}

std::string face_selection(const face& f) {
    return formatted("/%s %.2f Tf\n", font_resource(f.font), f.size);
}

void select_face(pdf_document& out, const face& f) {
    write_pdf_formatted(out, "/%s %.2f Tf\n", font_resource(f.font), f.size);
}

// "1 0 0 1 x y Tm" places the text: the text matrix is set, not moved, so
// that no error adds up from one text to the next.
void show_at(pdf_document& out, double x, double y, const char* shown) {
    write_pdf_formatted(out, "1 0 0 1 %.2f %.2f Tm (%s) Tj\n", x, y, shown);
}

// The decimal digits of number, in digits.
std::string_view decimal(int number, char (&digits)[16]) {
    auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    return {digits, static_cast<std::size_t>(end - digits)};
}

void show_number_at(pdf_document& out, double x, double y, int number) {
    write_pdf_formatted(out, "1 0 0 1 %.2f %.2f Tm (%d) Tj\n", x, y, number);
}

// Where a text of width units (thousandths of the size) in face f starts
// when it is to end at x.
double start_to_end_at(double x, const face& f, int units) {
    return x - units * f.size / 1000;
}

// The rules of the card, all in one path stroked once.

std::string rule(double x0, double y0, double x1, double y1) {
    return formatted("%.2f %.2f m %.2f %.2f l\n", x0, y0, x1, y1);
}

// The outline, the rule right of the title, the foot of the title band and
// of the headings, the rules between the round bands and the rule right of
// the round column: every card's, whatever its pair.
std::string common_rules(const card_deck& deck) {
    double right = x_of(card_width);
    double top = y_of(card_height);
    std::string rules =
        formatted("0 0 m %.2f 0 l %.2f %.2f l 0 %.2f l 0 0 l\n", right, right, top, top);
    rules += rule(x_of(title_rule_x), y_of(heading_top), x_of(title_rule_x), top);
    for (double height : {heading_top, body_top}) {
        rules += rule(0, y_of(height), right, y_of(height));
    }
    for (int i = 1; i < deck.rows_per_card; ++i) {
        double y = band_height(deck) * i * y_scale;
        rules += rule(0, y, right, y);
    }
    rules += rule(x_of(round_column_right), 0, x_of(round_column_right), y_of(heading_top));
    return rules;
}

// The rules between the guide card's table, direction, opponent and board
// columns.
const std::vector<double>& guide_inner_rules(const card_deck& deck) {
    static const std::vector<double> values = {seat_column_right, opponent_column_right,
                                               two_boards_column_right};
    // With "-aN" one board column runs to the card's edge.
    static const std::vector<double> one_board_column = {seat_column_right,
                                                         opponent_column_right};
    return deck.boards_a_round != 0 ? one_board_column : values;
}

// The inner column rules at xs in the stretches spans.
void add_inner_column_rules(pdf_document& out, const std::vector<rule_span>& spans,
                            const std::vector<double>& xs) {
    for (double x : xs) {
        for (const rule_span& span : spans) {
            write_pdf_formatted(out, "%.2f %.2f m %.2f %.2f l\n", x_of(x), y_of(span.from), x_of(x),
                                y_of(span.to));
        }
    }
}

// The texts of the header and the heading band.

const face title_face = {pdf_font::helvetica_bold, 5};
const face pair_face = {pdf_font::helvetica_bold, pair_font_size};
const face section_face = {pdf_font::helvetica, 3};
const face stay_face = {pdf_font::helvetica_bold, 3};
const face star_face = {pdf_font::helvetica, 6};
const face plus_face = {pdf_font::helvetica, 5};
const face heading_face = {pdf_font::helvetica_bold, 2};

// A text at a place of the header or the heading band, in design units.
void write_text(pdf_document& out, const face& f, double x, double y, const char* shown) {
    select_face(out, f);
    show_at(out, x_of(x), y_of(y), shown);
}

}  // namespace

void write_pdf_card_title(pdf_document& out, const card_deck& deck, int part, const char* title,
                          const char* subject, int p) {
    select_face(out, title_face);
    if (deck.card_parts == 1) {
        show_at(out, x_of(9), y_of(251), title);
    } else {
        write_pdf_formatted(out, "1 0 0 1 %.2f %.2f Tm (Karte %d/%d) Tj\n", x_of(9), y_of(251),
                            part, deck.card_parts);
    }
    show_at(out, x_of(9), y_of(235), subject);
    if (has_three_digits(p)) {
        // Ends about where two digits of the big font end.
        select_face(out, sized(pdf_font::helvetica_bold, pair_font_size * header_number_scale(p)));
        show_number_at(out, x_of(88), y_of(237), p);
    } else {
        select_face(out, pair_face);
        show_number_at(out, x_for_number(p, 110, 90), y_of(237), p);
    }
}

namespace {

// The marks stand just left of the title rule, each further one below the
// one before it. The extra-table mark's small face is the "S"'s, at its place.
void write_marks(pdf_document& out, const card_deck& deck, int p) {
    for (const placed_mark& placed : card_marks(deck, p)) {
        const double drop = placed.drop;
        switch (placed.mark) {
            case card_mark::director:
                write_text(out, section_face, 129, 260 - drop, "\\247");
                break;
            case card_mark::stationary:
                write_text(out, stay_face, 129, 258 - drop, "S");
                break;
            case card_mark::last_opponent:
                write_text(out, star_face, 128, 252 - drop, "*");
                break;
            case card_mark::extra_table:
                if (placed.small_face) {
                    write_text(out, stay_face, 129, 258 - drop, "+");
                } else {
                    write_text(out, plus_face, 127, 258 - drop, "+");
                }
                break;
        }
    }
}

// Three digits take a smaller face at the place of two.
std::string table_count(const card_deck& deck) {
    int tables = tables_in_play(deck);
    const bool extra = deck.extra_pair != 0;
    double x = extra ? x_for_number(tables, 152, 147) : x_for_number(tables, 155, 150);
    return face_selection(
               sized(pdf_font::helvetica, table_font_size * header_number_scale(tables))) +
           formatted(extra ? "1 0 0 1 %.2f %.2f Tm (%d+) Tj\n" : "1 0 0 1 %.2f %.2f Tm (%d) Tj\n",
                     x, y_of(253), tables) +
           face_selection(plus_face) +
           formatted("1 0 0 1 %.2f %.2f Tm (Tische) Tj\n", x_of(138), y_of(237));
}

// The design height of the standard row face's digits.
double standard_digit_height() {
    return row_font_size * digit_height / y_scale;
}

face row_face(double scale) {
    return sized(pdf_font::helvetica, row_font_size * scale);
}

// The guide card's column headings.
std::vector<pdf_heading> guide_headings(const card_deck& deck) {
    if (deck.boards_a_round != 0) {
        return {{3, "RUNDE"},
                {32, "AM TISCH ALS"},
                {77.5, "GEGNER"},
                {110, board_column_heading(deck)}};
    }
    return {
        {3, "RUNDE"}, {32, "AM TISCH ALS"}, {77.5, "GEGNER"}, {110, "2 BOARDS"}, {150, "3 BOARDS"}};
}

std::string column_headings(const std::vector<pdf_heading>& columns) {
    std::string headings = face_selection(heading_face);
    for (const pdf_heading& heading : columns) {
        headings +=
            formatted("1 0 0 1 %.2f %.2f Tm (%s) Tj\n", x_of(heading.x), y_of(220), heading.text);
    }
    return headings;
}

// Where a text of the round rows starts on every band, worked out once: the
// start "1 0 0 1 x " followed by the band's baseline, so that a text is its
// place, itself and ") Tj". The text matrix is set, not moved, so that no
// error adds up from text to text.

// A place that PostScript works out from a written one and a text's width:
// four decimals keep it where PostScript has it, well within a pixel's
// hundredth.
std::string four_decimals(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", value);
    return text;
}

text_place place_on_bands(const std::string& x, const std::vector<std::string>& baselines) {
    text_place place;
    for (const std::string& baseline : baselines) {
        place.starts.push_back(static_cast<std::uint16_t>(place.texts.size()));
        place.texts += "1 0 0 1 " + x + " " + baseline;
    }
    place.starts.push_back(static_cast<std::uint16_t>(place.texts.size()));
    return place;
}

// Where number, shown as shown, starts in column at scale against the
// standard row face: at one_digit or more_digits in that face itself, else
// where it ends at right, as PostScript moves it back by its width.
std::string number_start(const number_column& column, double scale, int number,
                         std::string_view shown) {
    if (scale == 1) {
        return two_decimals(x_for_number(number, column.one_digit, column.more_digits));
    }
    face f = row_face(scale);
    return four_decimals(
        start_to_end_at(as_written(x_of(column.right)), f, text_width(f.font, shown)));
}

// The places of the numbers 0 to 999 in a column, by their count of
// characters, at the scale that count takes.
number_places places_of(const number_column& column, double scale, double three_digit_scale,
                        const std::vector<std::string>& baselines) {
    number_places places;
    places.column = column;
    const int numbers[] = {0, 0, 10, 100};
    for (int length = 1; length <= 3; ++length) {
        places.scales[length] = length == 3 ? three_digit_scale : scale;
        std::string shown = std::to_string(numbers[length]);
        places.by_length[length] = place_on_bands(
            number_start(column, places.scales[length], numbers[length], shown), baselines);
    }
    return places;
}

// A board range around middle at scale: the dash, the first number ending
// short of it and the last starting after it, closer together in a smaller
// face.
range_places range_places_of(double middle, double scale,
                             const std::vector<std::string>& baselines) {
    range_places range;
    range.scale = scale;
    range.dash = place_on_bands(two_decimals(x_of(middle - 2 * scale)), baselines);
    range.first =
        places_of({middle - 10, middle - 16, middle - 3.1 * scale}, scale, scale, baselines);
    range.last = place_on_bands(two_decimals(x_of(middle + 2 * scale)), baselines);
    return range;
}

}  // namespace

// One copy for all the rows' texts, which are most of the file: the place,
// the text and ") Tj" in one piece.
[[gnu::noinline]] void show_in_row(pdf_document& out, std::string_view place,
                                   std::string_view shown) {
    char piece[128];
    std::size_t length = place.size() + shown.size() + 5;
    if (length > sizeof piece) {
        write_pdf_text(out, std::string(place) + std::string(shown) + ") Tj\n");
        return;
    }
    std::memcpy(piece, place.data(), place.size());
    std::memcpy(piece + place.size(), shown.data(), shown.size());
    std::memcpy(piece + place.size() + shown.size(), ") Tj\n", 5);
    write_pdf_text(out, std::string_view(piece, length));
}

namespace {

// A text at scale against the rows' face selects its face for itself alone.
void enter_face(pdf_document& out, const pdf_card_layout& layout, double scale) {
    if (scale != layout.scale) {
        write_pdf_text(out, layout.face_selections[1]);
    }
}

void leave_face(pdf_document& out, const pdf_card_layout& layout, double scale) {
    if (scale != layout.scale) {
        write_pdf_text(out, layout.face_selections[0]);
    }
}

// A number of a column on band at the place its characters give it; one
// outside 0 to 999 (a board of board set 0) is placed as it comes.
void show_column_number(pdf_document& out, const pdf_card_layout& layout,
                        const number_places& places, int band, int number) {
    char digits[16];
    std::string_view shown = decimal(number, digits);
    if (number >= 0 && shown.size() <= 3) {
        show_in_row(out, on_band(places.by_length[shown.size()], band), shown);
        return;
    }
    double scale = has_three_digits(number) ? places.scales[3] : places.scales[1];
    show_in_row(out,
                "1 0 0 1 " + number_start(places.column, scale, number, shown) + " " +
                    layout.baselines[band],
                shown);
}

}  // namespace

void show_single_number(pdf_document& out, const pdf_card_layout& layout,
                        const number_places& places, int band, int number) {
    double scale = has_three_digits(number) ? layout.three_digit_scale : layout.scale;
    enter_face(out, layout, scale);
    show_column_number(out, layout, places, band, number);
    leave_face(out, layout, scale);
}

void show_board_range(pdf_document& out, const pdf_card_layout& layout,
                      const range_places (&ranges)[2], int band, int first, int last) {
    const range_places& range = ranges[has_three_digits(first) || has_three_digits(last) ? 1 : 0];
    enter_face(out, layout, range.scale);
    show_in_row(out, on_band(range.dash, band), "-");
    show_column_number(out, layout, range.first, band, first);
    char digits[16];
    show_in_row(out, on_band(range.last, band), decimal(last, digits));
    leave_face(out, layout, range.scale);
}

namespace {

void write_round_row(pdf_document& out, const pdf_card_layout& layout, const card_deck& deck, int p,
                     int r) {
    const chart_entry& e = deck.movement->at(p, r);
    int b = e.board_set;
    int band = band_of_round(deck, r) - 1;
    show_single_number(out, layout, layout.round, band, r);
    if (sits_out(*deck.movement, p, r)) {
        show_in_row(out, on_band(layout.pause, band), "Pause");
        return;
    }
    show_single_number(out, layout, layout.table, band, shown_table(deck, p, r));
    show_in_row(out, on_band(layout.direction, band), e.north_south == 1 ? "NS" : "OW");
    show_single_number(out, layout, layout.versus, band, e.versus);
    if (deck.boards_a_round != 0) {
        const int n = deck.boards_a_round;
        show_board_column(out, layout, band, one_board_column_middle, n * (b - 1) + 1, n * b);
        return;
    }
    show_board_range(out, layout, layout.boards[0], band, 2 * b - 1, 2 * b);
    if (shows_three_boards(deck)) {
        show_board_range(out, layout, layout.boards[1], band, 3 * b - 2, 3 * b);
    }
}

}  // namespace

void show_board_column(pdf_document& out, const pdf_card_layout& layout, int band, double middle,
                       int first, int last) {
    char text[32];
    if (first == last) {
        std::snprintf(text, sizeof text, "%d", first);
    } else {
        std::snprintf(text, sizeof text, "%d-%d", first, last);
    }
    const double width = text_width(pdf_font::helvetica, text) * layout.board_column_size / 1000;
    write_pdf_text(out, layout.board_column_face);
    show_in_row(out,
                "1 0 0 1 " + four_decimals(as_written(x_of(middle)) - width / 2) + " " +
                    layout.board_column_baselines[static_cast<std::size_t>(band)],
                text);
    write_pdf_text(out, layout.face_selections[0]);
}

pdf_card_layout layout_pdf_card_rows(const card_deck& deck,
                                     const std::vector<pdf_heading>& headings) {
    pdf_card_layout layout;
    layout.rules = common_rules(deck);
    layout.header_end = table_count(deck) + column_headings(headings);
    layout.scale = row_text_scale(deck, standard_digit_height());
    layout.three_digit_scale = row_text_scale(deck, standard_digit_height(), true);
    layout.face_selections[0] = face_selection(row_face(layout.scale));
    layout.face_selections[1] = face_selection(row_face(layout.three_digit_scale));
    for (int band = 1; band <= deck.rows_per_card; ++band) {
        // The middle of the band, less 1.5 page units (not design units) in
        // the standard face; a smaller face has its digits halfway up.
        double middle = row_middle(deck, band) * y_scale;
        layout.baselines.push_back(
            two_decimals(layout.scale == 1
                             ? middle - 1.5
                             : middle - row_font_size * layout.scale * digit_height / 2) +
            " Tm (");
    }
    layout.round = number_places_of(layout, {15, 9, 22});
    if (deck.boards_a_round != 0) {
        const face f = row_face(board_column_scale(deck, standard_digit_height()));
        layout.board_column_face = face_selection(f);
        layout.board_column_size = f.size;
        for (int band = 1; band <= deck.rows_per_card; ++band) {
            layout.board_column_baselines.push_back(
                two_decimals(row_middle(deck, band) * y_scale - f.size * digit_height / 2) +
                " Tm (");
        }
    }
    return layout;
}

number_places number_places_of(const pdf_card_layout& layout, const number_column& column) {
    return places_of(column, layout.scale, layout.three_digit_scale, layout.baselines);
}

text_place text_place_at(const pdf_card_layout& layout, double x) {
    return place_on_bands(two_decimals(x_of(x)), layout.baselines);
}

text_place centred_text_place(const pdf_card_layout& layout, double scale, double x,
                              const char* word) {
    face f = row_face(scale);
    return place_on_bands(
        four_decimals(as_written(x_of(x)) - text_width(f.font, word) * f.size / 2000),
        layout.baselines);
}

text_place centred_word_place(const card_deck& deck, double scale, double x, const char* word) {
    std::vector<std::string> baselines;
    for (int band = 1; band <= deck.rows_per_card; ++band) {
        baselines.push_back(
            two_decimals(row_middle(deck, band) * y_scale -
                         row_font_size * scale * (digit_height - descender_depth) / 2) +
            " Tm (");
    }
    face f = row_face(scale);
    return place_on_bands(
        four_decimals(as_written(x_of(x)) - text_width(f.font, word) * f.size / 2000), baselines);
}

std::string row_face_selection(double scale) {
    return face_selection(row_face(scale));
}

void set_board_ranges(const pdf_card_layout& layout, double middle, range_places (&ranges)[2]) {
    ranges[0] = range_places_of(middle, layout.scale, layout.baselines);
    ranges[1] = range_places_of(middle, layout.three_digit_scale, layout.baselines);
}

pdf_card_layout layout_pdf_cards(const card_deck& deck) {
    pdf_card_layout layout = layout_pdf_card_rows(deck, guide_headings(deck));
    layout.table = number_places_of(layout, {41, 35, 48});
    layout.versus = number_places_of(layout, {90, 84, 97});
    layout.direction = text_place_at(layout, 52);
    // Centred on the middle of the columns from the table to the last board
    // column.
    layout.pause = centred_text_place(layout, layout.scale, pause_middle, "Pause");
    set_board_ranges(layout, 126, layout.boards[0]);
    set_board_ranges(layout, 166, layout.boards[1]);
    return layout;
}

void begin_pdf_card(pdf_document& out, const pdf_card_layout& layout, int w, int c,
                    const std::vector<rule_span>& inner, const std::vector<double>& inner_rules) {
    write_pdf_formatted(out, "q\n1 0 0 1 %.2f %.2f cm\n", x_of(place_left(c, page_left_margin)),
                        y_of(place_foot(w)));
    write_pdf_text(out, layout.rules);
    add_inner_column_rules(out, inner, inner_rules);
    write_pdf_text(out, "S\nBT\n");
}

void write_pdf_card_part(pdf_document& out, const card_deck& deck, const pdf_card_layout& layout,
                         card_place card, int w, int c) {
    begin_pdf_card(out, layout, w, c, inner_rule_spans(deck, card.pair, card.part),
                   guide_inner_rules(deck));
    write_pdf_card_title(out, deck, card.part, "Laufkarte", "f\\374r Paar", card.pair);
    write_marks(out, deck, card.pair);
    write_pdf_text(out, layout.header_end);
    write_pdf_text(out, layout.face_selections[0]);
    for (int r = first_round_of_part(deck, card.part); r <= last_round_of_part(deck, card.part);
         ++r) {
        write_round_row(out, layout, deck, card.pair, r);
    }
    write_pdf_text(out, "ET\nQ\n");
}
