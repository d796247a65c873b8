/*
 * Lays table cards out as framed grids with a fixed number of rows and writes the pages as a
 * document. write_table_card_frame_file makes the cards and passes them on through a copy of the
 * deck; table_card_frames cuts each card into frames, and draw_frame adds one frame's rules and
 * texts to its page. columns_of and row_texts must choose the same case for a deck, since a text
 * finds its column by index alone. Frames point into the vector of cards, so the cards have to
 * live until the layout is done. Lengths are in millimetres, y growing downwards.
 */
#include "table_card_pages.h"

#include <algorithm>
#include <string>

#include "boards.h"

namespace {

// Half the depth of the g of "Ablage" below the baseline, 0.22 of the size
// of a face whose digits are 0.72 of it.
const double stand_word_raise = 0.22 * print_digit_height(print_style::large) / 0.72 / 2;

// The words of the frames in a language.
struct frame_words {
    const char* title;
    const char* table;
    const char* part;
    const char* round;
    const char* east_west;
    const char* from;
    const char* to;
    const char* stand;
    const char* free;
    double stand_raise;  // how far the stand word stands above the row's middle
};

const frame_words german_frame_words = {"Tischkarte", "Tisch",    "Teil",   "Runde",
                                        "OW",         "von Tisch", "an Tisch", "Ablage",
                                        "frei",       stand_word_raise};
// "Stand" has no descender: it stands at the row's middle.
const frame_words english_frame_words = {"Table card", "Table",    "Part",  "Round",
                                         "EW",         "from table", "to table", "Stand",
                                         "free",       0};

// A column of the grid: its width and heading.
struct frame_column {
    double width;
    const char* heading;
};

// The columns of the deck's cards: the round, the pairs, one or two board
// columns, where the boards come from and where they go.
std::vector<frame_column> columns_of(const card_deck& deck, const frame_words& words) {
    // The widths of each case add up to 190: 3 x 24 + 46 + 2 x 36, or 3 x 22 + 2 x 32 + 2 x 30.
    // draw_frame takes the right edge from frame_width and not from this sum, so a column made
    // wider has to be paid for by another.
    if (deck.boards_a_round != 0) {
        return {{24, words.round},
                {24, "NS"},
                {24, words.east_west},
                {46, board_column_heading(deck)},
                {36, words.from},
                {36, words.to}};
    }
    if (shows_three_boards(deck)) {
        return {{22, words.round},   {22, "NS"},       {22, words.east_west}, {32, "2 BOARDS"},
                {32, "3 BOARDS"},    {30, words.from}, {30, words.to}};
    }
    return {{24, words.round},  {24, "NS"},       {24, words.east_west},
            {46, "2 BOARDS"},   {36, words.from}, {36, words.to}};
}

// A set of one board gives its number alone: at one board a round set 3 reads "3", not "3-3".
std::string range_text(board_range boards) {
    if (boards.first == boards.last) {
        return std::to_string(boards.first);
    }
    return std::to_string(boards.first) + "-" + std::to_string(boards.last);
}

// The texts of a game's row, a column each.
std::vector<std::string> row_texts(const card_deck& deck, const frame_words& words, int r,
                                   const table_round& game) {
    // The round's text only keeps index 0 filled, so that texts[c] belongs to columns[c];
    // draw_frame writes the round itself.
    std::vector<std::string> texts = {std::to_string(r), std::to_string(game.north_south),
                                      std::to_string(game.east_west)};
    // The same tests in the same order as in columns_of. A text more than there are columns would
    // make draw_frame read past the end of its columns.
    if (deck.boards_a_round != 0) {
        texts.push_back(range_text(boards_of_set(game.board_set, deck.boards_a_round)));
    } else {
        texts.push_back(range_text(boards_of_set(game.board_set, 2)));
        if (shows_three_boards(deck)) {
            texts.push_back(range_text(boards_of_set(game.board_set, 3)));
        }
    }
    switch (game.before) {
        case boards_before::previous_table:
            texts.push_back(std::to_string(game.previous_table));
            break;
        case boards_before::stand:
            texts.push_back(words.stand);
            break;
        case boards_before::nowhere:
            // An empty text holds the column's place; without it the text for where the boards go
            // would slip into this column.
            texts.emplace_back();
            break;
    }
    switch (game.after) {
        case boards_after::next_table:
            texts.push_back(std::to_string(game.next_table));
            break;
        case boards_after::stand:
            texts.push_back(words.stand);
            break;
        case boards_after::nowhere:
            texts.emplace_back();
            break;
    }
    return texts;
}

// "Tisch 7": the word, a blank and the number.
std::string numbered(const char* word, const std::string& number) {
    std::string text = word;
    text += ' ';
    text += number;
    return text;
}

// Appends to the page, so several frames can share one. The frame's rounds must number at most
// table_frame_rows, as rows beyond that would run below the grid.
void draw_frame(print_page& page, const card_deck& deck, const frame_words& words,
                const table_card_frame& frame, const frame_places& places, double top) {
    const std::vector<frame_column> columns = columns_of(deck, words);
    const double left = places.left;
    const double right = left + frame_width;
    const double foot = top + places.height;
    const double row_height = table_frame_row_height_in(places);
    page.rules.push_back({left, top, right, top});
    page.rules.push_back({left, foot, right, foot});
    page.rules.push_back({left, top, left, foot});
    page.rules.push_back({right, top, right, foot});
    const double inset = 4;
    page.texts.push_back({print_style::title, print_align::left, left + inset,
                          top + table_frame_title_middle, words.title});
    page.texts.push_back({print_style::board, print_align::right, right - inset,
                          top + table_frame_title_middle,
                          numbered(words.table, std::to_string(frame.card->table))});
    if (frame.parts > 1) {
        page.texts.push_back(
            {print_style::large, print_align::right, right - inset, top + table_frame_label_middle,
             numbered(words.part,
                      std::to_string(frame.part) + "/" + std::to_string(frame.parts))});
    }
    const double grid_top = top + table_frame_grid_top;
    const double rows_top = grid_top + table_frame_heading_height;
    const double grid_foot = rows_top + table_frame_rows * row_height;
    page.rules.push_back({left, grid_top, right, grid_top});
    // One rule more than there are rows: the first closes the heading row, the last is the grid's
    // foot. Rows after the frame's last round are ruled too and stay blank.
    for (int i = 0; i <= table_frame_rows; ++i) {
        const double y = rows_top + i * row_height;
        page.rules.push_back({left, y, right, y});
    }
    // The column rules, broken off at a free round's row, whose "frei"
    // stands across the columns after the round's.
    std::vector<double> column_lefts;
    double x = left;
    for (const frame_column& column : columns) {
        column_lefts.push_back(x);
        page.texts.push_back({print_style::heading, print_align::centre, x + column.width / 2,
                              grid_top + table_frame_heading_height / 2, column.heading});
        x += column.width;
    }
    for (std::size_t c = 1; c < column_lefts.size(); ++c) {
        // Where the piece of the rule still to be drawn begins. With round 3 free in a frame from
        // round 1, the first piece runs from grid_top to rows_top + 2 rows, and the next starts at
        // rows_top + 3 rows. With round 1 free, the piece beside the heading remains.
        double from = grid_top;
        for (int r = frame.first_round; r <= frame.last_round; ++r) {
            const double row_top = rows_top + (r - frame.first_round) * row_height;
            // Rule 1, between the round and the pairs, is never broken, because a free row still
            // shows its round. Rounds count from 1 and the vector from 0, hence r - 1.
            if (c >= 2 && frame.card->rounds[static_cast<std::size_t>(r - 1)].empty) {
                if (row_top > from) {
                    page.rules.push_back({column_lefts[c], from, column_lefts[c], row_top});
                }
                from = row_top + row_height;
            }
        }
        if (grid_foot > from) {
            page.rules.push_back({column_lefts[c], from, column_lefts[c], grid_foot});
        }
    }
    for (int r = frame.first_round; r <= frame.last_round; ++r) {
        const table_round& game = frame.card->rounds[static_cast<std::size_t>(r - 1)];
        // Rows count from the frame's first round: in a part that starts at round 11, round 12 has
        // its middle 1.5 rows below rows_top.
        const double middle = rows_top + (r - frame.first_round + 0.5) * row_height;
        page.texts.push_back({print_style::large, print_align::centre,
                              column_lefts[0] + columns[0].width / 2, middle, std::to_string(r)});
        if (game.empty) {
            page.texts.push_back(
                {print_style::large, print_align::centre, (column_lefts[1] + right) / 2, middle,
                 words.free});
            continue;
        }
        const std::vector<std::string> texts = row_texts(deck, words, r, game);
        // Starts at 1 because the round is already drawn above, for free rows as well.
        for (std::size_t c = 1; c < texts.size(); ++c) {
            if (texts[c].empty()) {
                continue;
            }
            // The word for the stand stands halfway up its row from the foot
            // of its descender to the top of its capitals.
            const double raised = texts[c] == words.stand ? words.stand_raise : 0;
            // y grows downwards, so subtracting lifts the word.
            page.texts.push_back({print_style::large, print_align::centre,
                                  column_lefts[c] + columns[c].width / 2, middle - raised,
                                  texts[c]});
        }
    }
}

}  // namespace

