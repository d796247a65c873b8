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
#include "line_limit.h"
#include "number.h"
#include "printable_text.h"

namespace {

constexpr char end_of_file_mark = '\x1a';
constexpr std::string_view byte_order_mark = "\xef\xbb\xbf";
constexpr std::size_t header_fields = 5;
constexpr int pairs_movement = 0;
constexpr int individual_movement = 1;
constexpr int most_tables = 255;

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

// A number field as a message shows it: as written when it is too large for
// its field, which read_number saturates.
std::string shown_value(const field& f) {
    return f.is_number && f.value == INT16_MAX ? std::string(f.text) : std::to_string(f.value);
}

// The fields of a line, the comment left out: the first ones kept, all of
// them counted, and the first that is neither a number nor a capital letter
// noted. A line of a megabyte may hold half a million fields, and no line
// that is read on needs more than it expects.
struct line_fields {
    std::vector<field> kept;
    std::size_t count = 0;
    std::size_t unreadable = 0;  // the place of that field from 1, 0 for none
    std::string_view unreadable_text;
};

line_fields fields_of(std::string_view line, std::size_t most_kept) {
    line = line.substr(0, line.find('#'));
    line_fields fields;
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
        field f = field_of(line.substr(start, i - start));
        ++fields.count;
        if (fields.unreadable == 0 && !f.is_number && !f.is_letter) {
            fields.unreadable = fields.count;
            fields.unreadable_text = f.text;
        }
        if (fields.kept.size() < most_kept) {
            fields.kept.push_back(f);
        }
    }
    return fields;
}

// Where a message points: the file, as the message shows it, and its line.
struct place {
    const char* name;
    int line;
};

[[noreturn]] void refuse(place at, const char* format, ...) __attribute__((format(printf, 2, 3)));

void refuse(place at, const char* format, ...) {
    char what[512];
    std::va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(what, sizeof what, format, arguments);
    va_end(arguments);
    fatal("File '%s' line %d: %s\n", at.name, at.line, what);
}

// A field quoted in a message: at most 20 bytes of it, each shown printable.
std::string quoted(std::string_view text) {
    return printable(text.substr(0, 20));
}

// The text of a file, line by line: from an open file a byte at a time, so
// that only the line being read is kept, or from a text in memory. The text
// ends at its end or at the end-of-file mark; a byte-order mark that an
// editor put in front is no part of it. A line that passes longest_line, or a
// text that passes longest_text, ends the program.
struct text_source {
    std::FILE* stream = nullptr;  // null for a text in memory
    std::string_view text;
    std::string shown_name;  // the file's name as the messages show it
    std::size_t at = 0;
    std::size_t bytes = 0;  // read so far
    int lines = 0;          // given so far
    bool ended = false;
};

text_source text_of_file(std::FILE* stream, const char* name) {
    text_source source;
    source.stream = stream;
    source.shown_name = printable(name);
    return source;
}

text_source text_in_memory(std::string_view text, const char* name) {
    text_source source;
    source.text = text;
    source.shown_name = printable(name);
    return source;
}

place place_of(const text_source& source, int line) {
    return {source.shown_name.c_str(), line};
}

// The next byte, EOF at the end of the text or of the file; a read error
// ends the program.
int next_byte(text_source& source) {
    if (source.stream == nullptr) {
        return source.at < source.text.size() ? static_cast<unsigned char>(source.text[source.at++])
                                              : EOF;
    }
    // A byte at a time, as it comes: once the text is refused, a pipe that
    // holds back the rest is not waited for. Unlocked, as nothing else reads
    // the stream, which makes a byte at a time cheap.
    int c = getc_unlocked(source.stream);
    if (c == EOF && std::ferror(source.stream)) {
        fatal("Unable to read correctly from file '%s'\n", source.shown_name.c_str());
    }
    return c;
}

// Reads the next line into line, without its line end. False when the text
// has ended; a last line without a line end still counts.
bool next_line(text_source& source, std::string& line) {
    line.clear();
    if (source.ended) {
        return false;
    }
    place here = place_of(source, source.lines + 1);
    for (;;) {
        int c = next_byte(source);
        if (c == EOF || c == end_of_file_mark) {
            source.ended = true;
            break;
        }
        if (++source.bytes > longest_text) {
            refuse(here, "the file goes on past %zu bytes, the longest movetext reads",
                   longest_text);
        }
        if (c == '\n') {
            break;
        }
        line.push_back(static_cast<char>(c));
        if (line.size() > longest_line) {
            refuse(here, "the line is longer than %zu bytes, the longest movetext reads",
                   longest_line);
        }
        if (source.bytes == byte_order_mark.size() && line == byte_order_mark) {
            line.clear();
        }
    }
    if (source.ended && line.empty()) {
        return false;
    }
    ++source.lines;
    return true;
}

