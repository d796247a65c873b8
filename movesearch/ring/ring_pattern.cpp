#include "ring_pattern.h"

#include <algorithm>
#include <cmath>

namespace {

using mask = std::uint64_t;

int modulo(long a, int n) {
    long r = a % n;
    return static_cast<int>(r < 0 ? r + n : r);
}

// The positions of an n-bit ring mask, turned by d: bit j of the result is
// bit j + d of x.
mask turned(mask x, int d, int n, mask all) {
    return d == 0 ? x : ((x >> d) | (x << (n - d))) & all;
}

int ones(mask x) {
    return __builtin_popcountll(x);
}

// The score of a pattern given as its +1 and -1 positions, or a number above
// limit as soon as the sum passes it. C(d) = C(n - d), so half the shifts do.
std::int64_t mask_score(mask plus, mask minus, int n, mask all, std::int64_t limit) {
    bool gap = (plus | minus) != all;
    std::int64_t sum = 0;
    for (int d = 1; 2 * d < n; ++d) {
        mask plus_turned = turned(plus, d, n, all);
        int c = 0;
        if (!gap) {
            c = n - 2 * ones(plus ^ plus_turned);
        } else {
            mask minus_turned = turned(minus, d, n, all);
            c = ones(plus & plus_turned) + ones(minus & minus_turned) - ones(plus & minus_turned) -
                ones(minus & plus_turned);
        }
        sum += 2 * static_cast<std::int64_t>(c + 1) * (c + 1);
        if (sum > limit) {
            return sum;
        }
    }
    return sum;
}

ring_pattern pattern_of(mask plus, mask minus, int n) {
    ring_pattern pattern;
    pattern.value.assign(static_cast<std::size_t>(n), 0);
    for (int j = 0; j < n; ++j) {
        pattern.value[j] = (plus >> j & 1) != 0 ? 1 : (minus >> j & 1) != 0 ? -1 : 0;
    }
    return pattern;
}

bool is_prime(int n) {
    if (n < 2) {
        return false;
    }
    for (int d = 2; d * d <= n; ++d) {
        if (n % d == 0) {
            return false;
        }
    }
    return true;
}

// The autocorrelation of the pattern at every shift d = 0..n-1.
std::vector<long> autocorrelation(const std::vector<int>& value) {
    int n = static_cast<int>(value.size());
    std::vector<long> c(static_cast<std::size_t>(n), 0);
    for (int d = 0; d < n; ++d) {
        for (int j = 0; j < n; ++j) {
            c[d] += value[j] * value[(j + d) % n];
        }
    }
    return c;
}

std::int64_t score_of(const std::vector<long>& c) {
    std::int64_t sum = 0;
    for (std::size_t d = 1; d < c.size(); ++d) {
        sum += (c[d] + 1) * (c[d] + 1);
    }
    return sum;
}

// A maximal-length sequence of n = 2^k - 1 bits from a shift register: the
// first tap set whose register runs through all n non-zero states.
std::vector<int> shift_register_sequence(int k) {
    int n = (1 << k) - 1;
    for (int taps = 1; taps <= n; ++taps) {
        int state = 1;
        std::vector<int> bits;
        do {
            bits.push_back(state & 1);
            int feedback = ones(static_cast<mask>(state & taps)) & 1;
            state = (state >> 1) | (feedback << (k - 1));
        } while (state != 1 && static_cast<int>(bits.size()) <= n);
        if (static_cast<int>(bits.size()) == n) {
            return bits;
        }
    }
    return {};
}

// Whether x is a non-zero square modulo the prime p.
bool is_residue(long x, int p) {
    x = modulo(x, p);
    for (long y = 1; y < p; ++y) {
        if (y * y % p == x) {
            return x != 0;
        }
    }
    return false;
}

// For n = p (p + 2), both prime: +1 where x is 0 modulo p + 2, or x is 0
// modulo neither and a square modulo both or modulo neither. These are
// (n - 1) / 2 positions whose differences stand (n - 3) / 4 times each, so
// every C(d) is -1.
ring_pattern twin_prime_pattern(int p) {
    int q = p + 2;
    int n = p * q;
    ring_pattern pattern;
    pattern.value.assign(static_cast<std::size_t>(n), -1);
    for (int x = 0; x < n; ++x) {
        bool plus = x % q == 0 || (x % p != 0 && is_residue(x, p) == is_residue(x, q));
        pattern.value[x] = plus ? 1 : -1;
    }
    return pattern;
}

}  // namespace

