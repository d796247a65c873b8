/*
 * Takes each row straight from the movement and derives both board numbers from its board set.
 */
#include "csv_format.h"

void write_csv_format(std::FILE* out, const table_movement& by_table,
                      std::int16_t boards_per_round) {
    std::fprintf(out, "round,table,ns,ew,board_set,first_board,last_board\n");
    for (int r = 1; r <= by_table.rounds; ++r) {
        for (int t = 1; t <= by_table.tables; ++t) {
            const table_set& set = by_table.at(t, r);
            // An int is needed: set 255 with 255 boards ends at 65025, beyond std::int16_t.
            int last_board = set.board_set * boards_per_round;
            // Without the test, set 0 with 2 boards would start at -1.
            int first_board = set.board_set == 0 ? 0 : last_board - boards_per_round + 1;
            std::fprintf(out, "%d,%d,%d,%d,%d,%d,%d\n", r, t, set.north_south, set.east_west,
                         set.board_set, first_board, last_board);
        }
    }
}
