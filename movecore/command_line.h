// The common start-up of the programs: the one pass over the command line,
// the check of the counts and the card programs' count line.
#pragma once

#include <cstdint>
#include <string>

// Which program is scanning: each knows only its own switches.
enum class program_kind { movegen, pscards, texcards, pdfcards, movetext, movesearch };

// Everything the command line can set. Defaults are those of a run without
// arguments: 14 pairs, 13 rounds, 7 tables.
struct settings {
    std::int16_t pairs = 14;
    std::int16_t rounds = 13;
    std::int16_t tables = 7;
    const char* input_name = nullptr;  // none: the program's default name
    bool single_file = false;          // "-s", card programs
    std::int16_t extra_pair = 0;       // "+N", card programs; 0 means none
    bool article_class = false;        // "-e", texcards
    bool font_2488 = false;            // "-2488", texcards
    bool table_cards = false;          // "-t", card programs: a card for every table
    bool movement_sheet = false;       // "-m", card programs: the whole movement on a sheet
    bool letter = false;               // "-l", card programs: US Letter pages instead of A4
    bool english = false;              // "-e" (pscards, pdfcards) and "-E": English prints
    bool travellers = false;           // "-z", card programs: a traveller for every board
    std::int16_t board_sets = 0;       // "-bN", movegen and movesearch

    // "-cN", movetext: CSV instead of the text format, with N boards to a
    // board set (default 2). "-aN", card programs: N boards a round, which
    // the cards show in one board column, and whether it was given.
    bool csv = false;
    std::int16_t boards_per_round = 2;
    bool boards_per_round_given = false;

    // Whether a "-bN" was read: without one movesearch takes the rounds as
    // its board sets.
    bool board_sets_given = false;
    // movesearch: the time limit "-tN" in seconds, the seed "-nN", and the
    // pairs "-kN" that must stay at their tables, in the order first given,
    // each once.
    std::int16_t time_limit = 60;
    std::int16_t seed = 1;
    std::int16_t kept_pairs[256] = {};
    std::int16_t kept_count = 0;

    // Where each number stands in its argument, as written: a message about
    // a number too large for its field shows it so, not as read_number
    // saturates it. Null for a number not given.
    struct written_numbers {
        const char* pairs = nullptr;
        const char* rounds = nullptr;
        const char* extra_pair = nullptr;
        const char* board_sets = nullptr;
        const char* boards_per_round = nullptr;
        const char* time_limit = nullptr;
        const char* kept_pairs[256] = {};
    } written;
};

// A number of the command line as a message shows it: value, or the text as
// written where value is saturated (read_number).
std::string shown_number(std::int16_t value, const char* written);

// The rounds of a round robin of pairs pairs, which "-pN" sets: with an even
// count every pair meets every other once in pairs - 1 rounds; with an odd
// one the sit-out pair makes one more, and every real pair sits out once.
std::int16_t round_robin_rounds(std::int16_t pairs);

// One pass over arguments 1 to argc - 1, later ones overriding earlier ones.
// "-pN" also sets the rounds, to N - 1 for an even N and to N for an odd one,
// whose sit-out pair makes the round robin one round longer. Unknown
// arguments are ignored and a switch without a readable number leaves its
// setting unchanged; tables is table_count(pairs) afterwards. Never fails.
settings scan_arguments(int argc, const char* const* argv, program_kind program);

// Refuses counts the movement file cannot number: pairs outside 2..255 or an
// odd count above 253 (its sit-out pair would need 256), then rounds outside
// 1..255, then (movegen and movesearch) board sets outside 0..255, then (card
// programs only) an extra-table pair that is the sit-out pair or no pair of
// the movement at all (0 is none) and boards a round ("-aN") outside 1..9,
// then (movetext with "-c" only) boards a round outside 1..255, then
// (movesearch only) a negative time limit and a kept pair that is no real
// pair. Ends the program with one line on the error stream when one is
// refused; a number too large for its field is shown as written.
void check_counts(const settings& counts, program_kind program);

// The card programs' count line: "<name>: 14 pairs with 13 rounds" and an
// empty line, on standard output.
void print_count_line(const settings& counts);
