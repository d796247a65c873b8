#include "file_names.h"

#include <cstdio>

namespace {

// The tag of zero-based index i: one letter below 26, else the tag of
// i / 26 - 1 followed by a letter.
std::string page_tag(int i) {
    std::string letter(1, static_cast<char>('a' + i % 26));
    return i < 26 ? letter : page_tag(i / 26 - 1) + letter;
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

std::string page_file_stem(std::int16_t tables, std::int16_t rounds) {
    char head[32];
    std::snprintf(head, sizeof head, "bri%02d%02d", tables, rounds);
    return head;
}

std::string page_file_name(std::int16_t tables, std::int16_t rounds, int page, bool extra_table,
                           const char* extension) {
    // With an extra-table pair page 1 is 'n', keeping 13 pages apart from a run without.
    int index = extra_table ? page + 12 : page - 1;
    return page_file_stem(tables, rounds) + page_tag(index) + extension;
}
