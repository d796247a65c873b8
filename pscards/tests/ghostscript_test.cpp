// The card files read by a real PostScript interpreter: Ghostscript runs
// every file of a run, must report no error and the right number of pages,
// and the text it extracts from each page must hold the cards' words and
// pair numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "program_run.h"
#include "round_robin_movement.h"

namespace {

// One text that the interpreter shows in one go, with its font and size.
struct shown_text {
    std::string font;
    std::string size;
    std::string text;  // UTF-8
};

using page_texts = std::vector<shown_text>;

// The value of attribute name in an XML element line.
std::string attribute(const std::string& line, const std::string& name) {
    std::string head = " " + name + "=\"";
    std::size_t start = line.find(head);
    if (start == std::string::npos) {
        return "";
    }
    start += head.size();
    return line.substr(start, line.find('"', start) - start);
}

// A character as txtwrite writes it, an XML character reference or a plain
// one, as UTF-8.
std::string utf8_of(const std::string& c) {
    if (c == "&amp;") {
        return "&";
    }
    if (c == "&lt;") {
        return "<";
    }
    if (c == "&gt;") {
        return ">";
    }
    if (c == "&quot;") {
        return "\"";
    }
    if (!c.starts_with("&#x")) {
        return c;
    }
    unsigned long code = std::stoul(c.substr(3), nullptr, 16);
    std::string bytes;
    if (code < 0x80) {
        bytes += static_cast<char>(code);
    } else if (code < 0x800) {
        bytes += static_cast<char>(0xc0 | (code >> 6));
        bytes += static_cast<char>(0x80 | (code & 0x3f));
    } else {
        bytes += static_cast<char>(0xe0 | (code >> 12));
        bytes += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
        bytes += static_cast<char>(0x80 | (code & 0x3f));
    }
    return bytes;
}

// The pages of txtwrite's span output (TextFormat 0), each with its texts.
std::vector<page_texts> pages_of(const std::string& spans) {
    std::vector<page_texts> pages;
    std::size_t start = 0;
    while (start < spans.size()) {
        std::size_t end = spans.find('\n', start);
        if (end == std::string::npos) {
            end = spans.size();
        }
        std::string line = spans.substr(start, end - start);
        start = end + 1;
        if (line.starts_with("<page")) {
            pages.emplace_back();
        } else if (line.starts_with("<span") && !pages.empty()) {
            pages.back().push_back({attribute(line, "font"), attribute(line, "size"), ""});
        } else if (line.starts_with("<char") && !pages.empty() && !pages.back().empty()) {
            pages.back().back().text += utf8_of(attribute(line, "c"));
        }
    }
    return pages;
}

int count_texts(const page_texts& page, const std::string& text) {
    int count = 0;
    for (const shown_text& shown : page) {
        count += shown.text == text;
    }
    return count;
}

// The pair numbers: the only texts of digits alone in Helvetica-Bold, all
// in the size of the big font.
std::vector<std::string> pair_numbers_of(const page_texts& page, const std::string& size) {
    std::vector<std::string> numbers;
    for (const shown_text& shown : page) {
        if (shown.font == "Helvetica-Bold" && shown.size == size && !shown.text.empty() &&
            shown.text.find_first_not_of("0123456789") == std::string::npos) {
            numbers.push_back(shown.text);
        }
    }
    return numbers;
}

struct interpreted_file {
    program_result result;
    std::vector<page_texts> pages;
};

// Runs Ghostscript on a file of the directory and extracts its text.
interpreted_file interpret(const scratch_directory& work, const std::string& name) {
    interpreted_file file;
    std::string command =
        "exec gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=txtwrite -dTextFormat=0 "
        "-sOutputFile=text.out " +
        name;
    file.result = run_program("/bin/sh", {"-c", command}, work.path());
    file.pages = pages_of(read_file(work.file("text.out")));
    std::remove(work.file("text.out").c_str());
    return file;
}

struct run_case {
    const char* row;
    int pairs;
    int rounds;
    std::vector<std::string> arguments;
    std::vector<std::string> files;  // in page order; a file holds all pages when it is one
    int director;                    // 0: none
};

std::string page_name(const char* head, int page) {
    std::string tag;
    for (int i = page - 1;; i = i / 26 - 1) {
        tag.insert(tag.begin(), static_cast<char>('a' + i % 26));
        if (i < 26) {
            break;
        }
    }
    return head + tag + ".ps";
}

TEST(pscards_ghostscript, renders_every_file_with_its_pages_words_and_pair_numbers) {
    if (!have_command("gs")) {
        if (real_clients_required()) {
            FAIL() << "Ghostscript (gs) is required here but not installed";
        }
        GTEST_SKIP() << "Ghostscript (gs) is not installed, so the cards cannot be rendered";
    }
    std::vector<std::string> files_of_254;
    for (int page = 1; page <= 29; ++page) {
        files_of_254.push_back(page_name("bri12713", page));
    }
    const run_case cases[] = {
        {"default", 14, 13, {}, {"bri0713a.ps", "bri0713b.ps"}, 14},
        {"single file", 14, 13, {"-s", "+3"}, {"brip0713.ps"}, 14},
        {"15 rounds", 14, 15, {"-r15"}, {"bri0715a.ps", "bri0715b.ps"}, 14},
        {"254 pairs", 254, 13, {"-p254", "-r13"}, files_of_254, 254},
    };
    const std::string fuer_paar = "f\xc3\xbcr Paar";
    const std::string big_font_size = "34.0152";
    const std::string section_sign = "\xc2\xa7";
    for (const run_case& c : cases) {
        SCOPED_TRACE(c.row);
        scratch_directory work;
        char input[32];
        std::snprintf(input, sizeof input, "brip%02d%02d.tue", (c.pairs + 1) / 2, c.rounds);
        write_file(work.file(input), round_robin_movement_file(c.pairs, c.rounds));
        program_result cards = run_program(pscards_path(), c.arguments, work.path());
        ASSERT_EQ(cards.status, 0) << cards.err;

        int page_count = (c.pairs + 8) / 9;
        std::vector<page_texts> pages;
        for (const std::string& name : c.files) {
            SCOPED_TRACE(name);
            interpreted_file file = interpret(work, name);
            EXPECT_EQ(file.result.status, 0) << file.result.out << file.result.err;
            EXPECT_EQ(file.result.out.find("Error"), std::string::npos) << file.result.out;
            EXPECT_EQ(file.result.err.find("Error"), std::string::npos) << file.result.err;
            EXPECT_EQ(file.pages.size(), c.files.size() == 1 ? page_count : 1);
            pages.insert(pages.end(), file.pages.begin(), file.pages.end());
        }
        ASSERT_EQ(pages.size(), static_cast<std::size_t>(page_count));
        for (int k = 1; k <= page_count; ++k) {
            SCOPED_TRACE("page " + std::to_string(k));
            const page_texts& page = pages[k - 1];
            std::vector<std::string> numbers;
            for (int p = 9 * (k - 1) + 1; p <= std::min(9 * k, c.pairs); ++p) {
                numbers.push_back(std::to_string(p));
            }
            int cards_on_page = static_cast<int>(numbers.size());
            // The big font is 12 units of 2.8346 points on every page; the
            // later pages of the single file get the scale again.
            EXPECT_EQ(pair_numbers_of(page, big_font_size), numbers);
            EXPECT_EQ(count_texts(page, "Laufkarte"), cards_on_page);
            EXPECT_EQ(count_texts(page, fuer_paar), cards_on_page);
            EXPECT_EQ(count_texts(page, "Tische"), cards_on_page);
            EXPECT_EQ(count_texts(page, "RUNDE"), cards_on_page);
            bool director_here = c.director > 9 * (k - 1) && c.director <= 9 * k;
            EXPECT_EQ(count_texts(page, section_sign), director_here ? 1 : 0);
        }
    }
}

}  // namespace
