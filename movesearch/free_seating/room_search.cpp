#include "room_search.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "chart.h"
#include "fatal.h"
#include "plan_annealing.h"
#include "plan_tally.h"

#ifdef __EMSCRIPTEN__
// Hands the page a better plan (page/search_best.cpp).
void offer_best_plan(const seating_plan& plan);
#endif

namespace {

using steady = std::chrono::steady_clock;

// One annealing thread: its run, and the best figures it has told, which the
// main thread reads.
struct worker {
    annealing_run run;
    bool kicking = false;
    std::mutex lock;
    figures told;
    std::thread thread;
};

using worker_list = std::vector<std::unique_ptr<worker>>;

// A seed for every worker and phase, spread from the command line's (the
// mixing of splitmix64).
std::uint64_t worker_seed(std::int16_t seed, int phase, int index) {
    std::uint64_t z = static_cast<std::uint64_t>(seed) * 0x9e3779b97f4a7c15ULL +
                      static_cast<std::uint64_t>(phase) * 0xbf58476d1ce4e5b9ULL +
                      static_cast<std::uint64_t>(index) * 0x94d049bb133111ebULL;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// What one phase of the threads is bounded by.
struct phase_limit {
    long moves = 0;  // a worker's moves in the phase; 0: by time
    steady::time_point deadline = steady::time_point::max();
};

// The progress the main thread tells: the best figures told so far.
struct progress {
    search_clock& clock;
    bool told = false;
    figures best;
};

void tell_if_better(progress& shown, const figures& f) {
    if (shown.told && !is_better(f, shown.best)) {
        return;
    }
    shown.told = true;
    shown.best = f;
    tell(shown.clock, "%.2f s: check findings %d, averaged badness %.4f",
         elapsed_seconds(shown.clock), f.findings, f.badness);
    char standing[96];
    std::snprintf(standing, sizeof standing, "best: check findings %d, badness %.4f", f.findings,
                  f.badness);
    set_standing(shown.clock, standing);
}

// The index of the fairest worker, the lowest of equals.
std::size_t fairest_worker(const worker_list& workers) {
    std::size_t best = 0;
    for (std::size_t i = 1; i < workers.size(); ++i) {
        if (is_better(workers[i]->run.best_figures, workers[best]->run.best_figures)) {
            best = i;
        }
    }
    return best;
}

// A worker's bound in a phase: its share of the phase's moves from where it
// stands, or the phase's deadline, the phase's stop, and what it does with a
// better plan.
annealing_limit worker_bound(const worker& w, const phase_limit& limit,
                             const std::atomic<bool>& stop,
                             std::function<void(const annealing_run&)> improved) {
    annealing_limit bound;
    bound.moves = limit.moves == 0 ? 0 : w.run.moves_made + limit.moves;
    bound.deadline = limit.deadline;
    bound.stop = &stop;
    bound.improved = std::move(improved);
    return bound;
}

// Runs a worker through a phase to its bound: by kicks and repairs once it
// kicks, else by annealing.
void run_worker(worker& w, const annealing_limit& bound, const figures& target,
                int findings_floor) {
    if (w.kicking) {
        kick_and_repair(w.run, bound, target, findings_floor);
    } else {
        anneal(w.run, bound, target);
    }
}

// The ring search beside the workers for the whole search, with a quiet
// clock of its own that the search halts once it is over.
struct ring_run {
    ring_watch watch;
    search_clock clock;
    std::atomic<bool> halt{false};
    std::atomic<bool> ended{false};
    search_outcome outcome;
    std::thread thread;
};

// Starts the ring search on a thread of its own. Where no thread can start
// for it (WebAssembly here, or a limit on threads reached since the workers'
// were counted), it runs at once on this thread instead, up to the deadline
// of the workers' first phase, so that they have the rest of the time.
void start_ring(ring_run& ring, const room_request& request, const search_clock& clock,
                steady::time_point alone_until) {
    ring.clock = clock;
    ring.clock.quiet = true;
    ring.clock.live = false;
    ring.clock.halt = &ring.halt;
    if (request.iterations > 0) {
        ring.clock.calls_left = ring_search_steps(request.iterations);
    }
    auto search = [&ring, &request] {
        ring.outcome = run_search(request.counts, ring.clock, &ring.watch);
        ring.ended = true;
    };
#ifndef __EMSCRIPTEN__
    if (request.ring_beside) {
        try {
            ring.thread = std::thread(search);
            return;
        } catch (const std::system_error&) {
        }
    }
#endif
    if (request.iterations == 0 && alone_until < ring.clock.deadline) {
        ring.clock.deadline = alone_until;
    }
    // Alone, the ring search tells what it finds itself, as nobody else
    // watches it meanwhile.
    ring.clock.quiet = clock.quiet;
    ring.clock.live = clock.live;
    search();
}

#ifdef __EMSCRIPTEN__
// WebAssembly has no threads here: the ring search has run already
// (start_ring), and every worker runs in turn on this thread, each telling
// every better plan as it finds it. The plans told are handed to the page
// too, and in the phase after the ring's the first worker's start (the
// fairest plan so far).
void run_phase_alone(worker_list& workers, const phase_limit& limit, const figures& target,
                     int findings_floor, progress& shown, ring_run& ring, bool until_ring_ends) {
    std::atomic<bool> stop{limit.moves == 0 && until_ring_ends};
    {
        std::lock_guard<std::mutex> guard(ring.watch.lock);
        if (ring.watch.have) {
            tell_if_better(shown, ring.watch.best_figures);
        }
    }
    const bool quiet = shown.told && shown.best.findings < 0;
    auto offer = [&](const annealing_run& run, bool anyway) {
        if (!quiet && (anyway || !shown.told || is_better(run.best_figures, shown.best))) {
            tell_if_better(shown, run.best_figures);
            offer_best_plan(run.best);
        }
    };
    for (std::unique_ptr<worker>& w : workers) {
        offer(w->run, !until_ring_ends && w == workers.front());
        run_worker(*w,
                   worker_bound(*w, limit, stop,
                                [&offer](const annealing_run& run) { offer(run, false); }),
                   target, findings_floor);
    }
    tell_if_better(shown, workers[fairest_worker(workers)]->run.best_figures);
}
#endif

// Runs every worker on a thread of its own through one phase, while the main
// thread keeps the clock and tells what the workers and the ring search
// find. Bounded by time, the workers stop at the phase's deadline, and in a
// phase until_ring_ends also when the ring search ends; bounded by moves,
// they stop only by themselves or at an interrupt, and a phase until_ring_ends
// lasts until the ring search has ended too. The target stops a worker that
// reaches it and, bounded by time, all of them.
void run_phase(worker_list& workers, const phase_limit& limit, const figures& target,
               int findings_floor, progress& shown, ring_run& ring, bool until_ring_ends) {
#ifdef __EMSCRIPTEN__
    return run_phase_alone(workers, limit, target, findings_floor, shown, ring, until_ring_ends);
#endif
    std::atomic<bool> stop{false};
    std::atomic<int> finished{0};
    const bool by_time = limit.moves == 0;
    for (std::unique_ptr<worker>& w : workers) {
        worker* self = w.get();
        self->told = self->run.best_figures;
        annealing_limit bound = worker_bound(*self, limit, stop, [self](const annealing_run& run) {
            std::lock_guard<std::mutex> guard(self->lock);
            self->told = run.best_figures;
        });
        try {
            self->thread = std::thread([self, bound, target, findings_floor, &finished] {
                run_worker(*self, bound, target, findings_floor);
                finished.fetch_add(1);
            });
        } catch (const std::system_error&) {
            // As many threads started a moment ago (startable_threads), but
            // the room for them has gone since.
            stop = true;
            for (std::unique_ptr<worker>& started : workers) {
                if (started->thread.joinable()) {
                    started->thread.join();
                }
            }
            fatal("Unable to start a search thread\n");
        }
    }
    const int count = static_cast<int>(workers.size());
    const bool wait_for_ring = until_ring_ends && !by_time;
    while (finished.load() < count || (wait_for_ring && !ring.ended.load())) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (!keep_going(shown.clock) || (by_time && steady::now() >= limit.deadline) ||
            (by_time && until_ring_ends && ring.ended.load())) {
            stop = true;
        }
        for (std::unique_ptr<worker>& w : workers) {
            figures f;
            {
                std::lock_guard<std::mutex> guard(w->lock);
                f = w->told;
            }
            tell_if_better(shown, f);
            if (by_time && reaches_target(f, target)) {
                stop = true;
            }
        }
        std::unique_lock<std::mutex> guard(ring.watch.lock);
        if (ring.watch.have) {
            const figures f = ring.watch.best_figures;
            guard.unlock();
            tell_if_better(shown, f);
            if (by_time && reaches_target(f, target)) {
                stop = true;
            }
        }
    }
    for (std::unique_ptr<worker>& w : workers) {
        w->thread.join();
    }
    tell_if_better(shown, workers[fairest_worker(workers)]->run.best_figures);
}

// How many of the wanted threads can run at once here, at least one: an
// address-space limit ("ulimit -v") or a limit on processes ("ulimit -u")
// may leave room for fewer, and the search then runs on those. Ends the
// program with one line when not even one can start.
int startable_threads(int wanted) {
#ifdef __EMSCRIPTEN__
    // One thread, this one: the search runs every worker in turn.
    return wanted;
#endif
    std::vector<std::thread> started;
    started.reserve(static_cast<std::size_t>(wanted));
    std::mutex held;
    {
        // Each thread waits for the lock, so that all of them run at once.
        std::lock_guard<std::mutex> hold(held);
        for (int i = 0; i < wanted; ++i) {
            try {
                started.emplace_back([&held] { std::lock_guard<std::mutex> wait(held); });
            } catch (const std::system_error&) {
                break;
            }
        }
    }
    for (std::thread& thread : started) {
        thread.join();
    }
    if (started.empty()) {
        fatal("Unable to start a search thread\n");
    }
    return static_cast<int>(started.size());
}

// The seated pairs that stay at their tables: the kept ones, and with a fixed
// empty table the sit-out pair, last.
std::vector<std::int16_t> staying_pairs(const room_request& request) {
    std::vector<std::int16_t> staying = request.counts.kept;
    if (request.fixed_sit_out) {
        staying.push_back(seated_pair_count(request.counts.pairs));
    }
    return staying;
}

// Table a and table b trade their seats in every round, and their start
// sets with them, so that every table plays the same boards as before.
void trade_tables(seating_plan& plan, int a, int b) {
    if (a == b) {
        return;
    }
    for (int r = 1; r <= plan.rounds; ++r) {
        for (int side : {north_south_side, east_west_side}) {
            std::swap(plan.pair_at(r, a, side), plan.pair_at(r, b, side));
        }
    }
    std::swap(plan.start_sets[a - 1], plan.start_sets[b - 1]);
}

// The table the pair sits at in every round, or 0 when it moves.
int table_kept_by(const seating_plan& plan, std::int16_t pair) {
    int kept_at = 0;
    for (int r = 1; r <= plan.rounds; ++r) {
        int at = 0;
        for (int t = 1; t <= plan.tables; ++t) {
            if (plan.pair_at(r, t, north_south_side) == pair ||
                plan.pair_at(r, t, east_west_side) == pair) {
                at = t;
            }
        }
        if (at == 0 || (kept_at != 0 && at != kept_at)) {
            return 0;
        }
        kept_at = at;
    }
    return kept_at;
}

// Seats the pairs that stay where the workers' plans have them, the kept
// pairs at tables 1, 2, ... in their order and a fixed sit-out pair at the
// last table, by trading whole tables; false when one of them moves.
bool seat_staying_pairs(seating_plan& plan, const room_request& request) {
    const std::vector<std::int16_t> staying = staying_pairs(request);
    for (std::size_t i = 0; i < staying.size(); ++i) {
        const int at = table_kept_by(plan, staying[i]);
        if (at == 0) {
            return false;
        }
        const bool sit_out = request.fixed_sit_out && i + 1 == staying.size();
        trade_tables(plan, at, sit_out ? plan.tables : static_cast<int>(i) + 1);
    }
    return true;
}

worker_list start_workers(const room_request& request, std::int16_t board_sets, int phase) {
    worker_list workers;
    const std::vector<std::int16_t> staying = staying_pairs(request);
    for (int i = 0; i < request.threads; ++i) {
        std::uint64_t seed = worker_seed(request.counts.seed, phase, i);
        std::mt19937_64 random(seed);
        seating_plan start = round_robin_plan(request.counts.pairs, request.counts.rounds, board_sets,
                                              staying, random);
        if (request.fixed_sit_out) {
            // The sit-out pair sits at the table after the kept pairs': its
            // seats go to the last table, the start sets stay in order.
            const int from = static_cast<int>(staying.size());
            trade_tables(start, from, start.tables);
            std::swap(start.start_sets[from - 1], start.start_sets[start.tables - 1]);
        }
        auto w = std::make_unique<worker>();
        w->run = start_annealing(start, staying, seed);
        w->kicking = i % 2 == 0;
        workers.push_back(std::move(w));
    }
    return workers;
}

// Restarts every worker for the next phase: those whose index is 0 or 1
// modulo 4 from the fairest plan so far, the others from their own best.
void restart_workers(worker_list& workers, const seating_plan& fairest, const room_request& request,
                     int phase) {
    for (std::size_t i = 0; i < workers.size(); ++i) {
        worker& w = *workers[i];
        const seating_plan start = i % 4 < 2 ? fairest : w.run.best;
        w.run = start_annealing(start, staying_pairs(request),
                                worker_seed(request.counts.seed, phase, static_cast<int>(i)));
    }
}

figures tallied(const seating_plan& plan) {
    return tally_figures(tally_plan(plan));
}

// The plan of a ring movement; false when it is no plan (its tables do not
// each seat two pairs that play each other from opposite directions).
bool plan_of_ring_movement(const candidate& movement, const room_request& request,
                           seating_plan* plan) {
    measuring_bench bench = open_measuring_bench(request.counts.pairs, request.counts.rounds);
    measure(movement, bench);
    bool standard = false;
    bool made = plan_of_chart(bench.movement, request.counts.board_sets, plan, &standard);
    close_measuring_bench(bench);
    return made;
}

// The fairest of the workers' best plans and the ring's movement, the ring's
// first among equals.
void take_fairest(const worker_list& workers, const candidate* ring_best,
                  const room_request& request, seating_plan* fairest, figures* fairest_figures) {
    const worker& best = *workers[fairest_worker(workers)];
    if (is_better(best.run.best_figures, *fairest_figures)) {
        *fairest = best.run.best;
        *fairest_figures = best.run.best_figures;
    }
    seating_plan ring_plan;
    if (ring_best == nullptr || !plan_of_ring_movement(*ring_best, request, &ring_plan)) {
        return;
    }
    if (!seat_staying_pairs(ring_plan, request)) {
        return;
    }
    if (!is_better(*fairest_figures, tallied(ring_plan))) {
        *fairest = ring_plan;
        *fairest_figures = tallied(ring_plan);
    }
}

figures target_of(const findings_floor& forced, const badness_bound& bound) {
    figures target;
    target.findings = static_cast<int>(forced.total());
    target.badness_sum = bound.square_sum;
    return target;
}

bound_counts counts_of(const room_request& request, std::int16_t board_sets) {
    bound_counts counts;
    counts.pairs = request.counts.pairs;
    counts.rounds = request.counts.rounds;
    counts.board_sets = board_sets;
    counts.kept = static_cast<std::int16_t>(request.counts.kept.size());
    return counts;
}

}  // namespace

