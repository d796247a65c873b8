// The PDF document of a deck on its own: its name, its objects in their
// order, the page tree and the cards on each page.
#include "pdf_page.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "captured_output.h"
#include "file_names.h"
#include "program_run.h"

namespace {

TEST(pdf_file_name, gives_tables_and_rounds_two_digits_each) {
    struct name_case {
        std::int16_t tables;
        std::int16_t rounds;
        const char* name;
    };
    const name_case cases[] = {
        {7, 13, "bri0713.pdf"},
        {1, 1, "bri0101.pdf"},
        {127, 253, "bri127253.pdf"},
        {10, 9, "bri1009.pdf"},
    };
    for (const name_case& c : cases) {
        EXPECT_EQ(pdf_file_name(c.tables, c.rounds), c.name);
    }
}

// A round robin of 14 pairs in 13 rounds: pair 14 at table 1 against pair
// r, the others a seat on each round.
class fourteen_pair_document : public testing::Test {
   protected:
    void SetUp() override {
        movement = allocate_chart(14, 13);
        for (int r = 1; r <= 13; ++r) {
            seat_at_table(movement, r, 1, 14, r, 1);
            for (int k = 1; k < 7; ++k) {
                seat_at_table(movement, r, k + 1, (r - 1 + k) % 13 + 1, (r - 1 - k + 13) % 13 + 1,
                              static_cast<std::int16_t>(k + 1));
            }
        }
        deck.movement = &movement;
        deck.tables = 7;
        deck.highest_board_set = 7;
        deck.director = 14;
    }
    void TearDown() override { release_chart(movement); }

    // The file that write_card_files writes in the PDF format.
    std::string document() {
        scratch_directory work;
        char home[4096] = {};
        EXPECT_NE(getcwd(home, sizeof home), nullptr);
        EXPECT_EQ(chdir(work.path().c_str()), 0);
        write_card_files(options, deck, pdf_format);
        EXPECT_EQ(chdir(home), 0);
        return directory_files(work.path()).at("bri0713.pdf");
    }

