// The guide card's geometry that the card formats share, and the table
// card's beside it, in design units:
// each format turns them into its page's millimetres by its own x_scale
// across and y_scale up. A card is an outline of card_width by card_height
// whose foot is at 0. From the top down it holds the title band (down to
// heading_top), the column headings (down to body_top) and the round rows,
// one band each, which share the height from body_top to the foot. Nine card
// places stand on a page in three rows of three, one place_pitch_x apart
// across and one place_pitch_y apart up.
#pragma once

// The card's outline.
constexpr double card_width = 184;
constexpr double card_height = 269;

// The foot of the title band and top of the column headings, up to which the
// column rules run.
constexpr double heading_top = 232;

// The foot of the column headings and top of the round rows.
constexpr double body_top = 215;

// The rule between the title and the table count, from heading_top to the
// card's top.
constexpr double title_rule_x = 136;

// The column rules, each at the right of its column: the round, the table
// with the direction, the opponent and the two boards. The three-board column
// ends at the card's edge.
constexpr double round_column_right = 28;
constexpr double seat_column_right = 76;
constexpr double opponent_column_right = 104;
constexpr double two_boards_column_right = 144;

// The middle of the columns from the table to the last board column, where
// "Pause" stands on a round row in which the pair sits out, and "frei" on a
// table card's round in which the table is empty.
constexpr double pause_middle = (round_column_right + card_width) / 2;

// The table card's column rules, each at the right of its column after the
// round's: the North-South pair, the East-West pair, the boards at two and
// at three boards a round. The column of where the boards go next ends at
// the card's edge; the next table, or the word for the stand, stands in its
// middle.
constexpr double north_south_column_right = 48;
constexpr double east_west_column_right = 68;
constexpr double table_two_boards_column_right = 108;
constexpr double table_three_boards_column_right = 148;
constexpr double next_table_middle = (table_three_boards_column_right + card_width) / 2;

// Where a number of a round row stands on the PostScript cards and the PDF
// cards drawn as they are: in the standard row face it starts at one_digit
// or more_digits, in any other it ends at right.
struct number_column {
    double one_digit;
    double more_digits;
    double right;
};

// There the table card's pairs' numbers line up their last digits, the next
// table stands in the middle of its column, and the board ranges stand
// around the middles 22 right of their columns' left rules, as on the guide
// card.
constexpr number_column table_north_south_numbers = {38, 31.5, 44.5};
constexpr number_column table_east_west_numbers = {58, 51.5, 64.5};
constexpr number_column table_next_numbers = {next_table_middle - 3, next_table_middle - 6.5,
                                              next_table_middle + 6.5};
constexpr double table_two_boards_middle = east_west_column_right + 22;
constexpr double table_three_boards_middle = table_two_boards_column_right + 22;

// With "-aN" the guide card shows one board column for that number of boards
// a round, from the opponent's column to the card's edge, its range centred
// in it, at most most_board_column_scale times the standard row face.
constexpr double one_board_column_middle = (opponent_column_right + card_width) / 2;
constexpr double most_board_column_scale = 1.5;

// The word for the stand in that column takes three quarters of the size of
// the round rows' numbers, to keep clear of the column's rule.
constexpr double stand_word_scale = 0.75;

// The marks of the header stand just left of the title rule, clear of the
// pair number; a card with several shows them one under the other, each
// further mark lower than the one before it by the room that one takes: the
// section sign, 3.75 mm tall in LaTeX, 13 design units (4.25 mm there), the
// "S" 11 and the star, which sits high in its box, 8. The extra-table mark
// is always the last.
constexpr double director_mark_room = 13;
constexpr double stationary_mark_room = 11;
constexpr double last_opponent_mark_room = 8;

// The card places of a page and the distance from one to the next.
constexpr int places_across = 3;
constexpr int places_down = 3;
constexpr int places_per_page = places_across * places_down;
constexpr double place_pitch_x = 187;
constexpr double place_pitch_y = 272;

// The foot of the bottom row of places above the page's foot.
constexpr double places_foot = 20;

// The fewest round bands a card has, and the most at which the cards keep
// their standard layout.
constexpr int least_rows_per_card = 13;
constexpr int most_standard_rows = 17;

// Beyond most_standard_rows the digits of a round row fill this share of its
// band.
constexpr double row_digit_fill = 0.7;

// Cards are read at arm's length: the digits of a round row stand at least
// this tall on the printed page, in millimetres.
constexpr double least_row_digit_height_mm = 2.0;

// The lowest of the card formats' vertical scales, in millimetres a design
// unit: PostScript's 0.9021 x 25.4 / 72.27 (LaTeX's is 0.93 x 25.4 / 72.27).
constexpr double least_y_scale = 0.9021 * 25.4 / 72.27;

// The most round bands a card holds; a card of more rounds goes on over the
// next card places. With n bands a row's digits are row_digit_fill x body_top
// / n design units tall, 0.7 x 215 x 0.31705 / n = 47.72 / n mm in
// PostScript: 2.07 mm at 23 bands, 1.99 mm at 24 (LaTeX: 49.19 / n mm, 2.14
// mm at 23). So 23.
constexpr int most_rows_per_card =
    static_cast<int>(row_digit_fill * body_top * least_y_scale / least_row_digit_height_mm);
static_assert(most_rows_per_card == 23);

// The lower-left corner of the card place in row w (0 at the top) and column
// c (0 at the left), the format's left margin left of the first column.
constexpr double place_left(int c, double left_margin) {
    return place_pitch_x * c + left_margin;
}
constexpr double place_foot(int w) {
    return place_pitch_y * (places_down - 1 - w) + places_foot;
}
