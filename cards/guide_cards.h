// What the PostScript and the LaTeX guide cards have in common: the deck read
// from the movement file, nine card places to a page in three rows of three
// (card_geometry.h), which file a page goes to, which table a row shows,
// which marks a card carries, and card files gathered in a text block and
// written out whole, every write checked.
//
// There are cards for the real pairs only. With an odd number of pairs, the
// row of the round in which a pair sits out shows the round and "Pause"
// across the table, direction, opponent and board columns, whose rules stop
// short of that row; the header counts only the tables at which two real
// pairs play.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "analysis_report.h"
#include "card_geometry.h"
#include "chart.h"
#include "command_line.h"
#include "replacement_file.h"
#include "text_block.h"

struct table_card;  // table_cards.h

// The cards a run's card files hold: a guide card for every real pair, or a
// table card for every table that is played at (table_cards.h).
enum class card_kind { guide, table };

// Everything a card is drawn from besides its pair and its place.
struct card_deck {
    const chart* movement = nullptr;
    std::int16_t tables = 0;
    std::int16_t extra_pair = 0;  // 0: no extra-table pair
    std::int16_t director = 0;    // 0: no stationary pair
    std::int16_t highest_board_set = 0;
    std::int16_t rows_per_card = least_rows_per_card;  // the round bands of every card
    std::int16_t card_parts = 1;                       // the card places each pair's card takes
    // "-aN": the boards a round, which the cards show in one board column;
    // 0 without it: the columns of two and of three boards a round.
    std::int16_t boards_a_round = 0;
    // The table cards, once made (write_table_card_files); a table card's
    // place holds its index from 1 where a guide card's holds the pair.
    const std::vector<table_card>* table_cards = nullptr;
};

// One card place's content: part `part` (from 1) of pair `pair`'s card.
struct card_place {
    int pair;
    int part;
};

// The card programs' steps from the movement file to the Director line: reads
// the movement file of the command line (or the default one) into the
// cleared chart, prints the analysis report in the program's form, finds the
// Director and prints "Director = %d", and gives the deck the cards are drawn
// from. Ends the program when the movement file cannot be read.
card_deck read_card_deck(const settings& options, chart& movement, report_form form);

// The card places a pair's card takes: 1 up to most_rows_per_card (23)
// rounds, else the fewest that hold at most that many rounds each.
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

// The pages of the deck's cards.
std::int16_t page_count(const card_deck& deck);

// The cards of the kind: the real pairs' guide cards, or the table cards the
// deck holds.
int card_count(const card_deck& deck, card_kind kind);

// The pages of the deck's cards of the kind.
std::int16_t page_count(const card_deck& deck, card_kind kind);

// The pair whose card stands on page k (from 1) in row w (0 at the top) and
// column c (0 at the left); it may exceed pairs, and the place is then empty.
int pair_at_position(int page, int w, int c);

// What stands at page k's place in row w and column c when every card takes
// the deck's card_parts places, one after the other in reading order; the
// pair may exceed the real pairs, and the place is then empty.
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

// Appends to out the row of every round that the card part shows, one call
// of write_row a round.
void write_round_rows(text_block& out, const card_deck& deck, card_place card,
                      void (*write_row)(text_block& out, const card_deck& deck, int p, int r));

// The height of one round band: the rows' share of body_top.
double band_height(const card_deck& deck);

// The middle of round r's band, in design units above the card's foot; round
// r stands in the band r has among the rounds of its part.
double row_middle(const card_deck& deck, int r);

// The face of a number of three digits against the one it would have: two
// LaTeX size steps smaller, 2488 / 3583, the size that "-2488" gives the pair
// number.
constexpr double three_digit_scale = 2488.0 / 3583.0;

// True when number is written with three characters or more.
bool has_three_digits(int number);

// The size of a round row's text against the format's standard size for it,
// whose digits are standard_digit_height design units tall: the standard
// size (1) up to 17 bands; beyond, the size whose digits fill row_digit_fill
// (7/10) of a band, never larger than the standard. A text that holds a
// number of three digits takes three_digit_scale where that is smaller.
double row_text_scale(const card_deck& deck, double standard_digit_height,
                      bool three_digits = false);

