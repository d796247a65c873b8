/*
 * Spells one card_drawing as LaTeX picture commands in a text_block, and writes the \newfont lines
 * those commands rely on. write_latex_card opens the card's picture, walks the drawing's texts in
 * order and lets one shared rule cursor hand out the rules between them. The font names picked
 * while drawing and those defined by the two font writers follow the same scale tests, so a change
 * on one side needs its match on the other. The font lines belong in the preamble, ahead of the
 * cards.
 */
#include "latex_card.h"

#include "card_pieces.h"

namespace {

// The rows' standard font, \Large\sf, is cmss at 14.4 pt.
constexpr double row_font_points = 14.4;

// The invisible digit that lines a number below 10 up with two-digit ones,
// or an empty text.
const char* filler(int number) {
    // \0 has the width of a digit and no ink, so 7 takes as much room as 12. Its width follows the
    // font in force, so the filler has to come after the font command.
    return number < 10 ? "{\\0}" : "";
}

// The font of a round row's text in the face of scale: \Large\sf at the
// standard size, else \zeile at the row's size or \klein at the smaller one
// of three digits.
const char* row_font(const card_drawing& drawing, double scale) {
    // Scales are compared exactly, so text and drawing have to carry the very same value, not a
    // close one. The test for 1 comes first because no \zeile is defined when the row scale is 1.
    if (scale == 1) {
        return "\\Large\\sf";
    }
    if (scale == drawing.row_scale) {
        return "\\zeile";
    }
    return scale == drawing.board_column_scale ? "\\bretter" : "\\klein";
}

// The font of a board range: a table card's in the face of its board
// ranges, \brett where that is neither the standard nor the rows' face.
const char* board_font(const card_drawing& drawing, double scale) {
    // A guide card must not take this branch: \brett is defined only by
    // write_latex_table_card_fonts, and only for a scale that is neither 1 nor the rows'.
    if (drawing.kind == card_kind::table && scale != 1 && scale != drawing.row_scale) {
        return "\\brett";
    }
    return row_font(drawing, scale);
}

// Starts the card with a \put at its lower left corner, a zero-sized box in it and the card's own
// picture in that, so that later coordinates count from this corner. All three stay open until the
// last line of write_latex_card, whose closing braces have to match.
void write_outline(text_block& out, const card_drawing& drawing, rule_cursor& rules) {
    append_formatted(out, "\\put(%.2f,%.2f){\n", across(drawing.left), up(drawing.foot));
    if (const card_rule* rule = rules.take(card_rule_role::outline)) {
        const double width = across(rule->x1);
        const double height = up(rule->y1);
        append_formatted(out, "\\makebox(0,0)[bl]{\\begin{picture}(%.2f,%.2f)\n", width, height);
        append_formatted(out, "\\put(0,0){\\line(1,0){%.2f}}\n", width);
        append_formatted(out, "\\put(0,0){\\line(0,1){%.2f}}\n", height);
        append_formatted(out, "\\put(0,%.2f){\\line(1,0){%.2f}}\n", height, width);
        append_formatted(out, "\\put(%.2f,0){\\line(0,1){%.2f}}\n", width, height);
    }
    if (const card_rule* rule = rules.take(card_rule_role::title_rule)) {
        append_formatted(out, "\\put(%.2f,%.2f){\\line(0,1){%.2f}}\n", across(rule->x0),
                         up(rule->y0), up(rule->y1 - rule->y0));
    }
}

// The feet of the bands, the rules between the round bands and the rules of
// a column, as the cursor comes to them.
void write_rules(text_block& out, rule_cursor& rules, card_rule_role role, int column = -1) {
    // Runs until the cursor has no further rule of this role and column, so a role without rules
    // writes nothing.
    while (const card_rule* rule = rules.take(role, column)) {
        switch (role) {
            case card_rule_role::band_foot:
                append_formatted(out, "\\put(%.2f,%.2f){\\line(1,0){%.2f}}\n", across(rule->x0),
                                 up(rule->y0), across(rule->x1 - rule->x0));
                break;
            case card_rule_role::round_rule:
                append_formatted(out, "\\put(0,%.2f){\\line(1,0){%.2f}}\n", up(rule->y0),
                                 across(rule->x1 - rule->x0));
                break;
            default:
                append_formatted(out, "\\put(%.2f,%.2f){\\line(0,1){%.2f}}\n", across(rule->x0),
                                 up(rule->y0), up(rule->y1 - rule->y0));
                break;
        }
    }
}

const char* mark_text(const card_text& text) {
    switch (text.mark) {
        case card_mark::director:
            return "\\large\\sf\\boldmath\\S";
        case card_mark::stationary:
            return "\\large\\sf S";
        case card_mark::last_opponent:
            return "\\large\\boldmath$\\star$";
        case card_mark::extra_table:
            break;
    }
    return text.small_face ? "\\footnotesize\\sffamily\\bfseries+" : "\\fett+";
}

// The table count: with an extra-table pair it reads "7+1", the tables and
// the one extra table. Three digits take \Large, two size steps below \huge.
void write_table_count(text_block& out, const card_text& text) {
    const char* size = text.scale == 1 ? "\\huge" : "\\Large";
    const double x = across(text.x);
    const double y = up(text.y);
    if (!text.plus) {
        append_formatted(out, "\\put(%.2f,%.2f){\\makebox(0,0){{%s\\sf %d}}}\n", x, y, size,
                         text.number);
        return;
    }
    // Both branches leave the braces of \put and \makebox open; the last line of the function
    // closes them. [b] stands the box on y by its bottom edge, while the plain form centres it on
    // y.
    if (text.align == card_align::centre_on_baseline) {
        append_formatted(out, "\\put(%.2f,%.2f){\\makebox(0,0)[b]{%s\\sf %d", x, y, size,
                         text.number);
    } else {
        append_formatted(out, "\\put(%.2f,%.2f){\\makebox(0,0){%s\\sf %d", x, y, size, text.number);
    }
    append_formatted(out, "\\raisebox{0.35ex}{\\lfett+}");
    append_formatted(out, "\\raisebox{0.20ex}{\\large\\sf 1}}}\n");
}

// "\put(x,y)", remembered.
std::string_view put_at(double x, double y) {
    return place_text("\\put(%.2f,%.2f)", x, y);
}

// Places one text at its point, its role choosing font, box position and wording. Roles with a
// wording of their own return from the switch; the plain numbers of a round row leave it by break
// and share the code at the end.
void write_text(text_block& out, const card_drawing& drawing, const card_text& text) {
    const double x = across(text.x);
    const double y = up(text.y);
    switch (text.role) {
        case card_role::title:
            if (text.last == 0) {
                card_line(out) << put_at(x, y) << "{\\makebox(0,0)[l]{{\\LARGE\\sf " << text.word
                               << "}}}\n";
            } else {
                card_line(out) << put_at(x, y) << "{\\makebox(0,0)[l]{{"
                               << (text.scale == 1 ? "\\LARGE" : "\\Large") << "\\sf " << text.word
                               << " " << text.number << "/" << text.last << "}}}\n";
            }
            return;
        case card_role::subject:
            card_line(out) << put_at(x, y) << "{\\makebox(0,0)[l]{{\\LARGE\\sf " << text.word
                           << "}}}\n";
            return;
        case card_role::card_number:
            card_line(out) << put_at(x, y) << "{\\makebox(0,0)[r]{{"
                           << (text.scale == 1 ? "\\riesig" : "\\gross") << " " << text.number
                           << "}}}\n";
            return;
        case card_role::mark:
            card_line(out) << put_at(x, y) << "{\\makebox(0,0)[tr]{{" << mark_text(text) << "}}}\n";
            return;
        case card_role::table_count:
            write_table_count(out, text);
            return;
        case card_role::tables_word:
            card_line(out) << put_at(x, y) << "{\\makebox(0,0){{\\LARGE\\sf " << text.word
                           << "}}}\n";
            return;
        case card_role::heading:
            card_line(out) << put_at(x, y) << "{\\makebox(0,0){\\footnotesize\\sf " << text.word
                           << "}}\n";
            return;
        case card_role::direction:
        case card_role::blank:
            // The space ends the name of the font command. Without it the word's first letters
            // would be read as part of that name; LaTeX prints nothing for it.
            card_line(out) << put_at(x, y) << "{\\makebox(0,0){" << row_font(drawing, text.scale)
                           << " " << text.word << "}}\n";
            return;
        case card_role::stand:
            card_line(out) << put_at(x, y) << "{\\makebox(0,0){\\wort " << text.word << "}}\n";
            return;
        case card_role::boards:
            if (text.number == text.last) {
                card_line(out) << put_at(x, y) << "{\\makebox(0,0){"
                               << board_font(drawing, text.scale) << " " << text.number << "}}\n";
                return;
            }
            // The fillers stand on the outer sides to keep the dash in the middle: 5 to 8 gets one
            // before the 5 and one after the 8, while 9 to 12 gets only the one in front.
            card_line(out) << put_at(x, y) << "{\\makebox(0,0){" << board_font(drawing, text.scale)
                           << " " << filler(text.number) << text.number << "--" << text.last
                           << filler(text.last) << "}}\n";
            return;
        case card_role::board_column:
            if (text.number == text.last) {
                append_formatted(out, "\\put(%.2f,%.2f){\\makebox(0,0){%s %d}}\n", x, y,
                                 row_font(drawing, text.scale), text.number);
            } else {
                append_formatted(out, "\\put(%.2f,%.2f){\\makebox(0,0){%s %d--%d}}\n", x, y,
                                 row_font(drawing, text.scale), text.number, text.last);
            }
            return;
        case card_role::round:
        case card_role::table:
        case card_role::opponent:
        case card_role::north_south:
        case card_role::east_west:
        case card_role::previous_table:
        case card_role::next_table:
            break;
    }
    // A number of a round row: ending at x, or centred on it with the filler
    // in front below 10, so that its digit stands where the last of two
    // would.
    if (text.align == card_align::right) {
        card_line(out) << put_at(x, y) << "{\\makebox(0,0)[r]{" << row_font(drawing, text.scale)
                       << " " << text.number << "}}\n";
    } else {
        // A 7 comes out as {\0}7 and so stands where the 7 of 17 would, half a digit to the right
        // of x.
        card_line(out) << put_at(x, y) << "{\\makebox(0,0) {" << row_font(drawing, text.scale)
                       << " " << filler(text.number) << text.number << "}}\n";
    }
}

}  // namespace

