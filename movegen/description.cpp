#include "description.h"

#include <cassert>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "fatal.h"
#include "file_names.h"
#include "input_file.h"
#include "line_limit.h"
#include "number.h"
#include "printable_text.h"

namespace {

// The description being read: its stream, its name as messages show it, and
// how far the reading has come.
struct description_source {
    std::FILE* stream;
    const char* shown_name;
    int line_number = 0;
    std::size_t bytes = 0;
};

// Ends the program with a message about the line being read: what it passed
// and the limit.
[[noreturn]] void refuse_line(const description_source& source, const char* what,
                              std::size_t limit) {
    fatal("File '%s' line %d: %s %zu bytes, the longest movegen reads\n", source.shown_name,
          source.line_number, what, limit);
}

// Reads the next line without its newline; a NUL byte in it is just another
// character. False at the end of the file, when nothing could be read; a read
// error counts as the end. A line past longest_line bytes, or a file past
// longest_text, ends the program: an endless input is never kept.
bool read_line(description_source& source, std::string& line) {
    line.clear();
    ++source.line_number;
    int c;
    while ((c = std::getc(source.stream)) != EOF) {
        if (++source.bytes > longest_text) {
            refuse_line(source, "the file goes on past", longest_text);
        }
        if (c == '\n') {
            return true;
        }
        if (line.size() == longest_line) {
            refuse_line(source, "the line is longer than", longest_line);
        }
        line.push_back(static_cast<char>(c));
    }
    return !line.empty();
}

// The byte-order mark that some editors put at the head of a UTF-8 file.
constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

void skip_byte_order_mark(std::string& first_line) {
    if (first_line.starts_with(byte_order_mark)) {
        first_line.erase(0, byte_order_mark.size());
    }
}

bool is_comment(const std::string& line) {
    return !line.empty() && line[0] == '#';
}

// The blanks an editor writes between fields: the space, the tab, and the
// carriage return of a line that ends in CR LF.
bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// Walks the fields of a line from left to right.
struct field_cursor {
    const std::string& line;
    std::size_t at = 0;
};

// The next run of characters other than blanks, or false when the line
// holds no more.
bool next_field(field_cursor& cursor, std::string_view& field) {
    const std::string& line = cursor.line;
    while (cursor.at < line.size() && is_blank(line[cursor.at])) {
        ++cursor.at;
    }
    if (cursor.at >= line.size()) {
        return false;
    }
    std::size_t start = cursor.at;
    while (cursor.at < line.size() && !is_blank(line[cursor.at])) {
        ++cursor.at;
    }
    field = std::string_view(line).substr(start, cursor.at - start);
    return true;
}

bool is_direction(std::string_view field) {
    if (field.size() < 2) {
        return false;
    }
    char first = field[0];
    char second = field[1];
    return ((first == 'N' || first == 'n') && (second == 'S' || second == 's')) ||
           ((first == 'E' || first == 'e') && (second == 'W' || second == 'w'));
}

// A number of the description as a message shows it: as written when it is
// too large for its field, which read_number saturates; shown as the input
// is shown, so a field of a crafted file cannot reach the terminal raw.
std::string shown(std::int16_t value, std::string_view field) {
    if (value != INT16_MAX && value != INT16_MIN) {
        return std::to_string(value);
    }
    return printable(written_number(field));
}

bool is_seated_pair(const movement_description& description, int p) {
    return p >= 1 && p <= description.seated_pairs;
}

// Table line t: its four fields are converted in order before p, v and the
// board set are checked. A missing field fails like one that is no number.
void read_table_line(const std::string& line, int t, const description_source& source,
                     movement_description& description) {
    const char* name = source.shown_name;
    static const char* const field_names[] = {"table", "p", "v", "b"};
    std::int16_t values[4] = {};
    std::string_view fields[4];
    field_cursor cursor{line};
    for (int i = 0; i < 4; ++i) {
        if (!next_field(cursor, fields[i]) || !read_number(fields[i], &values[i])) {
            fatal("bad sscanf for %s\n", field_names[i]);
        }
    }
    // The table number only has to be a number: the line's place is its table.
    std::int16_t p = values[1];
    std::int16_t v = values[2];
    std::int16_t b = values[3];
    if (!is_seated_pair(description, p)) {
        fatal("Bad pair in file '%s' t=%d r=%d p=%s\n", name, t, 1, shown(p, fields[1]).c_str());
    }
    if (!is_seated_pair(description, v)) {
        fatal("Bad versus in file '%s' t=%d r=%d p=%d\n", name, t, 1, p);
    }
    // The movement file keeps a board set in one byte.
    if (b < 0 || b > 255) {
        fatal("Bad board set in file '%s' t=%d r=%d b=%s\n", name, t, 1,
              shown(b, fields[3]).c_str());
    }
    // Board set 0 is no board set: every reader of the movement file refuses
    // the table that plays it.
    if (b == 0) {
        fatal("File '%s' line %d: board set 0 at table %d, expected 1 to 255\n", name,
              source.line_number, t);
    }
    description.tables[static_cast<std::size_t>(t - 1)] = table_seating{p, v, b};
}

// A pair line: its pair, then its direction, then the rounds in which it sits
// the other way, each checked as soon as it is read. A blank line says nothing.
void read_pair_line(const std::string& line, const char* name, movement_description& description) {
    field_cursor cursor{line};
    std::string_view field;
    if (!next_field(cursor, field)) {
        return;
    }
    std::int16_t p = 0;
    if (!read_number(field, &p)) {
        fatal("bad sscanf for p '%s'\n", printable(field).c_str());
    }
    // A pair line names no table and no round; the message shows 0 for both.
    if (!is_seated_pair(description, p)) {
        fatal("Bad pair in file '%s' t=%d r=%d p=%s\n", name, 0, 0, shown(p, field).c_str());
    }
    if (!next_field(cursor, field)) {
        return;
    }
    if (!is_direction(field)) {
        fatal("Bad '%s' in file '%s', expected 'NS' or 'EW'\n", printable(field).c_str(), name);
    }
    // A later line for the same pair replaces what an earlier one said.
    description.stays[p] = 1;
    for (int r = 1; r <= description.rounds; ++r) {
        description.set_switched(p, r, false);
    }
    while (next_field(cursor, field)) {
        std::int16_t r = 0;
        if (!read_number(field, &r)) {
            std::string shown = printable(field);
            // The first of the two lines names no program.
            warn_without_name(stderr, "reading '%s'\n", shown.c_str());
            fatal("bad sscanf for r '%s'\n", shown.c_str());
        }
        if (r < 1 || r > description.rounds) {
            fatal("Bad round in file '%s' '%s'\n", name, printable(field).c_str());
        }
        description.set_switched(p, r, true);
    }
}

}  // namespace

