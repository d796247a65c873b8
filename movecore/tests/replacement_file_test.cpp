// Files that are complete or absent: what stands at the name before, during
// and after a replacement, also when it fails or the program is interrupted.
#include "replacement_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "program_run.h"

namespace {

class replacement : public testing::Test {
   protected:
    std::map<std::string, std::string> files() const { return directory_files(work.path()); }

    scratch_directory work;
    const std::string name = work.file("brip0713.fr");
};

TEST_F(replacement, takes_the_name_only_once_complete) {
    write_file(name, "earlier");
    replacement_file file;
    ASSERT_TRUE(open_replacement(file, name, "wb"));
    std::fputs("new movement", file.stream);
    // Until it is finished the earlier file stands, beside the temporary one.
    std::map<std::string, std::string> during = files();
    EXPECT_EQ(during.size(), 2u);
    EXPECT_EQ(during["brip0713.fr"], "earlier");
    ASSERT_TRUE(finish_replacement(file));
    EXPECT_EQ(files(), (std::map<std::string, std::string>{{"brip0713.fr", "new movement"}}));
}

TEST_F(replacement, abandoned_leaves_the_earlier_file_and_no_temporary) {
    write_file(name, "earlier");
    replacement_file file;
    ASSERT_TRUE(open_replacement(file, name, "wb"));
    std::fputs("half a movement", file.stream);
    abandon_replacement(file);
    EXPECT_EQ(files(), (std::map<std::string, std::string>{{"brip0713.fr", "earlier"}}));
}

// The streams write through a large buffer; two open at once must not share
// it, or each file would get pieces of the other's text.
TEST_F(replacement, two_open_at_once_each_get_their_own_text) {
    const std::string other = work.file("brip0813.fr");
    replacement_file first;
    replacement_file second;
    ASSERT_TRUE(open_replacement(first, name, "wb"));
    ASSERT_TRUE(open_replacement(second, other, "wb"));
    std::string first_text;
    std::string second_text;
    for (int line = 0; line < 20000; ++line) {
        std::string a = std::string("first ") + std::to_string(line) + "\n";
        std::string b = std::string("second ") + std::to_string(line) + "\n";
        std::fputs(a.c_str(), first.stream);
        std::fputs(b.c_str(), second.stream);
        first_text += a;
        second_text += b;
    }
    ASSERT_TRUE(finish_replacement(first));
    ASSERT_TRUE(finish_replacement(second));
    // The next one gets the large buffer back and writes through it alone.
    const std::string third = work.file("brip0913.fr");
    replacement_file later;
    ASSERT_TRUE(open_replacement(later, third, "wb"));
    std::fputs(second_text.c_str(), later.stream);
    ASSERT_TRUE(finish_replacement(later));
    EXPECT_EQ(files(), (std::map<std::string, std::string>{{"brip0713.fr", first_text},
                                                           {"brip0813.fr", second_text},
                                                           {"brip0913.fr", second_text}}));
}

TEST_F(replacement, replaces_a_symbolic_link_instead_of_writing_through_it) {
    struct link_case {
        const char* row;
        bool target_exists;
    };
    const link_case cases[] = {{"dangling link", false}, {"link to a file", true}};
    for (const link_case& c : cases) {
        SCOPED_TRACE(c.row);
        scratch_directory elsewhere;
        const std::string target = elsewhere.file("planted");
        if (c.target_exists) {
            write_file(target, "not ours");
        }
        std::filesystem::remove(name);
        std::filesystem::create_symlink(target, name);
        replacement_file file;
        ASSERT_TRUE(open_replacement(file, name, "w"));
        std::fputs("cards", file.stream);
        ASSERT_TRUE(finish_replacement(file));
        EXPECT_FALSE(std::filesystem::is_symlink(name));
        EXPECT_EQ(read_file(name), "cards");
        EXPECT_EQ(std::filesystem::exists(target), c.target_exists);
        if (c.target_exists) {
            EXPECT_EQ(read_file(target), "not ours");
        }
    }
}

TEST_F(replacement, refuses_an_existing_file_the_user_may_not_write) {
    write_file(name, "protected");
    ASSERT_EQ(chmod(name.c_str(), 0444), 0);
    ASSERT_EQ(chmod(work.path().c_str(), 0777), 0);
    // Root may write any file, so the refusal is tried as nobody, in the
    // directory itself, which nobody may write, wherever the directory is.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (chdir(work.path().c_str()) != 0 ||
            (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))) {
            _exit(2);
        }
        replacement_file file;
        _exit(open_replacement(file, "brip0713.fr", "wb") ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the file was opened; 2: could not become nobody";
    EXPECT_EQ(files(), (std::map<std::string, std::string>{{"brip0713.fr", "protected"}}));
    struct stat status_after;
    ASSERT_EQ(stat(name.c_str(), &status_after), 0);
    EXPECT_EQ(status_after.st_mode & 0777, 0444u);
}

// Opens a replacement for name in a child process, writes half a movement
// to it and lets end_it end the child; returns the child's wait status.
int status_of_child_ended_while_open(const std::string& name, void (*end_it)(int), int value) {
    pid_t child = fork();
    if (child == 0) {
        replacement_file file;
        if (!open_replacement(file, name, "wb")) {
            _exit(3);
        }
        std::fputs("half a movement", file.stream);
        std::fflush(file.stream);
        rlimit no_core{0, 0};  // the signals that dump core must not leave one here
        setrlimit(RLIMIT_CORE, &no_core);
        end_it(value);
        _exit(4);  // not reached
    }
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    return status;
}

TEST_F(replacement, an_interruption_removes_the_temporary_file_and_still_ends_the_program) {
    // Every kind of signal that ends a program by default and may be caught:
    // the interrupt and quit keys, kill, a lost terminal, the user signals,
    // an alarm, a CPU limit (ulimit -t), an abort, a fault, real-time ones.
    const int signals[] = {SIGINT,  SIGTERM, SIGHUP,  SIGQUIT, SIGUSR1,  SIGUSR2,
                           SIGALRM, SIGXCPU, SIGABRT, SIGSEGV, SIGRTMIN, SIGRTMAX};
    for (int signal_number : signals) {
#if defined(__SANITIZE_ADDRESS__)
        // AddressSanitizer takes a fault for its own and ends the program
        // with its report and status 1 before any handler of the program.
        if (signal_number == SIGSEGV) {
            continue;
        }
#endif
        SCOPED_TRACE(signal_number);
        write_file(name, "earlier");
        int status = status_of_child_ended_while_open(
            name, [](int s) { raise(s); }, signal_number);
        ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
        EXPECT_EQ(WTERMSIG(status), signal_number);
        EXPECT_EQ(files(), (std::map<std::string, std::string>{{"brip0713.fr", "earlier"}}));
    }
}

// fatal() ends a program through exit.
TEST_F(replacement, a_fatal_error_while_it_is_open_removes_the_temporary_file) {
    write_file(name, "earlier");
    int status = status_of_child_ended_while_open(name, std::exit, 1);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(files(), (std::map<std::string, std::string>{{"brip0713.fr", "earlier"}}));
}

TEST_F(replacement, a_failed_rename_removes_the_temporary_file) {
    std::filesystem::create_directory(name);
    write_file(name + "/keep", "x");
    replacement_file file;
    ASSERT_TRUE(open_replacement(file, name, "wb"));
    std::fputs("movement", file.stream);
    EXPECT_FALSE(finish_replacement(file));
    EXPECT_TRUE(files().empty());
    EXPECT_EQ(read_file(name + "/keep"), "x");
}

}  // namespace