// The order of drawing.texts decides where the rules come: the round rules before the first
// heading, the band feet after a card number, a column's rules once its heading is complete. The
// calls share one cursor by reference, so each goes on from what the others have taken.
void write_latex_card(text_block& out, const card_drawing& drawing) {
    rule_cursor rules{drawing.rules};
    write_outline(out, drawing, rules);
    for (std::size_t i = 0; i < drawing.texts.size(); ++i) {
        const card_text& text = drawing.texts[i];
        const bool heading = text.role == card_role::heading;
        if (heading && is_first_heading(drawing, i)) {
            write_rules(out, rules, card_rule_role::round_rule);
        }
        write_text(out, drawing, text);
        if (text.role == card_role::card_number) {
            write_rules(out, rules, card_rule_role::band_foot);
        } else if (heading && ends_column_heading(drawing, i)) {
            write_rules(out, rules, card_rule_role::column_rule, text.column);
        }
    }
    append_formatted(out, "\\end{picture}}}\n");
}

// Defines a font only where row_font can ask for it, at a size reckoned from the 14.4 pt of the
// standard face: a row scale of 0.75 gives 10.80pt. The scales are worked out afresh from the deck
// and have to equal those in its drawings.
void write_latex_card_fonts(text_block& out, const card_deck& deck) {
    const double digits = latex_card_layout.row_digit_height;
    double row = row_text_scale(deck, digits);
    double three_digits = row_text_scale(deck, digits, true);
    if (row != 1) {
        append_formatted(out, "\\newfont{\\zeile}{cmss10 at %.2fpt}\n", row_font_points * row);
    }
    if (three_digits != row && shows_three_digits(deck)) {
        append_formatted(out, "\\newfont{\\klein}{cmss10 at %.2fpt}\n",
                         row_font_points * three_digits);
    }
    if (deck.boards_a_round != 0) {
        const double boards = board_column_scale(deck, digits);
        if (boards != 1 && boards != row) {
            append_formatted(out, "\\newfont{\\bretter}{cmss10 at %.2fpt}\n",
                             row_font_points * boards);
        }
    }
    // "scaled 2488" is 2.488 times the font's own 10 pt, so 24.88 pt. deck.movement is followed
    // without a test and has to be set.
    if (has_three_digits(real_pair_count(*deck.movement))) {
        append_formatted(out, "\\newfont{\\gross}{cmssbx10 scaled 2488}\n");
    }
}

// Adds to the guide cards' fonts, which the table cards use as well. \wort is defined at every
// scale, because a stand text asks for it without testing one.
void write_latex_table_card_fonts(text_block& out, const card_deck& deck) {
    write_latex_card_fonts(out, deck);
    const double row = row_text_scale(deck, latex_card_layout.row_digit_height);
    append_formatted(out, "\\newfont{\\wort}{cmss10 at %.2fpt}\n",
                     row_font_points * row * latex_stand_word_scale);
    const double boards = table_board_scale(deck, latex_card_layout);
    if (boards != 1 && boards != row) {
        append_formatted(out, "\\newfont{\\brett}{cmss10 at %.2fpt}\n", row_font_points * boards);
    }
}
