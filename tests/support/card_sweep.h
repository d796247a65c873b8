// The sizes at which the rendered cards, prints and sheets are measured:
// runs of the card programs whose counts reach the limits of the movement
// file, each with the movement file it reads, written byte by byte.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "card_geometry.h"
#include "file_names.h"
#include "movement_records.h"

struct sweep_case {
    const char* name;  // a test name: letters, digits and underscores
    int pairs;
    int rounds;
    int board_sets;
    std::vector<std::string> arguments;  // besides -p, -r and -s
};

// Test output names a case by its name.
inline void PrintTo(const sweep_case& c, std::ostream* out) {
    *out << c.name;
}

// Every listed count of rounds (13, 17, 18, 21, 25, 39, 60, 127, 255), pairs
// (99, 100, 110, 199, 200, 254) and board sets (49, 50, 100, 255) in a few
// runs, with odd pairs and their sit-outs, an extra-table pair and the
// three-board column among them. The Director is the highest pair where the
// pairs are even; no extra-table pair of these runs is it or its last
// opponent. Then the cards with two marks: the Director or its last
// opponent at the extra table, with pair numbers of one, two and three
// digits. Then every count of rounds from 23, the most a card
// holds, to 40, where the cards go on over two places, with small numbers
// of pairs; and cards of twelve parts and ten, whose titles "Karte 10/12"
// stand beside pair numbers of two and three digits. Last "-aN" of 9 boards
// a round, whose numbers reach four digits, of 1 over cards of two parts,
// and of 3 beside two marks, which the guide cards and the table cards show
// in one board column.
inline std::vector<sweep_case> card_sweep() {
    return {
        {"p99_r13_b49", 99, 13, 49, {}},
        {"p100_r17_b50", 100, 17, 50, {"-2488"}},
        {"p110_r18_b100_extra_table", 110, 18, 100, {"+7"}},
        {"p199_r21_b255", 199, 21, 255, {}},
        {"p200_r25_b50_extra_table", 200, 25, 50, {"+3"}},
        {"p254_r13_b255", 254, 13, 255, {}},
        {"p6_r39_b49", 6, 39, 49, {}},
        {"p3_r60_b50", 3, 60, 50, {}},
        {"p5_r127_b100", 5, 127, 100, {}},
        {"p4_r255_b11", 4, 255, 11, {}},
        {"p8_r7_b7_director_extra_table", 8, 7, 7, {"+8"}},
        {"p16_r15_b15_director_extra_table", 16, 15, 15, {"+16"}},
        {"p16_r15_b15_last_opponent_extra_table", 16, 15, 15, {"+15"}},
        {"p100_r18_b50_director_extra_table", 100, 18, 50, {"+100"}},
        {"p12_r23_b11", 12, 23, 11, {}},
        {"p13_r23_b255", 13, 23, 255, {}},
        {"p9_r24_b11", 9, 24, 11, {}},
        {"p10_r25_b100", 10, 25, 100, {}},
        {"p4_r26_b11", 4, 26, 11, {}},
        {"p5_r27_b49", 5, 27, 49, {}},
        {"p6_r28_b100", 6, 28, 100, {}},
        {"p7_r29_b255", 7, 29, 255, {}},
        {"p8_r30_b11", 8, 30, 11, {}},
        {"p9_r31_b49", 9, 31, 49, {}},
        {"p4_r32_b100", 4, 32, 100, {}},
        {"p5_r33_b255", 5, 33, 255, {}},
        {"p6_r34_b11", 6, 34, 11, {}},
        {"p7_r35_b49", 7, 35, 49, {}},
        {"p8_r36_b100", 8, 36, 100, {}},
        {"p9_r37_b255", 9, 37, 255, {}},
        {"p4_r38_b11", 4, 38, 11, {}},
        {"p5_r39_b49", 5, 39, 49, {}},
        {"p6_r40_b100", 6, 40, 100, {}},
        {"p12_r255_b11", 12, 255, 11, {}},
        {"p100_r208_b255", 100, 208, 255, {}},
        {"p254_r13_b255_nine_boards", 254, 13, 255, {"-a9"}},
        {"p12_r40_b11_one_board", 12, 40, 11, {"-a1"}},
        {"p16_r15_b15_three_boards_director_extra_table", 16, 15, 15, {"-a3", "+16"}},
    };
}

