// Taking written PostScript apart again for the tests: lines, the cards of a
// page, and the items of a card's round rows.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "program_run.h"

// The pieces of a page: every card from its "gsave" line to its "grestore"
// line, and every line between cards ("showpage", and the scale and line
// width that start a later page of the single file) on its own, in the order
// they stand.
inline std::vector<std::string> pieces_of(const std::string& pages) {
    std::vector<std::string> pieces;
    std::string card;
    for (const std::string& line : lines_of(pages)) {
        if (card.empty() &&
            (line == "showpage" || line == "2.8346 2.8346 scale" || line == "0.2 setlinewidth")) {
            pieces.push_back(line);
            continue;
        }
        card += line + "\n";
        if (line == "grestore") {
            pieces.push_back(card);
            card.clear();
        }
    }
    if (!card.empty()) {
        pieces.push_back(card);
    }
    return pieces;
}

// One text of a round row: where it stands and the line that shows it.
struct row_item {
    std::string x;
    std::string y;
    std::string shown;
    bool operator==(const row_item&) const = default;
};

// The items after the card's "owfont" line, each a "moveto" and the line
// after it, grouped into rows by their baseline; the lines that select a
// face between them are left out.
inline std::vector<std::vector<row_item>> round_rows_of(const std::string& card) {
    std::vector<std::string> all = lines_of(card);
    std::size_t i = 0;
    while (i < all.size() && all[i] != "owfont") {
        ++i;
    }
    std::vector<std::string> lines;
    for (std::size_t j = i; j < all.size(); ++j) {
        if (j == i || (all[j] != "owfont" && !all[j].ends_with(" setfont"))) {
            lines.push_back(all[j]);
        }
    }
    i = 0;
    std::vector<std::vector<row_item>> rows;
    for (++i; i + 1 < lines.size(); i += 2) {
        const std::string& place = lines[i];
        std::size_t blank = place.find(' ');
        std::size_t second = blank == std::string::npos ? blank : place.find(' ', blank + 1);
        row_item item{place, "", lines[i + 1]};  // a line that is no "moveto" stays whole
        if (second != std::string::npos && place.substr(second) == "  moveto") {
            item.x = place.substr(0, blank);
            item.y = place.substr(blank + 1, second - blank - 1);
        }
        if (rows.empty() || rows.back().front().y != item.y) {
            rows.emplace_back();
        }
        rows.back().push_back(item);
    }
    return rows;
}
