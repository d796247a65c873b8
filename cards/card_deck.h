// The deck: what every card program reads before it draws a card, the cards
// it draws, and their card places. Nine card places stand on a page in three
// rows of three (card_geometry.h); a card of more than most_rows_per_card
// rounds goes on over the next places, one part a place. A place names the
// card it holds by its number in the deck: a real pair's guide card, or the
// n-th of the table cards (table_cards.h).
#pragma once

#include <cstdint>
#include <vector>

#include "analysis_report.h"
#include "card_geometry.h"
#include "chart.h"
#include "command_line.h"

struct table_card;  // table_cards.h

// The cards a run's card files hold: a guide card for every real pair, or a
// table card for every table that is played at.
enum class card_kind { guide, table };

// Everything a card is drawn from besides its place.
struct card_deck {
    const chart* movement = nullptr;
    std::int16_t tables = 0;
    std::int16_t extra_pair = 0;  // 0: no extra-table pair
    std::int16_t director = 0;    // 0: no stationary pair
    std::int16_t highest_board_set = 0;
    std::int16_t rows_per_card = least_rows_per_card;  // the round bands of every card
    std::int16_t card_parts = 1;                       // the card places each card takes
    // "-aN": the boards a round, which the cards show in one board column;
    // 0 without it: the columns of two and of three boards a round.
    std::int16_t boards_a_round = 0;
    // The table cards, once made (write_card_files of the table cards).
    const std::vector<table_card>* table_cards = nullptr;
};

// One card place's content: part `part` (from 1) of card `card` (from 1):
// the guide card of pair `card`, or the deck's card-th table card.
struct card_place {
    int card;
    int part;
};

// The card programs' steps from the movement file to the Director line: reads
// the movement file of the command line (or the default one) into the
// cleared chart, prints the analysis report in the program's form, finds the
// Director and prints "Director = %d", and gives the deck the cards are drawn
// from. Ends the program when the movement file cannot be read.
card_deck read_card_deck(const settings& options, chart& movement, report_form form);

// The card places a card takes: 1 up to most_rows_per_card (23) rounds, else
// the fewest that hold at most that many rounds each.
std::int16_t card_parts(std::int16_t rounds);

// The number of round bands on every card: the larger of 13 and rounds up to
// most_rows_per_card (23) rounds; beyond, the larger of 13 and the rounds of
// the longest part when they are shared out evenly over the card's parts (a
// shorter part, or one of fewer than 13 rounds, has empty bands at its foot).
std::int16_t rows_per_card(std::int16_t rounds);

// (pairs + 8) / 9: one page for every nine pairs or part of nine.
std::int16_t page_count(std::int16_t pairs);

// (pairs x parts + 8) / 9: one page for every nine card places or part of
// nine, when each card takes parts places.
std::int16_t page_count(std::int16_t pairs, std::int16_t parts);

// The pages of the deck's guide cards.
std::int16_t page_count(const card_deck& deck);

// The cards of the kind: the real pairs' guide cards, or the table cards the
// deck holds.
int card_count(const card_deck& deck, card_kind kind);

// The pages of the deck's cards of the kind.
std::int16_t page_count(const card_deck& deck, card_kind kind);

// The number of the card place on page k (from 1) in row w (0 at the top)
// and column c (0 at the left), from 1 in reading order page after page; it
// may exceed the cards, and the place is then empty.
int pair_at_position(int page, int w, int c);

// What stands at page k's place in row w and column c when every card takes
// the deck's card_parts places, one after the other in reading order; the
// card may exceed the deck's cards, and the place is then empty.
card_place card_at_position(const card_deck& deck, int page, int w, int c);

// The first and the last round that part `part` of a card shows. The rounds
// are shared evenly over the card's parts: each shows rounds / parts of them,
// and the first rounds % parts parts one more (24 rounds: 12 and 12; 127
// rounds: 22 and five parts of 21).
int first_round_of_part(const card_deck& deck, int part);
int last_round_of_part(const card_deck& deck, int part);

// The part (from 1) that shows round r, and the band (from 1 at the top)
// that r takes among the rounds of that part.
int part_of_round(const card_deck& deck, int r);
int band_of_round(const card_deck& deck, int r);

// The height of one round band: the rows' share of body_top.
double band_height(const card_deck& deck);

// The middle of round r's band, in design units above the card's foot; round
// r stands in the band r has among the rounds of its part.
double row_middle(const card_deck& deck, int r);
