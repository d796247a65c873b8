// Every program against missing, unreadable and empty inputs, against output
// files that cannot be opened, against failing disks and against a failing
// standard output: each refusal is one line and exit status 1, no program
// leaves a temporary file or a partial output file, an earlier file of the
// name that failed stays as it was, and a failing standard output loses no
// file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "fourteen_pairs.h"
#include "movement_records.h"
#include "program_run.h"

namespace {

const std::string earlier_movement = "an earlier movement file, to be kept byte for byte\n";

// What standard output holds when the program stops at the failure.
enum class output_until {
    count_line,    // stops opening or reading the input
    reading_line,  // movegen: stops reading the opened description
    writing,       // movegen: everything but the "Writing to file" line
    everything,    // the whole output of a clean run
    not_read,      // standard output goes nowhere the test reads
};

struct fault {
    const char* row;
    std::vector<std::string> arguments;
    // Prepares the scratch directory, which already holds the input.
    std::function<void(const scratch_directory&)> prepare;
    run_options options;
    output_until output;
    std::string err;  // after "<program>: ", or whole when it has no name
    // A card file of the clean run that must stand complete afterwards.
    std::string kept_page;
    // The scratch directory's mode while the program runs; the rows run as
    // nobody need one that lets nobody in.
    mode_t directory_mode = 0755;
    // A file that prepare leaves, which must keep its content and mode.
    std::string untouched{};
    // The run still leaves every file of the clean run, whole, and no other.
    bool all_files_written = false;
    // Everything the directory holds afterwards besides the input, files and
    // directories alike, when the row names it.
    std::optional<std::set<std::string>> left{};
};

const std::string earlier_content = "an earlier file, to be kept byte for byte\n";

// Writes an earlier file of that name, with the given mode.
void write_earlier_file(const scratch_directory& work, const std::string& name, mode_t mode) {
    write_file(work.file(name), earlier_content);
    chmod(work.file(name).c_str(), mode);
}

mode_t mode_of(const std::string& path) {
    struct stat status = {};
    stat(path.c_str(), &status);
    return status.st_mode & 07777;
}

void remove_input(const scratch_directory& work, const std::string& input) {
    std::filesystem::remove(work.file(input));
}

void make_directory(const scratch_directory& work, const std::string& name) {
    std::filesystem::create_directory(work.file(name));
}

run_options unprivileged() {
    run_options options;
    options.unprivileged = true;
    return options;
}

run_options file_size_limit(long bytes) {
    run_options options;
    options.file_size_limit = bytes;
    return options;
}

// Where the limit's signal would kill the program, the programs ignore it and
// fail the write like any other.
run_options signalled_file_size_limit(long bytes) {
    run_options options = file_size_limit(bytes);
    options.default_file_size_signal = true;
    return options;
}

run_options output_to(output_sink sink) {
    run_options options;
    options.standard_output = sink;
    return options;
}

// The directory holds the same files as the clean run's, each byte for byte.
void expect_same_files(const scratch_directory& work,
                       const std::map<std::string, std::string>& clean_files) {
    std::map<std::string, std::string> files = directory_files(work.path());
    std::vector<std::string> names;
    std::vector<std::string> clean_names;
    for (const auto& [name, content] : files) {
        names.push_back(name);
    }
    for (const auto& [name, content] : clean_files) {
        clean_names.push_back(name);
        if (files.count(name) == 1) {
            EXPECT_TRUE(files[name] == content) << name << " differs from the clean run's";
        }
    }
    EXPECT_EQ(names, clean_names);
}

struct program_under_test {
    const char* name;
    std::string path;
    std::string input;          // the name it reads by default
    std::string input_content;  // what a clean run reads
    std::vector<std::string> arguments;
    std::string count_line;  // what standard output holds before the input is opened
    // It writes brip0713.fr, after a "Reading from file" line once the input
    // is open: movegen, and movetext from a text file.
    bool makes_movement_file = false;
    // Its count line comes from the input, before the "Reading from file"
    // line: movetext from a text file prints neither before the header is read.
    bool counts_from_input = false;
};

// What a run that ends cleanly printed and left, the input among its files.
struct clean_run {
    program_result result;
    std::map<std::string, std::string> files;
};

// Runs the program on its input, with its arguments and then the extra ones,
// in a fresh directory; the test fails when the run does not end cleanly.
clean_run run_cleanly(const program_under_test& program,
                      const std::vector<std::string>& extra = {}) {
    scratch_directory work;
    write_file(work.file(program.input), program.input_content);
    std::vector<std::string> arguments = program.arguments;
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    clean_run clean = {run_program(program.path, arguments, work.path()), {}};
    EXPECT_EQ(clean.result.status, 0) << clean.result.err;
    EXPECT_EQ(clean.result.err, "");
    clean.files = directory_files(work.path());
    return clean;
}

// Runs one row in a fresh directory holding the input (and, for movegen, an
// earlier movement file) and checks everything the run printed and left
// against the clean run with the row's arguments.
void run_fault(const program_under_test& program, const fault& f, const clean_run& clean_with) {
    const program_result& clean = clean_with.result;
    const std::map<std::string, std::string>& clean_files = clean_with.files;
    SCOPED_TRACE(std::string(program.name) + ": " + f.row);
    scratch_directory work;
    write_file(work.file(program.input), program.input_content);
    bool makes_movement_file = program.makes_movement_file;
    if (makes_movement_file) {
        write_file(work.file("brip0713.fr"), earlier_movement);
    }
    f.prepare(work);
    std::string untouched_content;
    mode_t untouched_mode = 0;
    if (!f.untouched.empty()) {
        untouched_content = read_file(work.file(f.untouched));
        untouched_mode = mode_of(work.file(f.untouched));
    }
    chmod(work.path().c_str(), f.directory_mode);
    std::vector<std::string> arguments = program.arguments;
    arguments.insert(arguments.end(), f.arguments.begin(), f.arguments.end());
    program_result result = run_program(program.path, arguments, work.path(), f.options);
    chmod(work.path().c_str(), 0755);
    if (!program_ran(result)) {
        return;
    }

    EXPECT_EQ(result.status, 1);
    std::string head = std::string(program.name) + ": ";
    EXPECT_EQ(result.err, f.err.starts_with("Unable to write to file") ? f.err : head + f.err);
    std::string reading = head + "Reading from file '" + program.input + "'\n\n";
    std::string writing = head + "Writing to file 'brip0713.fr'\n\n";
    switch (f.output) {
        case output_until::count_line:
            EXPECT_EQ(result.out, program.count_line);
            break;
        case output_until::reading_line:
            EXPECT_EQ(result.out, program.count_line + reading);
            break;
        case output_until::writing:
            ASSERT_TRUE(clean.out.ends_with(writing));
            EXPECT_EQ(result.out, clean.out.substr(0, clean.out.size() - writing.size()));
            break;
        case output_until::everything:
            EXPECT_EQ(result.out, clean.out);
            break;
        case output_until::not_read:
            break;
    }
    EXPECT_EQ(hidden_files(work.path()), std::vector<std::string>{});
    if (f.all_files_written) {
        expect_same_files(work, clean_files);
    } else if (makes_movement_file) {
        std::filesystem::path earlier = work.file("brip0713.fr");
        if (std::filesystem::is_regular_file(earlier)) {
            EXPECT_EQ(read_file(earlier.string()), earlier_movement);
        }
    } else {
        // No partial card file: every card file left is a whole one of the
        // clean run, or the earlier file the row keeps.
        for (const auto& [name, content] : directory_files(work.path())) {
            if (name != program.input && name != f.untouched) {
                SCOPED_TRACE(name);
                ASSERT_EQ(clean_files.count(name), 1u);
                EXPECT_EQ(content, clean_files.at(name));
            }
        }
    }
    if (!f.kept_page.empty()) {
        EXPECT_EQ(read_file(work.file(f.kept_page)), clean_files.at(f.kept_page));
    }
    if (!f.untouched.empty()) {
        EXPECT_EQ(read_file(work.file(f.untouched)), untouched_content);
        EXPECT_EQ(mode_of(work.file(f.untouched)), untouched_mode);
    }
    if (f.left) {
        std::set<std::string> left;
        for (const auto& entry : std::filesystem::directory_iterator(work.path())) {
            left.insert(entry.path().filename().string());
        }
        left.erase(program.input);
        EXPECT_EQ(left, *f.left);
    }
}

// The clean runs of a program, by the arguments added to its own.
using clean_runs = std::map<std::vector<std::string>, clean_run>;

// Runs every row, each against the clean run with its arguments: the one
// among clean that has them, or a new one kept there.
void run_faults(const program_under_test& program, const std::vector<fault>& faults,
                clean_runs& clean) {
    for (const fault& f : faults) {
        if (clean.count(f.arguments) == 0) {
            clean[f.arguments] = run_cleanly(program, f.arguments);
        }
        run_fault(program, f, clean.at(f.arguments));
    }
}

// A log on standard output that stands at the file-size limit already, whose
// signal keeps its default action: no file the programs write here comes
// near the limit, but every write to the log passes it.
run_options log_at_file_size_limit() {
    run_options options = signalled_file_size_limit(long{1} << 20);
    options.standard_output = output_sink::file_at_size_limit;
    return options;
}

// The rows every program shares for a standard output that fails: every
// write to it fails, and yet the whole work is done and told to have failed.
std::vector<fault> standard_output_faults() {
    std::vector<fault> faults;
    for (auto [row, options] :
         {std::pair{"standard output a closed pipe", output_to(output_sink::closed_pipe)},
          std::pair{"standard output a full disk", output_to(output_sink::full_device)},
          std::pair{"standard output not open", output_to(output_sink::not_open)},
          std::pair{"standard output a log at the file-size limit", log_at_file_size_limit()}}) {
        faults.push_back({row,
                          {},
                          [](auto&) {},
                          options,
                          output_until::not_read,
                          "Unable to write to standard output\n",
                          "",
                          0755,
                          "",
                          true});
    }
    return faults;
}

// The rows every program shares: its input missing, a directory, unreadable
// or empty, and its output directory not writable.
std::vector<fault> input_faults(const program_under_test& program, const std::string& write_err,
                                output_until unwritable_output) {
    std::string input = program.input;
    std::string cannot_open = "Unable to open file '" + input + "' for read\n";
    std::string cannot_read = "Unable to read correctly from file '" + input + "'\n";
    output_until opened = program.makes_movement_file && !program.counts_from_input
                              ? output_until::reading_line
                              : output_until::count_line;
    return {
        {"the input is missing",
         {},
         [input](auto& w) { remove_input(w, input); },
         run_options{},
         output_until::count_line,
         cannot_open,
         ""},
        {"the input is a directory",
         {},
         [input](auto& w) {
             remove_input(w, input);
             make_directory(w, input);
         },
         run_options{},
         opened,
         cannot_read,
         ""},
        {"the input is unreadable",
         {},
         [input](auto& w) { chmod(w.file(input).c_str(), 0); },
         unprivileged(),
         output_until::count_line,
         cannot_open,
         ""},
        {"the input is empty",
         {},
         [input](auto& w) { write_file(w.file(input), ""); },
         run_options{},
         opened,
         cannot_read,
         ""},
        {"the output directory is not writable",
         {},
         [](auto&) {},
         unprivileged(),
         unwritable_output,
         write_err,
         "",
         0555},
    };
}

// The rows of the programs that write the movement file, for the disk and
// the earlier file: a file-size limit cuts the movement file, an earlier
// movement file is write-protected, and a disk fills after standard output
// failed.
std::vector<fault> movement_file_faults() {
    std::vector<fault> faults;
    faults.push_back({"the disk fills in the middle of the movement file",
                      {},
                      [](auto&) {},
                      file_size_limit(500),
                      output_until::everything,
                      "Unable to write correctly to file 'brip0713.fr'\n",
                      ""});
    faults.push_back({"the file-size limit's signal is not ignored",
                      {},
                      [](auto&) {},
                      signalled_file_size_limit(500),
                      output_until::everything,
                      "Unable to write correctly to file 'brip0713.fr'\n",
                      ""});
    faults.push_back({"the earlier movement file is write-protected",
                      {},
                      [](auto& w) { chmod(w.file("brip0713.fr").c_str(), 0444); },
                      unprivileged(),
                      output_until::writing,
                      "Unable to open file 'brip0713.fr' for write\n",
                      "",
                      0777,
                      "brip0713.fr"});
    // A fatal error after standard output failed tells only itself.
    run_options unread_and_limited = file_size_limit(500);
    unread_and_limited.standard_output = output_sink::closed_pipe;
    faults.push_back({"standard output a closed pipe, then the disk fills",
                      {},
                      [](auto&) {},
                      unread_and_limited,
                      output_until::not_read,
                      "Unable to write correctly to file 'brip0713.fr'\n",
                      ""});
    std::vector<fault> output_faults = standard_output_faults();
    faults.insert(faults.end(), output_faults.begin(), output_faults.end());
    return faults;
}

// Runs every row of a program that writes the movement file brip0713.fr
// from the input: the shared rows, with empty_input_err as the message of an
// empty input, the movement file's own and the program's own_faults.
void movement_file_program_faults(const program_under_test& program,
                                  const std::string& empty_input_err,
                                  const std::vector<fault>& own_faults = {}) {
    clean_runs clean = {{{}, run_cleanly(program)}};
    ASSERT_EQ(clean[{}].result.status, 0);
    ASSERT_EQ(clean[{}].result.err, "");
    ASSERT_EQ(clean[{}].files["brip0713.fr"].size(), 910u);

    std::vector<fault> faults = input_faults(
        program, "Unable to open file 'brip0713.fr' for write\n", output_until::writing);
    for (fault& f : faults) {
        if (std::string(f.row) == "the input is empty") {
            f.err = empty_input_err;
        }
    }
    std::vector<fault> file_faults = movement_file_faults();
    faults.insert(faults.end(), file_faults.begin(), file_faults.end());
    faults.insert(faults.end(), own_faults.begin(), own_faults.end());
    run_faults(program, faults, clean);
}

TEST(fault_table, movegen_refuses_cleanly_and_keeps_the_earlier_movement_file) {
    program_under_test movegen = {"movegen",    movegen_path(),
                                  "fair07.txt", fourteen_pairs_91_sets_description,
                                  {"-b91"},     "movegen: 14 pairs with 13 rounds 7 tables\n\n",
                                  true};
    // A table line with board set 0 makes a movement file that every reader
    // refuses: the description is refused at that line, counted as the file
    // holds it, comments and all.
    auto with_table_lines = [](std::string lines) {
        return [lines](const scratch_directory& w) { write_file(w.file("fair07.txt"), lines); };
    };
    const std::vector<fault> own_faults = {
        {"table 1 plays board set 0",
         {},
         with_table_lines("1 14 1 0\n2 2 13 14\n3 3 12 27\n4 4 11 40\n5 5 10 53\n6 6 9 66\n"
                          "7 7 8 79\n14 NS 3 5 7 9 11 13\n"),
         run_options{},
         output_until::reading_line,
         "File 'fair07.txt' line 1: board set 0 at table 1, expected 1 to 255\n",
         ""},
        {"table 3 plays board set 0 after comments",
         {},
         with_table_lines("# fourteen pairs\n1 14 1 1\n2 2 13 14\n#\n3 3 12 00\n4 4 11 40\n"
                          "5 5 10 53\n6 6 9 66\n7 7 8 79\n14 NS 3 5 7 9 11 13\n"),
         run_options{},
         output_until::reading_line,
         "File 'fair07.txt' line 5: board set 0 at table 3, expected 1 to 255\n",
         ""},
    };
    movement_file_program_faults(movegen, "Unable to read correctly from file 'fair07.txt'\n",
                                 own_faults);
}

// The text that movetext writes of the 14-pair movement, for a clean run
// the other way; the test fails when movetext does not write it.
std::string fourteen_pair_text() {
    scratch_directory work;
    write_file(work.file("brip0713.tue"), fourteen_pairs_91_sets_movement());
    program_result text = run_program(movetext_path(), {}, work.path());
    EXPECT_EQ(text.status, 0) << text.err;
    return text.out;
}

TEST(fault_table, movetext_refuses_a_text_file_cleanly_and_keeps_the_earlier_movement_file) {
    program_under_test movetext = {
        "movetext", movetext_path(), "fair07.asc", fourteen_pair_text(), {"fair07.asc"}, "", true,
        true};
    movement_file_program_faults(movetext,
                                 "File 'fair07.asc' line 1: no header, the file is empty\n");
}

// From the movement file to standard output, movetext writes no file: the
// rows of an unwritable directory do not apply.
TEST(fault_table, movetext_refuses_a_movement_file_cleanly) {
    program_under_test movetext = {
        "movetext", movetext_path(), "brip0713.tue", fourteen_pairs_91_sets_movement(), {}, ""};
    clean_runs clean = {{{}, run_cleanly(movetext)}};
    ASSERT_EQ(clean[{}].result.status, 0) << clean[{}].result.err;
    ASSERT_EQ(clean[{}].files.size(), 1u);

    std::vector<fault> faults;
    for (const fault& f : input_faults(movetext, "", output_until::everything)) {
        if (std::string(f.row) != "the output directory is not writable") {
            faults.push_back(f);
        }
    }
    std::vector<fault> output_faults = standard_output_faults();
    faults.insert(faults.end(), output_faults.begin(), output_faults.end());
    ASSERT_EQ(faults.size(), 8u);
    run_faults(movetext, faults, clean);
}

void card_program_faults(const char* name, const std::string& path, const std::string& extension) {
    std::string movement = fourteen_pairs_91_sets_movement();
    ASSERT_EQ(movement.size(), 910u);
    program_under_test program = {
        name,     path, "brip0713.tue",
        movement, {},   std::string(name) + ": 14 pairs with 13 rounds\n\n"};
    clean_runs clean = {{{}, run_cleanly(program)}, {{"-s"}, run_cleanly(program, {"-s"})}};
    ASSERT_EQ(clean[{}].result.status, 0) << clean[{}].result.err;
    // Pair 14 stays at table 1: the report ends in the Director line.
    ASSERT_TRUE(clean[{}].result.out.ends_with("\n\nDirector = 14\n"));
    std::map<std::string, std::string>& clean_files = clean[{}].files;
    std::string page_a = "bri0713a" + extension;
    std::string page_b = "bri0713b" + extension;
    std::string single = "brip0713" + extension;
    std::string extra_table_page_a = "bri0713n" + extension;
    std::string extra_table_page_b = "bri0713o" + extension;
    ASSERT_EQ(clean_files.count(page_a), 1u);
    ASSERT_EQ(clean_files.count(page_b), 1u);
    ASSERT_EQ(clean[{"-s"}].files.count(single), 1u);
    long half_of_page_b = static_cast<long>(clean_files[page_b].size() / 2);
    // Page 1 takes about as much of the single file as page_a is long.
    long page_a_size = static_cast<long>(clean_files[page_a].size());
    long single_size = static_cast<long>(clean[{"-s"}].files[single].size());
    long into_page_2_of_single = (page_a_size + single_size) / 2;
    ASSERT_LT(half_of_page_b, page_a_size);
    ASSERT_LT(page_a_size, into_page_2_of_single);
    ASSERT_LT(into_page_2_of_single, single_size);

    auto cannot_write = [](const std::string& file) {
        return "Unable to write to file '" + file + "'\n";
    };
    std::vector<fault> faults =
        input_faults(program, cannot_write(page_a), output_until::everything);
    std::vector<fault> disk_faults = {
        {"the file-size limit cuts page 1",
         {},
         [page_a](auto& w) { write_earlier_file(w, page_a, 0644); },
         file_size_limit(half_of_page_b),
         output_until::everything,
         cannot_write(page_a),
         "",
         0755,
         page_a},
        {"the file-size limit cuts the single file",
         {"-s"},
         [single](auto& w) { write_earlier_file(w, single, 0644); },
         file_size_limit(half_of_page_b),
         output_until::everything,
         cannot_write(single),
         "",
         0755,
         single},
        {"the file-size limit's signal is not ignored",
         {},
         [](auto&) {},
         signalled_file_size_limit(half_of_page_b),
         output_until::everything,
         cannot_write(page_a),
         ""},
        {"an earlier page 2 is write-protected",
         {},
         [page_b](auto& w) { write_earlier_file(w, page_b, 0444); },
         unprivileged(),
         output_until::everything,
         cannot_write(page_b),
         page_a,
         0777,
         page_b},
        // A fatal error after standard output failed tells only itself.
        {"standard output a closed pipe, then page 2 fails",
         {},
         [page_b](auto& w) { make_directory(w, page_b); },
         output_to(output_sink::closed_pipe),
         output_until::not_read,
         cannot_write(page_b),
         page_a},
        {"the file is longer than its counts",
         {},
         [program](auto& w) { write_file(w.file(program.input), program.input_content + "x"); },
         run_options{},
         output_until::count_line,
         "Bad size of file 'brip0713.tue': 911 bytes, expected 910 for 7 tables and 13 rounds\n",
         ""},
    };
    faults.insert(faults.end(), disk_faults.begin(), disk_faults.end());

    // A card file that cannot be opened, a directory of its name standing in
    // the way, or that cannot be written whole: the report comes first, the
    // pages before it stay whole, and a file not written whole is removed.
    struct card_file_row {
        const char* row;
        std::vector<std::string> arguments;
        std::string blocked;   // made a directory; none when empty
        long file_size_limit;  // 0: none
        std::string failed;    // the file the message names
        std::string kept_page;
        std::set<std::string> left;  // besides the input
    };
    const card_file_row card_file_rows[] = {
        {"page 1 cannot be opened", {}, page_a, 0, page_a, "", {page_a}},
        {"page 2 cannot be opened", {}, page_b, 0, page_b, page_a, {page_a, page_b}},
        {"the single file cannot be opened", {"-s"}, single, 0, single, "", {single}},
        {"the extra-table page 2 cannot be opened",
         {"+1"},
         extra_table_page_b,
         0,
         extra_table_page_b,
         extra_table_page_a,
         {extra_table_page_a, extra_table_page_b}},
        {"page 1 fills the disk", {}, "", half_of_page_b, page_a, "", {}},
        {"the single file fills the disk on page 1", {"-s"}, "", half_of_page_b, single, "", {}},
        {"the single file fills the disk on page 2",
         {"-s"},
         "",
         into_page_2_of_single,
         single,
         "",
         {}},
    };
    for (const card_file_row& c : card_file_rows) {
        fault f = {c.row,
                   c.arguments,
                   [blocked = c.blocked](auto& w) {
                       if (!blocked.empty()) {
                           make_directory(w, blocked);
                       }
                   },
                   c.file_size_limit != 0 ? file_size_limit(c.file_size_limit) : run_options{},
                   output_until::everything,
                   cannot_write(c.failed),
                   c.kept_page};
        f.left = c.left;
        faults.push_back(f);
    }

    std::vector<fault> output_faults = standard_output_faults();
    faults.insert(faults.end(), output_faults.begin(), output_faults.end());
    run_faults(program, faults, clean);
}

TEST(fault_table, pscards_refuses_cleanly) {
    card_program_faults("pscards", pscards_path(), ".ps");
}

TEST(fault_table, texcards_refuses_cleanly) {
    card_program_faults("texcards", texcards_path(), ".tex");
}

// pdfcards writes its one file whatever the switches: a directory of its
// name stands in the way, it cannot be written whole, or an earlier file of
// its name may not be written.
TEST(fault_table, pdfcards_refuses_cleanly) {
    std::string movement = fourteen_pairs_91_sets_movement();
    program_under_test program = {"pdfcards",
                                  pdfcards_path(),
                                  "brip0713.tue",
                                  movement,
                                  {},
                                  "pdfcards: 14 pairs with 13 rounds\n\n"};
    clean_runs clean = {{{}, run_cleanly(program)}};
    ASSERT_EQ(clean[{}].result.status, 0) << clean[{}].result.err;
    const std::string file = "bri0713.pdf";
    ASSERT_EQ(clean[{}].files.count(file), 1u);
    long half = static_cast<long>(clean[{}].files[file].size() / 2);
    const std::string cannot_write = "Unable to write to file '" + file + "'\n";
    std::vector<fault> faults = input_faults(program, cannot_write, output_until::everything);
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{}, std::vector<std::string>{"-s"}, {"+1"}}) {
        fault blocked = {"the file cannot be opened",
                         arguments,
                         [file](auto& w) { make_directory(w, file); },
                         run_options{},
                         output_until::everything,
                         cannot_write,
                         ""};
        blocked.left = std::set<std::string>{file};
        faults.push_back(blocked);
        fault cut = {"the file-size limit cuts the file",
                     arguments,
                     [file](auto& w) { write_earlier_file(w, file, 0644); },
                     file_size_limit(half),
                     output_until::everything,
                     cannot_write,
                     "",
                     0755,
                     file};
        faults.push_back(cut);
    }
    std::vector<fault> own_faults = {
        {"the file-size limit's signal is not ignored",
         {},
         [](auto&) {},
         signalled_file_size_limit(half),
         output_until::everything,
         cannot_write,
         ""},
        {"an earlier file is write-protected",
         {},
         [file](auto& w) { write_earlier_file(w, file, 0444); },
         unprivileged(),
         output_until::everything,
         cannot_write,
         "",
         0777,
         file},
        // A fatal error after standard output failed tells only itself.
        {"standard output a closed pipe, then the file fails",
         {},
         [file](auto& w) { make_directory(w, file); },
         output_to(output_sink::closed_pipe),
         output_until::not_read,
         cannot_write,
         ""},
    };
    faults.insert(faults.end(), own_faults.begin(), own_faults.end());
    std::vector<fault> output_faults = standard_output_faults();
    faults.insert(faults.end(), output_faults.begin(), output_faults.end());
    run_faults(program, faults, clean);
}

