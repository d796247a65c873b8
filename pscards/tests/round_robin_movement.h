// Movement files for the card tests, written record by record: every pair
// meets every other pair once, the way a round robin is laid out by hand.
#pragma once

#include <string>
#include <vector>

#include "movement_records.h"

// The table records of one round robin. With n the number of pairs made even,
// pair n sits North-South at table 1 in every round, against the pair
// q = (r - 1) % (n - 1) + 1, and at table k + 1 (k from 1) the pair
// (q - 1 + k) % (n - 1) + 1 sits North-South against (q - 1 - k) % (n - 1) + 1.
// With an odd number of pairs pair n is their sit-out pair, and pair q sits
// out round r. The board set of every table is its number. Records are in
// file order: table 1 rounds 1 to rounds, then table 2, and so on.
inline std::string round_robin_movement_file(int pairs, int rounds) {
    int n = pairs + pairs % 2;
    int tables = n / 2;
    std::vector<std::string> records(tables * rounds);
    for (int r = 1; r <= rounds; ++r) {
        int q = (r - 1) % (n - 1) + 1;
        records[r - 1] = table_record(1, n, q);
        for (int k = 1; k < tables; ++k) {
            int north = (q - 1 + k) % (n - 1) + 1;
            int east = (q - 1 - k + (n - 1)) % (n - 1) + 1;
            records[k * rounds + r - 1] = table_record(k + 1, north, east);
        }
    }
    std::string file;
    for (const std::string& record : records) {
        file += record;
    }
    return file;
}
