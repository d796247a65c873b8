#include "pdf_page.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "card_drawing.h"
#include "card_pieces.h"
#include "file_names.h"
#include "guide_cards.h"
#include "pdf_card.h"
#include "pdf_document.h"
#include "pdf_fonts.h"
#include "print_words.h"

namespace {

constexpr int catalog_object = 1;
constexpr int page_tree_object = 2;
constexpr int information_object = 3;
constexpr int helvetica_object = 4;
constexpr int helvetica_bold_object = 5;

int page_object(int page) {
    return 3 * page + 3;
}

int content_object(int page) {
    return 3 * page + 4;
}

int length_object(int page) {
    return 3 * page + 5;
}

// The edges of the card places of a page as the cards are drawn on it, in
// the page's millimetres from its lower left corner: the left and the right
// edge of every column of places, from the left, and the foot and the top of
// every row, from the top.
struct place_edges {
    double left[places_across];
    double right[places_across];
    double foot[places_down];
    double top[places_down];
};

place_edges place_edges_of_page() {
    place_edges edges;
    const double margin = print_card_layout.page_left_margin;
    for (int c = 0; c < places_across; ++c) {
        edges.left[c] = place_left(c, margin) * print_x_scale;
        edges.right[c] = (place_left(c, margin) + card_width) * print_x_scale;
    }
    for (int w = 0; w < places_down; ++w) {
        edges.foot[w] = place_foot(w) * print_y_scale;
        edges.top[w] = (place_foot(w) + card_height) * print_y_scale;
    }
    return edges;
}

// The millimetres of the pixel of a rendering at 150 dpi, which the shift of
// the places is a whole number of.
constexpr double pixel_mm = 25.4 / 150;

// The height of Helvetica's digits against its size.
constexpr double digit_height = 0.72;

double whole_pixels(double mm) {
    return std::round(mm / pixel_mm) * pixel_mm;
}

}  // namespace

std::string pdf_string(const std::string& text) {
    std::string escaped;
    for (unsigned char c : text) {
        if (c == '(' || c == ')' || c == '\\') {
            escaped += '\\';
            escaped += static_cast<char>(c);
        } else if (c < 32 || c > 126) {
            char octal[8];
            std::snprintf(octal, sizeof octal, "\\%03o", c);
            escaped += octal;
        } else {
            escaped += static_cast<char>(c);
        }
    }
    return escaped;
}