// The rows of the file that each card program writes with switches, files[i]
// for pscards, texcards and pdfcards, refused as a card file is: a directory
// of its name stands in the way (with blocked_arguments as well), it cannot
// be written whole, or an earlier file of that name may not be written.
void refuse_a_file_the_card_programs_cannot_write(
    const std::vector<std::string>& switches, const std::vector<std::string>& files,
    const std::vector<std::string>& blocked_arguments) {
    std::string movement = fourteen_pairs_91_sets_movement();
    const std::pair<const char*, std::string> programs[] = {
        {"pscards", pscards_path()}, {"texcards", texcards_path()}, {"pdfcards", pdfcards_path()}};
    std::size_t i = 0;
    for (const auto& [name, path] : programs) {
        program_under_test program = {
            name,     path,     "brip0713.tue",
            movement, switches, std::string(name) + ": 14 pairs with 13 rounds\n\n"};
        clean_runs clean = {{{}, run_cleanly(program)}};
        const std::string file = files.at(i++);
        ASSERT_EQ(clean[{}].files.count(file), 1u);
        long half = static_cast<long>(clean[{}].files[file].size() / 2);
        const std::string cannot_write = "Unable to write to file '" + file + "'\n";
        fault blocked = {"the file cannot be opened",
                         blocked_arguments,
                         [file](auto& w) { make_directory(w, file); },
                         run_options{},
                         output_until::everything,
                         cannot_write,
                         ""};
        blocked.left = std::set<std::string>{file};
        std::vector<fault> faults = {
            blocked,
            {"the file-size limit cuts the file",
             {},
             [file](auto& w) { write_earlier_file(w, file, 0644); },
             file_size_limit(half),
             output_until::everything,
             cannot_write,
             "",
             0755,
             file},
            {"an earlier file is write-protected",
             {"+3"},
             [file](auto& w) { write_earlier_file(w, file, 0444); },
             unprivileged(),
             output_until::everything,
             cannot_write,
             "",
             0777,
             file},
        };
        run_faults(program, faults, clean);
    }
}

