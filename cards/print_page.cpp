/*
 * Computes where a page's frames stand, appends cut marks and note lines to the page from those
 * places, and hands a finished document to a format's writer. The places come from frame_places_on
 * first; its notes_depth has to cover the lines later given to add_notes, as print_notes_depth
 * measures them, or the notes reach into the bottom margin. Nothing is kept between calls.
 */
#include "print_page.h"

#include "card_files.h"

print_paper print_paper_of(bool letter) {
    return letter ? letter_paper : a4_paper;
}

double print_left(const print_paper& paper) {
    return (paper.width - print_width) / 2;
}

frame_places frame_places_on(const print_paper& paper, double margin, double notes_depth) {
    frame_places places;
    places.left = print_left(paper);
    // What remains after both margins, the gap and the notes is split evenly. On A4 with margin 10
    // and one note line, 6.17 mm deep, a frame is (297 - 20 - 10 - 6.17) / 2 = 130.41 mm high.
    places.height =
        (paper.height - 2 * margin - (frames_per_page - 1) * frame_gap - notes_depth) /
        frames_per_page;
    for (int i = 0; i < frames_per_page; ++i) {
        places.tops[i] = margin + i * (places.height + frame_gap);
    }
    return places;
}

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
        case print_style::note:
            return 2.2;
    }
    return 3.2;
}

bool is_bold(print_style style) {
    return style == print_style::title || style == print_style::board ||
           style == print_style::section;
}

void add_cut_marks(print_page& page, const frame_places& places, int frames) {
    const double left = places.left;
    const double right = places.left + frame_width;
    const double near = print_cut_mark_gap;
    const double far = print_cut_mark_gap + print_cut_mark_length;
    const double top = places.tops[0];
    // frames must be from 1 to frames_per_page, as it indexes tops; with one frame the lower marks
    // follow that frame, not the empty place below.
    const double foot = places.tops[frames - 1] + places.height;
    for (double x : {left, right}) {
        page.rules.push_back({x, top - far, x, top - near});
        page.rules.push_back({x, foot + near, x, foot + far});
    }
    for (int i = 0; i < frames; ++i) {
        for (double y : {places.tops[i], places.tops[i] + places.height}) {
            page.rules.push_back({left - far, y, left - near, y});
            page.rules.push_back({right + near, y, right + far, y});
        }
    }
}

double print_notes_depth(int lines) {
    // The depth of a descender, 0.22 of the size of a face whose digits are
    // 0.72 of it, below the last baseline.
    const double descender = 0.22 * print_digit_height(print_style::note) / 0.72;
    // No lines reserve nothing, not even the drop; two take 5.5 + 3.3 + 0.67 = 9.47 mm.
    return lines <= 0 ? 0 : print_note_drop + (lines - 1) * print_note_pitch + descender;
}

void add_notes(print_page& page, const frame_places& places,
               const std::vector<std::string>& notes) {
    const double digits = print_digit_height(print_style::note);
    double baseline = places.tops[frames_per_page - 1] + places.height + print_note_drop;
    for (const std::string& note : notes) {
        // A text is placed by the middle of its digits, so half their height comes off the
        // baseline: the first note's middle lies 5.5 - 1.1 = 4.4 mm below the foot.
        page.texts.push_back(
            {print_style::note, print_align::left, places.left, baseline - digits / 2, note});
        baseline += print_note_pitch;
    }
}

void write_print_file(const std::string& name, print_document document,
                      print_document_writer write_document) {
    if (document.title.empty()) {
        document.title = name;
    }
    replacement_file file = open_card_file(name);
    write_document(file.stream, document);
    close_card_file(file);
}