namespace {

// Appends the printf-style format with its arguments to text, as the
// document would write them: what every page of a file writes alike is
// spelt once.
__attribute__((format(printf, 2, 3))) void add_formatted(std::string& text, const char* format,
                                                         ...) {
    char line[512];
    std::va_list arguments;
    va_start(arguments, format);
    const int printed = std::vsnprintf(line, sizeof line, format, arguments);
    va_end(arguments);
    if (printed >= static_cast<int>(sizeof line)) {
        std::string longer(static_cast<std::size_t>(printed) + 1, '\0');
        va_start(arguments, format);
        std::vsnprintf(longer.data(), longer.size(), format, arguments);
        va_end(arguments);
        text.append(longer.data(), static_cast<std::size_t>(printed));
    } else if (printed > 0) {
        text.append(line, static_cast<std::size_t>(printed));
    }
}

// A stroke from (x0, y0) to (x1, y1), "x0 y0 m x1 y1 l".
void add_stroke(std::string& text, double x0, double y0, double x1, double y1) {
    text += place_text("%.2f %.2f m ", x0, y0);
    text += place_text("%.2f %.2f l\n", x1, y1);
}

// The cut marks: at the top and the foot of the places a short stroke down
// every column's edges, at their left and right one across every row's.
void spell_cut_marks(std::string& text, const pdf_page_frame& frame) {
    const place_edges edges = place_edges_of_page();
    auto across = [&](double x) { return frame.shift_x + x; };
    auto up = [&](double y) { return frame.shift_y + y; };
    const double near = cut_mark_gap;
    const double far = cut_mark_gap + cut_mark_length;
    for (int c = 0; c < places_across; ++c) {
        for (double x : {across(edges.left[c]), across(edges.right[c])}) {
            add_stroke(text, x, frame.top + near, x, frame.top + far);
            add_stroke(text, x, frame.foot - near, x, frame.foot - far);
        }
    }
    for (int w = 0; w < places_down; ++w) {
        for (double y : {up(edges.foot[w]), up(edges.top[w])}) {
            add_stroke(text, frame.left - far, y, frame.left - near, y);
            add_stroke(text, frame.right + near, y, frame.right + far, y);
        }
    }
    text += "S\n";
}

// The notes below the places, starting at their left edge.
void spell_notes(std::string& text, const pdf_page_frame& frame,
               const std::vector<std::string>& notes) {
    const double size = note_height / digit_height;
    add_formatted(text, "BT\n/%s %.2f Tf\n", font_resource(pdf_font::helvetica), size);
    double baseline = frame.foot - first_note_drop;
    for (const std::string& note : notes) {
        add_formatted(text, "1 0 0 1 %.2f %.2f Tm (%s) Tj\n", frame.left, baseline,
                      pdf_string(note).c_str());
        baseline -= note_pitch;
    }
    text += "ET\n";
}

// A new document on the stream, and no place of its cards remembered yet.
void start_document(pdf_page_file& file, std::FILE* stream) {
    file.cards.document = start_pdf(stream);
    file.cards.places.clear();
    file.cards.place_texts.clear();
    for (pdf_card_file::row_face& face : file.cards.row_faces) {
        face = {};
    }
}

// The head of the guide cards' file: the frame, the paper and the notes of
// its pages, and the document's head with its title.
void write_guide_head(pdf_page_file& file, const settings& options, const card_deck& deck,
                      const std::string&) {
    file.paper = paper_of(options);
    file.frame = card_page_frame(file.paper);
    file.notes = card_page_notes(options, deck, card_kind::guide);
    // Four decimals, finer than text_block's two, keep the shift on the pixel.
    file.page_move.clear();
    add_formatted(file.page_move, "q\n1 0 0 1 %.4f %.4f cm\n", file.frame.shift_x,
                  file.frame.shift_y);
    file.page_marks = "Q\n";
    spell_cut_marks(file.page_marks, file.frame);
    spell_notes(file.page_marks, file.frame, file.notes);
    write_pdf_document_head(file.cards.document,
                            document_title(options, deck,
                                           options.english ? "Guide cards" : "Laufkarten"));
}

void write_no_break(pdf_page_file&) {}

// A page of cards: its cards moved into the frame, then the cut marks and
// the notes.
void write_page_head(pdf_page_file& file, int page) {
    begin_pdf_page(file.cards.document, page);
    write_pdf_text(file.cards.document, file.page_move);
}

void write_page_foot(pdf_page_file& file, int page) {
    write_pdf_text(file.cards.document, file.page_marks);
    end_pdf_page(file.cards.document, page);
}

void write_card(pdf_page_file& file, const card_drawing& drawing) {
    write_pdf_card(file.cards, drawing);
}

// The page tree of the pages on the file's paper, and the end of the file.
void write_foot(pdf_page_file& file, int pages) {
    write_pdf_page_tree(file.cards.document, pages, file.paper.width_points, file.paper.height_points);
    finish_pdf_pages(file.cards.document);
}

}  // namespace

void write_pdf_document_head(pdf_document& document, const std::string& title) {
    begin_object(document, catalog_object);
    write_pdf_formatted(document, "<< /Type /Catalog /Pages %d 0 R >>\n", page_tree_object);
    end_object(document);
    begin_object(document, information_object);
    write_pdf_formatted(document, "<< /Title (%s) /Producer (pdfcards) >>\n", title.c_str());
    end_object(document);
    write_font_object(document, helvetica_object, pdf_font::helvetica);
    write_font_object(document, helvetica_bold_object, pdf_font::helvetica_bold);
}

