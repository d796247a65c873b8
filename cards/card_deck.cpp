#include "card_deck.h"

#include <algorithm>
#include <cstdio>

#include "movement_file.h"
#include "table_cards.h"

card_deck read_card_deck(const settings& options, chart& movement, report_form form) {
    card_deck deck;
    deck.movement = &movement;
    deck.tables = options.tables;
    deck.extra_pair = options.extra_pair;
    deck.rows_per_card = rows_per_card(options.rounds);
    deck.card_parts = card_parts(options.rounds);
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

int first_round_of_part(const card_deck& deck, int part) {
    return (part - 1) * deck.rows_per_card + 1;
}

int last_round_of_part(const card_deck& deck, int part) {
    return std::min<int>(part * deck.rows_per_card, deck.movement->rounds);
}

double band_height(const card_deck& deck) {
    return body_top / deck.rows_per_card;
}

double row_middle(const card_deck& deck, int r) {
    int rows = deck.rows_per_card;
    int band = (r - 1) % rows + 1;
    return ((rows - band) + 0.5) * band_height(deck);
}
