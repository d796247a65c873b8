// Building and reading movegen charts cell by cell, for the tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "captured_output.h"
#include "chart.h"
#include "description.h"
#include "example_movement.h"
#include "program_run.h"
#include "seat_rules.h"

// Seats a table in round r as the example's tables are written: its
// North-South pair, its East-West pair and the board set.
inline void seat_table(chart& movement, int r, int t, seated_table seated) {
    seat_at_table(movement, r, t, seated.north_south, seated.east_west,
                  static_cast<std::int16_t>(seated.board_set));
}

// The four movement fields of a cell as one comparable text, such as
// "t=2 v=7 ns=1 b=2".
inline std::string cell_text(int table, int versus, int north_south, int board_set) {
    return "t=" + std::to_string(table) + " v=" + std::to_string(versus) +
           " ns=" + std::to_string(north_south) + " b=" + std::to_string(board_set);
}

inline std::string cell_text(const chart_entry& cell) {
    return cell_text(cell.table, cell.versus, cell.north_south, cell.board_set);
}

// Pair p's seat rules of rounds 1 to the chart's rounds, one letter a round:
// m moving, s stationary, w switched, ? anything else.
inline std::string seat_rule_letters(const chart& movement, const seat_rules& rules, int p) {
    std::string letters;
    for (int r = 1; r <= movement.rounds; ++r) {
        switch (rules.at(p, r)) {
            case moving:
                letters += 'm';
                break;
            case stationary:
                letters += 's';
                break;
            case switched:
                letters += 'w';
                break;
            default:
                letters += '?';
        }
    }
    return letters;
}

// Every cell of a chart, one line a cell.
inline std::string chart_text(const chart& movement) {
    std::string text;
    for (int p = 1; p <= movement.seated_pairs; ++p) {
        for (int r = 1; r <= movement.rounds; ++r) {
            const chart_entry& cell = movement.at(p, r);
            text += std::to_string(p) + "/" + std::to_string(r) + " " + cell_text(cell) + "\n";
        }
    }
    return text;
}

// Expects that table t in round r seats the example's pairs there: both cells
// name the table, each other, their directions and the board set.
inline void expect_seated(const chart& movement, int r, int t, seated_table seated) {
    SCOPED_TRACE("round " + std::to_string(r) + " table " + std::to_string(t));
    EXPECT_EQ(cell_text(movement.at(seated.north_south, r)),
              cell_text(t, seated.east_west, 1, seated.board_set));
    EXPECT_EQ(cell_text(movement.at(seated.east_west, r)),
              cell_text(t, seated.north_south, 0, seated.board_set));
}

// Writes text to path and reads it as a description for pairs and rounds;
// printed, when given, gets what the reader printed.
inline movement_description read_description_record(const std::string& path,
                                                    const std::string& text, std::int16_t pairs,
                                                    std::int16_t rounds,
                                                    std::string* printed = nullptr) {
    write_file(path, text);
    movement_description description;
    std::string output =
        standard_output_of([&] { description = read_description(path.c_str(), pairs, rounds); });
    if (printed != nullptr) {
        *printed = output;
    }
    return description;
}

// Writes text to path, reads it as a description of the chart's counts and
// seats it on movement and rules; returns what the reader printed.
inline std::string read_description_text(const std::string& path, const std::string& text,
                                         chart& movement, seat_rules& rules) {
    std::string printed;
    seat_description(
        read_description_record(path, text, real_pair_count(movement), movement.rounds, &printed),
        movement, rules);
    return printed;
}