void begin_pdf_page(pdf_document& document, int page) {
    begin_object(document, page_object(page));
    write_pdf_formatted(document, "<< /Type /Page /Parent %d 0 R /Contents %d 0 R >>\n",
                        page_tree_object, content_object(page));
    end_object(document);
    begin_stream(document, content_object(page), length_object(page));
    write_pdf_text(document, "2.8346 0 0 2.8346 0 0 cm\n0.2 w\n");
}

void end_pdf_page(pdf_document& document, int page) {
    end_stream(document, length_object(page));
}

void write_pdf_page_tree(pdf_document& document, int pages, int width, int height) {
    begin_object(document, page_tree_object);
    write_pdf_formatted(document, "<< /Type /Pages /Count %d\n/MediaBox [0 0 %d %d]\n", pages,
                        width, height);
    write_pdf_formatted(document, "/Resources << /Font << /%s %d 0 R /%s %d 0 R >> >>\n/Kids [",
                        font_resource(pdf_font::helvetica), helvetica_object,
                        font_resource(pdf_font::helvetica_bold), helvetica_bold_object);
    for (int page = 1; page <= pages; ++page) {
        write_pdf_formatted(document, (page - 1) % 10 == 0 ? "\n%d 0 R" : " %d 0 R",
                            page_object(page));
    }
    write_pdf_text(document, "\n] >>\n");
    end_object(document);
}

void finish_pdf_pages(pdf_document& document) {
    finish_pdf(document, catalog_object, information_object);
}

pdf_paper paper_of(const settings& options) {
    if (options.letter) {
        return {215.9, 279.4, letter_width_points, letter_height_points};
    }
    return {210, 297, a4_width_points, a4_height_points};
}

pdf_page_frame card_page_frame(const pdf_paper& paper) {
    const place_edges edges = place_edges_of_page();
    const double width = edges.right[places_across - 1] - edges.left[0];
    const double height = edges.top[0] - edges.foot[places_down - 1];
    const double left = (paper.width - width) / 2;
    const double centred_foot = (paper.height - height) / 2;
    const double foot = centred_foot >= notes_depth + frame_margin
                            ? centred_foot
                            : notes_depth + (paper.height - height - notes_depth) / 2;
    pdf_page_frame frame;
    frame.shift_x = whole_pixels(left - edges.left[0]);
    frame.shift_y = whole_pixels(foot - edges.foot[places_down - 1]);
    frame.left = frame.shift_x + edges.left[0];
    frame.right = frame.shift_x + edges.right[places_across - 1];
    frame.foot = frame.shift_y + edges.foot[places_down - 1];
    frame.top = frame.shift_y + edges.top[0];
    return frame;
}

std::vector<std::string> card_page_notes(const settings& options, const card_deck& deck,
                                         card_kind kind) {
    const bool english = options.english;
    std::vector<std::string> notes = {movement_note(options, deck)};
    if (kind == card_kind::guide) {
        std::string marks =
            english ? "\247 Director (stays at the table)     S stays at the table     "
                      "* plays the Director in the last round"
                    : "\247 Director (bleibt am Tisch)     S bleibt am Tisch     "
                      "* spielt die letzte Runde gegen den Director";
        if (deck.extra_pair != 0) {
            marks += english ? "     + plays at the extra table" : "     + spielt am Zusatztisch";
        }
        notes.push_back(marks);
    }
    return notes;
}

std::string document_title(const settings& options, const card_deck& deck, const char* cards) {
    return pdf_string(std::string(cards) + ": " + movement_counts(options, deck));
}

namespace {

constexpr card_format<pdf_page_file> pdf_cards = {
    .extension = ".pdf",
    .layout = &pdf_card_layout,
    .english_layout = &pdf_english_card_layout,
    .start_file = start_document,
    .write_file_head = write_guide_head,
    .write_page_break = write_no_break,
    .write_page_head = write_page_head,
    .write_page_foot = write_page_foot,
    .write_file_foot = write_foot,
    .write_card = write_card,
    .one_file = true,
};

}  // namespace

const card_format<pdf_page_file> pdf_format = pdf_cards;