std::int64_t pattern_score(const ring_pattern& pattern) {
    return score_of(autocorrelation(pattern.value));
}

std::int64_t pattern_score_floor(int n, table_one kind) {
    // Without a gap a pattern and its turned copy differ at an even number of
    // positions, so C(d), n less twice that number, is n modulo 4: when n is
    // 1 modulo 4, C(d) + 1 is 2 modulo 4 and its square at least 4.
    return kind == table_one::stationary_pair && n % 4 == 1 ? 4 * static_cast<std::int64_t>(n - 1)
                                                            : 0;
}

namespace {

// Goes through the patterns as enumerate_patterns says, asking limit() for
// the highest score still wanted before each pattern.
bool walk_patterns(int n, table_one kind, const std::function<std::int64_t()>& limit,
                   const std::function<bool(const ring_pattern&, std::int64_t)>& visit,
                   const std::function<bool()>& keep_going) {
    const mask all = (mask{1} << n) - 1;
    const int half = (n - 1) / 2;
    // Position 0 is fixed, +1 or the gap; the rest of the +1 positions are
    // chosen among positions 1..n-1.
    const bool gap = kind == table_one::sit_out_pair;
    const mask fixed_plus = gap ? 0 : 1;
    const mask fixed_gap = gap ? 1 : 0;
    const int chosen = gap ? half : half - 1;
    if (chosen < 0) {
        ring_pattern only = pattern_of(0, all, n);
        std::int64_t score = pattern_score(only);
        return score > limit() || visit(only, score);
    }
    const mask end = mask{1} << (n - 1);
    long visited = 0;
    for (mask c = (mask{1} << chosen) - 1; c < end;) {
        mask plus = (c << 1) | fixed_plus;
        mask minus = all & ~plus & ~fixed_gap;
        std::int64_t wanted = limit();
        std::int64_t score = mask_score(plus, minus, n, all, wanted);
        if (score <= wanted && !visit(pattern_of(plus, minus, n), score)) {
            return false;
        }
        if (++visited % 4096 == 0 && !keep_going()) {
            return false;
        }
        if (c == 0) {
            break;
        }
        // The next number with as many bits set.
        mask lowest = c & (~c + 1);
        mask ripple = c + lowest;
        c = ripple | (((ripple ^ c) / lowest) >> 2);
    }
    return true;
}

}  // namespace

bool enumerate_patterns(int n, table_one kind, std::int64_t limit,
                        const std::function<bool(const ring_pattern&, std::int64_t)>& visit,
                        const std::function<bool()>& keep_going) {
    return walk_patterns(
        n, kind, [limit] { return limit; }, visit, keep_going);
}

std::int64_t least_pattern_score(int n, table_one kind, const std::function<bool()>& keep_going) {
    // Every pattern found lowers the limit, so most are given up early; one
    // at the floor ends the walk.
    std::int64_t least = INT64_MAX;
    const std::int64_t floor = pattern_score_floor(n, kind);
    bool stopped = !walk_patterns(
        n, kind, [&] { return least == INT64_MAX ? least : least - 1; },
        [&](const ring_pattern&, std::int64_t score) {
            least = score;
            return score > floor;
        },
        keep_going);
    return stopped && least > floor ? -1 : least;
}

