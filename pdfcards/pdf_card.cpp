#include "pdf_card.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "pdf_fonts.h"

namespace {

double x_of(double design) {
    return design * print_x_scale;
}

double y_of(double design) {
    return design * print_y_scale;
}

// A value as the PostScript card writes it, with two decimals.
double as_written(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return std::strtod(text, nullptr);
}

// Where a text of units (thousandths of the size) in the row face of scale
// starts when it is to end at x design units (share 1), or be centred on it
// (share 2): PostScript moves it back from the written x by its width. The
// places are remembered, as the rows of a deck have a few dozen.
struct remembered_start {
    double x;
    double scale;
    int units;
    int share;
    bool used;
    char text[24];
};
remembered_start remembered[256];

const char* start_before(double x, double scale, int units, int share) {
    const unsigned slot =
        (static_cast<unsigned>(x * 8) * 31u + static_cast<unsigned>(scale * 1024) * 7u +
         static_cast<unsigned>(units) * 3u + static_cast<unsigned>(share)) %
        256u;
    remembered_start& start = remembered[slot];
    if (!start.used || start.x != x || start.scale != scale || start.units != units ||
        start.share != share) {
        const double size = as_written(print_row_size * scale);
        start = {x, scale, units, share, true, {}};
        std::snprintf(start.text, sizeof start.text, "%.4f",
                      as_written(x_of(x)) - units * size / (1000 * share));
    }
    return start.text;
}

void select_face(pdf_document& out, pdf_font font, double size) {
    write_pdf_formatted(out, "/%s %.2f Tf\n", font_resource(font), size);
}

void select_row_face(pdf_document& out, double scale) {
    select_face(out, pdf_font::helvetica, print_row_size * scale);
}

// "1 0 0 1 x y Tm" places the text: the text matrix is set, not moved, so
// that no error adds up from one text to the next.
void show_at(pdf_document& out, double x, double y, const char* shown) {
    write_pdf_formatted(out, "1 0 0 1 %.2f %.2f Tm (%s) Tj\n", x, y, shown);
}

void show_number_at(pdf_document& out, double x, double y, int number) {
    write_pdf_formatted(out, "1 0 0 1 %.2f %.2f Tm (%d) Tj\n", x, y, number);
}

// A number of a round row on baseline y: starting at the text's x, or ending
// there by its width.
void show_row_number(pdf_document& out, const card_text& text, double y, int number) {
    if (text.align == card_align::left) {
        show_number_at(out, x_of(text.x), y, number);
        return;
    }
    char digits[16];
    const char* end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    const std::string_view shown(digits, static_cast<std::size_t>(end - digits));
    write_pdf_formatted(out, "1 0 0 1 %s %.2f Tm (%d) Tj\n",
                        start_before(text.x, text.scale, text_width(pdf_font::helvetica, shown), 1),
                        y, number);
}

void show_centred_word(pdf_document& out, const card_text& text, double y) {
    write_pdf_formatted(
        out, "1 0 0 1 %s %.2f Tm (%s) Tj\n",
        start_before(text.x, text.scale, text_width(pdf_font::helvetica, text.word), 2), y,
        text.word);
}

// The outline and every rule, one path stroked once.
void write_rules(pdf_document& out, const card_drawing& drawing) {
    for (const card_rule& rule : drawing.rules) {
        if (rule.role == card_rule_role::outline) {
            const double right = x_of(rule.x1);
            const double top = y_of(rule.y1);
            write_pdf_formatted(out, "0 0 m %.2f 0 l %.2f %.2f l 0 %.2f l 0 0 l\n", right, right,
                                top, top);
        } else {
            write_pdf_formatted(out, "%.2f %.2f m %.2f %.2f l\n", x_of(rule.x0), y_of(rule.y0),
                                x_of(rule.x1), y_of(rule.y1));
        }
    }
}

// A mark in its face: the section sign, the "S", the star, and the "+" in
// the "S"'s face when small.
void write_mark(pdf_document& out, const card_text& text) {
    pdf_font font = pdf_font::helvetica;
    double size = 3;
    const char* shown = "\\247";
    switch (text.mark) {
        case card_mark::director:
            break;
        case card_mark::stationary:
            font = pdf_font::helvetica_bold;
            shown = "S";
            break;
        case card_mark::last_opponent:
            size = 6;
            shown = "*";
            break;
        case card_mark::extra_table:
            if (text.small_face) {
                font = pdf_font::helvetica_bold;
            } else {
                size = 5;
            }
            shown = "+";
            break;
    }
    select_face(out, font, size);
    show_at(out, x_of(text.x), y_of(text.y), shown);
}

// A text of a round row; one in a smaller face than the row's selects its
// face for itself alone.
void write_row_text(pdf_document& out, const card_drawing& drawing, const card_text& text) {
    const double y = print_row_baseline(text.y, drawing.row_scale);
    switch (text.role) {
        case card_role::direction:
            show_at(out, x_of(text.x), y, text.word);
            return;
        case card_role::blank:
            show_centred_word(out, text, y);
            return;
        case card_role::stand:
            select_row_face(out, text.scale);
            show_centred_word(out, text, print_word_baseline(text.y, text.scale));
            select_row_face(out, drawing.row_scale);
            return;
        default:
            break;
    }
    const bool own_face = text.scale != drawing.row_scale;
    if (own_face) {
        select_row_face(out, drawing.three_digit_row_scale);
    }
    if (text.role == card_role::boards) {
        show_at(out, x_of(text.dash_x), y, "-");
        show_row_number(out, text, y, text.number);
        show_number_at(out, x_of(text.last_x), y, text.last);
    } else {
        show_row_number(out, text, y, text.number);
    }
    if (own_face) {
        select_row_face(out, drawing.row_scale);
    }
}

void write_header_text(pdf_document& out, const card_text& text) {
    const double x = x_of(text.x);
    const double y = y_of(text.y);
    switch (text.role) {
        case card_role::title:
            select_face(out, pdf_font::helvetica_bold, print_title_size);
            if (text.word != nullptr) {
                show_at(out, x, y, text.word);
            } else {
                write_pdf_formatted(out, "1 0 0 1 %.2f %.2f Tm (Karte %d/%d) Tj\n", x, y,
                                    text.number, text.last);
            }
            return;
        case card_role::subject:
            show_at(out, x, y, text.word);
            return;
        case card_role::card_number:
            select_face(out, pdf_font::helvetica_bold, print_card_number_size * text.scale);
            show_number_at(out, x, y, text.number);
            return;
        case card_role::mark:
            write_mark(out, text);
            return;
        case card_role::table_count:
            select_face(out, pdf_font::helvetica, print_table_count_size * text.scale);
            write_pdf_formatted(
                out,
                text.plus ? "1 0 0 1 %.2f %.2f Tm (%d+) Tj\n" : "1 0 0 1 %.2f %.2f Tm (%d) Tj\n", x,
                y, text.number);
            return;
        case card_role::tables_word:
            select_face(out, pdf_font::helvetica, 5);
            show_at(out, x, y, text.word);
            return;
        case card_role::heading:
            show_at(out, x, y, text.word);
            return;
        default:
            return;
    }
}

}  // namespace

void write_pdf_card(pdf_document& out, const card_drawing& drawing) {
    write_pdf_formatted(out, "q\n1 0 0 1 %.2f %.2f cm\n", x_of(drawing.left), y_of(drawing.foot));
    write_rules(out, drawing);
    write_pdf_text(out, "S\nBT\n");
    // The header and the headings, in their faces, then the round rows.
    const std::vector<card_text>& texts = drawing.texts;
    std::size_t i = 0;
    for (; i < texts.size() && !is_row_text(texts[i].role); ++i) {
        if (is_first_heading(drawing, i)) {
            select_face(out, pdf_font::helvetica_bold, 2);
        }
        write_header_text(out, texts[i]);
        if (is_last_heading(drawing, i)) {
            select_row_face(out, drawing.row_scale);
        }
    }
    for (; i < texts.size(); ++i) {
        write_row_text(out, drawing, texts[i]);
    }
    write_pdf_text(out, "ET\nQ\n");
}
