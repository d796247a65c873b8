/*
 * Starts a program in a child process, collects what it writes and how it ends, and holds small
 * helpers that take texts, files and directories apart for the tests. run_program makes the pipes
 * and forks; the child redirects its streams, gives up its rights and sets its limits before the
 * exec, while the parent drains the output and then waits. A third pipe brings back the reason
 * when the child never gets as far as the program. For a run as nobody that reason goes into the
 * result, so a test asks program_ran before it looks at the rest; otherwise it fails the test at
 * once.
 */
#include "program_run.h"

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

scratch_directory::scratch_directory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "movements-XXXXXX").string();
    // mkdtemp replaces the X's in the string itself, so pattern holds the real path afterwards.
    if (mkdtemp(pattern.data()) == nullptr) {
        ADD_FAILURE() << "cannot make a scratch directory";
    }
    path_ = pattern;
}

scratch_directory::~scratch_directory() {
    // The overloads that take an error code do not throw for a failed file operation; an exception
    // leaving a destructor would end the whole test program.
    std::error_code ignored;
    // A test may have taken the write permission away.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

namespace {

// Reads both pipes to their ends, whichever has something, so that neither
// can fill up and stall the program. With a time limit the child is killed
// once it has passed, which closes its pipes.
void drain(int out, int err, program_result& result, pid_t child, std::optional<int> time_limit) {
    // poll passes over a negative descriptor, so -1 serves both for a stream that never had a pipe
    // and for one that has reached its end.
    pollfd streams[2] = {{out, POLLIN, 0}, {err, POLLIN, 0}};
    std::string* texts[2] = {&result.out, &result.err};
    int open_streams = 0;
    for (const pollfd& stream : streams) {
        open_streams += stream.fd >= 0 ? 1 : 0;
    }
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(time_limit.value_or(0));
    bool killed = false;
    while (open_streams > 0) {
        // -1 lets poll wait without end: right without a time limit, and also after the kill, when
        // only the ends of the pipes are still to come.
        int wait = -1;
        if (time_limit && !killed) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            // Once the deadline has passed this gives 0, since poll would take a negative number
            // for no limit at all.
            wait = left.count() > 0 ? static_cast<int>(left.count()) : 0;
        }
        int ready = poll(streams, 2, wait);
        if (ready < 0) {
            // A signal only interrupted the wait; the next round works out the time left anew.
            if (errno == EINTR) {
                continue;
            }
            break;
        }
        // poll gives 0 only when its wait runs out, which needs a time limit, so time_limit holds
        // a value here. The loop goes on after the kill to collect what the pipes still hold.
        if (ready == 0) {
            kill(child, SIGKILL);
            killed = true;
            ADD_FAILURE() << "the program ran past its time limit of " << *time_limit
                          << " s and was killed";
            continue;
        }
        for (int i = 0; i < 2; ++i) {
            // Any event leads to a read, not just POLLIN: a pipe whose writers are gone may report
            // only POLLHUP, and the read then gives the 0 that ends the stream.
            if (streams[i].fd >= 0 && streams[i].revents != 0) {
                char buffer[4096];
                ssize_t n = read(streams[i].fd, buffer, sizeof buffer);
                if (n > 0) {
                    texts[i]->append(buffer, static_cast<std::size_t>(n));
                } else {
                    close(streams[i].fd);
                    streams[i].fd = -1;
                    --open_streams;
                }
            }
        }
    }
}

// A copy of program in place, which nobody can read and run: the build tree
// may lie where nobody cannot reach it, such as a clone in root's home.
std::string copy_for_nobody(const std::string& program, const scratch_directory& place) {
    std::string copy = place.file(std::filesystem::path(program).filename().string());
    std::error_code error;
    std::filesystem::copy_file(program, copy, error);
    if (error) {
        ADD_FAILURE() << "cannot copy " << program << ": " << error.message();
        return program;
    }
    // mkdtemp makes a directory that only its owner can enter, so the directory has to be opened
    // as well as the copy.
    if (chmod(place.path().c_str(), 0755) != 0 || chmod(copy.c_str(), 0755) != 0) {
        ADD_FAILURE() << "cannot open " << copy << " to all";
    }
    return copy;
}

// Ends the child before it runs the program, telling the parent through the
// report pipe what it could not do ("cannot enter DIRECTORY: REASON").
[[noreturn]] void give_up(int report, const char* action, const char* object) {
    char reason[512];
    // errno must be read before another call can change it. The text is cut to fit the buffer, so
    // it also fits into the report pipe and the write does not wait for a reader.
    std::snprintf(reason, sizeof reason, "cannot %s %s: %s", action, object, std::strerror(errno));
    [[maybe_unused]] ssize_t written = write(report, reason, std::strlen(reason));
    // _exit rather than exit: the child is a copy of the test program and must not run its exit
    // handlers.
    _exit(127);
}

// GTEST_SKIP returns from the function it stands in, which must be void. Only this helper ends by
// it, so the caller has to leave the test itself.
void skip_test(const std::string& reason) {
    GTEST_SKIP() << reason;
}

// Everything the child wrote to the report pipe: empty when it ran the
// program, whose start closed the pipe.
std::string read_report(int report) {
    // The caller must have closed its own write end first, or the last read would wait for ever.
    std::string text;
    char buffer[256];
    for (ssize_t n = read(report, buffer, sizeof buffer); n > 0;
         n = read(report, buffer, sizeof buffer)) {
        text.append(buffer, static_cast<std::size_t>(n));
    }
    close(report);
    return text;
}

}  // namespace