// The size of the one board column's range ("-aN") against the format's
// standard row size: the size whose digits fill row_digit_fill of a band,
// at most most_board_column_scale, never smaller than the rows' own
// (row_text_scale); larger than the rows' up to 17 bands.
double board_column_scale(const card_deck& deck, double standard_digit_height);

// The boards of board set k on a card with "-aN": (k - 1) x N + 1 to k x N.
// The heading of that column: "1 BOARD", "2 BOARDS" to "9 BOARDS".
const char* board_column_heading(const card_deck& deck);

// The size of a header number (pair number, table count) against the
// format's standard for it: three_digit_scale when it has three digits.
double header_number_scale(int number);

// The title of a card part, "Karte k/n", against the size of "Laufkarte":
// one LaTeX size step smaller (\Large against \LARGE, 14.4 / 17.28) once the
// parts run to two digits (more than 9 x most_rows_per_card rounds), so that
// "Karte 10/12" keeps clear of the pair number; else 1.
constexpr double smaller_title_scale = 14.4 / 17.28;
double part_title_scale(const card_deck& deck);

// True up to 17 rounds when no card shows a number of three digits: the
// cards then look as they always have. Otherwise they adapt, and the
// extra-table mark takes a smaller face that keeps clear of the pair number.
bool keeps_standard_layout(const card_deck& deck);

// True when some text of some card shows a number of three digits: a pair
// number, a round, the table count, a row's table, opponent or boards.
bool shows_three_digits(const card_deck& deck);

// The file that page k of the deck goes to: the single file (brip_file_name)
// in single-file mode, else the page's own file (page_file_name); for table
// cards table_single_file_name and table_page_file_name.
std::string card_file_name(const card_deck& deck, bool single_file, int page, const char* extension,
                           card_kind kind = card_kind::guide);

// The table that pair p's row of round r shows: tables + 1 when there is an
// extra-table pair and p is that pair or plays against it in round r, and the
// chart's table otherwise.
std::int16_t shown_table(const card_deck& deck, int p, int r);

// True when the Director is a real pair and plays against p in the last
// round.
bool is_director_last_opponent(const card_deck& deck, int p);

// The marks of a card's header, in the order a card draws them.
enum class card_mark {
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
// table card's place) from the foot of the card to heading_top, broken off
// at the row of every round r for which blank(deck, card, r) holds.
std::vector<rule_span> rule_spans_between_blank_rows(const card_deck& deck, int card, int part,
                                                     bool (*blank)(const card_deck& deck, int card,
                                                                   int r));

// True while three boards a round stay within 33 boards, that is with at most
// 11 board sets; the three-board column is filled only then.
bool shows_three_boards(const card_deck& deck);

// What a card format writes around its cards. Every function appends to the
// block of the card file at hand.
struct card_format {
    const char* extension;  // ".ps" or ".tex"
    // The head of every card file: prolog or preamble.
    void (*write_file_head)(text_block& out, const settings& options, const card_deck& deck);
    // Between two pages of the single file.
    void (*write_page_break)(text_block& out);
    // Around the cards of one page.
    void (*write_page_head)(text_block& out);
    void (*write_page_foot)(text_block& out);
    // The end of every card file.
    void (*write_file_foot)(text_block& out);
    // The card place at row w (0 at the top) and column c (0 at the left).
    void (*write_card)(text_block& out, const card_deck& deck, card_place card, int w, int c);
    // The cards it writes, which also name its files.
    card_kind kind = card_kind::guide;
};

// Writes the cards of the format's kind (the guide cards of all real pairs,
// or the deck's table cards), nine card places to a page, page after
// page, a card of several parts over as many places one after the other: each page
// in a file of its own, or with "-s" all pages in the single file, with the
// format's page break between them. Every file gets the format's head and
// foot and is closed once written. Ends the program when a file cannot be
// opened or written; the files of earlier pages stay.
void write_card_files(const settings& options, const card_deck& deck, const card_format& format);

// Opens a card file for writing in text mode, as a replacement file: it
// takes the name only once complete. Ends the program with "Unable to write
// to file '<name>'" when it cannot be opened, or an existing file of that
// name may not be written.
replacement_file open_card_file(const std::string& name);

// Flushes and closes a card file and gives it its name. Ends the program with
// "Unable to write to file '<name>'", the file removed, when any write to it,
// the flush, the close or the rename failed.
void close_card_file(replacement_file& file);