// What a text of an odd number of pairs misses when it leaves out the table
// at which a pair sits out, as some programs write the half table: in the
// header's tables, and in a round line.
const char* const half_table_in_header =
    "; with an odd number of pairs the table at which a pair sits out counts: add it to every "
    "round, with that pair and a 0 as its pairs and a board group (0 for none), and count it here";
const char* const half_table_in_round =
    "; with an odd number of pairs that includes the table at which a pair sits out: add it, "
    "with that pair and a 0 as its pairs and a board group (0 for none)";

// The header's tables are not those its pairs play at: with one table too
// few for an odd number of pairs, the half table is left out.
[[noreturn]] void refuse_table_count(place at, const table_movement& by_table) {
    std::int16_t needed = table_count(by_table.pairs);
    bool half_table_left_out = by_table.pairs % 2 != 0 && by_table.tables == needed - 1;
    refuse(at, "the number of tables in the header is %d, but %d pairs play at %d%s",
           by_table.tables, by_table.pairs, needed,
           half_table_left_out ? half_table_in_header : "");
}

table_movement read_header(const line_fields& fields, place at) {
    if (fields.count != header_fields) {
        if (fields.unreadable != 0) {
            refuse(at,
                   "field %zu of the header, '%s', is no number: blanks, tabs, commas and hyphens "
                   "separate the numbers",
                   fields.unreadable, quoted(fields.unreadable_text).c_str());
        }
        refuse(at,
               "the header has %zu fields, expected 5: pairs, tables, rounds, board groups and 0 "
               "for a pairs movement",
               fields.count);
    }
    for (const field& f : fields.kept) {
        if (!f.is_number) {
            refuse(at, "the header holds '%s', expected five numbers", quoted(f.text).c_str());
        }
    }
    const std::vector<field>& numbers = fields.kept;
    if (numbers[4].value == individual_movement) {
        refuse(at,
               "an individual movement (type 1 in the header); only pairs movements (type 0) "
               "can be converted");
    }
    if (numbers[4].value != pairs_movement) {
        refuse(at, "movement type %s in the header, expected 0 for a pairs movement",
               shown_value(numbers[4]).c_str());
    }
    table_movement by_table;
    by_table.pairs = numbers[0].value;
    by_table.tables = numbers[1].value;
    by_table.rounds = numbers[2].value;
    by_table.board_sets = numbers[3].value;
    if (by_table.pairs < 2 || by_table.pairs > 255) {
        refuse(at, "the number of pairs in the header is %s, expected 2 to 255",
               shown_value(numbers[0]).c_str());
    }
    if (seated_pair_count(by_table.pairs) > 255) {
        refuse(at,
               "the number of pairs in the header is %d, expected at most 253 when odd: the "
               "sit-out pair would be pair %d",
               by_table.pairs, by_table.pairs + 1);
    }
    // More tables than the pairs need leave tables unused, which the rounds
    // then show, each at its own line; so they are read on.
    std::int16_t needed = table_count(by_table.pairs);
    bool unused_tables = by_table.tables > needed && by_table.tables <= most_tables;
    if (by_table.tables != needed && !unused_tables) {
        refuse_table_count(at, by_table);
    }
    if (by_table.rounds < 1 || by_table.rounds > 255) {
        refuse(at, "the number of rounds in the header is %s, expected 1 to 255",
               shown_value(numbers[2]).c_str());
    }
    if (by_table.board_sets < 1 || by_table.board_sets > 255) {
        refuse(at, "the number of board groups in the header is %s, expected 1 to 255",
               shown_value(numbers[3]).c_str());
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

    // The fields a round line is read by, and no more.
    std::size_t expected_fields() const { return 3 * static_cast<std::size_t>(by_table_.tables); }

    void read(const line_fields& fields, int round, place at) {
        at_ = at;
        round_ = round;
        expect_field_count(fields);
        seated_at_.assign(seated_at_.size(), 0);
        sit_out_table_ = 0;
        for (int t = 1; t <= by_table_.tables; ++t) {
            const field* table_fields = &fields.kept[3 * (t - 1)];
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
    void expect_field_count(const line_fields& fields) {
        std::size_t expected = expected_fields();
        if (fields.count != expected && fields.unreadable != 0) {
            refuse(at_,
                   "field %zu of round %d, '%s', is neither a number nor a board group letter: "
                   "blanks, tabs, commas and hyphens separate the fields",
                   fields.unreadable, round_, quoted(fields.unreadable_text).c_str());
        }
        // With more tables in the header than the pairs need, a round line
        // that does not fill them all is written for the tables they need.
        if (fields.count != expected && by_table_.tables != table_count(by_table_.pairs)) {
            refuse_table_count({at_.name, 1}, by_table_);
        }
        bool half_table_left_out = by_table_.pairs % 2 != 0 && fields.count + 3 == expected;
        if (fields.count < expected) {
            refuse(at_,
                   "round %d has only %zu fields, expected %zu: a North-South pair, an East-West "
                   "pair and a board group for every table%s",
                   round_, fields.count, expected, half_table_left_out ? half_table_in_round : "");
        }
        if (fields.count > expected) {
            refuse(at_,
                   "round %d has %zu fields, expected only %zu: a North-South pair, an East-West "
                   "pair and a board group for every table",
                   round_, fields.count, expected);
        }
    }

    std::int16_t pair_of(const field& f, int t) {
        if (!f.is_number) {
            refuse(at_, "table %d holds '%s' where a pair number belongs", t,
                   quoted(f.text).c_str());
        }
        if (f.value > by_table_.pairs) {
            refuse(at_, "pair %s at table %d is out of range, expected 1 to %d",
                   shown_value(f).c_str(), t, by_table_.pairs);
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
            refuse(at_, "board group '%s' at table %d is neither a number nor a capital letter",
                   quoted(f.text).c_str(), t);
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
                   "board group '%s' at table %d is a %s, but line %d writes board groups as %s",
                   quoted(f.text).c_str(), t, f.is_letter ? "letter" : "number", style_.line,
                   style_.letters ? "letters" : "numbers");
        }
        if (f.value > by_table_.board_sets) {
            refuse(at_, "board group %s at table %d is out of range, expected %s to %s",
                   quoted(f.text).c_str(), t, f.is_letter ? "A" : "1",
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

// The header, the first line of the text.
table_movement read_header_line(text_source& source) {
    std::string line;
    if (!next_line(source, line)) {
        refuse(place_of(source, 1), "no header, the file is empty");
    }
    line_fields header = fields_of(line, header_fields);
    if (header.count == 0) {
        refuse(place_of(source, 1),
               "a comment or an empty line before the header, which must come first");
    }
    return read_header(header, place_of(source, 1));
}

// The round lines after the header, to the end of the text, into the sets of
// by_table; the comments and empty lines between them are passed over.
void read_round_lines(text_source& source, table_movement& by_table) {
    if (by_table.tables == table_count(by_table.pairs)) {
        by_table.sets.reserve(static_cast<std::size_t>(by_table.tables) * by_table.rounds);
    }
    group_style style;
    round_reader reader(by_table, style);
    int round = 0;
    std::string line;
    while (next_line(source, line)) {
        line_fields fields = fields_of(line, reader.expected_fields());
        if (fields.count == 0) {
            continue;
        }
        place at = place_of(source, source.lines);
        if (round == by_table.rounds) {
            refuse(at, "more round lines than the number of rounds in the header, %d",
                   by_table.rounds);
        }
        reader.read(fields, ++round, at);
    }
    if (round < by_table.rounds) {
        refuse(place_of(source, source.lines),
               "the file ends after %d of the %d rounds the header gives", round, by_table.rounds);
    }
    if (by_table.tables != table_count(by_table.pairs)) {
        refuse_table_count(place_of(source, 1), by_table);
    }
    if (reader.highest_group() < by_table.board_sets) {
        refuse(place_of(source, 1),
               "the number of board groups in the header is %d, but the highest in the rounds is "
               "%s",
               by_table.board_sets, group_text(reader.highest_group(), style.letters).c_str());
    }
}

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
    text_source source = text_in_memory(text, name);
    table_movement by_table = read_header_line(source);
    read_round_lines(source, by_table);
    return by_table;
}

table_movement read_text_format(const char* name) {
    input_file file{std::fopen(name, "rb")};
    if (file.stream == nullptr) {
        fatal("Unable to open file '%s' for read\n", printable(name).c_str());
    }
    text_source source = text_of_file(file.stream, name);
    table_movement by_table = read_header_line(source);
    // The header holds the counts that movegen takes from its command line,
    // so its lines come in movegen's order once the header is read.
    inform("%d pairs with %d rounds %d tables\n\n", by_table.pairs, by_table.rounds,
           by_table.tables);
    inform("Reading from file '%s'\n\n", source.shown_name.c_str());
    read_round_lines(source, by_table);
    return by_table;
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

void write_text_format_header(std::FILE* out, const table_movement& by_table) {
    std::fprintf(out, "%2d %2d %2d %2d 0\n", by_table.pairs, by_table.tables, by_table.rounds,
                 by_table.board_sets);
}

void write_text_format_rounds(std::FILE* out, const table_movement& by_table) {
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

void write_text_format(std::FILE* out, const table_movement& by_table) {
    write_text_format_header(out, by_table);
    write_text_format_rounds(out, by_table);
}