// With "-m" each card program writes its movement sheet, one file whatever
// the other switches.
TEST(fault_table, card_programs_refuse_a_movement_sheet_they_cannot_write) {
    refuse_a_file_the_card_programs_cannot_write(
        {"-m"}, {"brm0713.ps", "brm0713.tex", "brm0713.pdf"}, {"-s"});
}

// With "-t -s" each card program writes its table cards into one file, which
// it refuses as it refuses a file of guide cards.
TEST(fault_table, card_programs_refuse_table_cards_they_cannot_write) {
    refuse_a_file_the_card_programs_cannot_write(
        {"-t", "-s"}, {"brtp0713.ps", "brtp0713.tex", "brt0713.pdf"}, {});
}

// movegen's file for 14 pairs and 13 rounds, 7 x 13 records of 10 bytes, read
// with counts that need fewer records: refused before any report line or card,
// whatever else the records would allow. With more rounds it is short.
TEST(fault_table, card_programs_refuse_a_movement_file_made_for_other_counts) {
    std::string movement = fourteen_pairs_91_sets_movement();
    ASSERT_EQ(movement.size(), 910u);
    struct row {
        std::vector<std::string> arguments;
        std::string count_line;
        std::string err;
    };
    const row rows[] = {
        {{"-p14", "-r12"},
         "14 pairs with 12 rounds",
         "Bad size of file 'brip0713.fr': 910 bytes, expected 840 for 7 tables and 12 rounds\n"},
        {{"-p12"},
         "12 pairs with 11 rounds",
         "Bad size of file 'brip0713.fr': 910 bytes, expected 660 for 6 tables and 11 rounds\n"},
        {{"-p13", "-r1"},
         "13 pairs with 1 rounds",
         "Bad size of file 'brip0713.fr': 910 bytes, expected 70 for 7 tables and 1 rounds\n"},
        {{"-p14", "-r14"},
         "14 pairs with 14 rounds",
         "Unable to read correctly from file 'brip0713.fr'\n"},
    };
    for (const auto& [name, path] : {std::pair<std::string, std::string>{"pscards", pscards_path()},
                                     {"texcards", texcards_path()},
                                     {"pdfcards", pdfcards_path()}}) {
        for (const row& each : rows) {
            SCOPED_TRACE(name + " " + each.count_line);
            scratch_directory work;
            write_file(work.file("brip0713.fr"), movement);
            std::vector<std::string> arguments = each.arguments;
            arguments.push_back("brip0713.fr");
            program_result result = run_program(path, arguments, work.path());
            EXPECT_EQ(result.status, 1);
            EXPECT_EQ(result.out, name + ": " + each.count_line + "\n\n");
            EXPECT_EQ(result.err, name + ": " + each.err);
            std::map<std::string, std::string> expected = {{"brip0713.fr", movement}};
            EXPECT_EQ(directory_files(work.path()), expected);
        }
    }
}

