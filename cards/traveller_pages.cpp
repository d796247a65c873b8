/*
 * Turns travellers into printed pages: plain lists of rules and texts placed in millimetres. Long
 * travellers are first split into frames, then the frames are dealt in order to the places on each
 * page, and each is drawn as an outline, title lines, an empty grid and its games' numbers. One
 * set of places, worked out from the paper and the number of notes, serves all the pages, so
 * frames and rows are equally tall throughout. Writing a file runs the whole chain, from the
 * deck's table cards to the finished document.
 */
#include "traveller_pages.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "file_names.h"
#include "table_card_pages.h"

namespace {

// The left edge of column i (from 0; traveller_columns is the grid's right
// edge) from the grid's left edge.
double column_left(double left, int i) {
    // The sum starts at 0.0 so that it is added up as a double. With left 10, column 2 starts at
    // 10 + 16 + 14 = 40; i may equal traveller_columns, as the sum then stops at the end of the
    // widths.
    return left + std::accumulate(traveller_column_widths, traveller_column_widths + i, 0.0);
}

double column_middle(double left, int i) {
    return column_left(left, i) + traveller_column_widths[i] / 2;
}

// The grid's headings: the round and the table over both heading rows, the
// groups over the first and the columns of each group under them.
struct group_heading {
    int first_column;
    // Inclusive, so a group's right edge is the left edge of last_column + 1.
    int last_column;
    const char* word;
};
// The order of columns is that of traveller_column_widths, and the groups together cover columns 2
// to 10 without a gap; the words are pointers into the print_words, not copies.
struct grid_headings {
    group_heading groups[4];
    const char* columns[traveller_columns];
};

grid_headings headings_in(const print_words& w) {
    return {{{2, 3, w.pairs}, {4, 6, w.result}, {7, 8, w.score}, {9, 10, w.match_points}},
            {w.round, w.table, w.north_south, w.east_west, w.contract, w.declarer, w.tricks,
             w.north_south, w.east_west, w.north_south, w.east_west}};
}

// True for columns 2, 4, 7 and 9, where the upright rule has to reach up between two group
// headings.
bool starts_a_group(const grid_headings& headings, int i) {
    return std::any_of(std::begin(headings.groups), std::end(headings.groups),
                       [i](const group_heading& g) { return g.first_column == i; });
}

void add_rule(print_page& page, double x1, double y1, double x2, double y2) {
    page.rules.push_back({x1, y1, x2, y2});
}

// The y given is the middle of the line of text, not its top, so callers pass the centre of a band
// or row.
void add_text(print_page& page, print_style style, print_align align, double x, double middle,
              std::string text) {
    page.texts.push_back({style, align, x, middle, std::move(text)});
}

void draw_grid(print_page& page, const print_words& words, double left, double top,
               double row_height, int rows) {
    const grid_headings headings = headings_in(words);
    const double right = left + frame_width;
    const double group_foot = top + traveller_heading_height;
    const double heading_foot = top + 2 * traveller_heading_height;
    const double foot = heading_foot + rows * row_height;
    add_rule(page, left, top, right, top);
    // Begins at column 2, which leaves the round's and the table's cells undivided over both
    // heading rows.
    add_rule(page, column_left(left, 2), group_foot, right, group_foot);
    // One rule more than there are rows: the first closes the headings, the last is the grid's
    // foot.
    for (int i = 0; i <= rows; ++i) {
        const double y = heading_foot + i * row_height;
        add_rule(page, left, y, right, y);
    }
    // Starts at 1 and stops before the right edge, because the sides of the frame drawn by
    // draw_frame close the grid there.
    for (int i = 1; i < traveller_columns; ++i) {
        // The rules within a group start under its heading.
        const double from = i < 2 || starts_a_group(headings, i) ? top : group_foot;
        add_rule(page, column_left(left, i), from, column_left(left, i), foot);
    }
    // The two heading rows are equally high, so the middle of both is one row's height below the
    // top.
    const double heading_middle = top + traveller_heading_height;
    for (int i = 0; i < 2; ++i) {
        add_text(page, print_style::heading, print_align::centre, column_middle(left, i),
                 heading_middle, headings.columns[i]);
    }
    for (const group_heading& g : headings.groups) {
        const double middle =
            (column_left(left, g.first_column) + column_left(left, g.last_column + 1)) / 2;
        add_text(page, print_style::heading, print_align::centre, middle,
                 top + traveller_heading_height / 2, g.word);
    }
    for (int i = 2; i < traveller_columns; ++i) {
        add_text(page, print_style::heading, print_align::centre, column_middle(left, i),
                 group_foot + traveller_heading_height / 2, headings.columns[i]);
    }
}

// "Teiler: Süd": the label, a blank and the word.
std::string labelled(const char* label, const std::string& word) {
    std::string text = label;
    text += ' ';
    return text + word;
}

void draw_frame(print_page& page, const print_words& words, const traveller_frame& frame,
                const frame_places& places, double top) {
    const traveller& slip = *frame.slip;
    const double left = places.left;
    const double right = left + frame_width;
    const double foot = top + places.height;
    add_rule(page, left, top, right, top);
    add_rule(page, left, foot, right, foot);
    add_rule(page, left, top, left, foot);
    add_rule(page, right, top, right, foot);
    const double inset = 4;
    add_text(page, print_style::title, print_align::left, left + inset,
             top + traveller_title_middle, words.traveller);
    add_text(page, print_style::board, print_align::right, right - inset,
             top + traveller_title_middle, labelled(words.board, std::to_string(slip.board)));
    add_text(page, print_style::label, print_align::left, left + inset,
             top + traveller_label_middle, labelled(words.dealer, dealer_word(words, slip.dealer)));
    add_text(page, print_style::label, print_align::left, left + 70, top + traveller_label_middle,
             labelled(words.vulnerable, vulnerability_word(words, slip.vulnerability)));
    if (frame.parts > 1) {
        add_text(page, print_style::label, print_align::right, right - inset,
                 top + traveller_label_middle,
                 labelled(words.part,
                          std::to_string(frame.part) + "/" + std::to_string(frame.parts)));
    }
    const double grid_top = top + traveller_grid_top;
    const double row_height = traveller_row_height(places);
    // The grid has all its rows even when the frame holds fewer games; those left over stay blank.
    draw_grid(page, words, left, grid_top, row_height, traveller_rows);
    const double rows_top = grid_top + 2 * traveller_heading_height;
    // Counted from the frame's own first row, so a second part beginning at row 10 puts that game
    // in the grid's top row. Without games last_row is -1 and nothing is written.
    for (int i = frame.first_row; i <= frame.last_row; ++i) {
        const traveller_row& row = slip.rows[static_cast<std::size_t>(i)];
        const double middle = rows_top + (i - frame.first_row + 0.5) * row_height;
        const int numbers[] = {row.round, row.table, row.north_south, row.east_west};
        // Fills only the first four columns, in the order of numbers; the others are left to be
        // written in by hand.
        for (int c = 0; c < 4; ++c) {
            add_text(page, print_style::number, print_align::centre, column_middle(left, c),
                     middle, std::to_string(numbers[c]));
        }
    }
}

}  // namespace

