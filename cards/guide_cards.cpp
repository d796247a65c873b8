#include "guide_cards.h"

#include <algorithm>
#include <cstdio>

#include "fatal.h"
#include "file_names.h"
#include "movement_file.h"
#include "table_cards.h"

card_deck read_card_deck(const settings& options, chart& movement, report_form form) {
    card_deck deck;
    deck.movement = &movement;
    deck.tables = options.tables;
    deck.extra_pair = options.extra_pair;
    deck.rows_per_card = rows_per_card(options.rounds);
    deck.card_parts = card_parts(options.rounds);
    deck.boards_a_round = options.boards_per_round_given ? options.boards_per_round : 0;
    deck.highest_board_set = read_movement_file(options.input_name, movement);
    print_analysis_report(movement, deck.highest_board_set, form);
    deck.director = find_director(movement);
    std::printf("Director = %d\n", deck.director);
    return deck;
}

std::int16_t card_parts(std::int16_t rounds) {
    if (rounds <= most_rows_per_card) {
        return 1;
    }
    return static_cast<std::int16_t>((rounds + most_rows_per_card - 1) / most_rows_per_card);
}

std::int16_t rows_per_card(std::int16_t rounds) {
    int parts = card_parts(rounds);
    int rows = (rounds + parts - 1) / parts;
    return static_cast<std::int16_t>(std::max(rows, least_rows_per_card));
}

std::int16_t page_count(std::int16_t pairs) {
    return page_count(pairs, 1);
}

std::int16_t page_count(std::int16_t pairs, std::int16_t parts) {
    return static_cast<std::int16_t>((pairs * parts + places_per_page - 1) / places_per_page);
}

std::int16_t page_count(const card_deck& deck) {
    return page_count(deck, card_kind::guide);
}

int card_count(const card_deck& deck, card_kind kind) {
    if (kind == card_kind::table) {
        return deck.table_cards != nullptr ? static_cast<int>(deck.table_cards->size()) : 0;
    }
    return real_pair_count(*deck.movement);
}

std::int16_t page_count(const card_deck& deck, card_kind kind) {
    return page_count(static_cast<std::int16_t>(card_count(deck, kind)), deck.card_parts);
}

int pair_at_position(int page, int w, int c) {
    return places_per_page * (page - 1) + places_across * w + c + 1;
}

card_place card_at_position(const card_deck& deck, int page, int w, int c) {
    int place = pair_at_position(page, w, c) - 1;
    return {place / deck.card_parts + 1, place % deck.card_parts + 1};
}

namespace {

// The rounds every part shows at least, and the parts, counted from the
// first, that show one round more.
struct part_share {
    int rounds;
    int longer_parts;
};

part_share share_of_parts(const card_deck& deck) {
    const int rounds = std::max<int>(deck.movement->rounds, 0);
    const int parts = std::max<int>(deck.card_parts, 1);
    return {rounds / parts, rounds % parts};
}

}  // namespace

int first_round_of_part(const card_deck& deck, int part) {
    const part_share share = share_of_parts(deck);
    return (part - 1) * share.rounds + std::min(part - 1, share.longer_parts) + 1;
}

int last_round_of_part(const card_deck& deck, int part) {
    const part_share share = share_of_parts(deck);
    return first_round_of_part(deck, part) + share.rounds - 1 +
           (part <= share.longer_parts ? 1 : 0);
}

int part_of_round(const card_deck& deck, int r) {
    const part_share share = share_of_parts(deck);
    const int in_longer_parts = share.longer_parts * (share.rounds + 1);
    if (r <= in_longer_parts) {
        return (r - 1) / (share.rounds + 1) + 1;
    }
    return share.longer_parts + (r - in_longer_parts - 1) / share.rounds + 1;
}

int band_of_round(const card_deck& deck, int r) {
    return r - first_round_of_part(deck, part_of_round(deck, r)) + 1;
}

void write_round_rows(text_block& out, const card_deck& deck, card_place card,
                      void (*write_row)(text_block& out, const card_deck& deck, int p, int r)) {
    for (int r = first_round_of_part(deck, card.part); r <= last_round_of_part(deck, card.part);
         ++r) {
        write_row(out, deck, card.pair, r);
    }
}

double band_height(const card_deck& deck) {
    return body_top / deck.rows_per_card;
}