movement_description empty_description(std::int16_t pairs, std::int16_t rounds) {
    movement_description description;
    description.pairs = pairs;
    description.seated_pairs = seated_pair_count(pairs);
    description.rounds = rounds;
    description.tables.assign(static_cast<std::size_t>(table_count(pairs)), table_seating{0, 0, 1});
    description.stays.assign(static_cast<std::size_t>(description.seated_pairs) + 1, 0);
    description.switched.assign(
        static_cast<std::size_t>(description.seated_pairs + 1) * (rounds + 1), 0);
    return description;
}

movement_description read_description(const char* description_name, std::int16_t pairs,
                                      std::int16_t rounds) {
    movement_description description = empty_description(pairs, rounds);
    const int tables = static_cast<int>(description.tables.size());
    std::string default_name;
    if (description_name == nullptr) {
        default_name = description_file_name(static_cast<std::int16_t>(tables));
        description_name = default_name.c_str();
    }
    const std::string shown_name = printable(description_name);
    input_file file{std::fopen(description_name, "rb")};
    if (file.stream == nullptr) {
        fatal("Unable to open file '%s' for read\n", shown_name.c_str());
    }
    inform("Reading from file '%s'\n\n", shown_name.c_str());

    description_source source{file.stream, shown_name.c_str()};
    std::string line;
    bool first_line = true;
    int t = 1;
    while (t <= tables) {
        if (!read_line(source, line)) {
            fatal("Unable to read correctly from file '%s'\n", shown_name.c_str());
        }
        if (first_line) {
            skip_byte_order_mark(line);
            first_line = false;
        }
        if (is_comment(line)) {
            continue;
        }
        read_table_line(line, t, source, description);
        ++t;
    }
    while (read_line(source, line)) {
        if (!is_comment(line)) {
            read_pair_line(line, shown_name.c_str(), description);
        }
    }
    return description;
}

void write_description(std::FILE* out, const movement_description& description,
                       const std::vector<std::string>& comments) {
    for (const std::string& comment : comments) {
        std::fprintf(out, "# %s\n", comment.c_str());
    }
    for (int t = 1; t <= static_cast<int>(description.tables.size()); ++t) {
        const table_seating& seating = description.tables[t - 1];
        std::fprintf(out, "%d %d %d %d\n", t, seating.north, seating.east, seating.board_set);
    }
    for (int p = 1; p <= description.seated_pairs; ++p) {
        if (!description.stays[p]) {
            continue;
        }
        bool north = false;
        for (const table_seating& seating : description.tables) {
            north = north || seating.north == p;
        }
        std::fprintf(out, "%d %s", p, north ? "NS" : "EW");
        for (int r = 1; r <= description.rounds; ++r) {
            if (description.is_switched(p, r)) {
                std::fprintf(out, " %d", r);
            }
        }
        std::fprintf(out, "\n");
    }
}

void seat_description(const movement_description& description, chart& movement, seat_rules& rules) {
    assert(movement.seated_pairs == description.seated_pairs &&
           movement.rounds == description.rounds &&
           movement.tables == static_cast<int>(description.tables.size()));
    for (int p = 1; p <= movement.seated_pairs; ++p) {
        std::memset(movement.rows[p - 1], 0,
                    sizeof(chart_entry) * static_cast<std::size_t>(movement.rounds));
        for (int r = 1; r <= movement.rounds; ++r) {
            rules.at(p, r) = !description.stays[p]           ? moving
                             : description.is_switched(p, r) ? switched
                                                             : stationary;
        }
    }
    // v's cell is set last, so a line that names one pair twice leaves it
    // East-West.
    for (int t = 1; t <= movement.tables; ++t) {
        const table_seating& seating = description.tables[static_cast<std::size_t>(t - 1)];
        seat_at_table(movement, 1, t, seating.north, seating.east, seating.board_set);
    }
}