// An extra-table pair that is no pair of the movement, a typo such as "+15"
// for "+5", would print an evening in which one pair is never moved: it is
// refused with the range before anything is printed or written, in all three
// card programs and whatever else they write. A number too large for the
// field is shown as it is written.
TEST(fault_table, card_programs_refuse_an_extra_table_pair_that_is_no_pair) {
    std::string movement = fourteen_pairs_91_sets_movement();
    ASSERT_EQ(movement.size(), 910u);
    struct row {
        std::vector<std::string> arguments;
        std::string err;
    };
    const row rows[] = {
        {{"+15"}, "Bad extra-table pair 15, expected 1 to 14\n"},
        {{"+20", "-s"}, "Bad extra-table pair 20, expected 1 to 14\n"},
        {{"+255", "-t"}, "Bad extra-table pair 255, expected 1 to 14\n"},
        {{"+-1", "-m"}, "Bad extra-table pair -1, expected 1 to 14\n"},
        {{"+99999999999"}, "Bad extra-table pair 99999999999, expected 1 to 14\n"},
        {{"+4294967297", "-t", "-s"}, "Bad extra-table pair 4294967297, expected 1 to 14\n"},
        {{"+-4294967297"}, "Bad extra-table pair -4294967297, expected 1 to 14\n"},
        // With 13 pairs, pair 14 sits out and 15 is none at all.
        {{"-p13", "+15"}, "Bad extra-table pair 15, expected 1 to 13\n"},
        {{"-p13", "+14"},
         "Bad extra-table pair 14: it is the sit-out pair of 13 pairs and plays no game\n"},
    };
    for (const auto& [name, path] : {std::pair<std::string, std::string>{"pscards", pscards_path()},
                                     {"texcards", texcards_path()},
                                     {"pdfcards", pdfcards_path()}}) {
        for (const row& each : rows) {
            SCOPED_TRACE(name + " " + each.arguments.front());
            scratch_directory work;
            write_file(work.file("brip0713.tue"), movement);
            program_result result = run_program(path, each.arguments, work.path());
            EXPECT_EQ(result.status, 1);
            EXPECT_EQ(result.out, "");
            EXPECT_EQ(result.err, name + ": " + each.err);
            std::map<std::string, std::string> expected = {{"brip0713.tue", movement}};
            EXPECT_EQ(directory_files(work.path()), expected);
        }
    }
}

