/*
 * Writes the found movement in the text format, with comment lines that explain it.
 * write_room_movement turns the plan into a chart and that into tables, then prints the header,
 * the comments and the rounds in this order. room_comments gathers the comments from one helper
 * per subject; the helpers word their text by case from the request and the outcome, and
 * add_wrapped breaks it into lines. The helpers only read, so the figures and proofs must be final
 * before the writing starts.
 */
#include "text_output.h"

#include <algorithm>
#include <cstdarg>
#include <string>
#include <vector>

#include "chart.h"
#include "comment_lines.h"
#include "file_names.h"
#include "table_movement.h"
#include "text_format.h"

namespace {

// The attribute lets the compiler check the arguments, from the second parameter on, against the
// format in the first. A std::string has to be passed as its c_str().
std::string printed(const char* format, ...) __attribute__((format(printf, 1, 2)));

std::string printed(const char* format, ...) {
    // Holds 511 characters and the closing null; vsnprintf cuts what is longer. Texts that can
    // grow, such as a list of tables, are joined from several calls for this reason.
    char text[512];
    std::va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    return text;
}

// "1 table", "7 tables".
std::string counted(int count, const char* noun) {
    return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

// The divisor that turns the bound's sum of squares into averaged badness: 8 pairs give 8 * 7 =
// 56. It is a double so that the division in bound_text keeps its fraction.
double point_of(const room_request& request) {
    return static_cast<double>(request.counts.pairs) * (request.counts.pairs - 1);
}

std::string forced_text(const room_request& request, const room_outcome& outcome) {
    const findings_floor& forced = outcome.forced;
    const int pairs = request.counts.pairs;
    const int rounds = request.counts.rounds;
    const int sets = request.counts.board_sets;
    const int tables = table_count(request.counts.pairs);
    // With nothing forced, a best that still has findings gets the weaker sentence: the search
    // found nothing better, which does not show that nothing better exists.
    if (forced.total() == 0) {
        return outcome.best_figures.findings == 0
                   ? "No two pairs meet twice, no pair plays a board set twice and no two tables "
                     "play one set in a round."
                   : "None of them is forced: the search found no movement without them.";
    }
    // Each part added below ends in a semicolon, and the last one is turned into the full stop at
    // the end. A new part must end in a semicolon too, or it loses its last character.
    std::string text =
        printed("At least %lld of them are forced:", static_cast<long long>(forced.total()));
    if (forced.meetings > 0) {
        text += printed(
            " %d rounds give some pair more games than there are other pairs to meet "
            "(%lld lines);",
            rounds, static_cast<long long>(forced.meetings));
    }
    // A pair plays one set a round, so 7 rounds on 6 sets must repeat one. The hint names as many
    // sets as rounds, here -b7.
    if (forced.replays > 0) {
        text += printed(
            " %d rounds on %d board sets make every pair play some set twice (%lld "
            "lines; -b%d avoids them);",
            rounds, sets, static_cast<long long>(forced.replays), rounds);
    }
    // The same shortage within one round: 8 tables on 6 sets cannot all have their own, and the
    // hint is -b8.
    if (forced.shared > 0) {
        text +=
            printed(" %d tables on %d board sets must share sets (%lld lines; -b%d avoids them);",
                    tables, sets, static_cast<long long>(forced.shared), tables);
    }
    text.back() = '.';
    (void)pairs;
    return text;
}

std::string bound_text(const room_request& request, const room_outcome& outcome) {
    const double point = point_of(request);
    // The bound speaks of movements without findings. Where findings are forced there are none of
    // these, so no number is given.
    if (outcome.forced.total() > 0) {
        return "Lower bound on the badness: none is proven where findings are forced.";
    }
    double bound = static_cast<double>(outcome.bound.square_sum) / point;
    std::string text =
        printed("Lower bound for a movement without findings: averaged badness %.2f", bound);
    text += outcome.bound.argument.empty() ? std::string(" (no argument gives more)")
                                           : " (by " + outcome.bound.argument + ")";
    // The gap compares like with like only when the best has no findings either. For 8 pairs a
    // square sum of 84 gives a bound of 84 / 56 = 1.50, and a best at 1.75 leaves a gap of 0.25.
    if (outcome.best_figures.findings == 0) {
        text += printed("; the gap is %.2f.", outcome.best_figures.badness - bound);
    } else {
        text += ".";
    }
    return text;
}

std::string proof_text(const room_request& request, const room_outcome& outcome) {
    if (outcome.proven) {
        return "Proven optimal: the fewest findings there can be and the least badness.";
    }
    // iterations is 0 for a search by time, so seconds is shown only then. The threads named are
    // the annealing workers, without the one of the ring search.
    std::string how = request.iterations > 0
                          ? printed("in %d thousand moves a thread", request.iterations)
                          : printed("in %g s", request.seconds);
    return printed("Not proven optimal: the best found %s on %d threads with seed %d.", how.c_str(),
                   request.threads, request.counts.seed);
}

// Prints ring_figures and not those of the best, so that a reader can see what free seating gained
// over the ring search.
std::string ring_text(const room_request& request, const room_outcome& outcome) {
    std::string run = request.iterations > 0
                          ? printed("movesearch -d -i%d, run beside this search for all its steps",
                                    request.iterations)
                          : std::string("movesearch -d, run beside this search for all its time");
    return printed(
        "The ring search of %s, found the fairest ring movement movegen makes of these counts at "
        "check findings %d, averaged badness %.2f.",
        run.c_str(), outcome.ring_figures.findings, outcome.ring_figures.badness);
}

std::string board_text(const seating_plan& plan) {
    const int tables = plan.tables;
    const int sets = plan.board_sets;
    // The sentences that give a rule hold only for the standard sets. A plan taken from a ring
    // movement can have others, and then its sets are listed one by one.
    if (plan.start_sets == standard_start_sets(plan.tables, plan.board_sets)) {
        if (sets >= tables) {
            std::string text = printed(
                "Board sets: table t plays set t in round 1 and the next set every round after, "
                "set 1 after set %d, so every table passes its boards to the next lower table and "
                "table 1 ",
                sets);
            // With as many sets as tables nothing waits at a stand: of 7 tables, table 7 plays set
            // 1 in round 2, which it gets from table 1.
            if (sets == tables) {
                return text + printed("to table %d.", tables);
            }
            // With 7 tables and 9 sets, sets 8 to 9 wait and table 7 takes set 8 for round 2. One
            // set over needs the singular.
            std::string waiting = sets == tables + 1
                                      ? printed("set %d waits", sets)
                                      : printed("sets %d to %d wait", tables + 1, sets);
            return text + printed(
                              "to the stand, where %s in round 1 and table %d takes the next "
                              "one.",
                              waiting.c_str(), tables);
        }
        // With 3 sets on 6 tables, tables 1 and 4 both start on set 1 and stay level, since every
        // table moves on by one set a round.
        return printed(
            "Board sets: table t plays set ((t - 1) mod %d) + 1 in round 1 and the next set every "
            "round after, set 1 after set %d; tables %d apart play the same sets.",
            sets, sets, sets);
    }
    std::string text = "Board sets: in round 1 the tables play sets";
    for (int t = 1; t <= tables; ++t) {
        // One call for each table keeps every piece well inside the buffer of printed, however
        // many tables there are.
        text += printed(t == 1 ? " %d" : ", %d", plan.start_sets[t - 1]);
    }
    return text +
           printed(", and every table the next set every round after, set 1 after set %d.", sets);
}

std::string more_sets_text(const room_request& request, const room_outcome& outcome) {
    const int more = request.counts.board_sets + 1;
    // Without the second search more_sets_figures holds no result, so this return must come before
    // it is read.
    if (!outcome.more_sets_searched) {
        return printed(
            "One board set more was not looked at: movesearch -o adds a full search with -b%d.",
            more);
    }
    const figures& other = outcome.more_sets_figures;
    if (is_better(other, outcome.best_figures)) {
        // Names the gain in findings where there is one and in badness otherwise: 0 findings
        // against 2 give "2 findings fewer", whatever the badness.
        std::string gain =
            other.findings < outcome.best_figures.findings
                ? printed("%d findings fewer", outcome.best_figures.findings - other.findings)
                : printed("%.2f less badness", outcome.best_figures.badness - other.badness);
        return printed(
            "One board set more is fairer: a full search with -b%d found check findings %d, "
            "averaged badness %.2f (%s).",
            more, other.findings, other.badness, gain.c_str());
    }
    return printed(
        "One board set more is not found fairer: a full search with -b%d found check findings "
        "%d, averaged badness %.2f.",
        more, other.findings, other.badness);
}

std::string cards_text(const room_request& request) {
    const int pairs = request.counts.pairs;
    const int rounds = request.counts.rounds;
    const int tables = table_count(request.counts.pairs);
    // Made once and used for both the file movetext writes and the card commands, so that the
    // names in the sentence agree.
    std::string file = brip_file_name(static_cast<std::int16_t>(tables), request.counts.rounds, ".fr");
    return printed(
        "Cards: save this text as NAME.asc and run movetext NAME.asc, which prints the report and "
        "writes %s, then pscards -p%d -r%d %s (or texcards -p%d -r%d %s).",
        file.c_str(), pairs, rounds, file.c_str(), pairs, rounds, file.c_str());
}

// The highest set can be below board_sets: 7 tables on 12 sets reach only set 10 in 4 rounds. As
// the sets wrap, the last round need not hold the highest, so every round is looked at.
std::int16_t highest_set_played(const seating_plan& plan) {
    std::int16_t highest = 0;
    for (int r = 1; r <= plan.rounds; ++r) {
        for (int t = 1; t <= plan.tables; ++t) {
            highest = std::max(highest, board_set_at(plan, t, r));
        }
    }
    return highest;
}

// The comment lines, each without its "# ", none longer than 100 characters.
std::vector<std::string> room_comments(const room_request& request, const room_outcome& outcome) {
    const seating_plan& plan = outcome.best;
    const figures& f = outcome.best_figures;
    std::vector<std::string> comments;
    add_wrapped(comments,
                counted(plan.pairs, "pair") + " at " + counted(plan.tables, "table") + " in " +
                    counted(plan.rounds, "round") + " with " +
                    counted(plan.board_sets, "board set") +
                    printed(": check findings %d, averaged badness %.2f.", f.findings, f.badness));
    add_wrapped(comments, forced_text(request, outcome));
    add_wrapped(comments, bound_text(request, outcome));
    add_wrapped(comments, proof_text(request, outcome));
    add_wrapped(comments,
                ring_text(request, outcome));
    add_wrapped(comments, board_text(plan));
    // The text speaks of pair 0, while the plan seats the sit-out pair under the number one above
    // the real pairs.
    if (plan.pairs % 2 != 0) {
        add_wrapped(comments, "A pair facing pair 0 sits the round out.");
    }
    // The place in kept decides the table, as in round_robin_plan: the first kept pair sits at
    // table 1.
    for (std::size_t i = 0; i < request.counts.kept.size(); ++i) {
        add_wrapped(comments, printed("Pair %d stays at table %d in every round.",
                                      request.counts.kept[i], static_cast<int>(i) + 1));
    }
    // plan.tables includes the table of the sit-out pair, so with 7 tables the room sets up 1 to
    // 6.
    if (request.fixed_sit_out) {
        add_wrapped(comments, printed("The empty table is table %d in every round: the room sets "
                                      "up tables 1 to %d.",
                                      plan.tables, plan.tables - 1));
    }
    // Whoever chose the sets with -b and did not ask for the second search gets no advice about
    // one more. With 255 sets no second search is made, so nothing is said.
    if ((outcome.more_sets_searched || !request.board_sets_given) &&
        request.counts.board_sets < 255) {
        add_wrapped(comments, more_sets_text(request, outcome));
    }
    add_wrapped(comments, cards_text(request));
    return comments;
}

}  // namespace

void write_room_movement(std::FILE* out, const room_request& request, const room_outcome& outcome) {
    const seating_plan& plan = outcome.best;
    chart movement = allocate_chart(plan.pairs, plan.rounds);
    seat_plan_on_chart(plan, movement);
    // Takes the highest set played instead of board_sets, so that sets which never leave the stand
    // are not counted.
    table_movement by_table = tables_of_chart(movement, highest_set_played(plan), "the search");
    // The chart can go here, as the header and the rounds are written from by_table and the
    // comments from the outcome.
    release_chart(movement);

    write_text_format_header(out, by_table);
    for (const std::string& comment : room_comments(request, outcome)) {
        std::fprintf(out, "# %s\n", comment.c_str());
    }
    write_text_format_rounds(out, by_table);
}