std::vector<ring_pattern> constructed_patterns(int n, table_one kind) {
    std::vector<ring_pattern> patterns;
    if (is_prime(n)) {
        // The quadratic residues +1, the others -1, position 0 -1 or the gap.
        ring_pattern residues;
        residues.value.assign(static_cast<std::size_t>(n), -1);
        for (long x = 1; x < n; ++x) {
            residues.value[x * x % n] = 1;
        }
        residues.value[0] = kind == table_one::sit_out_pair ? 0 : -1;
        patterns.push_back(residues);
    }
    for (int p = 3; p * (p + 2) <= n; p += 2) {
        if (kind == table_one::stationary_pair && p * (p + 2) == n && is_prime(p) &&
            is_prime(p + 2)) {
            patterns.push_back(twin_prime_pattern(p));
        }
    }
    int k = 0;
    while ((1 << k) - 1 < n) {
        ++k;
    }
    if (kind == table_one::stationary_pair && n >= 3 && (1 << k) - 1 == n) {
        // The sequence has one 1 more than 0s: the 1s are the -1 positions.
        ring_pattern sequence;
        for (int bit : shift_register_sequence(k)) {
            sequence.value.push_back(bit != 0 ? -1 : 1);
        }
        if (static_cast<int>(sequence.value.size()) == n) {
            patterns.push_back(sequence);
        }
    }
    return patterns;
}

ring_pattern improved_pattern(int n, table_one kind, long steps, std::mt19937_64& random,
                              const std::function<bool()>& keep_going) {
    ring_pattern current;
    current.value.assign(static_cast<std::size_t>(n), -1);
    std::vector<int> positions;
    int first = kind == table_one::sit_out_pair ? 1 : 0;
    for (int j = first; j < n; ++j) {
        positions.push_back(j);
    }
    std::shuffle(positions.begin(), positions.end(), random);
    int plus = (n - 1) / 2;
    for (int i = 0; i < plus; ++i) {
        current.value[positions[i]] = 1;
    }
    if (kind == table_one::sit_out_pair) {
        current.value[0] = 0;
    }
    std::vector<long> c = autocorrelation(current.value);
    std::int64_t score = score_of(c);
    ring_pattern best = current;
    std::int64_t best_score = score;
    std::vector<long> changed(static_cast<std::size_t>(n), 0);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    // The temperature falls from n / 2 to 1 over the steps.
    const double hot = 0.5 * n;
    const double cold = 1.0;
    for (long step = 0; step < steps && best_score > pattern_score_floor(n, kind); ++step) {
        if (step % 1024 == 0 && !keep_going()) {
            break;
        }
        double temperature = hot * std::pow(cold / hot, static_cast<double>(step) / steps);
        int a = positions[random() % positions.size()];
        int b = positions[random() % positions.size()];
        if (current.value[a] != 1 || current.value[b] != -1) {
            continue;
        }
        // Only the products that touch a or b change.
        std::int64_t new_score = 0;
        for (int d = 1; d < n; ++d) {
            long delta = 0;
            int touched[4] = {a, modulo(a - d, n), b, modulo(b - d, n)};
            for (int i = 0; i < 4; ++i) {
                bool repeated = false;
                for (int k = 0; k < i; ++k) {
                    repeated = repeated || touched[k] == touched[i];
                }
                if (repeated) {
                    continue;
                }
                int j = touched[i];
                int next = (j + d) % n;
                auto after = [&](int x) { return x == a ? -1 : x == b ? 1 : current.value[x]; };
                delta += after(j) * after(next) - current.value[j] * current.value[next];
            }
            changed[d] = c[d] + delta;
            new_score += (changed[d] + 1) * (changed[d] + 1);
        }
        if (new_score <= score ||
            uniform(random) < std::exp(static_cast<double>(score - new_score) / temperature)) {
            current.value[a] = -1;
            current.value[b] = 1;
            for (int d = 1; d < n; ++d) {
                c[d] = changed[d];
            }
            score = new_score;
            if (score < best_score) {
                best = current;
                best_score = score;
            }
        }
    }
    return best;
}

ring_pattern transformed_pattern(const ring_pattern& pattern, int unit, int offset) {
    int n = static_cast<int>(pattern.value.size());
    ring_pattern result;
    result.value.assign(static_cast<std::size_t>(n), 0);
    for (int j = 0; j < n; ++j) {
        result.value[j] = pattern.value[modulo(static_cast<long>(unit) * j + offset, n)];
    }
    return result;
}
