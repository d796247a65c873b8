#include "text_format.h"

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "chart.h"
#include "fatal.h"
#include "input_file.h"
#include "number.h"

namespace {

constexpr char end_of_file_mark = '\x1a';
constexpr std::string_view byte_order_mark = "\xef\xbb\xbf";
constexpr int header_fields = 5;
constexpr int pairs_movement = 0;
constexpr int individual_movement = 1;

// One field of a line: a number, a capital letter, or something else.
struct field {
    std::string_view text;
    bool is_number = false;
    bool is_letter = false;
    std::int16_t value = 0;  // the number, or the letter's place from A = 1
};

bool is_separator(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == ',' || c == '-';
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

field field_of(std::string_view text) {
    field f;
    f.text = text;
    if (text.size() == 1 && text[0] >= 'A' && text[0] <= 'Z') {
        f.is_letter = true;
        f.value = static_cast<std::int16_t>(text[0] - 'A' + 1);
        return f;
    }
    for (char c : text) {
        if (!is_digit(c)) {
            return f;
        }
    }
    // Only digits, so the reader finds a number; a long one saturates.
    f.is_number = read_number(text, &f.value);
    return f;
}

// The fields of a line, the comment left out.
std::vector<field> fields_of(std::string_view line) {
    line = line.substr(0, line.find('#'));
    std::vector<field> fields;
    std::size_t i = 0;
    while (i < line.size()) {
        if (is_separator(line[i])) {
            ++i;
            continue;
        }
        std::size_t start = i;
        while (i < line.size() && !is_separator(line[i])) {
            ++i;
        }
        fields.push_back(field_of(line.substr(start, i - start)));
    }
    return fields;
}

// Where a message points: the file and its line.
struct place {
    const char* name;
    int line;
};

[[noreturn]] void refuse(place at, const char* format, ...) __attribute__((format(printf, 2, 3)));

void refuse(place at, const char* format, ...) {
    char what[256];
    std::va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(what, sizeof what, format, arguments);
    va_end(arguments);
    fatal("File '%s' line %d: %s\n", at.name, at.line, what);
}

// A field quoted in a message: at most 20 characters of it.
int quoted_length(const field& f) {
    return f.text.size() > 20 ? 20 : static_cast<int>(f.text.size());
}

// The lines of the text up to the end-of-file mark, each without its line
// end; a byte-order mark that an editor put in front is no part of them.
std::vector<std::string_view> lines_of_text(std::string_view text) {
    if (text.starts_with(byte_order_mark)) {
        text.remove_prefix(byte_order_mark.size());
    }
    text = text.substr(0, text.find(end_of_file_mark));
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

table_movement read_header(const std::vector<field>& fields, place at) {
    if (fields.size() != header_fields) {
        refuse(at,
               "the header has %zu fields, expected 5: pairs, tables, rounds, board groups and 0 "
               "for a pairs movement",
               fields.size());
    }
    for (const field& f : fields) {
        if (!f.is_number) {
            refuse(at, "the header holds '%.*s', expected five numbers", quoted_length(f),
                   f.text.data());
        }
    }
    if (fields[4].value == individual_movement) {
        refuse(at,
               "an individual movement (type 1 in the header); only pairs movements (type 0) "
               "can be converted");
    }
    if (fields[4].value != pairs_movement) {
        refuse(at, "movement type %d in the header, expected 0 for a pairs movement",
               fields[4].value);
    }
    table_movement by_table;
    by_table.pairs = fields[0].value;
    by_table.tables = fields[1].value;
    by_table.rounds = fields[2].value;
    by_table.board_sets = fields[3].value;
    if (by_table.pairs < 2 || by_table.pairs > 255) {
        refuse(at, "the number of pairs in the header is %d, expected 2 to 255", by_table.pairs);
    }
    if (seated_pair_count(by_table.pairs) > 255) {
        refuse(at,
               "the number of pairs in the header is %d, expected at most 253 when odd: the "
               "sit-out pair would be pair %d",
               by_table.pairs, by_table.pairs + 1);
    }
    if (by_table.tables != table_count(by_table.pairs)) {
        refuse(at, "the number of tables in the header is %d, but %d pairs play at %d",
               by_table.tables, by_table.pairs, table_count(by_table.pairs));
    }
    if (by_table.rounds < 1 || by_table.rounds > 255) {
        refuse(at, "the number of rounds in the header is %d, expected 1 to 255", by_table.rounds);
    }
    if (by_table.board_sets < 1 || by_table.board_sets > 255) {
        refuse(at, "the number of board groups in the header is %d, expected 1 to 255",
               by_table.board_sets);
    }
    return by_table;
}

// How the file writes its board groups, as the first group other than 0 set
// it, and on which line.
struct group_style {
    bool known = false;
    bool letters = false;
    int line = 0;
};

// The highest board group of a file in the file's own way of writing it.
std::string group_text(std::int16_t group, bool letters) {
    return letters && group <= 26 ? std::string(1, static_cast<char>('A' + group - 1))
                                  : std::to_string(group);
}

// Reads one round line into the sets of its tables, checking every field.
class round_reader {
   public:
    round_reader(table_movement& by_table, group_style& style)
        : by_table_(by_table), style_(style), seated_at_(by_table.pairs + 1) {}

    void read(const std::vector<field>& fields, int round, place at) {
        at_ = at;
        round_ = round;
        expect_field_count(fields);
        seated_at_.assign(seated_at_.size(), 0);
        sit_out_table_ = 0;
        for (int t = 1; t <= by_table_.tables; ++t) {
            const field* table_fields = &fields[3 * (t - 1)];
            std::int16_t north = pair_of(table_fields[0], t);
            std::int16_t east = pair_of(table_fields[1], t);
            expect_seats(north, east, t);
            std::int16_t group = group_of(table_fields[2], t);
            for (std::int16_t p : {north, east}) {
                if (p != 0) {
                    seat(p, t);
                }
            }
            by_table_.sets.push_back({north, east, group});
            highest_group_ = group > highest_group_ ? group : highest_group_;
        }
    }

    std::int16_t highest_group() const { return highest_group_; }

   private:
    void expect_field_count(const std::vector<field>& fields) {
        std::size_t expected = 3 * static_cast<std::size_t>(by_table_.tables);
        if (fields.size() < expected) {
            refuse(at_,
                   "round %d has only %zu fields, expected %zu: a North-South pair, an East-West "
                   "pair and a board group for every table",
                   round_, fields.size(), expected);
        }
        if (fields.size() > expected) {
            refuse(at_,
                   "round %d has %zu fields, expected only %zu: a North-South pair, an East-West "
                   "pair and a board group for every table",
                   round_, fields.size(), expected);
        }
    }

    std::int16_t pair_of(const field& f, int t) {
        if (!f.is_number) {
            refuse(at_, "table %d holds '%.*s' where a pair number belongs", t, quoted_length(f),
                   f.text.data());
        }
        if (f.value > by_table_.pairs) {
            refuse(at_, "pair %d at table %d is out of range, expected 1 to %d", f.value, t,
                   by_table_.pairs);
        }
        return f.value;
    }

    void expect_seats(std::int16_t north, std::int16_t east, int t) {
        if (north == 0 && east == 0) {
            refuse(at_,
                   "table %d is unused in round %d (0 0 0); the binary movement file cannot hold "
                   "an unused table",
                   t, round_);
        }
        if (north == 0 || east == 0) {
            if (by_table_.pairs % 2 == 0) {
                refuse(at_,
                       "table %d seats pair %d alone; with an even number of pairs nobody sits "
                       "out",
                       t, north == 0 ? east : north);
            }
            if (sit_out_table_ != 0) {
                refuse(at_, "tables %d and %d each seat one pair; one pair sits out a round",
                       sit_out_table_, t);
            }
            sit_out_table_ = t;
        }
        if (north == east) {
            refuse(at_, "pair %d plays against itself at table %d", north, t);
        }
    }

    std::int16_t group_of(const field& f, int t) {
        if (!f.is_number && !f.is_letter) {
            refuse(at_, "board group '%.*s' at table %d is neither a number nor a capital letter",
                   quoted_length(f), f.text.data(), t);
        }
        bool beside_sit_out = t == sit_out_table_;
        if (f.value == 0 && !beside_sit_out) {
            bool letters = style_.known && style_.letters;
            refuse(at_, "board group 0 at table %d is out of range, expected %s to %s", t,
                   letters ? "A" : "1", group_text(by_table_.board_sets, letters).c_str());
        }
        if (f.value == 0) {
            return f.value;
        }
        if (!style_.known) {
            style_ = {true, f.is_letter, at_.line};
        } else if (style_.letters != f.is_letter) {
            refuse(at_,
                   "board group '%.*s' at table %d is a %s, but line %d writes board groups "
                   "as %s",
                   quoted_length(f), f.text.data(), t, f.is_letter ? "letter" : "number",
                   style_.line, style_.letters ? "letters" : "numbers");
        }
        if (f.value > by_table_.board_sets) {
            refuse(at_, "board group %.*s at table %d is out of range, expected %s to %s",
                   quoted_length(f), f.text.data(), t, f.is_letter ? "A" : "1",
                   group_text(by_table_.board_sets, f.is_letter).c_str());
        }
        return f.value;
    }

    void seat(std::int16_t p, int t) {
        if (seated_at_[p] != 0) {
            refuse(at_, "pair %d is seated twice in round %d, at tables %d and %d", p, round_,
                   seated_at_[p], t);
        }
        seated_at_[p] = static_cast<std::int16_t>(t);
    }

    table_movement& by_table_;
    group_style& style_;
    std::vector<std::int16_t> seated_at_;  // by pair: its table in this round, 0 for none yet
    int sit_out_table_ = 0;
    std::int16_t highest_group_ = 0;
    place at_{};
    int round_ = 0;
};

}  // namespace

bool is_text_format_name(const char* name) {
    if (name == nullptr) {
        return false;
    }
    std::string_view text(name);
    if (text.size() < 4) {
        return false;
    }
    std::string_view tail = text.substr(text.size() - 4);
    const char* wanted = ".asc";
    for (int i = 0; i < 4; ++i) {
        char c =
            tail[i] >= 'A' && tail[i] <= 'Z' ? static_cast<char>(tail[i] - 'A' + 'a') : tail[i];
        if (c != wanted[i]) {
            return false;
        }
    }
    return true;
}

table_movement parse_text_format(const std::string& text, const char* name) {
    std::vector<std::string_view> lines = lines_of_text(text);
    if (lines.empty()) {
        refuse({name, 1}, "no header, the file is empty");
    }
    std::vector<field> header = fields_of(lines[0]);
    if (header.empty()) {
        refuse({name, 1}, "a comment or an empty line before the header, which must come first");
    }
    table_movement by_table = read_header(header, {name, 1});
    by_table.sets.reserve(static_cast<std::size_t>(by_table.tables) * by_table.rounds);
    group_style style;
    round_reader reader(by_table, style);
    int round = 0;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::vector<field> fields = fields_of(lines[i]);
        if (fields.empty()) {
            continue;
        }
        place at = {name, static_cast<int>(i) + 1};
        if (round == by_table.rounds) {
            refuse(at, "more round lines than the number of rounds in the header, %d",
                   by_table.rounds);
        }
        reader.read(fields, ++round, at);
    }
    int last_line = static_cast<int>(lines.size());
    if (round < by_table.rounds) {
        refuse({name, last_line}, "the file ends after %d of the %d rounds the header gives", round,
               by_table.rounds);
    }
    if (reader.highest_group() < by_table.board_sets) {
        refuse({name, 1},
               "the number of board groups in the header is %d, but the highest in the rounds is "
               "%s",
               by_table.board_sets, group_text(reader.highest_group(), style.letters).c_str());
    }
    return by_table;
}

table_movement read_text_format(const char* name) {
    input_file file{std::fopen(name, "rb")};
    if (file.stream == nullptr) {
        fatal("Unable to open file '%s' for read\n", name);
    }
    inform("Reading from file '%s'\n\n", name);
    std::string text;
    char buffer[4096];
    for (std::size_t n = std::fread(buffer, 1, sizeof buffer, file.stream); n > 0;
         n = std::fread(buffer, 1, sizeof buffer, file.stream)) {
        text.append(buffer, n);
    }
    if (std::ferror(file.stream)) {
        fatal("Unable to read correctly from file '%s'\n", name);
    }
    return parse_text_format(text, name);
}

namespace {

int digit_count(int n) {
    int digits = 1;
    for (; n >= 10; n /= 10) {
        ++digits;
    }
    return digits;
}

}  // namespace

void write_text_format(std::FILE* out, const table_movement& by_table) {
    std::fprintf(out, "%2d %2d %2d %2d 0\n", by_table.pairs, by_table.tables, by_table.rounds,
                 by_table.board_sets);
    int pair_width = digit_count(by_table.pairs) > 2 ? digit_count(by_table.pairs) : 2;
    bool letters = by_table.board_sets <= 26;
    int group_width = digit_count(by_table.board_sets);
    for (int r = 1; r <= by_table.rounds; ++r) {
        for (int t = 1; t <= by_table.tables; ++t) {
            const table_set& set = by_table.at(t, r);
            std::fprintf(out, t == 1 ? "%*d-%*d " : " %*d-%*d ", pair_width, set.north_south,
                         pair_width, set.east_west);
            if (letters && set.board_set != 0) {
                std::fputc('A' + set.board_set - 1, out);
            } else {
                std::fprintf(out, "%*d", letters ? 1 : group_width, set.board_set);
            }
        }
        std::fputc('\n', out);
    }
}