double row_middle(const card_deck& deck, int r) {
    return ((deck.rows_per_card - band_of_round(deck, r)) + 0.5) * band_height(deck);
}

bool has_three_digits(int number) {
    return number >= 100 || number <= -10;
}

double row_text_scale(const card_deck& deck, double standard_digit_height, bool three_digits) {
    double scale = 1;
    if (deck.rows_per_card > most_standard_rows) {
        scale = std::min(scale, row_digit_fill * band_height(deck) / standard_digit_height);
    }
    return three_digits ? std::min(scale, three_digit_scale) : scale;
}

double board_column_scale(const card_deck& deck, double standard_digit_height) {
    const double fill = row_digit_fill * band_height(deck) / standard_digit_height;
    return std::max(row_text_scale(deck, standard_digit_height),
                    std::min(fill, most_board_column_scale));
}

const char* board_column_heading(const card_deck& deck) {
    static const char* const headings[] = {"",         "1 BOARD",  "2 BOARDS", "3 BOARDS",
                                           "4 BOARDS", "5 BOARDS", "6 BOARDS", "7 BOARDS",
                                           "8 BOARDS", "9 BOARDS"};
    const int n = deck.boards_a_round;
    return n >= 1 && n <= 9 ? headings[n] : "";
}

double header_number_scale(int number) {
    return has_three_digits(number) ? three_digit_scale : 1;
}

double part_title_scale(const card_deck& deck) {
    return deck.card_parts >= 10 ? smaller_title_scale : 1;
}

std::string card_file_name(const card_deck& deck, bool single_file, int page, const char* extension,
                           card_kind kind) {
    std::int16_t rounds = deck.movement->rounds;
    const bool extra_table = deck.extra_pair != 0;
    const int pages = page_count(deck, kind);
    if (kind == card_kind::table) {
        return single_file
                   ? table_single_file_name(deck.tables, rounds, extension)
                   : table_page_file_name(deck.tables, rounds, page, pages, extra_table, extension);
    }
    return single_file ? brip_file_name(deck.tables, rounds, extension)
                       : page_file_name(deck.tables, rounds, page, pages, extra_table, extension);
}

std::int16_t shown_table(const card_deck& deck, int p, int r) {
    const chart_entry& cell = deck.movement->at(p, r);
    if (deck.extra_pair != 0 && (p == deck.extra_pair || cell.versus == deck.extra_pair)) {
        return static_cast<std::int16_t>(deck.tables + 1);
    }
    return cell.table;
}

bool is_director_last_opponent(const card_deck& deck, int p) {
    const chart& movement = *deck.movement;
    return deck.director >= 1 && deck.director <= real_pair_count(movement) &&
           movement.at(deck.director, movement.rounds).versus == p;
}

namespace {

// The room a mark takes below its place, before the next mark of its card.
double mark_room(card_mark mark) {
    switch (mark) {
        case card_mark::director:
            return director_mark_room;
        case card_mark::stationary:
            return stationary_mark_room;
        case card_mark::last_opponent:
            return last_opponent_mark_room;
        case card_mark::extra_table:
            break;
    }
    return 0;
}

}  // namespace

std::vector<placed_mark> card_marks(const card_deck& deck, int p) {
    std::vector<card_mark> marks;
    if (is_stationary_pair(*deck.movement, p)) {
        marks.push_back(p == deck.director ? card_mark::director : card_mark::stationary);
    }
    if (is_director_last_opponent(deck, p)) {
        marks.push_back(card_mark::last_opponent);
    }
    if (p == deck.extra_pair) {
        marks.push_back(card_mark::extra_table);
    }
    std::vector<placed_mark> placed;
    double drop = 0;
    for (card_mark mark : marks) {
        bool small = mark == card_mark::extra_table && (drop > 0 || !keeps_standard_layout(deck));
        placed.push_back({mark, drop, small});
        drop += mark_room(mark);
    }
    return placed;
}

std::int16_t tables_in_play(const card_deck& deck) {
    const chart& movement = *deck.movement;
    if (movement.sit_out_pair == 0) {
        return deck.tables;
    }
    const int pairs = real_pair_count(movement);
    std::vector<bool> in_play(static_cast<std::size_t>(std::max<int>(deck.tables, 0)) + 1, false);
    for (int p = 1; p <= pairs; ++p) {
        for (int r = 1; r <= movement.rounds; ++r) {
            const chart_entry& cell = movement.at(p, r);
            if (cell.versus >= 1 && cell.versus <= pairs && cell.table >= 1 &&
                cell.table <= deck.tables) {
                in_play[cell.table] = true;
            }
        }
    }
    return static_cast<std::int16_t>(std::count(in_play.begin(), in_play.end(), true));
}

