/*
 * Turns a finished search into English. The comments for the head of the description are built
 * from the request and the best movement, while the closing line on the error stream is built from
 * the request, the proof and the state of the clock. Both take their statement of what is proven
 * from the same wording, so the two cannot disagree about it. The comments go on to read the
 * movement itself, its staying pairs and their switches, to say who sits still and who moves.
 */
#include "search_report.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "comment_lines.h"

namespace {

// Adds an "s" for every count but 1, so 0 gives "0 pairs" and 1 gives "1 pair". It suits only
// nouns with a regular plural.
std::string plural(int count, const char* noun) {
    return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

// The numbers as a list: "3", "3 and 5", "3, 5 and 7".
std::string listed(const std::vector<std::int16_t>& numbers) {
    std::string text;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0) {
            // The separator goes before a number, so the last one is known by i + 1 being the
            // size: of three numbers the second gets ", " and the third " and ".
            text += i + 1 == numbers.size() ? " and " : ", ";
        }
        text += std::to_string(numbers[i]);
    }
    return text;
}

// Gives a clause with a small first letter and no full stop, so that it can be capitalised into a
// sentence or have a reason for stopping added to it.
std::string proof_text(const search_request& request, proof proven) {
    switch (proven) {
        case proof::least_possible:
            return "optimal: no check findings and an averaged badness of 0, the least there is";
        case proof::lower_bound:
            return "optimal: no round robin of " + std::to_string(request.pairs) +
                   " pairs in which every pair plays each board set once does better";
        case proof::every_round_robin:
            // The clause about table 1 depends on who stays there: the kept pair when the sit-out
            // pair moves, else the sit-out pair of an odd count, else nobody is named. Reading
            // kept[0] relies on sit_out_pair_moves being true only when a pair is kept.
            return "no round robin that movegen makes for " + std::to_string(request.pairs) +
                   " pairs from board sets 1 to " + std::to_string(request.board_sets) +
                   (sit_out_pair_moves(request)
                        ? ", pair " + std::to_string(request.kept[0]) + " staying at table 1,"
                    : has_sit_out_pair(request) ? std::string(", the sit-out pair at table 1,")
                                                : std::string()) +
                   " does better: all were measured";
        case proof::sit_out_round_robins:
            return "the best of all round robins in which the sit-out pair stays at table 1 "
                   "and every other pair moves; not proven optimal";
        case proof::unswitched:
            return "the best of all round robins whose stationary pair never switches; "
                   "not proven optimal";
        // There is no default label, so a compiler that warns about unhandled enumerators can
        // point here when a new proof is added. Until then such a value would read "not proven
        // optimal".
        case proof::none:
            break;
    }
    return "not proven optimal";
}

// Changes only a first letter from a to z; empty text and text that starts with anything else come
// back as they were.
std::string capitalised(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') {
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    }
    return text;
}

}  // namespace

std::vector<std::string> outcome_comments(const search_request& request,
                                          const search_outcome& outcome) {
    const movement_description& best = outcome.best.description;
    std::vector<std::string> comments;
    char first[128];
    std::snprintf(first, sizeof first,
                  "%s at %s in %s; check findings %d, averaged badness %.2f: %s",
                  plural(best.pairs, "pair").c_str(),
                  plural(static_cast<int>(best.tables.size()), "table").c_str(),
                  plural(best.rounds, "round").c_str(), outcome.best_figures.findings,
                  outcome.best_figures.badness, movegen_command(outcome.best).c_str());
    comments.push_back(first);
    std::string proven = capitalised(proof_text(request, outcome.proven)) + ".";
    // Without a proof the general wording is replaced by a sentence that names the seed.
    if (outcome.proven == proof::none) {
        proven = "The best movesearch found with seed " + std::to_string(request.seed) +
                 "; not proven optimal.";
    }
    add_wrapped(comments, proven);

    // The real pairs that stay; the sit-out pair is told apart.
    std::vector<std::int16_t> staying;
    bool switching = false;
    // Pairs are numbered from 1, and the loop ends at best.pairs; the sit-out pair is looked up
    // separately under best.seated_pairs.
    for (int p = 1; p <= best.pairs; ++p) {
        if (best.stays[p]) {
            staying.push_back(static_cast<std::int16_t>(p));
            for (int r = 1; r <= best.rounds; ++r) {
                // One flag serves all staying pairs: a single switched round of any of them makes
                // the sentence speak of switching.
                switching = switching || best.is_switched(p, r);
            }
        }
    }
    std::string who;
    // The sit-out pair can stay only where there is one, so that is asked first. Any real pairs
    // that stay as well are added to the same sentence.
    if (has_sit_out_pair(request) && best.stays[best.seated_pairs]) {
        who = "Pair " + std::to_string(best.seated_pairs) + ", the sit-out pair, stays at table 1";
        if (!staying.empty()) {
            who += std::string(", and ") + (staying.size() == 1 ? "pair " : "pairs ") +
                   listed(staying) + (staying.size() == 1 ? " at its table" : " at their tables");
        }
        who +=
            "; every other pair moves on a seat a round and sits out the round in which it "
            "comes to table 1.";
    } else {
        if (staying.size() == 1) {
            int table = 0;
            bool north = false;
            // Finds the table where the one staying pair sits. Tables are stored from index 0 but
            // told from 1, so index 2 is reported as table 3. The side found here matters only
            // when the pair never switches.
            for (std::size_t t = 0; t < best.tables.size(); ++t) {
                if (best.tables[t].north == staying[0] || best.tables[t].east == staying[0]) {
                    table = static_cast<int>(t) + 1;
                    north = best.tables[t].north == staying[0];
                }
            }
            who = "Pair " + std::to_string(staying[0]) + " stays at table " +
                  std::to_string(table) +
                  (switching ? ", switching direction in the rounds its line names"
                   : north   ? ", always North-South"
                             : ", always East-West") +
                  "; every other pair moves on a seat a round";
        } else if (staying.empty()) {
            who = "Every pair moves on a seat a round";
        } else {
            who = "Pairs " + listed(staying) + " stay at their tables" +
                  (switching ? ", switching direction in the rounds their lines name" : "") +
                  "; every other pair moves on a seat a round";
        }
        // All three sentences above stop without a full stop, because the ending depends on the
        // sit-out pair. With seated_pairs 8 it reads ", the sit-out pair 8 too, and the pair it
        // meets sits out."
        who += has_sit_out_pair(request)
                   ? ", the sit-out pair " + std::to_string(best.seated_pairs) +
                         " too, and the pair it meets sits out."
                   : ".";
    }
    add_wrapped(comments, who);
    return comments;
}

void tell_outcome(const search_request& request, const search_outcome& outcome,
                  search_clock& clock) {
    std::string text = proof_text(request, outcome.proven);
    // A proof that ends the search needs no reason for stopping. Otherwise the interrupt is tested
    // first, so it is the one named even if the steps have run out too. An unbounded clock has
    // calls_left below 0 and so never matches the test for 0.
    if (!ends_search(outcome.proven)) {
        text += was_interrupted()        ? "; interrupted"
                : clock.calls_left == 0 ? "; ended after its steps"
                                        : "; stopped at the time limit";
    }
    // The text is passed as an argument, not as the format, so a percent sign in it would be
    // printed as it stands.
    tell(clock, "%s", text.c_str());
    // A quiet clock makes tell return before it wipes anything, so the live line is cleared here
    // in any case.
    end_live_line(clock);
}
