/*
 * Each ring seating is scored by a count of findings computed straight from its seat and board
 * tables, and annealing lowers that count. A random seating is the usual start; the improver
 * changes it in place, recounts it whole after each change and leaves the best one met. Only then
 * is the seating turned into a candidate with real pair numbers. Until that last step, pairs,
 * tables, rounds and board sets all count from 0.
 */
#include "ring_seating.h"

#include <algorithm>
#include <cmath>

namespace {

int modulo(long a, int n) {
    // The remainder takes the sign of a in C++, so a negative one is lifted by n: for a = -2 and n
    // = 7, r is -2 and the result 5. Seat lookups going back in time rely on this.
    long r = a % n;
    return static_cast<int>(r < 0 ? r + n : r);
}

// With no board sets at all movegen plays set 1 everywhere: one set it is.
int board_count(int board_sets) {
    return std::max(board_sets, 1);
}

int ring_length(const ring_seating& seating) {
    return static_cast<int>(seating.seat_table.size());
}

}  // namespace

ring_seating random_seating(int seated, int staying, int board_sets, std::mt19937_64& random) {
    ring_seating seating;
    seating.staying = staying;
    int tables = seated / 2;
    int n = seated - staying;
    std::vector<int> seats(static_cast<std::size_t>(n));
    for (int q = 0; q < n; ++q) {
        seats[q] = q;
    }
    std::shuffle(seats.begin(), seats.end(), random);
    seating.seat_table.assign(static_cast<std::size_t>(n), 0);
    int next = 0;
    for (int t = 0; t < tables; ++t) {
        // One seat at a staying pair's table and two elsewhere use up staying + 2 x (tables -
        // staying) = n seats, so next ends exactly at n. This needs an even seated and staying no
        // greater than the number of tables.
        for (int taken = t < staying ? 1 : 2; taken > 0; --taken) {
            seating.seat_table[seats[next++]] = t;
        }
    }
    seating.board.assign(static_cast<std::size_t>(tables), 0);
    for (int& board : seating.board) {
        board = static_cast<int>(random() % board_count(board_sets));
    }
    return seating;
}

long seating_findings(const ring_seating& seating, int rounds, int board_sets) {
    const int n = ring_length(seating);
    const int tables = static_cast<int>(seating.board.size());
    const int sets = board_count(board_sets);
    std::vector<int> first_seat(static_cast<std::size_t>(tables), -1);
    std::vector<int> second_seat(static_cast<std::size_t>(tables), -1);
    for (int q = 0; q < n; ++q) {
        // Seats come in rising order, so the lower one lands in first_seat. At a staying pair's
        // table second_seat remains -1 and must not be used as a seat.
        int t = seating.seat_table[q];
        (first_seat[t] < 0 ? first_seat[t] : second_seat[t]) = q;
    }
    long lines = 0;

    // Meetings, the pairs that stay numbered n and up: two pairs that meet m
    // times give each of them m - 1 lines in each of those rounds.
    const long everyone = n + seating.staying;
    std::vector<long> meetings;
    meetings.reserve(static_cast<std::size_t>(rounds) * tables);
    for (int r = 0; r < rounds; ++r) {
        for (int t = 0; t < tables; ++t) {
            long a = modulo(first_seat[t] + r, n);
            long b = t < seating.staying ? n + t : modulo(second_seat[t] + r, n);
            // One number stands for an unordered pair: both members are below everyone, so
            // different pairs cannot share a key. With everyone = 8, pairs 2 and 5 give 2 x 8 + 5
            // = 21 whichever of them is a.
            meetings.push_back(std::min(a, b) * everyone + std::max(a, b));
        }
    }
    std::sort(meetings.begin(), meetings.end());
    for (std::size_t i = 0, j = 0; i < meetings.size(); i = j) {
        while (j < meetings.size() && meetings[j] == meetings[i]) {
            ++j;
        }
        long m = static_cast<long>(j - i);
        // Both pairs get m - 1 lines in each of m rounds: three meetings give 2 x 3 x 2 = 12, a
        // single one gives 0.
        lines += 2 * m * (m - 1);
    }

    // A pair that plays a board set c times gives c - 1 lines in each.
    std::vector<int> plays(static_cast<std::size_t>(sets), 0);
    auto count_repeats = [&](auto board_in_round) {
        std::fill(plays.begin(), plays.end(), 0);
        for (int r = 0; r < rounds; ++r) {
            ++plays[board_in_round(r)];
        }
        for (int c : plays) {
            lines += static_cast<long>(c) * (c - 1);
        }
    };
    for (int pair = 0; pair < n; ++pair) {
        count_repeats([&](int r) {
            // Seat q holds pair q + r in round r, so the pair is found at seat pair - r: with n =
            // 7, pair 1 sits in round 3 at seat 5.
            int t = seating.seat_table[modulo(pair - r, n)];
            return modulo(seating.board[t] + r, sets);
        });
    }
    for (int t = 0; t < seating.staying; ++t) {
        count_repeats([&](int r) { return modulo(seating.board[t] + r, sets); });
    }

    // Every table's board set climbs alike, so the tables that share a board
    // set in round 1 share one in every round; each of their pairs gets a
    // line for every pair at each of the other tables.
    std::fill(plays.begin(), plays.end(), 0);
    for (int board : seating.board) {
        // The board itself is the index here, without modulo, so each entry must lie in 0..sets-1.
        ++plays[board];
    }
    for (int c : plays) {
        // Two tables sharing a set cost 4 x 2 x 1 = 8 lines a round: four pairs, each with two
        // pairs at the other table.
        lines += 4L * c * (c - 1) * rounds;
    }
    return lines;
}

