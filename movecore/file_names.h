// The names of the files the programs read and write by default. Each comes
// from a fixed pattern that holds the tables and the rounds as two
// zero-padded decimal digits (more where a count needs them), tables first.
#pragma once

#include <cstdint>
#include <string>

// "fair%02d.txt" of the tables: the movement description that movegen reads.
std::string description_file_name(std::int16_t tables);

// "brip%02d%02d" of tables and rounds, then the extension: the movement file
// (".fr" as written, ".tue" as read) and the card programs' single file
// (".ps", ".tex").
std::string brip_file_name(std::int16_t tables, std::int16_t rounds, const char* extension);

// "brm%02d%02d" of tables and rounds, then the extension (".ps", ".tex",
// ".pdf"): the card programs' movement sheet, all its pages in one file.
std::string sheet_file_name(std::int16_t tables, std::int16_t rounds, const char* extension);

// "brz%02d%02d" and "brs%02d%02d" of tables and rounds, then the extension:
// the card programs' travellers and the set-up of the first round, each in
// one file.
std::string traveller_file_name(std::int16_t tables, std::int16_t rounds, const char* extension);
std::string set_up_file_name(std::int16_t tables, std::int16_t rounds, const char* extension);

// "bri%02d%02d" of tables and rounds: the head of the name of every page
// file, which the PostScript prolog gives as the run's title.
std::string page_file_stem(std::int16_t tables, std::int16_t rounds);

// The name of page k's file in per-page mode of a run of `pages` pages:
// page_file_stem, a tag, and the extension (".ps" or ".tex"). The tag counts
// the pages in letters, from 'a' for page 1 without an extra-table pair and
// from 'n' with one. Every tag of a run has the same width, so that the names
// sort in page order: one letter as long as the run's last page stays within
// 'z' (26 pages, 13 with an extra-table pair), else two, from "aa" ("an" with
// an extra-table pair), and so on. Names hold only a-z, 0-9 and '.'.
std::string page_file_name(std::int16_t tables, std::int16_t rounds, int page, int pages,
                           bool extra_table, const char* extension);

// The table cards' files, beside the guide cards': "brt%02d%02d" of tables
// and rounds is the head of every one; the single file (".ps", ".tex") is
// "brtp%02d%02d" and the extension, a page's file that head, the page's tag
// as page_file_name gives it and the extension, and pdfcards' one file the
// head and ".pdf".
std::string table_file_stem(std::int16_t tables, std::int16_t rounds);
std::string table_single_file_name(std::int16_t tables, std::int16_t rounds, const char* extension);
std::string table_page_file_name(std::int16_t tables, std::int16_t rounds, int page, int pages,
                                 bool extra_table, const char* extension);

// pdfcards' one file of every page: page_file_stem and ".pdf" for the guide
// cards ("bri0713.pdf"), table_file_stem and ".pdf" for the table cards.
std::string pdf_file_name(std::int16_t tables, std::int16_t rounds);
std::string pdf_table_file_name(std::int16_t tables, std::int16_t rounds);
