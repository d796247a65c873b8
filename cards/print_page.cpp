#include "print_page.h"

#include "card_files.h"

double print_digit_height(print_style style) {
    switch (style) {
        case print_style::title:
            return 4.5;
        case print_style::board:
            return 6;
        case print_style::section:
            return 3.5;
        case print_style::label:
            return 3.5;
        case print_style::heading:
            return 2.6;
        case print_style::number:
            return 3.2;
        case print_style::large:
            return 4.2;
    }
    return 3.2;
}

bool is_bold(print_style style) {
    return style == print_style::title || style == print_style::board ||
           style == print_style::section;
}

double frame_top(int i) {
    return print_margin + (i % frames_per_page) * (frame_height + frame_gap);
}

std::string print_page_label(int page, int pages) {
    if (pages <= 1) {
        return "";
    }
    return "Seite " + std::to_string(page) + "/" + std::to_string(pages);
}

void write_print_file(const std::string& name, const std::vector<print_page>& pages,
                      print_document_writer write_document, const std::string& title) {
    replacement_file file = open_card_file(name);
    write_document(file.stream, pages, title.empty() ? name : title);
    close_card_file(file);
}
