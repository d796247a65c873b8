#include "file_names.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr int letters = 26;

// Zero-based index i in base 26 with the letters a to z as digits, width
// letters long (at least tag_width(i)): "a" is 0 at width 1 and "aa" at
// width 2.
std::string page_tag(int i, int width) {
    std::string tag;
    for (; width > 0; --width, i /= letters) {
        tag.insert(tag.begin(), static_cast<char>('a' + i % letters));
    }
    return tag;
}

// The letters that index i takes.
int tag_width(int i) {
    int width = 1;
    for (; i >= letters; i /= letters) {
        ++width;
    }
    return width;
}

// stem, the tag of page k of a run of `pages` pages and the extension.
std::string tagged_name(const std::string& stem, int page, int pages, bool extra_table,
                        const char* extension) {
    // With an extra-table pair page 1 is 'n', keeping 13 pages apart from a run without.
    const int first = extra_table ? 'n' - 'a' : 0;
    const int width = tag_width(first + std::max(page, pages) - 1);
    return stem + page_tag(first + page - 1, width) + extension;
}

// head, then tables and rounds as two digits each.
std::string counted_name(const char* head, std::int16_t tables, std::int16_t rounds) {
    char name[32];
    std::snprintf(name, sizeof name, "%s%02d%02d", head, tables, rounds);
    return name;
}

}  // namespace

std::string description_file_name(std::int16_t tables) {
    char name[32];
    std::snprintf(name, sizeof name, "fair%02d.txt", tables);
    return name;
}

std::string brip_file_name(std::int16_t tables, std::int16_t rounds, const char* extension) {
    char head[32];
    std::snprintf(head, sizeof head, "brip%02d%02d", tables, rounds);
    return head + std::string(extension);
}

std::string sheet_file_name(std::int16_t tables, std::int16_t rounds, const char* extension) {
    char head[32];
    std::snprintf(head, sizeof head, "brm%02d%02d", tables, rounds);
    return head + std::string(extension);
}

std::string traveller_file_name(std::int16_t tables, std::int16_t rounds, const char* extension) {
    char head[32];
    std::snprintf(head, sizeof head, "brz%02d%02d", tables, rounds);
    return head + std::string(extension);
}

std::string set_up_file_name(std::int16_t tables, std::int16_t rounds, const char* extension) {
    char head[32];
    std::snprintf(head, sizeof head, "brs%02d%02d", tables, rounds);
    return head + std::string(extension);
}

std::string page_file_stem(std::int16_t tables, std::int16_t rounds) {
    char head[32];
    std::snprintf(head, sizeof head, "bri%02d%02d", tables, rounds);
    return head;
}

std::string page_file_name(std::int16_t tables, std::int16_t rounds, int page, int pages,
                           bool extra_table, const char* extension) {
    return tagged_name(page_file_stem(tables, rounds), page, pages, extra_table, extension);
}

std::string table_file_stem(std::int16_t tables, std::int16_t rounds) {
    return counted_name("brt", tables, rounds);
}

std::string table_single_file_name(std::int16_t tables, std::int16_t rounds,
                                   const char* extension) {
    return counted_name("brtp", tables, rounds) + extension;
}

std::string table_page_file_name(std::int16_t tables, std::int16_t rounds, int page, int pages,
                                 bool extra_table, const char* extension) {
    return tagged_name(table_file_stem(tables, rounds), page, pages, extra_table, extension);
}

std::string pdf_file_name(std::int16_t tables, std::int16_t rounds) {
    return page_file_stem(tables, rounds) + ".pdf";
}

std::string pdf_table_file_name(std::int16_t tables, std::int16_t rounds) {
    return table_file_stem(tables, rounds) + ".pdf";
}
