#include "print_words.h"

const print_words german_print_words = {
    .traveller = "Laufzettel",
    .board = "Board",
    .dealer = "Teiler:",
    .vulnerable = "Gefahr:",
    .dealers = {"Nord", "Ost", "S\xfc" "d", "West"},
    .vulnerabilities = {"keine", "NS", "OW", "alle"},
    .round = "Runde",
    .table = "Tisch",
    .pairs = "Paare",
    .result = "Ergebnis",
    .score = "Punkte",
    .match_points = "Matchpunkte",
    .north_south = "NS",
    .east_west = "OW",
    .contract = "Kontrakt",
    .declarer = "von",
    .tricks = "Stiche",
    .part = "Teil",
    .set_up = "Aufbau vor der ersten Runde",
    .to_the_tables = "An die Tische",
    .to_the_stand = "Auf die Ablage",
    .board_set = "Satz",
    .boards = "Boards",
    .free = "frei",
    .page = "Seite",
};

const print_words english_print_words = {
    .traveller = "Traveller",
    .board = "Board",
    .dealer = "Dealer:",
    .vulnerable = "Vulnerable:",
    .dealers = {"North", "East", "South", "West"},
    .vulnerabilities = {"None", "N-S", "E-W", "All"},
    .round = "Round",
    .table = "Table",
    .pairs = "Pairs",
    .result = "Result",
    .score = "Score",
    .match_points = "Match points",
    .north_south = "NS",
    .east_west = "EW",
    .contract = "Contract",
    .declarer = "By",
    .tricks = "Tricks",
    .part = "Part",
    .set_up = "Set-up before the first round",
    .to_the_tables = "To the tables",
    .to_the_stand = "To the stand",
    .board_set = "Set",
    .boards = "Boards",
    .free = "free",
    .page = "Page",
};

const print_words& print_words_of(bool english) {
    return english ? english_print_words : german_print_words;
}

const char* dealer_word(const print_words& words, compass dealer) {
    return words.dealers[static_cast<int>(dealer)];
}

const char* vulnerability_word(const print_words& words, vulnerable vulnerability) {
    return words.vulnerabilities[static_cast<int>(vulnerability)];
}