// Each frame keeps a pointer to its card, so the vector must outlive the frames and must not be
// resized meanwhile. A card without rounds still gets one frame, with rounds 1 to 0, which draws
// an empty grid.
std::vector<table_card_frame> table_card_frames(const std::vector<table_card>& cards) {
    std::vector<table_card_frame> frames;
    for (const table_card& card : cards) {
        const int rounds = static_cast<int>(card.rounds.size());
        // Rounded up, so that no share exceeds table_frame_rows: 14 rounds give 1 part, 15 give 2.
        const int parts = std::max(1, (rounds + table_frame_rows - 1) / table_frame_rows);
        int first = 1;
        for (int part = 1; part <= parts; ++part) {
            // The first rounds % parts frames take one round more. 29 rounds in 3 parts give 10,
            // 10 and 9: rounds 1-10, 11-20 and 21-29.
            const int share = rounds / parts + (part <= rounds % parts ? 1 : 0);
            frames.push_back({&card, part, parts, first, first + share - 1});
            first += share;
        }
    }
    return frames;
}

// Shares what the bands and the foot room leave over all the rows, capped at the usual height. A
// frame of 132.4 mm leaves 96.9 mm, or 6.92 a row, so 6.8 is taken.
double table_frame_row_height_in(const frame_places& places) {
    return std::min(table_frame_row_height,
                    (places.height - table_frame_grid_top - table_frame_heading_height -
                     table_frame_foot_room) /
                        table_frame_rows);
}