// A file-size limit in the middle of the second page's file, with page 1
// written whole: with 18 pairs pscards' second page holds two-digit pair
// numbers and is the larger of the two.
TEST(fault_table, pscards_stops_when_the_disk_fills_in_the_middle_of_page_2) {
    std::string description;
    for (int t = 1; t <= 9; ++t) {
        int north = t == 1 ? 18 : t;
        int east = t == 1 ? 1 : 19 - t;
        description += std::to_string(t) + " " + std::to_string(north) + " " +
                       std::to_string(east) + " " + std::to_string(t) + "\n";
    }
    scratch_directory made;
    write_file(made.file("fair09.txt"), description);
    program_result generated = run_program(movegen_path(), {"-p18", "-b17"}, made.path());
    ASSERT_EQ(generated.status, 0);
    std::string movement = read_file(made.file("brip0917.fr"));

    scratch_directory clean_work;
    write_file(clean_work.file("brip0917.tue"), movement);
    program_result clean = run_program(pscards_path(), {"-p18"}, clean_work.path());
    ASSERT_EQ(clean.status, 0);
    std::string page_a = read_file(clean_work.file("bri0917a.ps"));
    std::string page_b = read_file(clean_work.file("bri0917b.ps"));
    ASSERT_LT(page_a.size(), page_b.size());

    scratch_directory work;
    write_file(work.file("brip0917.tue"), movement);
    program_result result = run_program(pscards_path(), {"-p18"}, work.path(),
                                        file_size_limit(static_cast<long>(page_a.size())));
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, clean.out);
    EXPECT_EQ(result.err, "Unable to write to file 'bri0917b.ps'\n");
    EXPECT_EQ(read_file(work.file("bri0917a.ps")), page_a);
}