    chart movement;
    card_deck deck;
    settings options;
};

// The text of object n: from "n 0 obj" to its "endobj".
// The head of object n, "\nn 0 obj\n", built by appending: g++ 12 at -O3
// takes the text before a number for an overlapping copy.
std::string object_head(int n) {
    std::string head = "\n";
    head += std::to_string(n);
    head += " 0 obj\n";
    return head;
}

std::string object_text(const std::string& file, int n) {
    std::string head = object_head(n);
    std::size_t start = file.find(head);
    if (start == std::string::npos) {
        return "";
    }
    start += head.size();
    return file.substr(start, file.find("endobj\n", start) - start);
}

TEST_F(fourteen_pair_document, writes_the_objects_in_their_order) {
    std::string file = document();
    // 1 catalog, 3 information, 4 and 5 fonts, 6 to 11 the two pages, 2 the
    // page tree.
    std::vector<std::size_t> places;
    for (int n : {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 2}) {
        places.push_back(file.find(object_head(n)));
        ASSERT_NE(places.back(), std::string::npos) << n;
    }
    EXPECT_TRUE(std::is_sorted(places.begin(), places.end()));
    EXPECT_EQ(object_text(file, 1), "<< /Type /Catalog /Pages 2 0 R >>\n");
    EXPECT_EQ(object_text(file, 3),
              "<< /Title (Laufkarten: 14 Paare, 7 Tische, 13 Runden, 7 Boards\\344tze, aus "
              "brip0713.tue) /Producer (pdfcards) >>\n");
    EXPECT_NE(file.find("trailer\n<< /Size 12 /Root 1 0 R /Info 3 0 R >>\n"), std::string::npos);
}

TEST_F(fourteen_pair_document, names_both_standard_fonts_with_their_widths) {
    std::string file = document();
    for (auto [n, name] : {std::pair{4, "Helvetica"}, std::pair{5, "Helvetica-Bold"}}) {
        SCOPED_TRACE(name);
        std::string font = object_text(file, n);
        EXPECT_TRUE(font.starts_with(std::string("<< /Type /Font /Subtype /Type1 /BaseFont /") +
                                     name +
                                     " /Encoding /WinAnsiEncoding\n"
                                     "/FirstChar 32 /LastChar 255 /Widths [\n"));
        // 224 widths, 16 to a line, space first and the digits 556.
        std::string widths = font.substr(font.find("[\n") + 2);
        EXPECT_EQ(count_of(widths, "\n"), 15);
        EXPECT_TRUE(widths.starts_with("278 "));
        EXPECT_NE(widths.find("\n556 556 556 556 556 556 556 556 556 556 "), std::string::npos);
    }
}

TEST_F(fourteen_pair_document, gives_each_page_its_cards_and_the_tree_both_pages) {
    std::string file = document();
    EXPECT_EQ(object_text(file, 2),
              "<< /Type /Pages /Count 2\n/MediaBox [0 0 595 842]\n"
              "/Resources << /Font << /F1 4 0 R /F2 5 0 R >> >>\n/Kids [\n6 0 R 9 0 R\n] >>\n");
    EXPECT_EQ(object_text(file, 6), "<< /Type /Page /Parent 2 0 R /Contents 7 0 R >>\n");
    EXPECT_EQ(object_text(file, 9), "<< /Type /Page /Parent 2 0 R /Contents 10 0 R >>\n");
    const int cards[] = {9, 5};
    for (int page = 0; page < 2; ++page) {
        SCOPED_TRACE(page + 1);
        std::string contents = object_text(file, 7 + 3 * page);
        // The cards moved into the frame, 30 and 78 pixels of 1/150 inch.
        ASSERT_TRUE(contents.starts_with("<< /Length " + std::to_string(8 + 3 * page) +
                                         " 0 R >>\nstream\n2.8346 0 0 2.8346 0 0 cm\n0.2 w\n"
                                         "q\n1 0 0 1 5.0800 13.2080 cm\nq\n"));
        EXPECT_TRUE(contents.ends_with("Tj\nET\nendstream\n"));
        EXPECT_EQ(count_of(contents, "\nq\n"), cards[page] + 1);
        EXPECT_EQ(count_of(contents, "\nQ"), cards[page] + 1);
        // 12 cut marks at the top and the foot, 12 at the sides.
        std::string frame = contents.substr(contents.rfind("\nQ"));
        EXPECT_EQ(count_of(frame, " l\n"), 24);
        EXPECT_NE(frame.find("(Bewegung: 14 Paare, 7 Tische, 13 Runden, 7 Boards\\344tze, aus "
                             "brip0713.tue) Tj\n"),
                  std::string::npos);
        EXPECT_NE(frame.find("(\\247 Director \\(bleibt am Tisch\\)     S bleibt am Tisch     * "
                             "spielt die letzte Runde gegen den Director) Tj\n"),
                  std::string::npos);
        std::string data = contents.substr(contents.find("stream\n") + 7);
        data = data.substr(0, data.size() - std::string("endstream\n").size());
        EXPECT_EQ(object_text(file, 8 + 3 * page), std::to_string(data.size()) + "\n");
    }
    // Page 2 holds pairs 10 to 14, in the top row and then at the left.
    std::string page_2 = object_text(file, 10);
    const char* places[] = {"3.79 178.82", "68.20 178.82", "132.61 178.82", "3.79 92.58",
                            "68.20 92.58"};
    std::size_t at = 0;
    for (int p = 10; p <= 14; ++p) {
        at = page_2.find(std::string("q\n1 0 0 1 ") + places[p - 10] + " cm\n", at);
        ASSERT_NE(at, std::string::npos) << p;
        std::size_t number = page_2.find("/F2 12.00 Tf\n1 0 0 1 31.00 75.14 Tm (", at);
        EXPECT_EQ(page_2.substr(number + 37, 2), std::to_string(p));
    }
}

// In English, from a file named on the command line, with an extra-table
// pair; the name's parentheses and backslash escaped.
TEST_F(fourteen_pair_document, names_the_movement_in_english_with_e) {
    options.english = true;
    options.input_name = "club (new)\\14.tue";
    deck.extra_pair = 3;
    std::string file = document();
    const std::string counts =
        "14 pairs, 7 tables, 13 rounds, 7 board sets, pair 3 at the extra table, from club "
        "\\(new\\)\\\\14.tue";
    EXPECT_EQ(object_text(file, 3), "<< /Title (Guide cards: " + counts + ") /Producer (pdfcards) >>\n");
    EXPECT_NE(file.find("(Movement: " + counts + ") Tj\n"), std::string::npos);
    EXPECT_NE(file.find("(\\247 Director \\(stays at the table\\)     S stays at the table     * "
                        "plays the Director in the last round     + plays at the extra table) Tj\n"),
              std::string::npos);
    EXPECT_EQ(file.find("Bewegung"), std::string::npos);
}

// On A4 the places, 192.19 by 257.76 mm, stand centred: 8.90 mm at the
// sides and 19.62 at the top and the foot, the shift rounded to 30 and 78
// pixels of 1/150 inch. On Letter, 215.9 by 279.4 mm, centred they would
// leave the notes (9.5 mm deep) 1.3 mm from the foot: the room above the
// places and below the notes is shared, (279.4 - 257.76 - 9.5) / 2 = 6.07 mm
// each.
TEST(card_page_frame, centres_the_places_at_least_eight_millimetres_from_every_edge_of_a4) {
    const pdf_page_frame a4 = card_page_frame(paper_of(settings{}));
    EXPECT_NEAR(a4.shift_x, 30 * 25.4 / 150, 1e-9);
    EXPECT_NEAR(a4.shift_y, 78 * 25.4 / 150, 1e-9);
    EXPECT_NEAR(a4.left, 8.87, 0.01);
    EXPECT_NEAR(210 - a4.right, 8.94, 0.01);
    EXPECT_NEAR(a4.foot, 19.55, 0.01);
    EXPECT_NEAR(297 - a4.top, 19.69, 0.01);
    EXPECT_GE(a4.foot - notes_depth, 8);
    settings letter_options;
    letter_options.letter = true;
    const pdf_paper letter = paper_of(letter_options);
    EXPECT_EQ(letter.width_points, 612);
    EXPECT_EQ(letter.height_points, 792);
    const pdf_page_frame frame = card_page_frame(letter);
    EXPECT_NEAR(frame.left, 215.9 - frame.right, 25.4 / 150);
    EXPECT_NEAR(279.4 - frame.top, 6.07, 25.4 / 150);
    EXPECT_NEAR(frame.foot - notes_depth, 6.07, 25.4 / 150);
    EXPECT_NEAR(frame.top - frame.foot, 257.76, 0.01);
}

}  // namespace
