// Measuring a rendered page of guide cards: the page is rendered twice as a
// grey bitmap, once with its texts alone and once with its rules alone, and
// the texts an outside tool found on it (each with the place the tool gives
// it) are matched with the ink of the first bitmap. Then every text's ink is
// checked against the other texts, the rules and the cards, which are the
// connected pieces of the rules.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// A grey bitmap, one byte a pixel, rows from the top of the page.
struct page_bitmap {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> pixels;
    bool dark(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x] < 128; }
};

// Reads a binary PGM file ("P5") as Ghostscript's pgmraw device writes it; an
// empty bitmap when it cannot.
page_bitmap read_pgm(const std::string& path);

// A rectangle of pixels, both ends included.
struct pixel_box {
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;
    bool empty() const { return right < left || bottom < top; }
};

// A text as the outside tool reports it: what it says, and the box in
// pixels of the bitmaps within which its glyphs stand.
struct placed_text {
    std::string text;  // UTF-8
    pixel_box slot;
};

// What the cards of one page are to hold.
struct page_expectation {
    int cards = 0;                       // the card places filled
    double pixels_per_mm = 300 / 25.4;   // the bitmaps' resolution
    double least_digit_height_mm = 2.0;  // for a text of digits alone
    // The texts that may stand on a card besides numbers, ranges and counts
    // (digits with nothing but a minus or hyphen, an en dash, a plus or a
    // slash besides them), which must be least_digit_height_mm tall.
    std::vector<std::string> known_texts;
    // False for a page that is no page of cards, such as the movement sheet:
    // its rules are not counted as cards, and every text need only stay on
    // the page, least_page_margin_mm clear of its edges.
    bool within_cards = true;
    double least_page_margin_mm = 0;
    // True for a page of cards with notes under them, as pdfcards frames
    // its pages: a text may also stand below every card, least_page_margin_mm
    // clear of the page's edges, its digits least_note_digit_height_mm tall.
    bool notes_below_cards = false;
    double least_note_digit_height_mm = 2.0;
};

// The faults of one page, each a line that names the text and says what is
// wrong, none when every text keeps clear of every other text and of every
// rule, stays within its card (or on the page), every text of digits is tall
// enough, all ink belongs to some text, and the page holds the cards
// expected.
std::vector<std::string> layout_faults(const page_bitmap& text_ink, const page_bitmap& rule_ink,
                                       const std::vector<placed_text>& texts,
                                       const page_expectation& expected);

// The faults of page k (from 1) of a run whose bitmaps stand in directory as
// "texts%03d.pgm" (texts alone) and "rules%03d.pgm" (rules alone); a fault
// when they cannot be read.
std::vector<std::string> page_faults(const std::string& directory, int page,
                                     const std::vector<placed_text>& texts,
                                     const page_expectation& expected);

// The count of faults and the first dozen of them, a line each.
std::string first_faults(const std::vector<std::string>& faults);