// With 30 pairs the meeting matrix alone is over 5 kB, more than the buffer
// of a standard output that is a pipe or a file: writing it fails in the
// middle of the report, long before the first card, and before any file is
// opened.
TEST(fault_table, card_programs_write_every_card_when_a_long_report_cannot_be_written) {
    std::string movement = round_robin_sets_by_table(30, 29);
    ASSERT_EQ(movement.size(), 15u * 29u * 10u);
    const std::pair<const char*, run_options> sinks[] = {
        {"a closed pipe", output_to(output_sink::closed_pipe)},
        {"a log at the file-size limit", log_at_file_size_limit()},
    };
    // The movement file and seven pages: each card of 29 rounds takes two
    // places, 60 in all; pdfcards writes them into one file.
    for (auto [name, path, files] : {std::tuple{"pscards", pscards_path(), 8u},
                                     std::tuple{"texcards", texcards_path(), 8u},
                                     std::tuple{"pdfcards", pdfcards_path(), 2u}}) {
        SCOPED_TRACE(name);
        scratch_directory clean_work;
        write_file(clean_work.file("brip1529.tue"), movement);
        program_result clean = run_program(path, {"-p30"}, clean_work.path());
        ASSERT_EQ(clean.status, 0) << clean.err;
        ASSERT_GT(clean.out.size(), 4096u);
        std::map<std::string, std::string> clean_files = directory_files(clean_work.path());
        ASSERT_EQ(clean_files.size(), files);

        for (const auto& [sink, options] : sinks) {
            SCOPED_TRACE(sink);
            scratch_directory work;
            write_file(work.file("brip1529.tue"), movement);
            program_result result = run_program(path, {"-p30"}, work.path(), options);
            EXPECT_EQ(result.status, 1);
            EXPECT_EQ(result.err, std::string(name) + ": Unable to write to standard output\n");
            expect_same_files(work, clean_files);
        }
    }
}

}  // namespace
