// What a guide card shows besides its rounds' numbers: which table a row
// shows, which marks a card carries, how many tables its header counts,
// where its column rules break off, and whether its numbers keep the
// standard layout.
//
// There are cards for the real pairs only. With an odd number of pairs, the
// row of the round in which a pair sits out shows the round and "Pause"
// across the table, direction, opponent and board columns, whose rules stop
// short of that row; the header counts only the tables at which two real
// pairs play.
#pragma once

#include <cstdint>
#include <vector>

#include "card_deck.h"

// True when number is written with three characters or more.
inline bool has_three_digits(int number) {
    return number >= 100 || number <= -10;
}

// The table that pair p's row of round r shows: tables + 1 when there is an
// extra-table pair and p is that pair or plays against it in round r, and the
// chart's table otherwise.
std::int16_t shown_table(const card_deck& deck, int p, int r);

// True when the Director is a real pair and plays against p in the last
// round.
bool is_director_last_opponent(const card_deck& deck, int p);

// The marks of a card's header, in the order a card draws them.
enum class card_mark : std::int8_t {
    director,       // the Director, the lowest pair that stays at its table
    stationary,     // every other pair that stays at its table
    last_opponent,  // the Director's opponent in the last round
    extra_table,    // the extra-table pair
};

// A mark as a card draws it: drop design units below the mark's own place,
// and, for the extra-table mark, whether it takes its small face.
struct placed_mark {
    card_mark mark;
    double drop;
    bool small_face;
};

// The marks of pair p's card in drawing order. The first stands at its own
// place, each further one below the one before it by the room that one takes
// (card_geometry.h), so that two marks never stand on each other. The
// extra-table mark takes its small face, which keeps it clear of the pair
// number, once the cards adapt (keeps_standard_layout) or when it stands
// below another mark.
std::vector<placed_mark> card_marks(const card_deck& deck, int p);

// The number of tables that the header of every card shows: the deck's tables
// when there is no sit-out pair, else only the tables at which two real pairs
// play in some round.
std::int16_t tables_in_play(const card_deck& deck);

// One stretch of a column rule, from one height of the card to another in
// design units.
struct rule_span {
    double from;
    double to;
};

// The stretches of the column rules between the table, direction, opponent
// and board columns on part `part` of pair p's card: from the foot of the
// card (0) to heading_top, broken off at the row of every round in which p
// sits out. One stretch from 0 to heading_top when p sits out
// no round of the part.
std::vector<rule_span> inner_rule_spans(const card_deck& deck, int p, int part = 1);

// The stretches of a column rule on part `part` of card `card` (a pair, or a
// table card's number) from the foot of the card to heading_top, broken off
// at the row of every round r for which blank(deck, card, r) holds.
std::vector<rule_span> rule_spans_between_blank_rows(const card_deck& deck, int card, int part,
                                                     bool (*blank)(const card_deck& deck, int card,
                                                                   int r));

// True while three boards a round stay within 33 boards, that is with at most
// 11 board sets; the three-board column is filled only then.
bool shows_three_boards(const card_deck& deck);

// The heading of the one board column of "-aN" (card_deck's boards_a_round):
// "1 BOARD", "2 BOARDS" to "9 BOARDS"; empty without it.
const char* board_column_heading(const card_deck& deck);

// True up to 17 rounds when no card shows a number of three digits: the
// cards then look as they always have. Otherwise they adapt, and the
// extra-table mark takes a smaller face that keeps clear of the pair number.
bool keeps_standard_layout(const card_deck& deck);

// True when some text of some card shows a number of three digits: a pair
// number, a round, the table count, a row's table, opponent or boards.
bool shows_three_digits(const card_deck& deck);
