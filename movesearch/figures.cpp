/*
 * Ranks movements by findings, then badness_sum; equal figures are not better.
 */
#include "figures.h"

bool is_better(const figures& a, const figures& b) {
    if (a.findings != b.findings) {
        return a.findings < b.findings;
    }
    return a.badness_sum < b.badness_sum;
}
