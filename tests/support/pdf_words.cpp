/*
 * Checks the pages of a PDF by setting the words that pdftotext places against the pixels that
 * Ghostscript draws. The word boxes are read page by page, turned from points into pixels and
 * handed to page_faults with what the page should hold. The two functions for cards work out the
 * number of pages and the expectation of each, and end in the general check. The tools leave their
 * output in the scratch directory, where the later steps read it.
 */
#include "pdf_words.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "program_run.h"

namespace {

// The value of attribute name in an XML element line, as a number.
double number_attribute(const std::string& line, const std::string& name) {
    // The leading space keeps a name from matching the tail of a longer attribute name. An
    // attribute that is not there counts as 0.
    std::string head = " " + name + "=\"";
    std::string::size_type start = line.find(head);
    return start == std::string::npos ? 0 : std::stod(line.substr(start + head.size()));
}

// A word's text as pdftotext writes it, XML references undone.
std::string unescaped(std::string text) {
    // "&amp;" comes last: "&amp;lt;" must become the text "&lt;", but undone first it would go on
    // to become "<".
    const std::pair<const char*, const char*> references[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    for (const auto& [reference, character] : references) {
        for (std::string::size_type at = text.find(reference); at != std::string::npos;
             at = text.find(reference, at + 1)) {
            text.replace(at, std::string(reference).size(), character);
        }
    }
    return text;
}

}  // namespace

std::vector<std::vector<pdf_word>> pdf_words_of_pages(const std::string& html) {
    std::vector<std::vector<pdf_word>> pages;
    for (const std::string& line : lines_of(html)) {
        std::string::size_type word = line.find("<word ");
        // A page element opens a new list, even for a page without words; words before the first
        // page are dropped.
        if (line.find("<page ") != std::string::npos) {
            pages.emplace_back();
        } else if (word != std::string::npos && !pages.empty()) {
            std::string::size_type start = line.find('>', word) + 1;
            pdf_word found;
            found.text = unescaped(line.substr(start, line.find("</word>") - start));
            found.x_min = number_attribute(line, "xMin");
            found.y_min = number_attribute(line, "yMin");
            found.x_max = number_attribute(line, "xMax");
            found.y_max = number_attribute(line, "yMax");
            pages.back().push_back(found);
        }
    }
    return pages;
}

std::vector<placed_text> placed_words(const std::vector<pdf_word>& words, double dots_per_inch) {
    std::vector<placed_text> placed;
    // PDF points are 1/72 inch, so at 300 dots per inch 72 points become 300 pixels.
    const double to_pixels = dots_per_inch / 72;
    for (const pdf_word& word : words) {
        double top = word.y_min * to_pixels;
        double bottom = word.y_max * to_pixels;
        // The margin follows the height of the word: a box 40 pixels high grows by 4 at the top
        // and on both sides, while its bottom edge moves up by 8.
        double margin = 0.1 * (bottom - top);
        pixel_box slot;
        slot.left = static_cast<int>(word.x_min * to_pixels - margin);
        slot.right = static_cast<int>(word.x_max * to_pixels + margin);
        slot.top = static_cast<int>(top - margin);
        slot.bottom = static_cast<int>(bottom - 2 * margin);
        placed.push_back({word.text, slot});
    }
    return placed;
}

void expect_pdf_pages_measured(const scratch_directory& work, const std::string& name, int pages,
                               const std::function<page_expectation(int page)>& expected,
                               std::vector<pdf_word> (*adjust)(const std::vector<pdf_word>&)) {
    program_result words =
        run_program("/bin/sh", {"-c", "exec pdftotext -bbox " + name + " words.html"}, work.path());
    ASSERT_EQ(words.status, 0) << words.err;
    // One drawing leaves out the vector graphics and the other the text, so that letters and rules
    // can be measured apart. Their 300 dots per inch must agree with the 300 given to placed_words
    // below.
    for (const char* only :
         {"-dFILTERVECTOR -sOutputFile=texts%03d.pgm", "-dFILTERTEXT -sOutputFile=rules%03d.pgm"}) {
        program_result drawn = run_program(
            "/bin/sh",
            {"-c", std::string("exec gs -q -dSAFER -dBATCH -dNOPAUSE -r300 -sDEVICE=pgmraw ") +
                       only + " " + name},
            work.path());
        ASSERT_EQ(drawn.status, 0) << drawn.out << drawn.err;
    }
    std::vector<std::vector<pdf_word>> page_words =
        pdf_words_of_pages(read_file(work.file("words.html")));
    // Stops the test here when the count differs, since the loop indexes page_words by page
    // number.
    ASSERT_EQ(page_words.size(), static_cast<std::size_t>(pages));
    for (int k = 1; k <= pages; ++k) {
        SCOPED_TRACE("page " + std::to_string(k));
        const std::vector<pdf_word>& found = page_words[k - 1];
        std::vector<std::string> faults =
            page_faults(work.path(), k,
                        placed_words(adjust != nullptr ? adjust(found) : found, 300), expected(k));
        EXPECT_TRUE(faults.empty()) << first_faults(faults);
    }
}

void expect_pdf_card_pages_measured(const scratch_directory& work, const std::string& name,
                                    int card_places, const std::vector<std::string>& known_texts,
                                    std::vector<pdf_word> (*adjust)(const std::vector<pdf_word>&),
                                    double notes_margin_mm) {
    expect_pdf_pages_measured(
        work, name, (card_places + places_per_page - 1) / places_per_page,
        [&](int k) {
            page_expectation expected;
            expected.known_texts = known_texts;
            // Full pages hold places_per_page cards and the last one the rest: at 4 a page, 10
            // cards would give 4, 4 and 2.
            expected.cards = std::min(places_per_page, card_places - places_per_page * (k - 1));
            expected.notes_below_cards = notes_margin_mm > 0;
            expected.least_page_margin_mm = notes_margin_mm;
            return expected;
        },
        adjust);
}

void expect_pdf_pages_measured(const scratch_directory& work, const std::string& name,
                               const sweep_case& c, const std::vector<std::string>& known_texts,
                               std::vector<pdf_word> (*adjust)(const std::vector<pdf_word>&)) {
    expect_pdf_card_pages_measured(work, name, sweep_card_places(c), known_texts, adjust);
}
