#include "pdf_document.h"

#include <string>

#include "card_text.h"

pdf_document start_pdf(std::FILE* out) {
    pdf_document document;
    document.out = out;
    document.offsets.push_back(-1);  // object 0 heads the free list
    write_pdf_text(document, "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n");
    return document;
}

void write_pdf_text(pdf_document& document, std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), document.out);
    document.written += static_cast<long>(text.size());
}

void begin_object(pdf_document& document, int number) {
    if (static_cast<std::size_t>(number) >= document.offsets.size()) {
        document.offsets.resize(static_cast<std::size_t>(number) + 1, -1);
    }
    document.offsets[number] = document.written;
    std::string head;
    append_formatted(head, "%d 0 obj\n", number);
    write_pdf_text(document, head);
}

void end_object(pdf_document& document) {
    write_pdf_text(document, "endobj\n");
}

void begin_stream(pdf_document& document, int number, int length_number) {
    begin_object(document, number);
    std::string head;
    append_formatted(head, "<< /Length %d 0 R >>\nstream\n", length_number);
    write_pdf_text(document, head);
    document.stream_start = document.written;
}

void end_stream(pdf_document& document, int length_number) {
    long length = document.written - document.stream_start;
    write_pdf_text(document, "endstream\n");
    end_object(document);
    begin_object(document, length_number);
    write_pdf_text(document, std::to_string(length) + "\n");
    end_object(document);
}

void finish_pdf(pdf_document& document, int root, int info) {
    long table = document.written;
    std::string text;
    int size = static_cast<int>(document.offsets.size());
    append_formatted(text, "xref\n0 %d\n", size);
    // Every entry is 20 bytes, its line end included.
    text += "0000000000 65535 f \n";
    for (int number = 1; number < size; ++number) {
        char entry[32];
        std::snprintf(entry, sizeof entry, "%010ld 00000 n \n", document.offsets[number]);
        text += entry;
    }
    append_formatted(text, "trailer\n<< /Size %d /Root %d 0 R /Info %d 0 R >>\n", size, root, info);
    text += "startxref\n" + std::to_string(table) + "\n%%EOF\n";
    write_pdf_text(document, text);
}
