/*
 * Turns the arguments into a settings value in one pass and judges the numbers in a separate step.
 * scan_arguments refuses nothing: it stores each number it can read and, for those that a message
 * may quote, a pointer to their text. check_counts then ends the program at the first count out of
 * range, with shown_number choosing between value and text. Those pointers and input_name lead
 * into argv, so the argument strings must outlive the settings.
 */
#include "command_line.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "chart.h"
#include "fatal.h"
#include "number.h"

namespace {

bool starts_with(const char* argument, const char* prefix) {
    // Only the prefix is compared, so a longer word such as "-sheet" counts as "-s" too.
    return std::strncmp(argument, prefix, std::strlen(prefix)) == 0;
}

bool is_card_program(program_kind program) {
    // These three share their switches except "-e" and "-2488", which scan_arguments treats
    // separately for texcards.
    return program == program_kind::pscards || program == program_kind::texcards ||
           program == program_kind::pdfcards;
}

bool takes_board_sets(program_kind program) {
    return program == program_kind::movegen || program == program_kind::movesearch;
}

// Adds a kept pair once; there are only 255 pairs to keep, so a list full of
// distinct numbers already holds one that check_counts refuses.
void add_kept_pair(settings& s, std::int16_t pair, const char* written) {
    // A repeated pair keeps its first place and its first text.
    for (int i = 0; i < s.kept_count; ++i) {
        if (s.kept_pairs[i] == pair) {
            return;
        }
    }
    if (s.kept_count < static_cast<int>(sizeof s.kept_pairs / sizeof s.kept_pairs[0])) {
        // Number and text go in at the same index before the count rises, since check_counts looks
        // both up by that index.
        s.written.kept_pairs[s.kept_count] = written;
        s.kept_pairs[s.kept_count++] = pair;
    }
}

// Reads the number of a switch into *value and notes where it is written.
bool read_switch_number(const char* text, std::int16_t* value, const char** written) {
    // The text is noted only after a successful read, so a later unreadable switch does not
    // replace the text that belongs to the stored number.
    if (!read_number(text, value)) {
        return false;
    }
    *written = text;
    return true;
}

}  // namespace

// Saturates like the numbers themselves, so -32768 pairs cannot wrap round to
// 32767 rounds.
std::int16_t round_robin_rounds(std::int16_t pairs) {
    // The remainder of a negative odd number is -1, so the test is against 0 and not 1. Both 13
    // and 14 pairs give 13 rounds.
    if (pairs % 2 != 0 || pairs == INT16_MIN) {
        return pairs;
    }
    return static_cast<std::int16_t>(pairs - 1);
}

settings scan_arguments(int argc, const char* const* argv, program_kind program) {
    settings s;
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        // A "+" starts a switch for the card programs only; elsewhere "+5" is taken as the input
        // name. The last name given wins.
        if (argument[0] != '-' && !(is_card_program(program) && argument[0] == '+')) {
            s.input_name = argument;
        } else if (starts_with(argument, "-p")) {
            if (read_switch_number(argument + 2, &s.pairs, &s.written.pairs)) {
                // The rounds now follow from the pairs, so the text of an earlier "-r" no longer
                // describes them.
                s.written.rounds = nullptr;
            }
            // This replaces the rounds of an earlier "-r": "-r9 -p12" ends with 11 rounds, "-p12
            // -r9" with 9.
            s.rounds = round_robin_rounds(s.pairs);
        } else if (starts_with(argument, "-r")) {
            read_switch_number(argument + 2, &s.rounds, &s.written.rounds);
        } else if (is_card_program(program) && starts_with(argument, "-s")) {
            s.single_file = true;
        } else if (is_card_program(program) && starts_with(argument, "-t")) {
            s.table_cards = true;
        } else if (is_card_program(program) && starts_with(argument, "-m")) {
            s.movement_sheet = true;
        } else if (is_card_program(program) && starts_with(argument, "-l")) {
            s.letter = true;
        } else if (is_card_program(program) && starts_with(argument, "-E")) {
            s.english = true;
        } else if (is_card_program(program) && starts_with(argument, "-z")) {
            s.travellers = true;
        } else if (is_card_program(program) && starts_with(argument, "-a")) {
            // The read stands left of the || so that it runs for every "-a"; with the flag first,
            // a second "-a" would be skipped. A later unreadable one leaves the flag set.
            s.boards_per_round_given =
                read_switch_number(argument + 2, &s.boards_per_round, &s.written.boards_per_round) ||
                s.boards_per_round_given;
        } else if (is_card_program(program) && starts_with(argument, "+")) {
            read_switch_number(argument + 1, &s.extra_pair, &s.written.extra_pair);
        } else if (takes_board_sets(program) && starts_with(argument, "-b")) {
            // As with "-a", the read comes first so that a later "-b" still overrides. The flag
            // tells "-b0" from no "-b", as board_sets is 0 in both cases.
            s.board_sets_given =
                read_switch_number(argument + 2, &s.board_sets, &s.written.board_sets) ||
                s.board_sets_given;
        } else if (program == program_kind::movesearch && starts_with(argument, "-t")) {
            read_switch_number(argument + 2, &s.time_limit, &s.written.time_limit);
        } else if (program == program_kind::movesearch && starts_with(argument, "-n")) {
            // No text is noted for the seed, because check_counts does not test it.
            read_number(argument + 2, &s.seed);
        } else if (program == program_kind::movesearch && starts_with(argument, "-k")) {
            // A local takes the number first, so that an unreadable "-k" adds nothing to the list.
            std::int16_t pair = 0;
            if (read_number(argument + 2, &pair)) {
                add_kept_pair(s, pair, argument + 2);
            }
        } else if (program == program_kind::movetext && starts_with(argument, "-c")) {
            // A bare "-c" also selects CSV and leaves the boards at their earlier value, 2 by
            // default.
            s.csv = true;
            read_switch_number(argument + 2, &s.boards_per_round, &s.written.boards_per_round);
        } else if (program == program_kind::texcards && starts_with(argument, "-e")) {
            // This branch has to stand before the general "-e" below, which would otherwise take
            // the switch from texcards; there English is reached by "-E" alone.
            s.article_class = true;
        } else if (is_card_program(program) && starts_with(argument, "-e")) {
            s.english = true;
        } else if (program == program_kind::texcards && starts_with(argument, "-2488")) {
            s.font_2488 = true;
        }
    }
    // Computed after the loop, so that the last "-p" decides: "-p13" gives 7 tables.
    s.tables = table_count(s.pairs);
    return s;
}

