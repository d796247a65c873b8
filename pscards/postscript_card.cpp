#include "postscript_card.h"

#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "card_pieces.h"

namespace {

// Selects the round rows' font at scale against owfont.
// Selects the round rows' font at scale against owfont; the selections of
// the other scales (the rows', three digits', the stand word's) remembered,
// a few of them.
void write_row_font(text_block& out, double scale) {
    if (scale == 1) {
        append_text(out, "owfont\n");
        return;
    }
    struct selection {
        double scale = 0;
        int length = 0;
        char text[64] = {};
    };
    static selection selections[4];
    static std::size_t next = 0;  // the one to give up next
    for (const selection& known : selections) {
        if (known.scale == scale) {
            append_text(out, std::string_view(known.text, static_cast<std::size_t>(known.length)));
            return;
        }
    }
    selection& made = selections[next];
    next = (next + 1) % std::size(selections);
    made.length = std::snprintf(made.text, sizeof made.text,
                                "/Helvetica findfont %.2f scalefont setfont\n",
                                print_row_size * scale);
    // A font's size takes a few characters: a selection of 64 would be a
    // fault of the program, not of its input.
    if (made.length < 0 || made.length >= static_cast<int>(sizeof made.text)) {
        std::fprintf(stderr, "pscards: a font selection of more than 63 characters\n");
        std::abort();
    }
    made.scale = scale;
    append_text(out, std::string_view(made.text, static_cast<std::size_t>(made.length)));
}

// "x y  moveto", remembered.
std::string_view moving_to(double x, double y) {
    return place_text("%.2f %.2f  moveto\n", x, y);
}

void move_to(text_block& out, double x, double y) {
    append_text(out, moving_to(x, y));
}

// The rules of the role across the card: the feet of the bands and the rules
// between the round bands.
void write_rules_across(text_block& out, rule_cursor& rules, card_rule_role role) {
    while (const card_rule* rule = rules.take(role)) {
        if (role == card_rule_role::band_foot) {
            move_to(out, x_of(rule->x0), y_of(rule->y0));
            append_formatted(out, "%.2f 0 rlineto \n", x_of(rule->x1 - rule->x0));
        } else {
            append_formatted(out, "0 %.2f  moveto\n", y_of(rule->y0));
            append_formatted(out, "%.2f 0 rlineto\n", x_of(rule->x1 - rule->x0));
        }
        append_formatted(out, "stroke\n");
    }
}

void write_column_rules(text_block& out, rule_cursor& rules, int column) {
    while (const card_rule* rule = rules.take(card_rule_role::column_rule, column)) {
        move_to(out, x_of(rule->x0), y_of(rule->y0));
        append_formatted(out, "0 %.2f rlineto\n", y_of(rule->y1 - rule->y0));
        append_formatted(out, "stroke\n");
    }
}

// "gsave", the move to the card place and the outline, then the rule right
// of the title.
void write_outline(text_block& out, const card_drawing& drawing, rule_cursor& rules) {
    append_formatted(out, "gsave\n");
    append_formatted(out, "%.2f %.2f translate\n", x_of(drawing.left), y_of(drawing.foot));
    if (const card_rule* rule = rules.take(card_rule_role::outline)) {
        append_formatted(out, "0 0 moveto\n");
        append_formatted(out, "%.2f 0 rlineto \n", x_of(rule->x1));
        append_formatted(out, "0 %.2f rlineto \n", y_of(rule->y1));
        append_formatted(out, "-%.2f 0 rlineto\n", x_of(rule->x1));
        append_formatted(out, "0 -%.2f rlineto\n", y_of(rule->y1));
        append_formatted(out, "stroke\n");
    }
    if (const card_rule* rule = rules.take(card_rule_role::title_rule)) {
        append_formatted(out, "%.2f %.2f moveto\n", x_of(rule->x0), y_of(rule->y0));
        append_formatted(out, "0 %.2f rlineto\n", y_of(rule->y1 - rule->y0));
        append_formatted(out, "stroke\n");
    }
}

// A mark in its face: the section sign, the "S", the star, and the "+" in
// the "S"'s face when small.
void write_mark(text_block& out, const card_text& text) {
    const char* face = "klisofont";
    const char* shown = "(\\247) show ";
    switch (text.mark) {
        case card_mark::director:
            break;
        case card_mark::stationary:
            face = "normfont";
            shown = "(S) show ";
            break;
        case card_mark::last_opponent:
            face = "normbfont";
            shown = "(*) show ";
            break;
        case card_mark::extra_table:
            face = text.small_face ? "normfont" : "/Helvetica findfont 5 scalefont setfont";
            shown = "(+) show ";
            break;
    }
    move_to(out, x_of(text.x), y_of(text.y));
    append_formatted(out, "%s\n", face);
    append_formatted(out, "%s\n", shown);
}

// A number of a round row at baseline y: starting at its x, or ending
// there, moved back by its width.
void show_row_number(text_block& out, const card_text& text, double x, double y, int number) {
    card_line(out) << moving_to(x_of(x), y) << "(" << number
                   << (text.align == card_align::left
                           ? ") show\n"
                           : ") dup stringwidth pop neg 0 rmoveto show\n");
}

void show_centred_word(text_block& out, double x, double y, const char* word) {
    card_line(out) << moving_to(x_of(x), y) << "(" << word
                   << ") dup stringwidth pop 2 div neg 0 rmoveto show\n";
}

// A text of a round row in the face it takes; a number in a smaller face
// than the row's changes the font for itself alone, a board range in a
// larger one also stands on that face's own baseline.
void write_row_text(text_block& out, const card_drawing& drawing, const card_text& text) {
    const double y = text.role == card_role::boards && text.scale > drawing.row_scale
                         ? print_row_baseline(text.y, text.scale)
                         : print_row_baseline(text.y, drawing.row_scale);
    const bool own_face = text.scale != drawing.row_scale;
    switch (text.role) {
        case card_role::direction:
            card_line(out) << moving_to(x_of(text.x), y) << "(" << text.word << ") show\n";
            return;
        case card_role::blank:
            show_centred_word(out, text.x, y, text.word);
            return;
        case card_role::stand:
            write_row_font(out, text.scale);
            show_centred_word(out, text.x, print_word_baseline(text.y, text.scale), text.word);
            write_row_font(out, drawing.row_scale);
            return;
        default:
            break;
    }
    if (own_face) {
        write_row_font(out, text.scale);
    }
    if (text.role == card_role::board_column) {
        // The one board column's range, its digits centred on the band in
        // its own face.
        char range[32];
        if (text.last == text.number) {
            std::snprintf(range, sizeof range, "%d", text.number);
        } else {
            std::snprintf(range, sizeof range, "%d-%d", text.number, text.last);
        }
        show_centred_word(out, text.x, print_row_baseline(text.y, text.scale), range);
    } else if (text.role == card_role::boards && text.number == text.last) {
        move_to(out, x_of(text.x), y);
        append_formatted(out, "(%d) dup stringwidth pop 2 div neg 0 rmoveto show\n", text.number);
    } else if (text.role == card_role::boards) {
        card_line(out) << moving_to(x_of(text.dash_x), y) << "(-) show\n";
        show_row_number(out, text, text.x, y, text.number);
        card_line(out) << moving_to(x_of(text.last_x), y) << "(" << text.last << ") show\n";
    } else {
        show_row_number(out, text, text.x, y, text.number);
    }
    if (own_face) {
        write_row_font(out, drawing.row_scale);
    }
}

// A text of the header or the headings.
void write_header_text(text_block& out, const card_text& text) {
    switch (text.role) {
        case card_role::title:
            append_formatted(out, "isofont\n");
            append_formatted(out, "%.2f %.2f moveto\n", x_of(text.x), y_of(text.y));
            if (text.last == 0) {
                append_formatted(out, "(%s) show\n", text.word);
            } else if (text.scale == 1) {
                append_formatted(out, "(%s %d/%d) show\n", text.word, text.number, text.last);
            } else {
                // isofont has made the font Ti.
                append_formatted(out, "/Ti findfont %.2f scalefont setfont\n",
                                 print_title_size * text.scale);
                append_formatted(out, "(%s %d/%d) show\n", text.word, text.number, text.last);
                append_formatted(out, "isofont\n");
            }
            return;
        case card_role::subject:
            append_formatted(out, "%.2f %.2f moveto\n", x_of(text.x), y_of(text.y));
            append_formatted(out, "(%s) show\n", text.word);
            return;
        case card_role::card_number:
            append_formatted(out, "%.2f %.2f moveto\n", x_of(text.x), y_of(text.y));
            if (text.scale == 1) {
                append_formatted(out, "bigfont\n");
            } else {
                append_formatted(out, "/Helvetica-Bold findfont %.2f scalefont setfont\n",
                                 print_card_number_size * text.scale);
            }
            append_formatted(out, "(%d) show\n", text.number);
            return;
        case card_role::mark:
            write_mark(out, text);
            return;
        case card_role::table_count:
            move_to(out, x_of(text.x), y_of(text.y));
            if (text.scale == 1) {
                append_formatted(out, "normbfont\n");
            } else {
                append_formatted(out, "/Helvetica findfont %.2f scalefont setfont\n",
                                 print_table_count_size * text.scale);
            }
            append_formatted(out, text.plus ? "(%d+) show \n" : "(%d) show \n", text.number);
            return;
        case card_role::tables_word:
            move_to(out, x_of(text.x), y_of(text.y));
            append_formatted(out, "/Helvetica findfont 5 scalefont setfont\n");
            append_formatted(out, "(%s) show \n", text.word);
            return;
        case card_role::heading:
            move_to(out, x_of(text.x), y_of(text.y));
            append_formatted(out, "normsfont\n");
            if (text.align == card_align::centre) {
                append_formatted(out, "(%s) dup stringwidth pop 2 div neg 0 rmoveto show\n",
                                 text.word);
            } else {
                append_formatted(out, "(%s) show\n", text.word);
            }
            return;
        default:
            return;
    }
}

}  // namespace

void write_postscript_card(text_block& out, const card_drawing& drawing) {
    rule_cursor rules{drawing.rules};
    write_outline(out, drawing, rules);
    // Each rule comes after the texts it follows on the card: the feet of
    // the bands after the card's number, the rules between the rounds before
    // the headings, a column's rules after its heading.
    for (std::size_t i = 0; i < drawing.texts.size(); ++i) {
        const card_text& text = drawing.texts[i];
        if (is_row_text(text.role)) {
            write_row_text(out, drawing, text);
            continue;
        }
        const bool heading = text.role == card_role::heading;
        if (heading && is_first_heading(drawing, i)) {
            write_rules_across(out, rules, card_rule_role::round_rule);
        }
        write_header_text(out, text);
        if (text.role == card_role::card_number) {
            write_rules_across(out, rules, card_rule_role::band_foot);
        }
        if (heading && ends_column_heading(drawing, i)) {
            write_column_rules(out, rules, text.column);
        }
        if (heading && is_last_heading(drawing, i)) {
            write_row_font(out, drawing.row_scale);
        }
    }
    append_formatted(out, "grestore\n");
}
