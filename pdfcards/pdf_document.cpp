/*
 * Appends numbered objects to a text block and adds each piece's size to a running byte count. The
 * offsets in the cross-reference table and the lengths of the content streams come from that
 * count, never from the position of the output stream, so text appended past these functions would
 * shift them. start_pdf comes first, then begin and end calls in pairs, and finish_pdf last.
 */
#include "pdf_document.h"

#include <cstdarg>
#include <string>

pdf_document start_pdf(std::FILE* out) {
    pdf_document document;
    document.out = open_text_block(out, false);
    document.offsets.push_back(-1);  // object 0 heads the free list
    write_pdf_text(document, "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n");
    return document;
}

void write_pdf_text(pdf_document& document, std::string_view text) {
    append_text(document.out, text);
    document.written += static_cast<long>(text.size());
}

void write_pdf_formatted(pdf_document& document, const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    document.written += static_cast<long>(append_line(document.out, {}, format, arguments));
    va_end(arguments);
}

void begin_object(pdf_document& document, int number) {
    // Objects may begin out of number order: beginning object 4 in a fresh document grows the
    // table to five entries and leaves 1 to 3 at -1.
    if (static_cast<std::size_t>(number) >= document.offsets.size()) {
        document.offsets.resize(static_cast<std::size_t>(number) + 1, -1);
    }
    document.offsets[number] = document.written;
    write_pdf_formatted(document, "%d 0 obj\n", number);
}

void end_object(pdf_document& document) {
    write_pdf_text(document, "endobj\n");
}

void begin_stream(pdf_document& document, int number, int length_number) {
    begin_object(document, number);
    write_pdf_formatted(document, "<< /Length %d 0 R >>\nstream\n", length_number);
    // Taken after the "stream" line, so that the length counts from the first byte of data.
    document.stream_start = document.written;
}

void end_stream(pdf_document& document, int length_number) {
    // Measured before "endstream" is appended, which must not count as data.
    long length = document.written - document.stream_start;
    write_pdf_text(document, "endstream\n");
    end_object(document);
    begin_object(document, length_number);
    write_pdf_text(document, std::to_string(length) + "\n");
    end_object(document);
}

void finish_pdf(pdf_document& document, int root, int info) {
    long table = document.written;
    // Object 0 has an entry too, so this is the highest object number plus one, as /Size requires.
    int size = static_cast<int>(document.offsets.size());
    write_pdf_formatted(document, "xref\n0 %d\n", size);
    // Every entry is 20 bytes, its line end included.
    write_pdf_text(document, "0000000000 65535 f \n");
    for (int number = 1; number < size; ++number) {
        char entry[32];
        std::snprintf(entry, sizeof entry, "%010ld 00000 n \n", document.offsets[number]);
        write_pdf_text(document, entry);
    }
    write_pdf_formatted(document, "trailer\n<< /Size %d /Root %d 0 R /Info %d 0 R >>\n", size, root,
                        info);
    write_pdf_text(document, "startxref\n" + std::to_string(table) + "\n%%EOF\n");
    write_text_block(document.out);
}
