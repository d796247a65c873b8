#include "set_up_page.h"

#include <algorithm>
#include <string>
#include <utility>

#include "boards.h"
#include "file_names.h"
#include "table_card_pages.h"
#include "traveller_pages.h"

namespace {

// One block's columns: their widths and headings.
struct block_columns {
    int count;
    double widths[3];
    const char* words[3];
};

block_columns table_columns(const print_words& words) {
    return {3, {16, 16, 28}, {words.table, words.board_set, words.boards}};
}

block_columns stand_columns(const print_words& words) {
    return {2, {20, 40, 0}, {words.board_set, words.boards, ""}};
}

std::string range_text(int board_set, int boards_a_round) {
    const board_range boards = boards_of_set(board_set, boards_a_round);
    if (boards.first == boards.last) {
        return std::to_string(boards.first);
    }
    return std::to_string(boards.first) + "-" + std::to_string(boards.last);
}

// The pages as they fill, a line at a time, on their paper in their words.
struct page_flow {
    print_paper paper;
    const print_words* words;
    frame_places notes;  // the lines stand where the frames would
    double left;         // the left edge of the first block
    std::vector<print_page> pages;
    double next_line = 0;  // the top of the next line on the last page

    print_page& page() { return pages.back(); }
    double bottom() const { return notes.tops[frames_per_page - 1] + notes.height; }
};

double block_left(const page_flow& flow, int b) {
    return flow.left + b * (set_up_block_width + set_up_block_gap);
}

void start_page(page_flow& flow) {
    flow.pages.emplace_back();
    flow.page().texts.push_back({print_style::title, print_align::left, flow.left,
                                 set_up_title_middle, flow.words->set_up});
    flow.next_line = set_up_lines_top;
}

// Room for the lines on the page, else a new page.
void make_room(page_flow& flow, int lines) {
    if (flow.next_line + lines * set_up_row_height > flow.bottom()) {
        start_page(flow);
    }
}

// The whole lines left on the page below the next line.
int lines_left(const page_flow& flow) {
    // A line that ends on the bottom fits, whatever the rounding.
    return static_cast<int>((flow.bottom() - flow.next_line) / set_up_row_height + 1e-9);
}

// One line of the blocks: the texts of each given block (by column), in a
// row of rules; heading lines take the heading style.
void add_line(page_flow& flow, const block_columns& columns,
              const std::vector<std::vector<std::string>>& blocks, print_style style) {
    print_page& page = flow.page();
    const double top = flow.next_line;
    const double foot = top + set_up_row_height;
    const double middle = top + set_up_row_height / 2;
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        double x = block_left(flow, static_cast<int>(b));
        page.rules.push_back({x, top, x + set_up_block_width, top});
        page.rules.push_back({x, foot, x + set_up_block_width, foot});
        page.rules.push_back({x, top, x, foot});
        for (int c = 0; c < columns.count; ++c) {
            const double width = columns.widths[c];
            const std::string& text = blocks[b][static_cast<std::size_t>(c)];
            if (!text.empty()) {
                page.texts.push_back({style, print_align::centre, x + width / 2, middle, text});
            }
            x += width;
            page.rules.push_back({x, top, x, foot});
        }
    }
    flow.next_line = foot;
}

// A section: its title, then its rows three blocks across under the
// headings of each block, which a new page repeats. On each page the blocks
// fill one after another, each top to bottom (set_up_block_rows).
void add_section(page_flow& flow, const char* title, const block_columns& columns,
                 const std::vector<std::vector<std::string>>& rows) {
    const std::vector<std::string> heading(columns.words, columns.words + columns.count);
    make_room(flow, 4);
    flow.next_line += set_up_row_height / 2;
    flow.page().texts.push_back({print_style::section, print_align::left, flow.left,
                                 flow.next_line + set_up_row_height / 2, title});
    flow.next_line += set_up_row_height;
    const int count = static_cast<int>(rows.size());
    int done = 0;
    while (done < count) {
        if (done > 0 || lines_left(flow) < 2) {
            start_page(flow);
        }
        // Under the heading line.
        const int room = lines_left(flow) - 1;
        const std::vector<int> lengths = set_up_block_rows(count - done, room);
        add_line(flow, columns, std::vector<std::vector<std::string>>(lengths.size(), heading),
                 print_style::heading);
        for (int line = 0; line < lengths[0]; ++line) {
            std::vector<std::vector<std::string>> texts;
            int first = done;
            for (int length : lengths) {
                if (line < length) {
                    texts.push_back(rows[static_cast<std::size_t>(first + line)]);
                }
                first += length;
            }
            add_line(flow, columns, texts, print_style::number);
        }
        for (int length : lengths) {
            done += length;
        }
    }
}

}  // namespace

std::vector<int> set_up_block_rows(int rows, int lines) {
    const int on_page = std::min(rows, set_up_blocks * std::max(lines, 1));
    const int length = (on_page + set_up_blocks - 1) / set_up_blocks;
    std::vector<int> lengths;
    for (int left = on_page; left > 0; left -= length) {
        lengths.push_back(std::min(left, length));
    }
    return lengths;
}

std::vector<print_page> lay_out_set_up(const set_up& first, int boards_a_round,
                                       const print_paper& paper, const print_words& words,
                                       const std::vector<std::string>& notes) {
    std::vector<std::vector<std::string>> tables;
    for (const set_up_table& table : first.tables) {
        if (table.board_set == 0) {
            tables.push_back({std::to_string(table.table), words.free, ""});
        } else {
            tables.push_back({std::to_string(table.table), std::to_string(table.board_set),
                              range_text(table.board_set, boards_a_round)});
        }
    }
    std::vector<std::vector<std::string>> stand;
    for (std::int16_t board_set : first.stand) {
        stand.push_back({std::to_string(board_set), range_text(board_set, boards_a_round)});
    }
    const frame_places places = table_frame_places(paper, static_cast<int>(notes.size()));
    page_flow flow{paper, &words, places, places.left, {}};
    start_page(flow);
    add_section(flow, words.to_the_tables, table_columns(words), tables);
    if (!stand.empty()) {
        add_section(flow, words.to_the_stand, stand_columns(words), stand);
    }
    const int pages = static_cast<int>(flow.pages.size());
    for (int k = 1; pages > 1 && k <= pages; ++k) {
        flow.pages[static_cast<std::size_t>(k - 1)].texts.push_back(
            {print_style::label, print_align::right, flow.left + print_width, set_up_title_middle,
             std::string(words.page) + " " + std::to_string(k) + "/" + std::to_string(pages)});
    }
    for (print_page& page : flow.pages) {
        add_notes(page, places, notes);
    }
    return flow.pages;
}

void write_set_up_file(const settings& options, const card_deck& deck, const char* extension,
                       print_document_writer write_document, const std::string& title) {
    const set_up first = make_set_up(make_table_cards(deck), deck.highest_board_set);
    print_document document;
    document.paper = print_paper_of(options.letter);
    document.title = title;
    document.pages =
        lay_out_set_up(first, traveller_boards_a_round(deck), document.paper,
                       print_words_of(options.english), {movement_note(options, deck)});
    write_print_file(set_up_file_name(deck.tables, deck.movement->rounds, extension),
                     std::move(document), write_document);
}
