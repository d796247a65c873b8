// How fair a movement is, as movegen reports it: the lines its checks write
// and the averaged badness of the real pairs. Both searches measure their
// movements in these figures and keep the fairer.
#pragma once

#include <cstdint>

// The check findings and the averaged badness, with the sum of squares
// behind it as an exact integer.
struct figures {
    int findings = 0;
    double badness = 0.0;
    std::int64_t badness_sum = 0;
};

// True when a is the fairer movement: fewer check findings, or as many and a
// smaller sum of squares.
bool is_better(const figures& a, const figures& b);
