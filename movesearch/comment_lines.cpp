/*
 * Breaks text greedily, ending each line at the last blank that fits.
 */
#include "comment_lines.h"

void add_wrapped(std::vector<std::string>& comments, const std::string& text) {
    const std::size_t width = 100;
    std::size_t start = 0;
    while (text.size() - start > width) {
        // A blank right after 100 characters still counts, so a full line stays whole.
        std::size_t cut = text.rfind(' ', start + width);
        if (cut == std::string::npos || cut <= start) {
            cut = start + width;
        }
        comments.push_back(text.substr(start, cut - start));
        start = cut + 1;
    }
    comments.push_back(text.substr(start));
}
