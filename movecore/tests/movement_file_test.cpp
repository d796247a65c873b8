/*
 * Checks the binary movement file, which holds one ten-byte record for each table and round, and
 * the refusals of bad cells, bad sizes and failed writes. The writer turns a chart's cells, kept
 * by pair and round, into records kept by table and round, and the reader turns them back. Tests
 * therefore fill charts or put files together from table_record and compare the other side. A
 * refusal ends the program, so it runs in a child process under EXPECT_EXIT, and the test then
 * looks at the files left in the directory.
 */
#include "movement_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>

#include "captured_output.h"
#include "fatal.h"
#include "movement_fixtures.h"
#include "movement_records.h"
#include "program_run.h"

namespace {

// The good file that tests compare with, cut and patch. It has 2 tables * 3 rounds * 10 bytes = 60
// bytes, and the record of table t in round r starts at ((t - 1) * 3 + r - 1) * 10, so table 2 in
// round 1 starts at byte 30.
const std::string round_robin_file = four_pair_movement_file();

// Every test runs in a scratch directory of its own.
class movement_file : public testing::Test {
   protected:
    void SetUp() override {
        set_program_name("/usr/bin/movegen");
        // The default file names have no directory part, so the current directory decides where
        // they are written and looked for.
        ASSERT_EQ(chdir(scratch.path().c_str()), 0);
    }
    void TearDown() override {
        // Going back first means the process no longer stands in the scratch directory when that
        // member is destroyed after TearDown.
        ASSERT_EQ(chdir(original.c_str()), 0);
        release_chart(movement);
    }
    std::map<std::string, std::string> files() { return directory_files(scratch.path()); }

