// Running a built program the way a tournament director would, in a fresh
// directory of its own, and catching what it prints and leaves behind.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

// A directory made for one test and removed, with everything in it, when the
// test ends.
class scratch_directory {
   public:
    scratch_directory();
    ~scratch_directory();
    scratch_directory(const scratch_directory&) = delete;
    scratch_directory& operator=(const scratch_directory&) = delete;

    const std::string& path() const { return path_; }
    // The path of a file inside the directory.
    std::string file(const std::string& name) const { return path_ + "/" + name; }

   private:
    std::string path_;
};

struct program_result {
    int status = -1;  // the exit status, or 128 + signal number
    std::string out;  // standard output
    std::string err;  // the error stream
    // Why a run as nobody could not start here (nobody cannot enter the
    // directory, say); empty when the program ran.
    std::string not_run_as_nobody;
};

// What a program's standard output is.
enum class output_sink {
    pipe,         // a pipe read to its end into program_result::out
    closed_pipe,  // a pipe whose read end is closed before the program starts
    full_device,  // /dev/full, where every write fails for want of space
    not_open,     // no open file at all
    // A file, opened for appending, that already holds as many bytes as
    // run_options::file_size_limit allows: every write to it passes the
    // limit ("program >> big.log" under "ulimit -f").
    file_at_size_limit,
};

struct run_options {
    // Argument 0; the program's path when empty.
    std::string argument0;
    // A limit on the size of any file the program writes (RLIMIT_FSIZE), with
    // SIGXFSZ ignored so that the write fails instead of killing the program,
    // unless the signal is to keep its default action.
    std::optional<long> file_size_limit;
    bool default_file_size_signal = false;
    // A limit on the program's address space in bytes (RLIMIT_AS, as
    // "ulimit -v" sets it in KiB).
    std::optional<long> memory_limit;
    // A limit on the processes and threads of the program's user
    // (RLIMIT_NPROC, as "ulimit -u" sets it); root is not held to it, so a
    // run with one is unprivileged too.
    std::optional<long> process_limit;
    // Run as the user nobody when the tests run as root, so that file
    // permissions apply to the program. It runs from a copy that nobody can
    // reach wherever the build tree is; the directory must let nobody in.
    bool unprivileged = false;
    // Where standard output goes; program_result::out stays empty unless it
    // is a pipe. The program starts with SIGPIPE's default action, as from a
    // shell.
    output_sink standard_output = output_sink::pipe;
    // The error stream goes where standard output goes, as with "2>&1":
    // program_result::out holds both in the order they were written, and
    // program_result::err stays empty.
    bool error_stream_merged = false;
    // A watchdog for a program that might never end: after this many seconds
    // it is killed (status 128 + 9) and the test fails.
    std::optional<int> time_limit;
};

// Runs program with the arguments in directory and waits for it to end.
program_result run_program(const std::string& program, const std::vector<std::string>& arguments,
                           const std::string& directory, const run_options& options = {});

// True when the program of result ran. When a run as nobody could not start
// here, says why and skips the test, or fails it where real_clients_required().
bool program_ran(const program_result& result);

// The lines of a text, each without its line end.
std::vector<std::string> lines_of(const std::string& text);

// The number of times piece stands in text, none of them overlapping.
int count_of(const std::string& text, const std::string& piece);

// The comment lines of a text movement ("# " to the end of the line) as one
// text, "# " taken off each and a blank after each, so that a sentence
// wrapped over lines reads whole.
std::string comments_of(const std::string& text);

// The analysis report in a program's standard output: from the "P." line of
// the meeting matrix to the empty line after the board-set usage; empty when
// there is none.
std::string analysis_report_of(const std::string& out);

// The whole content of a file; empty when it cannot be read.
std::string read_file(const std::string& path);

// Writes content to path, replacing it; the test fails when that fails.
void write_file(const std::string& path, const std::string& content);

// The names and contents of the plain files in a directory, by name.
std::map<std::string, std::string> directory_files(const std::string& directory);

// The names of the files in a directory that start with a dot: the
// temporary files a program leaves when it fails to clean up.
std::vector<std::string> hidden_files(const std::string& directory);

// True when the named command is found on PATH.
bool have_command(const std::string& name);

// True when the environment asks that tests which cannot run here (an
// outside tool is missing, nobody cannot run a program) fail instead of
// skipping (REQUIRE_REAL_CLIENTS=1, as CI sets it).
bool real_clients_required();

// Where the built programs are.
std::string movegen_path();
std::string pscards_path();
std::string pdfcards_path();
std::string texcards_path();
std::string movetext_path();
std::string movesearch_path();