room_request room_request_from(const settings& options, const search_switches& switches) {
    check_search_switches(switches);
    room_request request;
    request.counts = request_from(options);
    request.board_sets_given = options.board_sets_given;
    request.one_set_more = switches.one_set_more;
    request.fixed_sit_out = switches.fixed_sit_out && options.pairs % 2 != 0;
    if (!options.board_sets_given) {
        request.counts.board_sets = std::max(options.rounds, table_count(options.pairs));
    }
    if (request.counts.board_sets < 1) {
        fatal(
            "Bad number of board sets 0, expected 1 to 255: the tables pass their board sets "
            "on (movegen's -b0, one set everywhere, takes -d)\n");
    }
    // The ring search takes a thread of its own beside the workers where one
    // more can start, and runs first on this one where not.
    const int wanted = search_threads(switches);
    const int startable = startable_threads(wanted + 1);
    request.ring_beside = startable > 1;
    request.threads = startable > wanted ? wanted : std::max(1, startable - 1);
    request.iterations = switches.iterations;
    request.seconds = options.time_limit;
    return request;
}

search_clock room_clock(const room_request& request) {
    // Bounded by moves, the search has no time limit.
    return start_clock(request.iterations > 0 ? 1e9 : request.seconds);
}

room_outcome run_room_search(const room_request& request, search_clock& clock) {
    room_outcome outcome;
    const std::int16_t sets = request.counts.board_sets;
    const bound_counts counts = counts_of(request, sets);
    outcome.forced = forced_findings(counts);
    outcome.bound = badness_floor(counts);
    const figures target = target_of(outcome.forced, outcome.bound);
    const int floor = static_cast<int>(outcome.forced.total());
    const bool by_time = request.iterations == 0;
    const long thousand_moves = 1000L * request.iterations;

    // The ring search runs beside the workers all the time; they take its
    // best so far, and each other's, after a quarter of it.
    const steady::time_point start = clock.start;
    const double whole = request.seconds;
    auto at = [&](double seconds) {
        return start +
               std::chrono::duration_cast<steady::duration>(std::chrono::duration<double>(seconds));
    };
    phase_limit ring_phase;
    phase_limit main_phase;
    if (by_time) {
        ring_phase.deadline = at(whole / 4);
        main_phase.deadline = at(whole);
    } else {
        ring_phase.moves = thousand_moves / 4;
        main_phase.moves = thousand_moves;
    }

    progress shown{clock, false, figures{}};
    worker_list workers = start_workers(request, sets, 1);
    ring_run ring;
    start_ring(ring, request, clock, ring_phase.deadline);
    set_activity(clock, "searching the ring movements");
    run_phase(workers, ring_phase, target, floor, shown, ring, true);

    // The fairest so far: the ring's best so far first among equals.
    seating_plan fairest = workers[fairest_worker(workers)]->run.best;
    figures fairest_figures = workers[fairest_worker(workers)]->run.best_figures;
    {
        std::unique_lock<std::mutex> guard(ring.watch.lock);
        const bool have = ring.watch.have;
        const candidate so_far = ring.watch.best;
        guard.unlock();
        take_fairest(workers, have ? &so_far : nullptr, request, &fairest, &fairest_figures);
    }
    if (!reaches_target(fairest_figures, target) && keep_going(clock)) {
        restart_workers(workers, fairest, request, 2);
        set_activity(clock, "annealing the seats");
        run_phase(workers, main_phase, target, floor, shown, ring, false);
    }
    ring.halt = true;
    if (ring.thread.joinable()) {
        ring.thread.join();
    }
    take_fairest(workers, &ring.outcome.best, request, &fairest, &fairest_figures);
    {
        measuring_bench bench = open_measuring_bench(request.counts.pairs, request.counts.rounds);
        outcome.ring_figures = measure(ring.outcome.best, bench);
        close_measuring_bench(bench);
    }

    measuring_bench bench = open_measuring_bench(request.counts.pairs, request.counts.rounds);
    outcome.best = fairest;
    outcome.best_figures = measure_plan(fairest, bench);
    close_measuring_bench(bench);
    outcome.proven = reaches_target(outcome.best_figures, target);
    if (request.one_set_more && sets < 255 && !was_interrupted()) {
        room_request wider = request;
        wider.counts.board_sets = static_cast<std::int16_t>(sets + 1);
        wider.one_set_more = false;
        search_clock own = room_clock(wider);
        own.quiet = true;
        own.live = false;
        set_activity(clock, "searching with one board set more");
        outcome.more_sets_searched = true;
        outcome.more_sets_figures = run_room_search(wider, own).best_figures;
    }
    return outcome;
}

void tell_room_outcome(const room_request& request, const room_outcome& outcome,
                       search_clock& clock) {
    std::string text =
        outcome.proven ? "optimal: the fewest findings there can be" : "not proven optimal";
    if (outcome.proven && outcome.bound.square_sum > 0) {
        text += " and the least badness by " + outcome.bound.argument;
    } else if (outcome.proven) {
        text += " and no badness";
    }
    if (!outcome.proven) {
        text += was_interrupted()        ? "; interrupted"
                : request.iterations > 0 ? "; ended after its moves"
                                         : "; stopped at the time limit";
    }
    tell(clock, "%s", text.c_str());
    end_live_line(clock);
}