    // Taken while the fixture is constructed, before SetUp changes the directory.
    std::string original = std::filesystem::current_path().string();
    scratch_directory scratch;
    // Four pairs over three rounds fill 2 tables, hence the 0203 in the default names.
    chart movement = allocate_chart(4, 3);
};

TEST(table_record, lays_out_the_ten_bytes_of_a_record) {
    // Board set in byte 1, North-South pair in byte 2, East-West pair in
    // byte 4, every other byte 0.
    EXPECT_EQ(table_record(5, 2, 203), std::string("\0\5\2\0\313\0\0\0\0\0", 10));
}

TEST_F(movement_file, writes_one_record_per_table_and_round_under_the_default_name) {
    seat_round_robin(movement);
    EXPECT_EQ(standard_output_of([&] { write_movement_file(movement); }),
              "movegen: Writing to file 'brip0203.fr'\n\n");
    std::map<std::string, std::string> expected = {{"brip0203.fr", round_robin_file}};
    EXPECT_EQ(files(), expected);
}

TEST_F(movement_file, reads_back_the_cells_it_wrote) {
    // A second chart is filled and written, so the cells compared in movement come from the file
    // and not from the seating.
    chart written = allocate_chart(4, 3);
    seat_round_robin(written);
    // The capture just keeps the "Writing to file" line out of the test's output; its result is
    // dropped.
    standard_output_of([&] { write_movement_file(written); });
    // The reader returns the highest board set it found, here 3.
    EXPECT_EQ(read_movement_file("brip0203.fr", movement), 3);
    for (int p = 1; p <= 4; ++p) {
        for (int r = 1; r <= 3; ++r) {
            SCOPED_TRACE("pair " + std::to_string(p) + " round " + std::to_string(r));
            const chart_entry& a = written.at(p, r);
            const chart_entry& b = movement.at(p, r);
            EXPECT_EQ(a.table, b.table);
            EXPECT_EQ(a.versus, b.versus);
            EXPECT_EQ(a.north_south, b.north_south);
            EXPECT_EQ(a.board_set, b.board_set);
        }
    }
    release_chart(written);
}

TEST_F(movement_file, writes_an_empty_table_as_zero_bytes_and_trusts_the_first_pair_found) {
    // Round 1: both pairs at table 1 claim North-South; table 2 is empty.
    movement.at(2, 1) = {1, 3, 1, 5};
    movement.at(3, 1) = {1, 2, 1, 6};
    // Round 2: the lower-numbered pair at table 2 sits East-West.
    movement.at(1, 2) = {2, 4, 0, 7};
    movement.at(4, 2) = {2, 1, 1, 9};
    // Round 3: table 1 only.
    movement.at(2, 3) = {1, 4, 1, 255};
    movement.at(4, 3) = {1, 2, 0, 255};
    standard_output_of([&] { write_movement_file(movement); });
    // The three rounds of table 1 come first, then those of table 2. An empty table still takes
    // its ten bytes, which keeps the later records at their places.
    std::string expected = table_record(5, 2, 3) + std::string(record_size, '\0') +
                           table_record(255, 2, 4) + std::string(record_size, '\0') +
                           table_record(7, 4, 1) + std::string(record_size, '\0');
    EXPECT_EQ(read_file("brip0203.fr"), expected);
}

TEST_F(movement_file, refuses_a_bad_versus_and_keeps_the_earlier_file) {
    write_file("brip0203.fr", "earlier movement");
    seat_round_robin(movement);
    // The record of table 2 in round 2 comes from pair 2, the lower of 4-2.
    movement.at(4, 2).versus = 0;
    // With four pairs an opponent must be 1 to 4, so 5 and 0 test both ends. The message names
    // pair 2 although the cell of pair 4 is bad as well.
    movement.at(2, 2).versus = 5;
    EXPECT_EXIT(write_movement_file(movement), testing::ExitedWithCode(1),
                testing::Eq("movegen: Bad versus for file 'brip0203.fr' t=2 r=2 p=2\n"));
    movement.at(2, 2).versus = 0;
    EXPECT_EXIT(write_movement_file(movement), testing::ExitedWithCode(1),
                testing::Eq("movegen: Bad versus for file 'brip0203.fr' t=2 r=2 p=2\n"));
    // The map compares the whole directory, so it shows both the old content and the absence of a
    // leftover temporary file.
    std::map<std::string, std::string> expected = {{"brip0203.fr", "earlier movement"}};
    EXPECT_EQ(files(), expected);
}

TEST_F(movement_file, refuses_a_board_set_the_file_cannot_hold) {
    seat_round_robin(movement);
    // 256 and -1 lie just outside what an unsigned byte holds; cut down to a byte they would be
    // stored as 0 and 255.
    movement.at(2, 3).board_set = 256;
    EXPECT_EXIT(
        write_movement_file(movement), testing::ExitedWithCode(1),
        testing::Eq(
            "movegen: Bad board set for file 'brip0203.fr' t=2 r=3 b=256, expected 0 to 255\n"));
    movement.at(2, 3).board_set = -1;
    EXPECT_EXIT(
        write_movement_file(movement), testing::ExitedWithCode(1),
        testing::Eq(
            "movegen: Bad board set for file 'brip0203.fr' t=2 r=3 b=-1, expected 0 to 255\n"));
    EXPECT_TRUE(files().empty());
}

// Writes a movement of 40 pairs at 20 tables, 600 bytes, under a limit of
// 100 bytes a file, which still leaves room for the message in the error
// stream's capture file.
void write_with_file_size_limit(const chart& movement) {
    // By default SIGXFSZ kills a process that writes past the limit. Ignored, it lets the write
    // fail with an error, which the writer can report with its own message and status 1.
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{100, 100};
    // The limit lasts for the rest of the process, so this function must run in the child of
    // EXPECT_EXIT.
    setrlimit(RLIMIT_FSIZE, &limit);
    write_movement_file(movement);
}

TEST_F(movement_file, a_failed_write_leaves_the_earlier_file_and_no_temporary) {
    write_file("brip2003.fr", "earlier movement");
    // 40 pairs make 20 tables, which gives the name brip2003.fr, and 20 * 3 * 10 = 600 bytes, well
    // past the limit.
    chart wide = allocate_chart(40, 3);
    seat_round_robin(wide);
    EXPECT_EXIT(write_with_file_size_limit(wide), testing::ExitedWithCode(1),
                testing::Eq("movegen: Unable to write correctly to file 'brip2003.fr'\n"));
    release_chart(wide);
    std::map<std::string, std::string> expected = {{"brip2003.fr", "earlier movement"}};
    EXPECT_EQ(files(), expected);
}

TEST_F(movement_file, a_failed_rename_is_reported_and_leaves_no_temporary) {
    // A directory under the target name lets the temporary file be written in full but makes the
    // rename fail, since a file cannot replace a directory.
    std::filesystem::create_directory("brip0203.fr");
    write_file("brip0203.fr/keep", "x");
    seat_round_robin(movement);
    EXPECT_EXIT(write_movement_file(movement), testing::ExitedWithCode(1),
                testing::Eq("movegen: Unable to write correctly to file 'brip0203.fr'\n"));
    // The map does not list the directory itself, so an empty one means that the temporary file is
    // gone.
    EXPECT_TRUE(files().empty());
    EXPECT_EQ(read_file("brip0203.fr/keep"), "x");
}

TEST_F(movement_file, reports_a_directory_it_cannot_create_files_in) {
    // A directory that no longer exists refuses new files, also to root.
    std::filesystem::create_directory("gone");
    ASSERT_EQ(chdir("gone"), 0);
    // The process still stands in the removed directory, where creating a file fails. TearDown can
    // leave it because it goes back by the full path.
    std::filesystem::remove(scratch.file("gone"));
    seat_round_robin(movement);
    EXPECT_EXIT(write_movement_file(movement), testing::ExitedWithCode(1),
                testing::Eq("movegen: Unable to open file 'brip0203.fr' for write\n"));
}

TEST_F(movement_file, gives_the_new_file_the_mode_of_a_plain_create) {
    seat_round_robin(movement);
    // A fixed mask makes the result the same in any environment: 0666 without the bits of 022 is
    // 0644. The old mask is restored before the first check, so a failed check cannot leave the
    // new one in force.
    mode_t mask = umask(022);
    standard_output_of([&] { write_movement_file(movement); });
    umask(mask);
    struct stat status;
    ASSERT_EQ(stat("brip0203.fr", &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0644u);
}

struct read_case {
    const char* row;
    std::string content;
    const char* message;  // empty: read without failure
};

TEST_F(movement_file, reader_stops_on_a_short_long_or_inconsistent_file) {
    // 2 tables and 3 rounds: 60 bytes exactly.
    const std::string good = round_robin_file;
    // The length is checked before the records: a bad first record goes unmentioned when the file
    // is also too long or too short. The surplus row has 60 + 10 + 3 = 73 bytes. The later rows
    // keep 60 bytes and replace a single record, so each reaches the check it is meant for.
    const read_case cases[] = {
        {"complete", good, ""},
        {"a surplus record and three bytes", good + table_record(9, 9, 9) + "xyz",
         "movegen: Bad size of file 'in.tue': 73 bytes, expected 60 for 2 tables and 3 rounds\n"},
        {"one byte over", good + std::string(1, '\0'),
         "movegen: Bad size of file 'in.tue': 61 bytes, expected 60 for 2 tables and 3 rounds\n"},
        {"the size is checked before the first record",
         table_record(1, 0, 2) + good.substr(10) + table_record(1, 1, 2),
         "movegen: Bad size of file 'in.tue': 70 bytes, expected 60 for 2 tables and 3 rounds\n"},
        {"a short file is refused before its first record is looked at",
         table_record(1, 0, 2) + good.substr(10, 40),
         "movegen: Unable to read correctly from file 'in.tue'\n"},
        {"empty", "", "movegen: Unable to read correctly from file 'in.tue'\n"},
        {"one byte short", good.substr(0, good.size() - 1),
         "movegen: Unable to read correctly from file 'in.tue'\n"},
        {"one record short", good.substr(0, good.size() - record_size),
         "movegen: Unable to read correctly from file 'in.tue'\n"},
        {"empty record", good.substr(0, 30) + std::string(record_size, '\0') + good.substr(40),
         "movegen: Bad pair in file 'in.tue' t=2 r=1 p=0\n"},
        {"pair above pairs", table_record(1, 5, 2) + good.substr(10),
         "movegen: Bad pair in file 'in.tue' t=1 r=1 p=5\n"},
        {"versus 0 names the North-South pair",
         good.substr(0, 20) + table_record(3, 1, 0) + good.substr(30),
         "movegen: Bad versus in file 'in.tue' t=1 r=3 p=1\n"},
        {"versus above pairs", good.substr(0, 50) + table_record(1, 2, 200),
         "movegen: Bad versus in file 'in.tue' t=2 r=3 p=2\n"},
    };
    for (const read_case& c : cases) {
        SCOPED_TRACE(c.row);
        write_file("in.tue", c.content);
        // A good file is read in this process so that its cells can be looked at; a refused one
        // ends the child and leaves movement as it was.
        if (*c.message == '\0') {
            EXPECT_EQ(read_movement_file("in.tue", movement), 3);
            EXPECT_EQ(movement.at(4, 2).versus, 2);
        } else {
            EXPECT_EXIT(read_movement_file("in.tue", movement), testing::ExitedWithCode(1),
                        testing::Eq(c.message));
        }
    }
}

// Far more than the largest movement file (128 tables, 255 rounds: 326400
// bytes), so the length is counted well past what the reader keeps.
TEST_F(movement_file, reader_gives_the_whole_length_of_a_very_long_file) {
    // 60 + 1000000 bytes give the 1000060 of the message.
    write_file("in.tue", round_robin_file + std::string(1000000, '\1'));
    EXPECT_EXIT(read_movement_file("in.tue", movement), testing::ExitedWithCode(1),
                testing::Eq("movegen: Bad size of file 'in.tue': 1000060 bytes, expected 60 for 2 "
                            "tables and 3 rounds\n"));
}

// Reads content written into a pipe, which has no size to look up: the
// reader must read it to its end.
void read_through_a_pipe(const std::string& content, chart& movement) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    // The content goes in before there is a reader. This does not block, because the 61 bytes at
    // most used here fit in the pipe's buffer.
    ASSERT_EQ(write(ends[1], content.data(), content.size()), static_cast<ssize_t>(content.size()));
    // With the writing end left open, a reader would wait for more data instead of seeing the end
    // of the file.
    close(ends[1]);
    // The reader takes a name, and /dev/fd/N opens the descriptor N that is already open.
    std::string name = "/dev/fd/" + std::to_string(ends[0]);
    std::int16_t highest_board_set = read_movement_file(name.c_str(), movement);
    close(ends[0]);
    EXPECT_EQ(highest_board_set, 3);
}

TEST_F(movement_file, reader_reads_a_pipe_to_its_end) {
    read_through_a_pipe(round_robin_file, movement);
    EXPECT_EQ(movement.at(4, 2).versus, 2);
    // A pipe's end is not waited for once the file is too long.
    EXPECT_EXIT(read_through_a_pipe(round_robin_file + "x", movement), testing::ExitedWithCode(1),
                testing::MatchesRegex("movegen: Bad size of file '/dev/fd/[0-9]+': more than 60 "
                                      "bytes, expected 60 for 2 tables and 3 rounds\n"));
    // At 59 bytes the pipe ends one byte early, which is reported like a short regular file. The
    // descriptor's number varies, hence the pattern in place of an exact text.
    EXPECT_EXIT(read_through_a_pipe(round_robin_file.substr(0, 59), movement),
                testing::ExitedWithCode(1),
                testing::MatchesRegex("movegen: Unable to read correctly from file "
                                      "'/dev/fd/[0-9]+'\n"));
}

TEST_F(movement_file, reader_looks_for_the_default_name_when_none_is_given) {
    // The failure shows which name was tried: the reader's default ends in .tue, while the
    // writer's ends in .fr.
    EXPECT_EXIT(read_movement_file(nullptr, movement), testing::ExitedWithCode(1),
                testing::Eq("movegen: Unable to open file 'brip0203.tue' for read\n"));
    write_file("brip0203.tue", round_robin_file);
    EXPECT_EQ(read_movement_file(nullptr, movement), 3);
}

// A whole file of the right size with pair numbers in range, which breaks one rule of play, and
// the message that names the place.
struct unplayable_case {
    const char* row;
    std::string file;
    const char* message;
};

// The four pairs play 1-2 and 3-4 in round 1, 1-4 and 3-2 in round 2, 1-3 and
// 2-4 in round 3 (table 1's records first, then table 2's).
TEST_F(movement_file, reader_refuses_a_table_that_cannot_be_played) {
    const auto record = [](int board_set, int north, int east) {
        return table_record(board_set, north, east);
    };
    // Records stand in the order table 1 rounds 1 to 3, then table 2 rounds 1 to 3. In the first
    // row pair 3 is in the second and the fifth record, which are both round 2, at tables 1 and 2.
    const unplayable_case cases[] = {
        {"pair 3 in two records of round 2",
         record(1, 1, 2) + record(2, 3, 1) + record(3, 1, 3) + record(2, 3, 4) + record(3, 3, 2) +
             record(1, 2, 4),
         "movegen: Pair 3 is seated twice in round 2 of file 'in.tue', at tables 1 and 2\n"},
        {"pair 1 in both places of a record",
         record(1, 1, 2) + record(2, 1, 4) + record(3, 1, 1) + record(2, 3, 4) + record(3, 3, 2) +
             record(1, 2, 4),
         "movegen: Pair 1 plays against itself at table 1 in round 3 of file 'in.tue'\n"},
        {"board set 0 where two pairs play",
         record(1, 1, 2) + record(2, 1, 4) + record(3, 1, 3) + record(0, 3, 4) + record(3, 3, 2) +
             record(1, 2, 4),
         "movegen: Board set 0 at table 2 in round 1 of file 'in.tue', where pairs 3 and 4 play: "
         "board sets are numbered from 1\n"},
    };
    for (const unplayable_case& c : cases) {
        SCOPED_TRACE(c.row);
        write_file("in.tue", c.file);
        EXPECT_EXIT(read_movement_file("in.tue", movement), testing::ExitedWithCode(1),
                    testing::Eq(c.message));
    }
}

// Three pairs and their sit-out pair 4: the pair that meets pair 4 sits the
// round out, and its table may hold no board set.
TEST_F(movement_file, reader_takes_board_set_0_beside_the_sit_out_pair) {
    // Three pairs still need 2 tables, so the file keeps its 60 bytes and pair number 4 is
    // accepted.
    chart odd = allocate_chart(3, 3);
    write_file("in.tue", table_record(1, 1, 2) + table_record(2, 1, 4) + table_record(3, 1, 3) +
                             table_record(0, 3, 4) + table_record(1, 3, 2) + table_record(0, 2, 4));
    // Board set 0 is allowed beside pair 4 but not required: in round 2 pair 1 meets it with board
    // set 2.
    EXPECT_EQ(read_movement_file("in.tue", odd), 3);
    EXPECT_EQ(odd.at(3, 1).versus, 4);
    EXPECT_EQ(odd.at(3, 1).board_set, 0);
    EXPECT_TRUE(sits_out(odd, 3, 1));
    release_chart(odd);
}

TEST_F(movement_file, reader_takes_a_board_set_byte_as_unsigned) {
    // 200 is above 127, so read as a signed byte it would become 200 - 256 = -56. The new record
    // replaces table 1 in round 1, where pairs 1 and 2 meet.
    write_file("in.tue", table_record(200, 1, 2) + round_robin_file.substr(10));
    EXPECT_EQ(read_movement_file("in.tue", movement), 200);
    EXPECT_EQ(movement.at(2, 1).board_set, 200);
}

}  // namespace
