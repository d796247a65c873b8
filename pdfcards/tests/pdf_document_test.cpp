/*
 * Checks the byte layout of a PDF file written object by object. A helper drives the writer
 * through one fixed run of calls, from start_pdf through paired begin and end calls to finish_pdf,
 * and returns the text, of which the stream's data is the one part that varies. The tests then
 * look up positions in that text and compare them with the numbers the file states about itself:
 * table entries, stream length and startxref.
 */
#include "pdf_document.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "captured_output.h"

namespace {

// A document of a catalog (1), an empty page tree (2), an information
// dictionary (3) and a stream (4) with its length (5).
std::string small_document(const std::string& stream_data) {
    return text_written_by([&](std::FILE* out) {
        pdf_document document = start_pdf(out);
        begin_object(document, 1);
        write_pdf_text(document, "<< /Type /Catalog /Pages 2 0 R >>\n");
        end_object(document);
        begin_object(document, 3);
        write_pdf_text(document, "<< /Title (t) >>\n");
        end_object(document);
        begin_stream(document, 4, 5);
        write_pdf_text(document, stream_data);
        // The 5 must be the number given to begin_stream: the stream's dictionary already refers
        // to that object for its length, and it is written here, once the data has been counted.
        end_stream(document, 5);
        // Object 2 comes last although the catalog already refers to it, so offsets do not rise
        // with object numbers.
        begin_object(document, 2);
        write_pdf_text(document, "<< /Type /Pages /Kids [] /Count 0 >>\n");
        end_object(document);
        finish_pdf(document, 1, 3);
    });
}

// The offset that the cross-reference entry of object n gives.
long offset_of(const std::string& file, int n) {
    std::size_t table = file.find("\nxref\n");
    EXPECT_NE(table, std::string::npos);
    // From table + 6, just past "xref", the next line break ends the "0 6" line; entry 0 starts
    // after it, and entry n lies 20 * n bytes on.
    std::size_t entry = file.find('\n', table + 6) + 1 + 20 * static_cast<std::size_t>(n);
    return std::stol(file.substr(entry, 10));
}

TEST(pdf_document, starts_with_the_version_and_a_binary_comment) {
    std::string file = small_document("");
    EXPECT_TRUE(file.starts_with("%PDF-1.4\n%\xe2\xe3\xcf\xd3\n1 0 obj\n"));
    EXPECT_TRUE(file.ends_with("%%EOF\n"));
}

TEST(pdf_document, gives_every_object_its_byte_offset_in_twenty_byte_entries) {
    std::string file = small_document("0 0 m 1 1 l S\n");
    // The + 1 steps over the line break, so table is the place of the "x" itself, the offset that
    // startxref has to give.
    std::size_t table = file.find("\nxref\n") + 1;
    EXPECT_EQ(file.substr(table, 9), "xref\n0 6\n");
    EXPECT_EQ(file.substr(table + 9, 20), "0000000000 65535 f \n");
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        std::string entry = file.substr(table + 9 + 20 * n, 20);
        EXPECT_EQ(entry.substr(10), " 00000 n \n");
        long offset = offset_of(file, n);
        // The 7 is the length of " 0 obj" with its line break.
        EXPECT_EQ(file.substr(offset, std::to_string(n).size() + 7),
                  std::to_string(n) + " 0 obj\n");
    }
    // The first object follows the two lines of the head, 9 and 6 bytes.
    EXPECT_EQ(offset_of(file, 1), 15);
}

TEST(pdf_document, ends_with_the_trailer_and_the_place_of_the_table) {
    std::string file = small_document("");
    std::size_t table = file.find("\nxref\n") + 1;
    std::string tail = file.substr(file.find("trailer\n"));
    EXPECT_EQ(tail, "trailer\n<< /Size 6 /Root 1 0 R /Info 3 0 R >>\nstartxref\n" +
                        std::to_string(table) + "\n%%EOF\n");
}

TEST(pdf_document, follows_a_stream_with_its_length_as_an_object_of_its_own) {
    // No data, 6 bytes and 70001 bytes: the line break that ends the data counts towards the
    // length.
    for (const std::string& data :
         {std::string(""), std::string("BT ET\n"), std::string(70000, 'x') + "\n"}) {
        SCOPED_TRACE(data.size());
        std::string file = small_document(data);
        std::string head = "4 0 obj\n<< /Length 5 0 R >>\nstream\n";
        std::size_t start = file.find(head);
        ASSERT_NE(start, std::string::npos);
        start += head.size();
        // The 17 bytes after the data are "endstream" and "endobj" with their line breaks, 10 + 7.
        EXPECT_EQ(file.substr(start, data.size() + 17), data + "endstream\nendobj\n");
        std::string length = "5 0 obj\n" + std::to_string(data.size()) + "\nendobj\n";
        EXPECT_EQ(file.substr(start + data.size() + 17, length.size()), length);
    }
}

TEST(pdf_document, counts_its_bytes_on_a_stream_that_cannot_say_where_it_stands) {
    // The unit tests' streams in memory cannot seek: the offsets are the
    // document's own count.
    std::string file = small_document("BT ET\n");
    std::size_t table = file.find("\nxref\n") + 1;
    EXPECT_TRUE(file.ends_with("startxref\n" + std::to_string(table) + "\n%%EOF\n"));
}

}  // namespace