program_result run_program(const std::string& program, const std::vector<std::string>& arguments,
                           const std::string& directory, const run_options& options) {
    std::vector<std::string> words;
    words.push_back(options.argument0.empty() ? program : options.argument0);
    words.insert(words.end(), arguments.begin(), arguments.end());
    // The pointers lead into the strings of words, so words must be complete before this and stay
    // unchanged until the exec.
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);

    // Only root can become another user; for any other user the option changes nothing.
    bool as_nobody = options.unprivileged && geteuid() == 0;
    // Lives until the function returns, so the copy is removed only after the program has ended.
    std::optional<scratch_directory> copy_place;
    std::string executable = program;
    if (as_nobody) {
        copy_place.emplace();
        executable = copy_for_nobody(program, *copy_place);
    }

    program_result result;
    // Stays -1 when standard output is no pipe; drain then passes over it.
    int out[2] = {-1, -1};
    int err[2];
    output_sink sink = options.standard_output;
    bool out_is_pipe = sink == output_sink::pipe || sink == output_sink::closed_pipe;
    // Closed by a successful exec, so that the parent reads nothing from it.
    int report[2];
    if ((out_is_pipe && pipe(out) != 0) || pipe(err) != 0 || pipe2(report, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "cannot make pipes";
        return result;
    }
    if (sink == output_sink::closed_pipe) {
        // With no read end left anywhere, every write to the pipe fails.
        close(out[0]);
        out[0] = -1;
    }
    // Empties the stdio buffers so that the child does not start with a copy of text still waiting
    // in them.
    std::fflush(nullptr);
    pid_t child = fork();
    if (child == 0) {
        close(report[0]);
        // A signal that the test program ignores would stay ignored across the exec.
        signal(SIGPIPE, SIG_DFL);
        // Streams are pipes or a device, not files, so a file-size limit does
        // not cut them, but for the log that stands at the limit already.
        int standard_output = out[1];
        if (sink == output_sink::full_device) {
            standard_output = open("/dev/full", O_WRONLY);
        }
        if (sink == output_sink::file_at_size_limit) {
            std::string log =
                (std::filesystem::temp_directory_path() / "movements-log-XXXXXX").string();
            standard_output = mkstemp(log.data());
            if (standard_output >= 0) {
                // Without its name the log lives only as long as its descriptors, so nobody has to
                // remove it.
                unlink(log.c_str());
                // Grows the empty log to the limit: with a limit of 4096 it holds 4096 zero bytes,
                // and the next byte appended is one too many. mkstemp does not open for appending,
                // so the flag is set afterwards.
                if (ftruncate(standard_output, options.file_size_limit.value_or(0)) != 0 ||
                    fcntl(standard_output, F_SETFL, O_APPEND) != 0) {
                    give_up(report[1], "fill", "the log");
                }
            }
        }
        if (sink == output_sink::not_open) {
            close(1);
        } else if (standard_output < 0 || dup2(standard_output, 1) < 0) {
            give_up(report[1], "redirect", "standard output");
        }
        // Must follow the redirection of stream 1, which a merged error stream duplicates. With
        // not_open there is nothing to duplicate, so a merged run ends here with a report.
        if (dup2(options.error_stream_merged ? 1 : err[1], 2) < 0) {
            give_up(report[1], "redirect", "the error stream");
        }
        if (sink == output_sink::full_device || sink == output_sink::file_at_size_limit) {
            close(standard_output);
        }
        // The program is to hold the pipes only as streams 1 and 2; a spare write end would keep
        // the parent from seeing the end when the program closes its streams.
        close(out[0]);
        close(out[1]);
        close(err[0]);
        close(err[1]);
        // The group goes first, because after setuid the process no longer has the right to change
        // it.
        if (as_nobody && (setgid(65534) != 0 || setuid(65534) != 0)) {
            give_up(report[1], "become", "nobody");
        }
        // Comes after the change of user, so that the directory is entered with nobody's
        // permissions.
        if (chdir(directory.c_str()) != 0) {
            give_up(report[1], "enter", directory.c_str());
        }
        // The limits come after the other steps, which thus run without them. Each sets the soft
        // and the hard limit alike, so an ordinary user's program cannot raise it again.
        if (options.file_size_limit) {
            signal(SIGXFSZ, options.default_file_size_signal ? SIG_DFL : SIG_IGN);
            rlimit limit{static_cast<rlim_t>(*options.file_size_limit),
                         static_cast<rlim_t>(*options.file_size_limit)};
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        if (options.process_limit) {
            rlimit limit{static_cast<rlim_t>(*options.process_limit),
                         static_cast<rlim_t>(*options.process_limit)};
            setrlimit(RLIMIT_NPROC, &limit);
        }
        if (options.memory_limit) {
            rlimit limit{static_cast<rlim_t>(*options.memory_limit),
                         static_cast<rlim_t>(*options.memory_limit)};
            setrlimit(RLIMIT_AS, &limit);
        }
        // execv returns only when it fails, so the line after it needs no condition.
        execv(executable.c_str(), argv.data());
        give_up(report[1], "run", executable.c_str());
    }
    // The parent's copies of the write ends must go, or drain and read_report would never see an
    // end.
    close(out[1]);
    close(err[1]);
    close(report[1]);
    if (child < 0) {
        close(out[0]);
        close(err[0]);
        close(report[0]);
        ADD_FAILURE() << "cannot run " << program;
        return result;
    }
    // Draining comes before waitpid: a program that fills a pipe nobody reads would block and
    // never end.
    drain(out[0], err[0], result, child, options.time_limit);
    int status = 0;
    if (waitpid(child, &status, 0) != child) {
        close(report[0]);
        ADD_FAILURE() << "cannot wait for " << program;
        return result;
    }
    // As a shell counts it: exit status 3 stays 3, and a kill by signal 9 gives 137.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::string failed_start = read_report(report[0]);
    if (as_nobody) {
        result.not_run_as_nobody = failed_start;
    } else if (!failed_start.empty()) {
        ADD_FAILURE() << failed_start;
    }
    return result;
}

bool program_ran(const program_result& result) {
    if (result.not_run_as_nobody.empty()) {
        return true;
    }
    std::string reason = "as nobody, " + result.not_run_as_nobody;
    if (real_clients_required()) {
        ADD_FAILURE() << reason;
    } else {
        skip_test(reason);
    }
    return false;
}

int count_of(const std::string& text, const std::string& piece) {
    int count = 0;
    // Goes on behind the piece found, so "aa" stands twice in "aaaa". piece must not be empty, or
    // the search would not advance.
    for (std::size_t at = text.find(piece); at != std::string::npos;
         at = text.find(piece, at + piece.size())) {
        ++count;
    }
    return count;
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // A line end closes a line and opens none: "a\n\nb\n" gives "a", "" and "b", and a last line
    // without a line end counts too.
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::string comments_of(const std::string& text) {
    std::string comments;
    for (const std::string& line : lines_of(text)) {
        // A line of "#" alone, without the blank, is passed over.
        if (line.starts_with("# ")) {
            comments += line.substr(2) + " ";
        }
    }
    return comments;
}

std::string analysis_report_of(const std::string& out) {
    // Each search starts where the one before ended, and a search from npos gives npos, so one
    // test afterwards covers every failure.
    std::size_t start = out.find("P.");
    std::size_t usage = out.find("\nB.", start);
    std::size_t end = out.find("\n\n", usage);
    if (start == std::string::npos || usage == std::string::npos || end == std::string::npos) {
        return "";
    }
    // The 2 takes in both line ends, that of the last line and the empty line.
    return out.substr(start, end + 2 - start);
}

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

void write_file(const std::string& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    // Closing writes out what is still buffered, so the check after it also catches a failure
    // there.
    out.close();
    ASSERT_TRUE(out) << "cannot write " << path;
}

std::map<std::string, std::string> directory_files(const std::string& directory) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        if (entry.is_regular_file()) {
            files[entry.path().filename().string()] = read_file(entry.path().string());
        }
    }
    return files;
}

std::vector<std::string> hidden_files(const std::string& directory) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        // The iterator leaves out "." and "..", so these need no exception.
        std::string name = entry.path().filename().string();
        if (name.starts_with(".")) {
            names.push_back(name);
        }
    }
    return names;
}

bool have_command(const std::string& name) {
    // command is built into the shell that std::system starts. name must be one plain word, since
    // that shell reads it as it stands.
    std::string probe = "command -v " + name + " >/dev/null 2>&1";
    return std::system(probe.c_str()) == 0;
}

bool real_clients_required() {
    const char* value = std::getenv("REQUIRE_REAL_CLIENTS");
    // Only "1" counts; "0", "yes" or an unset variable all give false.
    return value != nullptr && std::string(value) == "1";
}

std::string movegen_path() {
    return MOVEGEN_PATH;
}
std::string pscards_path() {
    return PSCARDS_PATH;
}

std::string pdfcards_path() {
    return PDFCARDS_PATH;
}
std::string texcards_path() {
    return TEXCARDS_PATH;
}
std::string movetext_path() {
    return MOVETEXT_PATH;
}

std::string movesearch_path() {
    return MOVESEARCH_PATH;
}
