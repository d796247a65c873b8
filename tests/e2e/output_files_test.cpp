// The programs' output files are complete or absent: on a full disk, with a
// symbolic link planted at a card file's name, and when movegen is
// interrupted while it writes its movement file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "fourteen_pairs.h"
#include "program_run.h"

namespace {

const std::string earlier_content = "an earlier file, to be kept byte for byte\n";

// The files of a card program's clean run on the 14-pair movement.
std::map<std::string, std::string> clean_card_files(const std::string& program,
                                                    const std::vector<std::string>& arguments) {
    scratch_directory work;
    write_file(work.file("brip0713.tue"), fourteen_pairs_91_sets_movement());
    program_result clean = run_program(program, arguments, work.path());
    EXPECT_EQ(clean.status, 0) << clean.err;
    std::map<std::string, std::string> files = directory_files(work.path());
    files.erase("brip0713.tue");
    return files;
}

// True when this machine lets a test mount a file system of its own in a
// private mount namespace (unshare, as root or through a user namespace).
bool can_mount_small_disk() {
    scratch_directory probe;
    program_result result =
        run_program("/bin/sh",
                    {"-c",
                     "command -v unshare >/dev/null && unshare --user --map-root-user --mount "
                     "sh -c 'mount -t tmpfs -o size=16k tmpfs \"$0\"' " +
                         probe.path()},
                    probe.path());
    return result.status == 0;
}

// Runs program in work/disk, a file system of disk_bytes that holds what
// work/seed holds, and copies what the run left there to work/after.
program_result run_on_small_disk(const std::string& program,
                                 const std::vector<std::string>& arguments,
                                 const scratch_directory& work, long disk_bytes) {
    const char* script =
        "mount -t tmpfs -o size=$1 tmpfs disk && cp -a seed/. disk/ || exit 99\n"
        "shift\n"
        "cd disk && \"$@\"\n"
        "status=$?\n"
        "cd .. && mkdir after && cp -a disk/. after/ || exit 98\n"
        "exit $status\n";
    std::vector<std::string> command = {
        "--user", "--map-root-user",          "--mount", "sh", "-c", script,
        "sh",     std::to_string(disk_bytes), program};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return run_program("/usr/bin/unshare", command, work.path());
}

TEST(output_files, a_full_disk_leaves_no_partial_card_file_and_keeps_the_earlier_one) {
    if (!can_mount_small_disk()) {
        GTEST_SKIP() << "this machine does not let a test mount a small file system "
                        "(unshare --user --mount): no full disk to try";
    }
    struct disk_case {
        const char* row;
        std::string program;
        std::vector<std::string> arguments;
        std::string failing;  // the card file that does not fit
    };
    const disk_case cases[] = {
        {"pscards, page 1", pscards_path(), {}, "bri0713a.ps"},
        {"pscards, the single file", pscards_path(), {"-s"}, "brip0713.ps"},
        {"texcards, page 1", texcards_path(), {}, "bri0713a.tex"},
        {"texcards, the single file", texcards_path(), {"-s"}, "brip0713.tex"},
        {"pdfcards, its one file", pdfcards_path(), {}, "bri0713.pdf"},
    };
    const std::string movement = fourteen_pairs_91_sets_movement();
    for (const disk_case& c : cases) {
        SCOPED_TRACE(c.row);
        std::map<std::string, std::string> clean = clean_card_files(c.program, c.arguments);
        ASSERT_EQ(clean.count(c.failing), 1u);
        // The disk holds the movement file and the earlier card file, a page
        // each, and less than a page more: the new card file cannot fit.
        ASSERT_GT(clean.at(c.failing).size(), 4096u);
        scratch_directory work;
        std::filesystem::create_directories(work.file("seed"));
        std::filesystem::create_directories(work.file("disk"));
        write_file(work.file("seed/brip0713.tue"), movement);
        write_file(work.file("seed/" + c.failing), earlier_content);
        program_result result = run_on_small_disk(c.program, c.arguments, work, 12288);
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.err, "Unable to write to file '" + c.failing + "'\n");
        std::map<std::string, std::string> left = directory_files(work.file("after"));
        EXPECT_EQ(left, (std::map<std::string, std::string>{{"brip0713.tue", movement},
                                                            {c.failing, earlier_content}}));
    }
}

