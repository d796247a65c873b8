// Input that never ends, given to every reader of the tool set.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "program_run.h"

namespace {

// The seven table lines of a 14-pair description.
const std::string table_lines_of_14_pairs =
    "1 14 1 1\n2 2 13 2\n3 3 12 3\n4 4 11 4\n5 5 10 5\n6 6 9 6\n7 7 8 7\n";

// What movegen prints before it reads the description called name.
std::string movegen_start(const std::string& name) {
    return "movegen: 14 pairs with 13 rounds 7 tables\n\nmovegen: Reading from file '" + name +
           "'\n\n";
}

// Writes all of text to fd, however the FIFO cuts the writes; false when the
// reader has gone.
bool write_all(int fd, const std::string& text) {
    for (std::size_t at = 0; at < text.size();) {
        ssize_t n = write(fd, text.data() + at, text.size() - at);
        if (n <= 0) {
            return false;
        }
        at += static_cast<std::size_t>(n);
    }
    return true;
}

// A child that opens the FIFO at path and writes first and then unit over and
// over, until its reader goes.
pid_t feed_for_ever(const std::string& path, const std::string& first, const std::string& unit) {
    std::string chunk;
    while (chunk.size() + unit.size() <= 65536) {
        chunk += unit;
    }
    std::fflush(nullptr);
    pid_t child = fork();
    if (child == 0) {
        signal(SIGPIPE, SIG_IGN);
        int fd = open(path.c_str(), O_WRONLY);
        if (fd >= 0 && write_all(fd, first)) {
            while (write_all(fd, chunk)) {
            }
        }
        _exit(0);
    }
    return child;
}

// Input that never ends: a link to a device, a FIFO fed for ever, to every
// reader: movegen's description, movetext's text file, the movement file of
// movetext and the card programs. The reader stops once a line or the file
// passes its limit, or once the input can no longer be a movement, with one
// line and status 1, in a few megabytes.
TEST(endless_input, every_reader_ends_it_with_one_line) {
    enum class source { none, link, fifo };
    struct endless {
        const char* row;
        std::string program;
        std::vector<std::string> arguments;
        source kind;
        std::string device;  // the link's target
        std::string first;   // what the FIFO is fed first, then unit over and over
        std::string unit;
        std::string out;
        std::string err;
        bool err_begins = false;  // err is the start of the line only
    };
    const std::string too_long =
        "line 1: the line is longer than 1048576 bytes, the longest movetext reads\n";
    const std::string fed_header = "4 2 3 3 0\n";
    const std::string counted =
        "movetext: 4 pairs with 3 rounds 2 tables\n\nmovetext: Reading from file 'f.asc'\n\n";
    const endless inputs[] = {
        {"a text file linked to /dev/zero",
         movetext_path(),
         {"z.asc"},
         source::link,
         "/dev/zero",
         "",
         "",
         "",
         "movetext: File 'z.asc' " + too_long},
        {"a text file linked to /dev/urandom",
         movetext_path(),
         {"r.asc"},
         source::link,
         "/dev/urandom",
         "",
         "",
         "",
         "movetext: File 'r.asc' line 1: ",
         true},
        {"the movement file /dev/zero",
         movetext_path(),
         {"-p14", "/dev/zero"},
         source::none,
         "",
         "",
         "",
         "",
         "movetext: Bad size of file '/dev/zero': more than 910 bytes, expected 910 for 7 tables "
         "and 13 rounds\n"},
        {"a FIFO fed \"1 2 3 \" for ever",
         movetext_path(),
         {"f.asc"},
         source::fifo,
         "",
         "",
         "1 2 3 ",
         "",
         "movetext: File 'f.asc' " + too_long},
        {"a FIFO fed NUL bytes after the header",
         movetext_path(),
         {"f.asc"},
         source::fifo,
         "",
         fed_header,
         std::string(1, '\0'),
         counted,
         "movetext: File 'f.asc' line 2: the line is longer than 1048576 bytes, the longest "
         "movetext reads\n"},
        // Line n from 2 on is the line end at byte n + 9.
        {"a FIFO fed empty lines after the header",
         movetext_path(),
         {"f.asc"},
         source::fifo,
         "",
         fed_header,
         "\n",
         counted,
         "movetext: File 'f.asc' line 4194296: the file goes on past 4194304 bytes, the "
         "longest movetext reads\n"},
        {"a FIFO fed one round line for ever",
         movetext_path(),
         {"f.asc"},
         source::fifo,
         "",
         fed_header,
         "1-2 A 3-4 B\n",
         counted,
         "movetext: File 'f.asc' line 5: more round lines than the number of rounds in the "
         "header, 3\n"},

        {"a description linked to /dev/zero",
         movegen_path(),
         {"-p14", "z.txt"},
         source::link,
         "/dev/zero",
         "",
         "",
         movegen_start("z.txt"),
         "movegen: File 'z.txt' line 1: the line is longer than 1048576 bytes, the longest "
         "movegen reads\n"},
        {"a description linked to /dev/urandom",
         movegen_path(),
         {"-p14", "r.txt"},
         source::link,
         "/dev/urandom",
         "",
         "",
         movegen_start("r.txt"),
         "movegen: ",
         true},
        {"a description FIFO fed \"1 2 3 \" for ever",
         movegen_path(),
         {"-p14", "f.asc"},
         source::fifo,
         "",
         "",
         "1 2 3 ",
         movegen_start("f.asc"),
         "movegen: File 'f.asc' line 1: the line is longer than 1048576 bytes, the longest "
         "movegen reads\n"},
        // The table lines hold 5 x 9 + 2 x 8 = 61 bytes, then line n from 8 on
        // ends at byte 61 + 6 (n - 7): byte 4194305 stands in line 7 + 699041.
        {"a description FIFO fed a pair line for ever",
         movegen_path(),
         {"-p14", "f.asc"},
         source::fifo,
         "",
         table_lines_of_14_pairs,
         "14 NS\n",
         movegen_start("f.asc"),
         "movegen: File 'f.asc' line 699048: the file goes on past 4194304 bytes, the longest "
         "movegen reads\n"},
        {"pscards: the movement file /dev/zero",
         pscards_path(),
         {"-p14", "/dev/zero"},
         source::none,
         "",
         "",
         "",
         "pscards: 14 pairs with 13 rounds\n\n",
         "pscards: Bad size of file '/dev/zero': more than 910 bytes, expected 910 for 7 tables "
         "and 13 rounds\n"},
        {"pscards: a movement file FIFO fed for ever",
         pscards_path(),
         {"-p14", "f.asc"},
         source::fifo,
         "",
         "",
         "1 2 3 ",
         "pscards: 14 pairs with 13 rounds\n\n",
         "pscards: Bad size of file 'f.asc': more than 910 bytes, expected 910 for 7 tables and 13 "
         "rounds\n"},
        {"texcards: the movement file /dev/zero",
         texcards_path(),
         {"-p14", "/dev/zero"},
         source::none,
         "",
         "",
         "",
         "texcards: 14 pairs with 13 rounds\n\n",
         "texcards: Bad size of file '/dev/zero': more than 910 bytes, expected 910 for 7 tables "
         "and 13 rounds\n"},
        {"texcards: a movement file FIFO fed for ever",
         texcards_path(),
         {"-p14", "f.asc"},
         source::fifo,
         "",
         "",
         "1 2 3 ",
         "texcards: 14 pairs with 13 rounds\n\n",
         "texcards: Bad size of file 'f.asc': more than 910 bytes, expected 910 for 7 tables and "
         "13 "
         "rounds\n"},
    };
    // From the tightest limit on: a reader that grows stops a run there,
    // before a run without a limit could take the machine's memory.
    std::vector<std::optional<long>> limits;
#if !defined(__SANITIZE_ADDRESS__)
    limits.push_back(24576L * 1024);   // a few megabytes
    limits.push_back(100000L * 1024);  // ulimit -v 100000
#endif
    limits.push_back(std::nullopt);
    for (const endless& each : inputs) {
        SCOPED_TRACE(each.row);
        for (std::optional<long> limit : limits) {
            SCOPED_TRACE(limit ? std::to_string(*limit / 1024) + " KiB" : "no limit");
            scratch_directory work;
            pid_t feeder = -1;
            if (each.kind == source::link) {
                std::filesystem::create_symlink(each.device, work.file(each.arguments.back()));
            }
            if (each.kind == source::fifo) {
                ASSERT_EQ(mkfifo(work.file("f.asc").c_str(), 0600), 0);
                feeder = feed_for_ever(work.file("f.asc"), each.first, each.unit);
                ASSERT_GT(feeder, 0);
            }
            run_options options;
            options.memory_limit = limit;
            options.time_limit = 10;
            program_result result = run_program(each.program, each.arguments, work.path(), options);
            if (feeder > 0) {
                kill(feeder, SIGKILL);
                waitpid(feeder, nullptr, 0);
            }
            bool ended = result.status == 1 && (each.err_begins ? result.err.starts_with(each.err)
                                                                : result.err == each.err);
            EXPECT_TRUE(ended) << "status " << result.status << ": " << result.err;
            EXPECT_EQ(result.out, each.out);
            ASSERT_TRUE(result.err.ends_with("\n"));
            EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << "more than one line";
            for (char c : result.err.substr(0, result.err.size() - 1)) {
                EXPECT_TRUE(c >= 0x20 && c <= 0x7e) << "a byte " << static_cast<int>(c);
            }
            if (!ended) {
                break;
            }
        }
    }
}

}  // namespace
