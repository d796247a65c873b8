/*
 * Reads a movement into a card_deck and works out where cards, parts and rounds stand.
 * read_card_deck fixes the deck's measures once; the other functions only compute from them. Pages
 * count card places, not cards, and the round functions share one split of the rounds,
 * share_of_parts, so that part, first round and band agree.
 */
#include "card_deck.h"

#include <algorithm>
#include <cstdio>

#include "movement_file.h"
#include "table_cards.h"

card_deck read_card_deck(const settings& options, chart& movement, report_form form) {
    card_deck deck;
    // The deck only points to the chart, so movement must outlive it.
    deck.movement = &movement;
    deck.tables = options.tables;
    deck.extra_pair = options.extra_pair;
    deck.rows_per_card = rows_per_card(options.rounds);
    deck.card_parts = card_parts(options.rounds);
    deck.boards_a_round = options.boards_per_round_given ? options.boards_per_round : 0;
    // The chart is filled here, so the report and find_director must follow.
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
    // 24 rounds in 2 parts need 12 rows and get the least, 13.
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
    // With 2 parts, position 4 is place 3: card 2, part 2.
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
    // For 127 rounds in 6 parts the shares are 21 and 1, so part 3 starts at 2 x 21 + 1 + 1 = 44.
    return (part - 1) * share.rounds + std::min(part - 1, share.longer_parts) + 1;
}

int last_round_of_part(const card_deck& deck, int part) {
    const part_share share = share_of_parts(deck);
    return first_round_of_part(deck, part) + share.rounds - 1 +
           (part <= share.longer_parts ? 1 : 0);
}

int part_of_round(const card_deck& deck, int r) {
    const part_share share = share_of_parts(deck);
    // Rounds up to here lie in parts of share.rounds + 1: 22 for 127 rounds, so round 44 falls to
    // 1 + 21 / 21 + 1 = part 3.
    const int in_longer_parts = share.longer_parts * (share.rounds + 1);
    if (r <= in_longer_parts) {
        return (r - 1) / (share.rounds + 1) + 1;
    }
    return share.longer_parts + (r - in_longer_parts - 1) / share.rounds + 1;
}

int band_of_round(const card_deck& deck, int r) {
    return r - first_round_of_part(deck, part_of_round(deck, r)) + 1;
}

double band_height(const card_deck& deck) {
    return body_top / deck.rows_per_card;
}

double row_middle(const card_deck& deck, int r) {
    // Band 1 is the top one, but heights count from the foot: with 13 rows it lies at 12.5 bands.
    return ((deck.rows_per_card - band_of_round(deck, r)) + 0.5) * band_height(deck);
}