TEST(output_files, a_symbolic_link_at_a_card_name_is_replaced_not_written_through) {
    struct link_case {
        const char* row;
        std::string program;
        std::string page_a;
        std::string page_b;
    };
    const link_case cases[] = {
        {"pscards", pscards_path(), "bri0713a.ps", "bri0713b.ps"},
        {"texcards", texcards_path(), "bri0713a.tex", "bri0713b.tex"},
    };
    const std::string movement = fourteen_pairs_91_sets_movement();
    for (const link_case& c : cases) {
        SCOPED_TRACE(c.row);
        std::map<std::string, std::string> clean = clean_card_files(c.program, {});
        scratch_directory work;
        scratch_directory elsewhere;
        write_file(work.file("brip0713.tue"), movement);
        // A link to nowhere, which a plain open would create, and a link to
        // someone else's file, which a plain open would overwrite.
        std::filesystem::create_symlink(elsewhere.file("planted"), work.file(c.page_a));
        write_file(elsewhere.file("theirs"), earlier_content);
        std::filesystem::create_symlink(elsewhere.file("theirs"), work.file(c.page_b));
        program_result result = run_program(c.program, {}, work.path());
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.err, "");
        for (const std::string& page : {c.page_a, c.page_b}) {
            EXPECT_FALSE(std::filesystem::is_symlink(work.file(page))) << page;
            EXPECT_EQ(read_file(work.file(page)), clean.at(page)) << page;
        }
        EXPECT_EQ(directory_files(elsewhere.path()),
                  (std::map<std::string, std::string>{{"theirs", earlier_content}}));
    }
}

// movegen's standard output is a pipe that nobody reads and that holds all
// of the report but not the "Writing to file" line, which movegen prints once
// its temporary file is made: movegen blocks there, and is interrupted.
TEST(output_files, an_interrupted_movegen_leaves_no_temporary_file_and_the_earlier_file) {
    const int signals[] = {SIGTERM, SIGINT,  SIGHUP,  SIGQUIT,  SIGUSR1,
                           SIGUSR2, SIGALRM, SIGXCPU, SIGRTMIN, SIGVTALRM};
    // SIGQUIT and SIGXCPU dump core by default; the test wants no core files.
    rlimit no_core{0, 0};
    setrlimit(RLIMIT_CORE, &no_core);
    for (int signal_number : signals) {
        SCOPED_TRACE(strsignal(signal_number));
        scratch_directory clean_work;
        write_file(clean_work.file("fair07.txt"), fourteen_pairs_91_sets_description);
        program_result clean = run_program(movegen_path(), {"-b91"}, clean_work.path());
        ASSERT_EQ(clean.status, 0);
        const std::string writing = "movegen: Writing to file 'brip0713.fr'\n\n";
        ASSERT_TRUE(clean.out.ends_with(writing));
        const std::size_t before_writing = clean.out.size() - writing.size();

        scratch_directory work;
        write_file(work.file("fair07.txt"), fourteen_pairs_91_sets_description);
        write_file(work.file("brip0713.fr"), earlier_content);
        int out[2];
        ASSERT_EQ(pipe(out), 0);
        int capacity = fcntl(out[1], F_SETPIPE_SZ, 4096);
        ASSERT_GE(capacity, static_cast<int>(before_writing + 1));
        // Fill the pipe so that exactly the report still fits.
        std::string filler(static_cast<std::size_t>(capacity) - before_writing - 1, '.');
        ASSERT_EQ(write(out[1], filler.data(), filler.size()), static_cast<ssize_t>(filler.size()));

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        std::string program = movegen_path();
        std::string switches = "-b91";
        char* argv[] = {program.data(), switches.data(), nullptr};
        std::string here = std::filesystem::current_path().string();
        std::filesystem::current_path(work.path());
        pid_t child = -1;
        int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv, environ);
        std::filesystem::current_path(here);
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        ASSERT_EQ(spawned, 0);

        // Wait until the temporary file stands, movegen blocked behind it.
        bool blocked = false;
        for (int tries = 0; tries < 1000 && !blocked; ++tries) {
            blocked = !hidden_files(work.path()).empty();
            if (!blocked) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        }
        EXPECT_TRUE(blocked) << "no temporary file appeared within ten seconds";
        kill(child, signal_number);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        close(out[0]);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal_number)
            << "status " << status;
        EXPECT_EQ(hidden_files(work.path()), std::vector<std::string>{});
        EXPECT_EQ(read_file(work.file("brip0713.fr")), earlier_content);
    }
}

}  // namespace