frame_places table_frame_places(const print_paper& paper, int notes) {
    return frame_places_on(paper, table_frame_margin, print_notes_depth(notes));
}

// The deck's table_cards must be set, as it is dereferenced unchecked. With no cards there are no
// frames and no pages, so no notes either.
std::vector<print_page> lay_out_table_card_frames(const card_deck& deck, bool english,
                                                  const print_paper& paper,
                                                  const std::vector<std::string>& notes) {
    const frame_words& words = english ? english_frame_words : german_frame_words;
    // The number of notes decides how much depth the frames give up, so these must be the same
    // notes that add_notes gets below.
    const frame_places places = table_frame_places(paper, static_cast<int>(notes.size()));
    const std::vector<table_card_frame> frames = table_card_frames(*deck.table_cards);
    // Rounded up, so that a last page only partly filled is counted.
    std::vector<print_page> pages((frames.size() + frames_per_page - 1) / frames_per_page);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        draw_frame(pages[i / frames_per_page], deck, words, frames[i], places,
                   places.tops[i % frames_per_page]);
    }
    for (std::size_t k = 0; k < pages.size(); ++k) {
        // The last page may hold fewer frames: 3 frames at two a page leave 3 - 2 = 1 for the
        // second. The unsigned subtraction cannot wrap, since every page counted above has at
        // least one frame.
        const int on_page =
            static_cast<int>(std::min<std::size_t>(frames_per_page, frames.size() - k * frames_per_page));
        add_cut_marks(pages[k], places, on_page);
        add_notes(pages[k], places, notes);
    }
    return pages;
}

void write_table_card_frame_file(const settings& options, const card_deck& deck,
                                 const std::string& name, const std::string& title,
                                 const std::vector<std::string>& notes,
                                 print_document_writer write_document) {
    const std::vector<table_card> cards = make_table_cards(deck);
    // The caller's deck is const, so a copy carries the pointer to the cards made here, replacing
    // whatever table_cards it had. That pointer is valid only until this function returns.
    card_deck tables = deck;
    tables.table_cards = &cards;
    print_document document;
    // Set before the pages, whose layout reads it.
    document.paper = print_paper_of(options.letter);
    document.title = title;
    document.pages = lay_out_table_card_frames(tables, options.english, document.paper, notes);
    write_print_file(name, std::move(document), write_document);
}