std::string shown_number(std::int16_t value, const char* written) {
    // Only the two limits of the type can stand for a saturated number: "-p40000" is stored as
    // 32767 and shown from its text. Rounds derived from "-p" have no text and are shown by value.
    if (written != nullptr && (value == INT16_MAX || value == INT16_MIN)) {
        return std::string(written_number(written));
    }
    return std::to_string(value);
}

void check_counts(const settings& counts, program_kind program) {
    const settings::written_numbers& written = counts.written;
    if (counts.pairs < 2 || counts.pairs > 255) {
        fatal("Bad number of pairs %s, expected 2 to 255\n",
              shown_number(counts.pairs, written.pairs).c_str());
    }
    std::int16_t seated = seated_pair_count(counts.pairs);
    // With pairs already within 2 to 255, only 255 is caught here, as it would seat 256; 253 seats
    // 254 and passes.
    if (seated > 255) {
        fatal(
            "Bad number of pairs %d, expected at most 253 when odd: the sit-out pair would be "
            "pair %d\n",
            counts.pairs, counts.pairs + 1);
    }
    if (counts.rounds < 1 || counts.rounds > 255) {
        fatal("Bad number of rounds %s, expected 1 to 255\n",
              shown_number(counts.rounds, written.rounds).c_str());
    }
    if (takes_board_sets(program) && (counts.board_sets < 0 || counts.board_sets > 255)) {
        fatal("Bad number of board sets %s, expected 0 to 255\n",
              shown_number(counts.board_sets, written.board_sets).c_str());
    }
    // Tested before the range below, which would refuse the same number with a less exact message:
    // with 13 pairs, "+14" names the sit-out pair.
    if (is_card_program(program) && seated != counts.pairs && counts.extra_pair == seated) {
        fatal("Bad extra-table pair %d: it is the sit-out pair of %d pairs and plays no game\n",
              counts.extra_pair, counts.pairs);
    }
    // A pair that is not in the movement would leave every other pair's card
    // as it is and mark a table that nobody plays at.
    if (is_card_program(program) && counts.extra_pair != 0 &&
        (counts.extra_pair < 1 || counts.extra_pair > counts.pairs)) {
        fatal("Bad extra-table pair %s, expected 1 to %d\n",
              shown_number(counts.extra_pair, written.extra_pair).c_str(), counts.pairs);
    }
    if (is_card_program(program) && counts.boards_per_round_given &&
        (counts.boards_per_round < 1 || counts.boards_per_round > 9)) {
        fatal("Bad number of boards a round %s, expected 1 to 9\n",
              shown_number(counts.boards_per_round, written.boards_per_round).c_str());
    }
    if (program == program_kind::movetext && counts.csv &&
        (counts.boards_per_round < 1 || counts.boards_per_round > 255)) {
        fatal("Bad number of boards a round %s, expected 1 to 255\n",
              shown_number(counts.boards_per_round, written.boards_per_round).c_str());
    }
    if (program != program_kind::movesearch) {
        return;
    }
    // No upper test is needed, since a 16-bit value cannot exceed 32767.
    if (counts.time_limit < 0) {
        fatal("Bad time limit %s, expected 0 to 32767 seconds\n",
              shown_number(counts.time_limit, written.time_limit).c_str());
    }
    for (int i = 0; i < counts.kept_count; ++i) {
        // The bound is the real pairs, not the seated ones, so with 13 pairs a kept pair 14 is
        // refused.
        if (counts.kept_pairs[i] < 1 || counts.kept_pairs[i] > counts.pairs) {
            fatal("Bad kept pair %s, expected 1 to %d\n",
                  shown_number(counts.kept_pairs[i], written.kept_pairs[i]).c_str(), counts.pairs);
        }
    }
}

void print_count_line(const settings& counts) {
    inform("%d pairs with %d rounds\n\n", counts.pairs, counts.rounds);
}