double traveller_row_height(const frame_places& places) {
    return (places.height - traveller_grid_top - 2 * traveller_heading_height -
            traveller_foot_room) /
           traveller_rows;
}

// The frames point into travellers, which must outlive them and not be resized meanwhile.
std::vector<traveller_frame> traveller_frames(const std::vector<traveller>& travellers) {
    std::vector<traveller_frame> frames;
    for (const traveller& slip : travellers) {
        const int games = static_cast<int>(slip.rows.size());
        // Rounds up, so no part exceeds traveller_rows; a traveller without games still gets one
        // frame.
        const int parts = std::max(1, (games + traveller_rows - 1) / traveller_rows);
        int first = 0;
        for (int part = 1; part <= parts; ++part) {
            // The first games % parts frames take one game more: 29 games in 3 parts give 9 each
            // and 2 over, so 10, 10 and 9.
            const int rows = games / parts + (part <= games % parts ? 1 : 0);
            frames.push_back({&slip, part, parts, first, first + rows - 1});
            first += rows;
        }
    }
    return frames;
}

std::vector<print_page> lay_out_travellers(const std::vector<traveller>& travellers,
                                           const print_paper& paper, const print_words& words,
                                           const std::vector<std::string>& notes) {
    const frame_places places = table_frame_places(paper, static_cast<int>(notes.size()));
    const std::vector<traveller_frame> frames = traveller_frames(travellers);
    // Rounded up for a last page that is not full; no travellers give no pages.
    std::vector<print_page> pages((frames.size() + frames_per_page - 1) / frames_per_page);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        draw_frame(pages[i / frames_per_page], words, frames[i], places,
                   places.tops[i % frames_per_page]);
    }
    for (std::size_t k = 0; k < pages.size(); ++k) {
        // The last page may hold fewer frames, and its cut marks are asked for that number only:
        // with 5 frames at two a page, the third page has min(2, 5 - 4) = 1.
        const std::size_t on_page =
            std::min<std::size_t>(frames_per_page, frames.size() - k * frames_per_page);
        add_cut_marks(pages[k], places, static_cast<int>(on_page));
        add_notes(pages[k], places, notes);
    }
    return pages;
}

// A boards_a_round of 0 stands for none chosen.
int traveller_boards_a_round(const card_deck& deck) {
    return deck.boards_a_round != 0 ? deck.boards_a_round : standard_boards_a_round;
}

void write_traveller_file(const settings& options, const card_deck& deck, const char* extension,
                          print_document_writer write_document, const std::string& title) {
    const std::vector<traveller> travellers =
        make_travellers(make_table_cards(deck), traveller_boards_a_round(deck));
    print_document document;
    document.paper = print_paper_of(options.letter);
    document.title = title;
    // Uses document.paper, so the paper must be set before the pages are laid out.
    document.pages = lay_out_travellers(travellers, document.paper, print_words_of(options.english),
                                        {movement_note(options, deck)});
    // Reads the rounds through deck.movement, which must therefore not be null.
    write_print_file(traveller_file_name(deck.tables, deck.movement->rounds, extension),
                     std::move(document), write_document);
}
