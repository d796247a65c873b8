/*
 * Finds faults in the layout of a rendered page from two grey bitmaps, one of its texts and one of
 * its rules. page_faults loads the pair and hands it to layout_faults, which takes large pieces of
 * rule ink for cards, gives each piece of text ink to the text whose slot holds its middle, and
 * then checks every text's ink box against the cards, the rules, the least heights and the other
 * texts. Bitmaps and slots must share one scale and origin, as boxes found in one are looked up in
 * another. An empty list means that no check failed.
 */
#include "rendered_layout.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace {

// The next number of a PGM header, past blanks and "#" comments.
int header_number(std::istream& in) {
    in >> std::ws;
    // A loop, because several comment lines may follow each other.
    while (in.peek() == '#') {
        std::string comment;
        std::getline(in, comment);
        in >> std::ws;
    }
    int number = 0;
    in >> number;
    // 0 stands for a number that cannot be read; read_pgm refuses it for each of the three fields.
    return in ? number : 0;
}

}  // namespace

page_bitmap read_pgm(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string magic(2, ' ');
    in.read(magic.data(), 2);
    int width = header_number(in);
    int height = header_number(in);
    int most = header_number(in);
    // Takes only the binary form with a maximum of 255, where each pixel is exactly one byte.
    if (!in || magic != "P5" || width <= 0 || height <= 0 || most != 255) {
        return {};
    }
    // Exactly one byte: skipping all blanks could swallow first pixels whose values happen to be
    // those of blanks.
    in.get();  // the one blank after the header
    page_bitmap bitmap;
    bitmap.width = width;
    bitmap.height = height;
    // The cast makes the multiplication run in size_t, where a large page does not overflow an
    // int.
    bitmap.pixels.resize(static_cast<std::size_t>(width) * height);
    in.read(reinterpret_cast<char*>(bitmap.pixels.data()),
            static_cast<std::streamsize>(bitmap.pixels.size()));
    // A file with fewer pixels than its header promises fails the read and gives the empty bitmap
    // too.
    return in ? bitmap : page_bitmap{};
}

namespace {

// The connected pieces of dark pixels, eight neighbours apart at most, each
// as its bounding box.
std::vector<pixel_box> ink_pieces(const page_bitmap& bitmap) {
    std::vector<pixel_box> pieces;
    std::vector<unsigned char> seen(bitmap.pixels.size(), 0);
    // The pixels still to visit stand in a list of their own; a recursion over a large piece could
    // run out of stack.
    std::vector<int> pending;
    for (int start = 0; start < static_cast<int>(bitmap.pixels.size()); ++start) {
        if (seen[start] || bitmap.pixels[start] >= 128) {
            continue;
        }
        // Starts inside out, so the first pixel sets all four sides: (3,4) makes the box 3, 4, 3,
        // 4.
        pixel_box box{bitmap.width, bitmap.height, -1, -1};
        seen[start] = 1;
        pending.push_back(start);
        while (!pending.empty()) {
            int at = pending.back();
            pending.pop_back();
            int x = at % bitmap.width;
            int y = at / bitmap.width;
            box.left = std::min(box.left, x);
            box.right = std::max(box.right, x);
            box.top = std::min(box.top, y);
            box.bottom = std::max(box.bottom, y);
            // The bounds keep the neighbours on the page; without them a pixel at the left edge
            // would reach the end of the row above.
            for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, bitmap.height - 1); ++ny) {
                for (int nx = std::max(x - 1, 0); nx <= std::min(x + 1, bitmap.width - 1); ++nx) {
                    int next = ny * bitmap.width + nx;
                    if (!seen[next] && bitmap.pixels[next] < 128) {
                        // Marked when it is put on the list, not when it is taken off, so no pixel
                        // is listed twice.
                        seen[next] = 1;
                        pending.push_back(next);
                    }
                }
            }
        }
        pieces.push_back(box);
    }
    return pieces;
}

bool contains(const pixel_box& outer, const pixel_box& inner) {
    return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
           inner.bottom <= outer.bottom;
}

bool contains_point(const pixel_box& box, int x, int y) {
    return x >= box.left && x <= box.right && y >= box.top && y <= box.bottom;
}

