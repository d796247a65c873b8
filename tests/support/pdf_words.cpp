#include "pdf_words.h"

#include <utility>

#include "program_run.h"

namespace {

// The value of attribute name in an XML element line, as a number.
double number_attribute(const std::string& line, const std::string& name) {
    std::string head = " " + name + "=\"";
    std::string::size_type start = line.find(head);
    return start == std::string::npos ? 0 : std::stod(line.substr(start + head.size()));
}

// A word's text as pdftotext writes it, XML references undone.
std::string unescaped(std::string text) {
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
    const double to_pixels = dots_per_inch / 72;
    for (const pdf_word& word : words) {
        double top = word.y_min * to_pixels;
        double bottom = word.y_max * to_pixels;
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