namespace {

bool pair_sits_out(const card_deck& deck, int p, int r) {
    return sits_out(*deck.movement, p, r);
}

}  // namespace

std::vector<rule_span> inner_rule_spans(const card_deck& deck, int p, int part) {
    return rule_spans_between_blank_rows(deck, p, part, pair_sits_out);
}

std::vector<rule_span> rule_spans_between_blank_rows(const card_deck& deck, int card, int part,
                                                     bool (*blank)(const card_deck& deck, int card,
                                                                   int r)) {
    const int rows = deck.rows_per_card;
    const double band = band_height(deck);
    const int first = first_round_of_part(deck, part);
    std::vector<rule_span> spans;
    double from = 0;
    // From the bottom row up, so that the stretches come in order of height.
    for (int r = last_round_of_part(deck, part); r >= first; --r) {
        if (blank(deck, card, r)) {
            int i = r - first + 1;
            double foot = band * (rows - i);
            if (foot > from) {
                spans.push_back({from, foot});
            }
            from = band * (rows - i + 1);
        }
    }
    spans.push_back({from, heading_top});
    return spans;
}

bool shows_three_boards(const card_deck& deck) {
    return 3 * deck.highest_board_set <= 33;
}

bool keeps_standard_layout(const card_deck& deck) {
    return deck.movement->rounds <= most_standard_rows && !shows_three_digits(deck);
}

bool shows_three_digits(const card_deck& deck) {
    const chart& movement = *deck.movement;
    const int pairs = real_pair_count(movement);
    if (has_three_digits(pairs) || has_three_digits(movement.rounds) ||
        has_three_digits(tables_in_play(deck))) {
        return true;
    }
    for (int p = 1; p <= pairs; ++p) {
        for (int r = 1; r <= movement.rounds; ++r) {
            const chart_entry& cell = movement.at(p, r);
            if (sits_out(movement, p, r)) {
                continue;
            }
            int k = cell.board_set;
            if (has_three_digits(shown_table(deck, p, r)) || has_three_digits(cell.versus) ||
                has_three_digits(2 * k - 1) || has_three_digits(2 * k) ||
                (shows_three_boards(deck) && has_three_digits(3 * k - 2))) {
                return true;
            }
        }
    }
    return false;
}

namespace {

void write_page_cards(text_block& out, const card_deck& deck, const card_format& format, int page) {
    const int cards = card_count(deck, format.kind);
    format.write_page_head(out);
    for (int w = 0; w < places_down; ++w) {
        for (int c = 0; c < places_across; ++c) {
            card_place card = card_at_position(deck, page, w, c);
            if (card.pair <= cards) {
                format.write_card(out, deck, card, w, c);
            }
        }
    }
    format.write_page_foot(out);
}

}  // namespace

void write_card_files(const settings& options, const card_deck& deck, const card_format& format) {
    int pages = page_count(deck, format.kind);
    replacement_file file;  // its stream is open while the next page goes on in it
    // One block for all the files, each written out whole before its close.
    text_block out = open_text_block(nullptr, false);
    for (int page = 1; page <= pages; ++page) {
        if (file.stream == nullptr) {
            file = open_card_file(
                card_file_name(deck, options.single_file, page, format.extension, format.kind));
            out.out = file.stream;
            format.write_file_head(out, options, deck);
        } else {
            format.write_page_break(out);
        }
        write_page_cards(out, deck, format, page);
        if (!options.single_file || page == pages) {
            format.write_file_foot(out);
            write_text_block(out);
            close_card_file(file);
        }
    }
}

replacement_file open_card_file(const std::string& name) {
    replacement_file file;
    if (!open_replacement(file, name, "w")) {
        fatal_without_name("Unable to write to file '%s'\n", name.c_str());
    }
    return file;
}

void close_card_file(replacement_file& file) {
    if (!finish_replacement(file)) {
        fatal_without_name("Unable to write to file '%s'\n", file.name.c_str());
    }
}
