#include "pdf_document.h"

#include <string>

#include "card_text.h"

namespace {

long place_of(pdf_document& document) {
    long place = ftello(document.out);
    if (place < 0) {
        document.incomplete = true;
    }
    return place;
}

}  // namespace

pdf_document start_pdf(std::FILE* out) {
    pdf_document document;
    document.out = out;
    document.offsets.push_back(-1);  // object 0 heads the free list
    std::fputs("%PDF-1.4\n%\xe2\xe3\xcf\xd3\n", out);
    return document;
}

void begin_object(pdf_document& document, int number) {
    if (static_cast<std::size_t>(number) >= document.offsets.size()) {
        document.offsets.resize(static_cast<std::size_t>(number) + 1, -1);
    }
    document.offsets[number] = place_of(document);
    std::fprintf(document.out, "%d 0 obj\n", number);
}

void end_object(pdf_document& document) {
    std::fputs("endobj\n", document.out);
}

void begin_stream(pdf_document& document, int number, int length_number) {
    begin_object(document, number);
    std::fprintf(document.out, "<< /Length %d 0 R >>\nstream\n", length_number);
    document.stream_start = place_of(document);
}

void end_stream(pdf_document& document, int length_number) {
    long length = place_of(document) - document.stream_start;
    std::fputs("endstream\n", document.out);
    end_object(document);
    begin_object(document, length_number);
    std::fprintf(document.out, "%ld\n", length);
    end_object(document);
}

void finish_pdf(pdf_document& document, int root, int info) {
    long table = place_of(document);
    std::string text;
    int size = static_cast<int>(document.offsets.size());
    append_formatted(text, "xref\n0 %d\n", size);
    // Every entry is 20 bytes, its line end included.
    text += "0000000000 65535 f \n";
    for (int number = 1; number < size; ++number) {
        char entry[32];
        std::snprintf(entry, sizeof entry, "%010ld 00000 n \n", document.offsets[number]);
        if (document.offsets[number] < 0) {
            document.incomplete = true;
        }
        text += entry;
    }
    append_formatted(text, "trailer\n<< /Size %d /Root %d 0 R /Info %d 0 R >>\n", size, root, info);
    std::fputs(text.c_str(), document.out);
    std::fprintf(document.out, "startxref\n%ld\n%%%%EOF\n", table);
}
