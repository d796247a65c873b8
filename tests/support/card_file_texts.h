// The texts of the PostScript and the LaTeX card files read back from their
// source, for the tests that compare a card's rows with the movement: each
// text with the card place it stands in and its place in design units of
// its card, and the rows of every card they make.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "card_geometry.h"
#include "program_run.h"

// The cards' scales: across for all three, up for PostScript and PDF, and
// up for LaTeX.
constexpr double card_file_across = 0.3444306074443061;
constexpr double card_file_postscript_up = 0.3170518887505189;
constexpr double card_file_latex_up = 0.3268576172685762;

// A text of a card file: the card place it stands in (from 0, in the order
// of the file), where it stands in design units of its card, and what it
// says.
struct file_text {
    int place;
    double x;
    double y;
    std::string text;
};

// The texts of a PostScript file, each shown at the last "moveto" before
// it, in the card that the last "gsave" began.
inline std::vector<file_text> postscript_texts(const std::string& file) {
    std::vector<file_text> texts;
    int place = -1;
    double x = 0;
    double y = 0;
    for (const std::string& line : lines_of(file)) {
        if (line == "gsave") {
            ++place;
        } else if (line.ends_with("moveto")) {
            std::sscanf(line.c_str(), "%lf %lf", &x, &y);
        } else if (line.starts_with("(") && line.find(") ") != std::string::npos) {
            texts.push_back(
                {place, x / card_file_across, y / card_file_postscript_up, line.substr(1, line.find(") ") - 1)});
        }
    }
    return texts;
}

// A LaTeX text without its fonts, braces and digit fillers, its en dash as
// a hyphen.
inline std::string latex_text(std::string box) {
    if (box.starts_with("[")) {
        box.erase(0, box.find(']') + 1);
    }
    for (std::size_t at = box.find("{\\0}"); at != std::string::npos; at = box.find("{\\0}")) {
        box.erase(at, 4);
    }
    std::string text;
    for (std::size_t i = 0; i < box.size(); ++i) {
        if (box[i] == '\\') {
            while (i + 1 < box.size() && std::isalpha(static_cast<unsigned char>(box[i + 1]))) {
                ++i;
            }
        } else if (box[i] != '{' && box[i] != '}' && !(box[i] == ' ' && text.empty())) {
            text += box[i];
        }
    }
    for (std::size_t at = text.find("--"); at != std::string::npos; at = text.find("--")) {
        text.erase(at, 1);
    }
    return text;
}

// The texts of a LaTeX file, "\put(x,y){\makebox(0,0)...{...}}" each, in the
// card picture that the last card placement began.
inline std::vector<file_text> latex_texts(const std::string& file) {
    const std::string card_head = "\\makebox(0,0)[bl]{\\begin{picture}";
    const std::string box = "\\makebox(0,0)";
    std::vector<file_text> texts;
    int place = -1;
    for (const std::string& line : lines_of(file)) {
        double x = 0;
        double y = 0;
        if (line.starts_with(card_head)) {
            ++place;
        } else if (line.starts_with("\\put(") && line.find(box) != std::string::npos &&
                   std::sscanf(line.c_str(), "\\put(%lf,%lf)", &x, &y) == 2) {
            texts.push_back({place, x / card_file_across, y / card_file_latex_up,
                             latex_text(line.substr(line.find(box) + box.size()))});
        }
    }
    return texts;
}

// A row as the test writes it: its texts from left to right, one blank
// between, none around the dash of a range.
inline std::string row_text(std::vector<file_text> texts) {
    std::sort(texts.begin(), texts.end(),
              [](const file_text& a, const file_text& b) { return a.x < b.x; });
    std::string row;
    for (const file_text& text : texts) {
        bool joins = text.text == "-" || row.ends_with("-");
        row += (row.empty() || joins ? "" : " ") + text.text;
    }
    return row;
}

// The rows of every card of a file's texts, by the card's number (a table's
// or a pair's) and round: a card's number is the number in its header left
// of the rule at title_rule_x, a row's round the number it starts with; rows
// is the number of bands of a card.
using card_rows = std::map<int, std::map<int, std::string>>;

inline card_rows rows_of_cards(const std::vector<file_text>& texts, int rows) {
    std::map<int, int> numbers;                                       // by place
    std::map<int, std::map<int, std::vector<file_text>>> band_texts;  // by place, then band
    const double band = body_top / rows;
    for (const file_text& text : texts) {
        if (text.y > heading_top && text.x > 60 && text.x < title_rule_x && !text.text.empty() &&
            text.text.find_first_not_of("0123456789") == std::string::npos) {
            numbers[text.place] = std::stoi(text.text);
        } else if (text.y < body_top) {
            band_texts[text.place][static_cast<int>((body_top - text.y) / band)].push_back(text);
        }
    }
    card_rows cards;
    for (const auto& [place, bands] : band_texts) {
        if (numbers.count(place) == 0) {
            ADD_FAILURE() << "card place " << place << ": rows, but no number";
            continue;
        }
        for (const auto& [index, in_band] : bands) {
            std::string row = row_text(in_band);
            int round = std::stoi(row);
            EXPECT_EQ(cards[numbers[place]].count(round), 0u)
                << "card " << numbers[place] << " shows round " << round << " twice";
            cards[numbers[place]][round] = row;
        }
    }
    return cards;
}