bool intersect(const pixel_box& a, const pixel_box& b) {
    // right and bottom are the last pixels inside a box, so boxes that share a single column or
    // row already meet.
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

pixel_box joined(const pixel_box& a, const pixel_box& b) {
    // An empty box must not take part in the minimum and maximum. layout_faults starts every text
    // with one, so the first piece of ink replaces it.
    if (a.empty()) {
        return b;
    }
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

int dark_pixels_in(const page_bitmap& bitmap, const pixel_box& box) {
    int count = 0;
    for (int y = std::max(box.top, 0); y <= std::min(box.bottom, bitmap.height - 1); ++y) {
        for (int x = std::max(box.left, 0); x <= std::min(box.right, bitmap.width - 1); ++x) {
            count += bitmap.dark(x, y);
        }
    }
    return count;
}

// True for a number or a range or count of numbers: digits with nothing but
// a minus or hyphen, an en dash, a plus or a slash besides them.
bool is_number_text(const std::string& text) {
    // Needed at the end because signs alone are no number: "7-8" and "3/4" pass, "-" does not.
    bool digit = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (text.compare(i, 3, "\xe2\x80\x93") == 0) {
            // Skips the other two bytes of the en dash; the loop itself steps over the first.
            i += 2;
        } else if (c != '-' && c != '+' && c != '/') {
            return false;
        }
    }
    return digit;
}

int height_of(const pixel_box& box) {
    return box.bottom - box.top;
}

}  // namespace