// The headings of the one board column of "-aN": "1 BOARD", "2 BOARDS" to
// "9 BOARDS".
inline std::vector<std::string> board_column_headings() {
    std::vector<std::string> headings = {"1 BOARD"};
    for (int n = 2; n <= 9; ++n) {
        headings.push_back(std::to_string(n) + " BOARDS");
    }
    return headings;
}

// The English prints of a few sizes ("-E", which every card program reads):
// a page of three-digit numbers, marks at the extra table, a card of two
// parts, and the one board column of "-a3".
inline std::vector<sweep_case> english_card_sweep() {
    return {
        {"p99_r13_b49_english", 99, 13, 49, {"-E"}},
        {"p100_r18_b50_director_extra_table_english", 100, 18, 50, {"+100", "-E"}},
        {"p10_r25_b100_english", 10, 25, 100, {"-E"}},
        {"p14_r13_b13_three_boards_english", 14, 13, 13, {"-a3", "-E"}},
    };
}

// pdfcards' cards on US Letter ("-l") and in English ("-e"): the most rounds
// a card holds (its smallest digits), three digits with an extra table, and
// a card of two parts.
inline std::vector<sweep_case> pdf_letter_card_sweep() {
    return {
        {"p12_r23_b11_letter", 12, 23, 11, {"-l"}},
        {"p110_r18_b100_extra_table_english_letter", 110, 18, 100, {"+7", "-e", "-l"}},
        {"p9_r24_b11_english", 9, 24, 11, {"-e"}},
    };
}

// The prints of "-z" measured, the travellers or the set-up of each case:
// sizes and switches at their limits that stay within a few dozen pages.
struct print_sweep_case {
    sweep_case movement;
    const char* print;  // "z" for the travellers, "s" for the set-up
    int pages;          // worked out in the comment of the case
};

inline std::vector<print_sweep_case> print_sweep() {
    return {
        // 7 tables in 13 rounds, table t playing set r in round r: every
        // one of 13 sets played 7 times, 26 travellers of two boards, 13
        // pages.
        {{"p14_r13_b13", 14, 13, 13, {}}, "z", 13},
        // 4 pairs at 2 tables in 13 rounds, sets 1 and 2 both played in
        // every round: 13 games a set, the most a frame holds, and 18
        // travellers of nine boards on 9 pages.
        {{"p4_r13_b2_nine_boards", 4, 13, 2, {"-a9"}}, "z", 9},
        // 12 pairs in 40 rounds, 6 tables, 11 sets: 240 games, 21 or 22 a
        // set, two frames a traveller of one board: 22 frames on 11 pages.
        {{"p12_r40_b11_one_board", 12, 40, 11, {"-a1"}}, "z", 11},
        // 127 tables in 13 rounds, table t playing set 13(t - 1) % 255 + 1
        // in round 1, the lines of 7 mm down to 8 mm and the note's 6.17 mm
        // above A4's foot, 282.83 mm: on page 1 from 41.5 mm 34 lines of
        // tables 1-34, 35-68 and 69-102; on page 2 from 31 mm the other 25
        // tables in 9 lines, then from 111.5 mm 24 lines of 72 sets of the
        // 128 on the stand; the other 56 in 19 lines on page 3.
        {{"p254_r13_b255", 254, 13, 255, {}}, "s", 3},
        // 13 pairs, the sit-out pair at table 1 throughout, pair 3 at the
        // extra table 8: tables 2 to 8, one of them free in round 1.
        {{"p13_r13_b13_extra_table", 13, 13, 13, {"+3"}}, "s", 1},
        // In English and on Letter, whose traveller rows are (123.61 -
        // 42.5) / 14 = 5.79 mm: full frames, and two frames a traveller.
        {{"p4_r13_b2_nine_boards_english_letter", 4, 13, 2, {"-a9", "-E", "-l"}}, "z", 9},
        {{"p12_r40_b11_one_board_english", 12, 40, 11, {"-a1", "-E"}}, "z", 11},
        // The set-up's lines of 7 mm down to 265.23 mm on Letter: 31 lines
        // on page 1 from 41.5 mm (93 tables), the other 34 tables in 12
        // lines on page 2 from 31 mm, then the stand's title and heading and
        // 18 lines of 54 sets from 132.5 mm, and the other 74 sets in 25
        // lines on page 3.
        {{"p254_r13_b255_english_letter", 254, 13, 255, {"-E", "-l"}}, "s", 3},
        {{"p13_r13_b13_extra_table_english", 13, 13, 13, {"+3", "-E"}}, "s", 1},
    };
}

