// The words of a PDF as pdftotext finds them ("pdftotext -bbox"): each with
// its box, and placed on the bitmaps of a rendered page for the measuring of
// rendered_layout.h.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "card_sweep.h"
#include "program_run.h"
#include "rendered_layout.h"

// A word and its box in points from the top left of its page, which runs
// from the font's height above the baseline to its depth below.
struct pdf_word {
    std::string text;  // UTF-8
    double x_min = 0;
    double y_min = 0;
    double x_max = 0;
    double y_max = 0;
};

// The words of every page of pdftotext's -bbox output, XML references
// undone.
std::vector<std::vector<pdf_word>> pdf_words_of_pages(const std::string& html);

// The words placed on bitmaps of dots_per_inch: each box a little wider and
// higher, but cut short of the depth, which no text of a card reaches.
std::vector<placed_text> placed_words(const std::vector<pdf_word>& words, double dots_per_inch);

// Measures every page of the PDF file name in work: Ghostscript renders each
// page at 300 dpi with its texts alone and with its rules alone, pdftotext
// finds the words, which adjust may join where it splits a text, and the PDF
// must have pages pages, each without a fault (page_faults) against what
// expected gives for it. Every fault, and a tool that fails, fails the test.
void expect_pdf_pages_measured(
    const scratch_directory& work, const std::string& name, int pages,
    const std::function<page_expectation(int page)>& expected,
    std::vector<pdf_word> (*adjust)(const std::vector<pdf_word>&) = nullptr);

// Measures every page of the PDF file name in work that holds card_places
// card places, nine to a page, as the next does for a sweep case's cards;
// with a notes_margin_mm above 0 texts may also stand below the cards, that
// far from the page's edges (page_expectation::notes_below_cards).
void expect_pdf_card_pages_measured(
    const scratch_directory& work, const std::string& name, int card_places,
    const std::vector<std::string>& known_texts,
    std::vector<pdf_word> (*adjust)(const std::vector<pdf_word>&) = nullptr,
    double notes_margin_mm = 0);

// Measures every page of the PDF file name in work, the cards of sweep case
// c: Ghostscript renders each page at 300 dpi with its texts alone and with
// its rules alone, pdftotext finds the words, which adjust may join where it
// splits a text of the card, and every page must hold its card places and no
// fault (page_faults), with known_texts the words besides numbers. Every
// fault, and a tool that fails, fails the test.
void expect_pdf_pages_measured(
    const scratch_directory& work, const std::string& name, const sweep_case& c,
    const std::vector<std::string>& known_texts,
    std::vector<pdf_word> (*adjust)(const std::vector<pdf_word>&) = nullptr);