std::vector<std::string> layout_faults(const page_bitmap& text_ink, const page_bitmap& rule_ink,
                                       const std::vector<placed_text>& texts,
                                       const page_expectation& expected) {
    std::vector<std::string> faults;
    // Millimetres per pixel: at 300 dpi a millimetre has about 11.81 pixels, so this is about
    // 0.085.
    const double mm = 1 / expected.pixels_per_mm;
    auto where = [&](const pixel_box& box) {
        char place[96];
        std::snprintf(place, sizeof place, "(%.2f,%.2f)-(%.2f,%.2f) mm from the top left",
                      box.left * mm, box.top * mm, (box.right + 1) * mm, (box.bottom + 1) * mm);
        return std::string(place);
    };
    auto text_at = [&](std::size_t i) { return "'" + texts[i].text + "'"; };

    // A card is a piece of rules at least 40 by 60 mm: its outline with all
    // the rules inside, which meet the outline.
    std::vector<pixel_box> cards;
    for (const pixel_box& piece : ink_pieces(rule_ink)) {
        if ((piece.right - piece.left) * mm >= 40 && (piece.bottom - piece.top) * mm >= 60) {
            cards.push_back(piece);
        }
    }
    if (expected.within_cards && static_cast<int>(cards.size()) != expected.cards) {
        faults.push_back(std::to_string(cards.size()) + " cards drawn, " +
                         std::to_string(expected.cards) + " expected");
    }

    // Every piece of text ink goes to the text whose slot holds its middle.
    // Where several slots do (a dot or an accent close to the text above or
    // below, a heading under a big number), it goes to the lowest of them,
    // the one of the smallest font.
    std::vector<pixel_box> ink(texts.size());
    for (const pixel_box& piece : ink_pieces(text_ink)) {
        // Bitmaps and slots are compared by whole pixels; the middle alone decides, so ink may
        // stand out of its slot and still belong to the text.
        int x = (piece.left + piece.right) / 2;
        int y = (piece.top + piece.bottom) / 2;
        // One past the last index stands for no owner yet.
        std::size_t owner = texts.size();
        for (std::size_t i = 0; i < texts.size(); ++i) {
            if (contains_point(texts[i].slot, x, y) &&
                (owner == texts.size() ||
                 height_of(texts[i].slot) < height_of(texts[owner].slot))) {
                owner = i;
            }
        }
        if (owner == texts.size()) {
            faults.push_back("ink of no text at " + where(piece));
        } else {
            // Joins the separate letters, dots and accents of a text into one box, which the
            // checks below measure.
            ink[owner] = joined(ink[owner], piece);
        }
    }

    std::vector<std::size_t> inked;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::string& text = texts[i].text;
        // A text of blanks alone cannot show ink, so it is not held to do so.
        if (text.find_first_not_of(' ') == std::string::npos) {
            continue;
        }
        bool known = is_number_text(text) ||
                     std::find(expected.known_texts.begin(), expected.known_texts.end(), text) !=
                         expected.known_texts.end();
        // An unknown text is reported but still measured below, so it can add further faults.
        if (!known) {
            faults.push_back("unknown text " + text_at(i) + " at " + where(texts[i].slot) +
                             ": texts run together?");
        }
        if (ink[i].empty()) {
            faults.push_back(text_at(i) + " shows no ink at " + where(texts[i].slot));
            continue;
        }
        // Only texts with ink enter the comparison of pairs at the end.
        inked.push_back(i);
        const pixel_box& box = ink[i];
        const int margin = static_cast<int>(expected.least_page_margin_mm * expected.pixels_per_mm);
        const pixel_box page_room = {margin, margin, text_ink.width - 1 - margin,
                                     text_ink.height - 1 - margin};
        // A note begins below the bottom of every card. With no card on the page the condition
        // holds for any text.
        const bool note =
            expected.within_cards && expected.notes_below_cards &&
            std::all_of(cards.begin(), cards.end(),
                        [&](const pixel_box& card) { return card.bottom < box.top; });
        // Without cards the page less its margin is the room. With them the ink must lie wholly
        // inside a single card, so a text that straddles two is a fault, unless it is a note
        // inside the page's room.
        if (!expected.within_cards && !contains(page_room, box)) {
            faults.push_back(text_at(i) + " leaves the page at " + where(box));
        } else if (expected.within_cards &&
                   std::none_of(cards.begin(), cards.end(),
                                [&](const pixel_box& card) { return contains(card, box); }) &&
                   !(note && contains(page_room, box))) {
            faults.push_back(text_at(i) + " leaves its card at " + where(box));
        }
        // Counts rule pixels in the whole box, so a rule that runs through a gap between two
        // letters is found too.
        if (dark_pixels_in(rule_ink, box) > 0) {
            faults.push_back(text_at(i) + " touches a rule at " + where(box));
        }
        // Both end rows count: rows 10 to 39 are 30 rows, or 2.54 mm at 300 dpi.
        double height = (box.bottom - box.top + 1) * mm;
        if (is_number_text(text) &&
            height < (note ? expected.least_note_digit_height_mm
                           : expected.least_digit_height_mm)) {
            char line[64];
            std::snprintf(line, sizeof line, " is %.2f mm tall at ", height);
            faults.push_back(text_at(i) + line + where(box));
        }
    }

    // Texts whose ink boxes meet, found by sweeping from the left.
    std::sort(inked.begin(), inked.end(),
              [&](std::size_t a, std::size_t b) { return ink[a].left < ink[b].left; });
    // In order of their left sides, a box that starts beyond the right side of a ends the inner
    // loop, since all later ones start there or further right. With a from 10 to 50, boxes
    // starting at 30 and 50 are compared and one at 60 stops it.
    for (std::size_t a = 0; a < inked.size(); ++a) {
        for (std::size_t b = a + 1; b < inked.size() && ink[inked[b]].left <= ink[inked[a]].right;
             ++b) {
            // The loop's condition settles only the horizontal overlap; this adds the vertical
            // one.
            if (intersect(ink[inked[a]], ink[inked[b]])) {
                faults.push_back(text_at(inked[a]) + " at " + where(ink[inked[a]]) + " and " +
                                 text_at(inked[b]) + " at " + where(ink[inked[b]]) + " overlap");
            }
        }
    }
    return faults;
}

std::vector<std::string> page_faults(const std::string& directory, int page,
                                     const std::vector<placed_text>& texts,
                                     const page_expectation& expected) {
    char number[16];
    // Three digits at least, so page 7 is read from texts007.pgm and rules007.pgm.
    std::snprintf(number, sizeof number, "%03d", page);
    page_bitmap text_ink = read_pgm(directory + "/texts" + number + ".pgm");
    page_bitmap rule_ink = read_pgm(directory + "/rules" + number + ".pgm");
    if (text_ink.width == 0 || rule_ink.width == 0) {
        return {std::string("no bitmaps of page ") + number};
    }
    return layout_faults(text_ink, rule_ink, texts, expected);
}

std::string first_faults(const std::vector<std::string>& faults) {
    std::string listed = std::to_string(faults.size()) + " faults, the first:\n";
    // Lists twelve at most, while the heading gives the full number.
    for (std::size_t i = 0; i < faults.size() && i < 12; ++i) {
        listed += faults[i] + "\n";
    }
    return listed;
}
