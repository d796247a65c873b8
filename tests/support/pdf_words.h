// The words of a PDF as pdftotext finds them ("pdftotext -bbox"): each with
// its box, and placed on the bitmaps of a rendered page for the measuring of
// rendered_layout.h.
#pragma once

#include <string>
#include <vector>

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