long improve_seating(ring_seating& seating, int rounds, int board_sets, long steps,
                     std::mt19937_64& random, const std::function<bool()>& keep_going) {
    const int n = ring_length(seating);
    const int tables = static_cast<int>(seating.board.size());
    const int sets = board_count(board_sets);
    long current = seating_findings(seating, rounds, board_sets);
    ring_seating best = seating;
    long fewest = current;
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    // From four lines to a twentieth of one, in the annealing's units.
    const double hot = 4.0;
    const double cold = 0.05;
    for (long step = 0; step < steps && fewest > 0; ++step) {
        if (step % 256 == 0 && !keep_going()) {
            break;
        }
        // The temperature falls geometrically, from 4 at the first step to about 0.45 halfway and
        // near 0.05 at the end. A change that adds four lines passes at the start with probability
        // exp(-1), about 0.37; at the end even one more line almost never does.
        double temperature = hot * std::pow(cold / hot, static_cast<double>(step) / steps);
        int t = 0, old_board = 0, a = 0, b = 0;
        bool boards = random() % 2 == 0;
        if (boards) {
            t = static_cast<int>(random() % tables);
            old_board = seating.board[t];
            seating.board[t] = static_cast<int>(random() % sets);
        } else {
            a = static_cast<int>(random() % n);
            b = static_cast<int>(random() % n);
            // Swapping two seats of one table, or a seat with itself, changes nothing; the step
            // still counts towards steps.
            if (seating.seat_table[a] == seating.seat_table[b]) {
                continue;
            }
            // Exchanging entries keeps the number of seats at every table, so a staying pair's
            // table still has exactly one.
            std::swap(seating.seat_table[a], seating.seat_table[b]);
        }
        long next = seating_findings(seating, rounds, board_sets);
        if (next <= current ||
            uniform(random) < std::exp(static_cast<double>(current - next) / temperature)) {
            current = next;
            if (current < fewest) {
                fewest = current;
                best = seating;
            }
        } else if (boards) {
            seating.board[t] = old_board;
        } else {
            std::swap(seating.seat_table[a], seating.seat_table[b]);
        }
    }
    // The walk accepts worse seatings too, so where it stopped may be worse than the best; the
    // result must match the count returned.
    seating = best;
    return fewest;
}

candidate seating_candidate(const ring_seating& seating,
                            const std::vector<std::int16_t>& staying_pairs, std::int16_t pairs,
                            std::int16_t rounds, std::int16_t board_sets) {
    candidate c = empty_candidate(pairs, rounds, board_sets);
    movement_description& d = c.description;
    std::vector<std::int16_t> members;
    for (std::int16_t p : staying_pairs) {
        d.stays[p] = 1;
    }
    for (int p = 1; p <= d.seated_pairs; ++p) {
        // The ring needs as many members as the seating has seats, so staying_pairs must hold
        // exactly seating.staying different seated pairs.
        if (!d.stays[p]) {
            members.push_back(static_cast<std::int16_t>(p));
        }
    }
    const int tables = static_cast<int>(seating.board.size());
    std::vector<std::int16_t> first(static_cast<std::size_t>(tables), 0);
    std::vector<std::int16_t> second(static_cast<std::size_t>(tables), 0);
    for (int q = 0; q < ring_length(seating); ++q) {
        int t = seating.seat_table[q];
        (first[t] == 0 ? first[t] : second[t]) = members[q];
    }
    for (int t = 0; t < tables; ++t) {
        table_seating& table = d.tables[t];
        if (t < seating.staying) {
            table.north = staying_pairs[t];
            table.east = first[t];
        } else {
            table.north = first[t];
            table.east = second[t];
        }
        table.board_set = static_cast<std::int16_t>(seating.board[t] + 1);
    }
    return c;
}
