#include "postscript_page.h"

#include "file_names.h"
#include "postscript_card.h"

namespace {

// The millimetre scale and the line width that every page is drawn with.
void write_page_setup(text_block& out) {
    append_formatted(out, "2.8346 2.8346 scale\n");
    append_formatted(out, "0.2 setlinewidth\n");
}

void write_prolog_of_run(text_block& out, const settings&, const card_deck& deck,
                         const std::string&) {
    write_postscript_prolog(out, deck.tables, deck.movement->rounds, page_count(deck));
}

// The table cards' files are titled as theirs are named.
void write_prolog_of_table_cards(text_block& out, const settings&, const card_deck& deck,
                                 const std::string&) {
    write_postscript_prolog(out, table_file_stem(deck.tables, deck.movement->rounds),
                            page_count(deck, card_kind::table));
}

// Ends the page before. showpage also resets the graphics state, so the scale
// and line width of the prolog are set again: without them every later page
// of the single file came out at a third of its size.
void write_page_break(text_block& out) {
    append_formatted(out, "showpage\n");
    write_page_setup(out);
}

void write_nothing(text_block&, int) {}

// The last page's end, and the file's text to its stream.
void write_showpage(text_block& out, int) {
    append_formatted(out, "showpage\n");
    write_text_block(out);
}

constexpr card_format<text_block> postscript_cards = {
    .extension = ".ps",
    .layout = &print_card_layout,
    .start_file = start_text_file,
    .write_file_head = write_prolog_of_run,
    .write_page_break = write_page_break,
    .write_page_head = write_nothing,
    .write_page_foot = write_nothing,
    .write_file_foot = write_showpage,
    .write_card = write_postscript_card,
};

}  // namespace

const card_format<text_block> postscript_format = postscript_cards;
const card_format<text_block> postscript_table_format =
    table_card_format(postscript_cards, write_prolog_of_table_cards);

void write_postscript_prolog(text_block& out, std::int16_t tables, std::int16_t rounds,
                             std::int16_t page_count) {
    write_postscript_prolog(out, page_file_stem(tables, rounds), page_count);
}

void write_postscript_prolog(text_block& out, const std::string& title, std::int16_t page_count) {
    append_formatted(out, "%%!\n");
    append_formatted(out, "%%%%Title: %s.ps\n", title.c_str());
    append_formatted(out, "%%%%Pages: %d\n", page_count);
    append_formatted(out, "%%%%BoundingBox: 0 0 5400 7900\n");
    append_formatted(out, "%%%%EndComments\n");
    write_page_setup(out);
    append_formatted(out, "/bigfont{/Helvetica-Bold findfont 12 scalefont setfont}def\n");
    append_formatted(out, "/normbfont{/Helvetica findfont 6 scalefont setfont}def\n");
    append_formatted(out, "/owfont{/Helvetica findfont 4 scalefont setfont}def\n");
    append_formatted(out, "/normfont{/Helvetica-Bold findfont 3 scalefont setfont}def\n");
    append_formatted(out, "/normsfont{/Helvetica-Bold findfont 2 scalefont setfont}def\n");
    // Both ISO Latin-1 fonts are built anew, as the font Ti, at every call.
    const char* iso_fonts[][3] = {
        {"isofont", "Helvetica-Bold", "5"},
        {"klisofont", "Helvetica", "3"},
    };
    for (const auto& font : iso_fonts) {
        append_formatted(out, "/%s\n", font[0]);
        append_formatted(out, "{/%s findfont%%\n", font[1]);
        append_formatted(out, "dup length dict begin\n");
        append_formatted(out, " {1 index /FID ne {def} {pop pop} ifelse} forall\n");
        append_formatted(out, " /Encoding ISOLatin1Encoding def\n");
        append_formatted(out, " currentdict\n");
        append_formatted(out, "end\n");
        append_formatted(out, "/Ti exch definefont pop\n");
        append_formatted(out, "/Ti findfont %s scalefont setfont\n", font[2]);
        append_formatted(out, "}def\n");
    }
}
