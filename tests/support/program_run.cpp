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
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

scratch_directory::scratch_directory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "movements-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        ADD_FAILURE() << "cannot make a scratch directory";
    }
    path_ = pattern;
}

scratch_directory::~scratch_directory() {
    std::error_code ignored;
    // A test may have taken the write permission away.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

namespace {

// Reads both pipes to their ends, whichever has something, so that neither
// can fill up and stall the program.
void drain(int out, int err, program_result& result) {
    pollfd streams[2] = {{out, POLLIN, 0}, {err, POLLIN, 0}};
    std::string* texts[2] = {&result.out, &result.err};
    int open_streams = 2;
    while (open_streams > 0) {
        if (poll(streams, 2, -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            break;
        }
        for (int i = 0; i < 2; ++i) {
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

}  // namespace

program_result run_program(const std::string& program, const std::vector<std::string>& arguments,
                           const std::string& directory, const run_options& options) {
    std::vector<std::string> words;
    words.push_back(options.argument0.empty() ? program : options.argument0);
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);

    program_result result;
    int out[2];
    int err[2];
    if (pipe(out) != 0 || pipe(err) != 0) {
        ADD_FAILURE() << "cannot make pipes";
        return result;
    }
    std::fflush(nullptr);
    pid_t child = fork();
    if (child == 0) {
        // Streams are pipes, not files, so a file-size limit does not cut them.
        if (dup2(out[1], 1) < 0 || dup2(err[1], 2) < 0) {
            _exit(127);
        }
        close(out[0]);
        close(out[1]);
        close(err[0]);
        close(err[1]);
        if (options.unprivileged && geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) {
            _exit(127);
        }
        if (chdir(directory.c_str()) != 0) {
            _exit(127);
        }
        if (options.file_size_limit) {
            signal(SIGXFSZ, options.default_file_size_signal ? SIG_DFL : SIG_IGN);
            rlimit limit{static_cast<rlim_t>(*options.file_size_limit),
                         static_cast<rlim_t>(*options.file_size_limit)};
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    close(out[1]);
    close(err[1]);
    if (child < 0) {
        close(out[0]);
        close(err[0]);
        ADD_FAILURE() << "cannot run " << program;
        return result;
    }
    drain(out[0], err[0], result);
    int status = 0;
    if (waitpid(child, &status, 0) != child) {
        ADD_FAILURE() << "cannot wait for " << program;
        return result;
    }
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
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

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

void write_file(const std::string& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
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

bool have_command(const std::string& name) {
    std::string probe = "command -v " + name + " >/dev/null 2>&1";
    return std::system(probe.c_str()) == 0;
}

bool real_clients_required() {
    const char* value = std::getenv("REQUIRE_REAL_CLIENTS");
    return value != nullptr && std::string(value) == "1";
}

std::string movegen_path() {
    return MOVEGEN_PATH;
}
std::string pscards_path() {
    return PSCARDS_PATH;
}
std::string texcards_path() {
    return TEXCARDS_PATH;
}
