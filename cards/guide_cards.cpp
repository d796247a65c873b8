/*
 * Works out from a deck and its movement what the guide cards show: table numbers, header marks,
 * stretches of column rule and the board heading. The answers are computed anew from the deck at
 * each call, with pairs and rounds counted from 1. The scan for three-digit numbers reads the
 * tables as the cards show them, and its result decides the layout, which in turn sets the size of
 * the extra-table mark.
 */
#include "guide_cards.h"

#include <algorithm>

// The extra pair and whoever meets it are both sent to the table after the last, whatever the
// movement's cell says: with 8 tables both cards show 9.
std::int16_t shown_table(const card_deck& deck, int p, int r) {
    const chart_entry& cell = deck.movement->at(p, r);
    if (deck.extra_pair != 0 && (p == deck.extra_pair || cell.versus == deck.extra_pair)) {
        return static_cast<std::int16_t>(deck.tables + 1);
    }
    return cell.table;
}

bool is_director_last_opponent(const card_deck& deck, int p) {
    const chart& movement = *deck.movement;
    // The range test comes first, so the movement is never asked for a director outside its real
    // pairs; the answer is then false.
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

// Each mark's drop is the sum of the rooms of those before it: a stationary pair that is also the
// director's last opponent and the extra pair gets drops of 0, 11 and 19.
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
        // A drop above 0 means another mark already stands over this one.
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
    // One entry more than there are tables, so that a table number is its own index; the max keeps
    // a negative count from turning into a huge size.
    std::vector<bool> in_play(static_cast<std::size_t>(std::max<int>(deck.tables, 0)) + 1, false);
    for (int p = 1; p <= pairs; ++p) {
        for (int r = 1; r <= movement.rounds; ++r) {
            const chart_entry& cell = movement.at(p, r);
            // A meeting counts only between real pairs, and the table's range is checked before it
            // serves as an index. Both pairs of a meeting set the same entry, so the table counts
            // once.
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

// Cuts the rule at each blank row. With 13 rows and only the third blank, one stretch runs from 0
// to 10 bands and the next from 11 bands to heading_top. Rows are placed by rows_per_card, so a
// part with fewer rounds keeps its rule through the unused bands at the foot.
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
            // Fails for a blank bottom row and for blank rows next to each other, which would give
            // a stretch of no height.
            if (foot > from) {
                spans.push_back({from, foot});
            }
            from = band * (rows - i + 1);
        }
    }
    // Added even when the top row is blank, as the rule still runs beside the column headings.
    spans.push_back({from, heading_top});
    return spans;
}

bool shows_three_boards(const card_deck& deck) {
    // Board set 11 ends at board 33 and still fits; a highest set of 12 would reach 36.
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
            // A round sat out shows no table, opponent or boards, so its cell must not affect the
            // layout.
            if (sits_out(movement, p, r)) {
                continue;
            }
            // Set k holds boards 2k - 1 and 2k at two a round: set 50 gives 99 and 100.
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

const char* board_column_heading(const card_deck& deck) {
    static const char* const headings[] = {"",         "1 BOARD",  "2 BOARDS", "3 BOARDS",
                                           "4 BOARDS", "5 BOARDS", "6 BOARDS", "7 BOARDS",
                                           "8 BOARDS", "9 BOARDS"};
    const int n = deck.boards_a_round;
    return n >= 1 && n <= 9 ? headings[n] : "";
}