// The sizes at which the sheet's pages are rendered and measured: portrait and
// landscape, one page and many, two and three digits, sit-outs, an extra
// table and the singular counts, in German on A4 and in English on US
// Letter ("-E", English in every card program); 3, 1 and 9 boards a round
// ("-aN"), the last to four digits.
inline std::vector<sweep_case> sheet_sweep() {
    return {
        {"p14_r13_b13", 14, 13, 13, {}},
        {"p13_r13_b13", 13, 13, 13, {}},
        {"p30_r40_b40", 30, 40, 40, {}},
        {"p254_r13_b255", 254, 13, 255, {}},
        {"p5_r127_b100", 5, 127, 100, {}},
        {"p110_r18_b100_extra_table", 110, 18, 100, {"+7"}},
        {"p2_r1_b1", 2, 1, 1, {}},
        {"p13_r13_b13_english_letter", 13, 13, 13, {"-E", "-l"}},
        {"p30_r40_b40_english_letter", 30, 40, 40, {"-E", "-l"}},
        {"p110_r18_b100_extra_table_english", 110, 18, 100, {"+7", "-E"}},
        {"p14_r13_b13_three_boards", 14, 13, 13, {"-a3"}},
        {"p30_r40_b40_one_board", 30, 40, 40, {"-a1"}},
        {"p254_r13_b255_nine_boards", 254, 13, 255, {"-a9"}},
    };
}

// The card places of a run: a card holds at most most_rows_per_card rounds
// and goes on over as many places as it needs.
inline int sweep_card_places(const sweep_case& c) {
    return c.pairs * ((c.rounds + most_rows_per_card - 1) / most_rows_per_card);
}

// The command line of the case for either card program: its counts, the
// single file and its own arguments.
inline std::vector<std::string> sweep_arguments(const sweep_case& c) {
    std::vector<std::string> arguments = {"-p" + std::to_string(c.pairs),
                                          "-r" + std::to_string(c.rounds), "-s"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    return arguments;
}

inline int sweep_pages(const sweep_case& c) {
    return (sweep_card_places(c) + places_per_page - 1) / places_per_page;
}

// The table card places of a run ("-t"): a card for every table, but for
// table 1 of an odd count, where the round robin seats the sit-out pair in
// every round, and one more for the extra table of an extra-table pair,
// which frees table 1 when it is the pair that stays there; each card over
// as many places as a guide card.
inline int sweep_table_card_places(const sweep_case& c) {
    const int staying = c.pairs + c.pairs % 2;
    int tables = (c.pairs + 1) / 2 - c.pairs % 2;
    for (const std::string& argument : c.arguments) {
        if (argument.starts_with("+")) {
            tables += std::stoi(argument.substr(1)) == staying ? 0 : 1;
        }
    }
    return tables * ((c.rounds + most_rows_per_card - 1) / most_rows_per_card);
}

inline int sweep_table_pages(const sweep_case& c) {
    return (sweep_table_card_places(c) + places_per_page - 1) / places_per_page;
}

// The file name the card programs read by default.
inline std::string sweep_input_name(const sweep_case& c) {
    return brip_file_name(static_cast<std::int16_t>((c.pairs + 1) / 2),
                          static_cast<std::int16_t>(c.rounds), ".tue");
}

// The hand-built round robin of the case's pairs over its rounds, table t
// playing board set ((t - 1) x rounds + r - 1) % board_sets + 1 in round r, so
// that every set from 1 to board_sets is played.
inline std::string sweep_movement_file(const sweep_case& c) {
    return round_robin_movement_file(c.pairs, c.rounds, [&c](int table, int round) {
        return ((table - 1) * c.rounds + round - 1) % c.board_sets + 1;
    });
}
