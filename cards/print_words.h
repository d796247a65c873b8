// The words of the travellers and the set-up, one record a language: German
// by default, English with "-e" (texcards: "-E"). The texts are in ISO
// 8859-1, as every print's (print_page.h).
#pragma once

#include <string>

#include "boards.h"
#include "guide_cards.h"

struct print_words {
    // A traveller's title and board, "Laufzettel" and "Board 7", the dealer's
    // and the vulnerability's label, and their words: the dealers North,
    // East, South and West, the vulnerabilities none, North-South,
    // East-West and all.
    const char* traveller;
    const char* board;
    const char* dealer;
    const char* vulnerable;
    const char* dealers[4];
    const char* vulnerabilities[4];
    // The headings of a traveller's grid: the round and the table, the
    // groups of the pairs, the result, the score and the match points, the
    // two directions under each, and the contract, the declarer and the
    // tricks under the result.
    const char* round;
    const char* table;
    const char* pairs;
    const char* result;
    const char* score;
    const char* match_points;
    const char* north_south;
    const char* east_west;
    const char* contract;
    const char* declarer;
    const char* tricks;
    // A part of a traveller of several frames, "Teil 1/2".
    const char* part;
    // The set-up's title, its two sections, its column headings beside the
    // table's, and the word for a table empty in the first round.
    const char* set_up;
    const char* to_the_tables;
    const char* to_the_stand;
    const char* board_set;
    const char* boards;
    const char* free;
    // A page of several, "Seite 1/2".
    const char* page;
};

extern const print_words german_print_words;
extern const print_words english_print_words;

// The words of the language: English when english is set.
const print_words& print_words_of(bool english);

// The words of board's dealer and vulnerability.
const char* dealer_word(const print_words& words, compass dealer);
const char* vulnerability_word(const print_words& words, vulnerable vulnerability);

// The movement's line without its first word, in the options' language:
// "14 Paare, 7 Tische, 13 Runden, 13 Boards\344tze, aus brip0713.tue" ("14
// pairs, 7 tables, 13 rounds, 13 board sets, from brip0713.tue"): the real
// pairs, the tables in play, the rounds, the board sets and the file read
// (the library's name of the movement for standard input), with ", Paar N
// am Zusatztisch" (", pair N at the extra table") for an extra-table pair.
std::string movement_counts(const settings& options, const card_deck& deck);

// The note that names the movement under the pages of every print of
// pdfcards and of the travellers and the set-up in every format: "Bewegung:
// " ("Movement: ") and the movement's counts.
std::string movement_note(const settings& options, const card_deck& deck);
