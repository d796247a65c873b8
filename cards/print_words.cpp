/*
 * Holds the fixed words of the prints in German and English and builds the line that describes a
 * movement. print_words_of picks a record, in which dealer_word and vulnerability_word look up by
 * enumerator; movement_note puts a prefix before movement_counts, which picks its own singular and
 * plural forms by the options' english flag. The records are constant and last for the whole
 * program, so references and pointers to them stay valid.
 */
#include "print_words.h"

#include "chart.h"
#include "file_names.h"
#include "printable_text.h"

// The text of South is split in two because a hex escape takes every hex digit that follows, and d
// is one: unsplit, the escape would be a single value too large for a char.
const print_words german_print_words = {
    .traveller = "Laufzettel",
    .board = "Board",
    .dealer = "Teiler:",
    .vulnerable = "Gefahr:",
    .dealers = {"Nord", "Ost", "S\xfc" "d", "West"},
    .vulnerabilities = {"keine", "NS", "OW", "alle"},
    .round = "Runde",
    .table = "Tisch",
    .pairs = "Paare",
    .result = "Ergebnis",
    .score = "Punkte",
    .match_points = "Matchpunkte",
    .north_south = "NS",
    .east_west = "OW",
    .contract = "Kontrakt",
    .declarer = "von",
    .tricks = "Stiche",
    .part = "Teil",
    .set_up = "Aufbau vor der ersten Runde",
    .to_the_tables = "An die Tische",
    .to_the_stand = "Auf die Ablage",
    .board_set = "Satz",
    .boards = "Boards",
    .free = "frei",
    .page = "Seite",
};

const print_words english_print_words = {
    .traveller = "Traveller",
    .board = "Board",
    .dealer = "Dealer:",
    .vulnerable = "Vulnerable:",
    .dealers = {"North", "East", "South", "West"},
    .vulnerabilities = {"None", "N-S", "E-W", "All"},
    .round = "Round",
    .table = "Table",
    .pairs = "Pairs",
    .result = "Result",
    .score = "Score",
    .match_points = "Match points",
    .north_south = "NS",
    .east_west = "EW",
    .contract = "Contract",
    .declarer = "By",
    .tricks = "Tricks",
    .part = "Part",
    .set_up = "Set-up before the first round",
    .to_the_tables = "To the tables",
    .to_the_stand = "To the stand",
    .board_set = "Set",
    .boards = "Boards",
    .free = "free",
    .page = "Page",
};

const print_words& print_words_of(bool english) {
    return english ? english_print_words : german_print_words;
}

const char* dealer_word(const print_words& words, compass dealer) {
    // The enumerator's value is the index, so compass has to count North, East, South, West from
    // 0, the order of dealers in both records.
    return words.dealers[static_cast<int>(dealer)];
}

const char* vulnerability_word(const print_words& words, vulnerable vulnerability) {
    return words.vulnerabilities[static_cast<int>(vulnerability)];
}

namespace {

// The words of the notes and the title in a language.
struct note_words {
    const char* pair[2];  // one, more
    const char* table[2];
    const char* round[2];
    const char* board_set[2];
    const char* extra_table[2];  // around the extra-table pair's number
    const char* from;
};

// An octal escape ends after three digits, so the one in the plural of the board set needs no
// split before the t.
const note_words german_notes = {{"Paar", "Paare"},
                                 {"Tisch", "Tische"},
                                 {"Runde", "Runden"},
                                 {"Boardsatz", "Boards\344tze"},
                                 {", Paar ", " am Zusatztisch"},
                                 ", aus "};
const note_words english_notes = {{"pair", "pairs"},
                                  {"table", "tables"},
                                  {"round", "rounds"},
                                  {"board set", "board sets"},
                                  {", pair ", " at the extra table"},
                                  ", from "};

// "14 Paare" or "1 Paar".
std::string counted(int count, const char* const (&words)[2]) {
    // Only 1 takes the singular; 0 takes the plural, as in "0 Paare".
    return std::to_string(count) + " " + words[count == 1 ? 0 : 1];
}

}  // namespace

std::string movement_counts(const settings& options, const card_deck& deck) {
    const note_words& words = options.english ? english_notes : german_notes;
    const chart& movement = *deck.movement;
    const std::string file = options.input_name != nullptr
                                 ? printable(options.input_name)
                                 : brip_file_name(movement.tables, movement.rounds, ".tue");
    std::string line = counted(real_pair_count(movement), words.pair) + ", " +
                       counted(tables_in_play(deck), words.table) + ", " +
                       counted(movement.rounds, words.round) + ", " +
                       counted(deck.highest_board_set, words.board_set);
    // 0 means no extra-table pair; for pair 15 the German line gains ", Paar 15 am Zusatztisch"
    // before the file name.
    if (deck.extra_pair != 0) {
        line += words.extra_table[0] + std::to_string(deck.extra_pair) + words.extra_table[1];
    }
    return line + words.from + file;
}

std::string movement_note(const settings& options, const card_deck& deck) {
    // The parentheses are needed because + binds tighter than ?:, and without them the English
    // note would be the prefix alone.
    return (options.english ? "Movement: " : "Bewegung: ") + movement_counts(options, deck);
}
