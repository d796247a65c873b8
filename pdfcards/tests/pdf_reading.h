// Taking a written PDF apart again for the tests: its pages' content
// streams, the pair numbers on each, and qpdf's verdict on the file.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "program_run.h"

// The data of every stream of the file in order: pdfcards writes no stream
// but the pages' contents.
inline std::vector<std::string> page_contents(const std::string& pdf) {
    std::vector<std::string> pages;
    const std::string head = ">>\nstream\n";
    for (std::size_t at = pdf.find(head); at != std::string::npos; at = pdf.find(head, at)) {
        at += head.size();
        std::size_t end = pdf.find("endstream\n", at);
        if (end == std::string::npos) {
            ADD_FAILURE() << "a stream without its end";
            break;
        }
        pages.push_back(pdf.substr(at, end - at));
        at = end;
    }
    return pages;
}

// The pair numbers of a page, in the order of its cards: each the text after
// the pair number's face, Helvetica-Bold 12, or 8.33 for three digits.
inline std::vector<int> pair_numbers_of(const std::string& contents) {
    std::vector<int> numbers;
    const std::vector<std::string> lines = lines_of(contents);
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        if (lines[i] == "/F2 12.00 Tf" || lines[i] == "/F2 8.33 Tf") {
            std::size_t open = lines[i + 1].find(" Tm (");
            if (open != std::string::npos) {
                numbers.push_back(std::stoi(lines[i + 1].substr(open + 5)));
            }
        }
    }
    return numbers;
}

// qpdf --check passes the named file of the directory: no syntax or stream
// error, nothing to warn about. Where qpdf is missing the check is left out,
// unless REQUIRE_REAL_CLIENTS=1 asks for it.
inline void expect_qpdf_accepts(const scratch_directory& work, const std::string& name) {
    if (!have_command("qpdf")) {
        EXPECT_FALSE(real_clients_required()) << "qpdf is required here but not installed";
        return;
    }
    program_result check = run_program("/bin/sh", {"-c", "exec qpdf --check " + name}, work.path());
    EXPECT_EQ(check.status, 0) << name << ":\n" << check.out << check.err;
    EXPECT_NE(check.out.find("No syntax or stream encoding errors found"), std::string::npos)
        << check.out;
    EXPECT_EQ(check.err, "") << name;
}
