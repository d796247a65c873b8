#include "replacement_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>

namespace {

// The temporary file that an interruption must remove, in a form the signal
// handler may use: a plain array and a flag.
char pending_name[4096];
volatile std::sig_atomic_t pending = 0;

// Every signal that a program may catch and that ends it by default. The
// faults (SIGSEGV and the like) are caught too, but never held back: they
// come from the program's own instruction, not from outside.
const int endings[] = {SIGHUP,    SIGINT,  SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2, SIGALRM,
                       SIGVTALRM, SIGPROF, SIGXCPU, SIGIO,   SIGPWR,  SIGABRT, SIGTRAP,
                       SIGSTKFLT, SIGILL,  SIGBUS,  SIGFPE,  SIGSEGV, SIGSYS};
const int faults[] = {SIGILL, SIGBUS, SIGFPE, SIGSEGV, SIGSYS, SIGTRAP};

bool is_fault(int signal_number) {
    for (int fault : faults) {
        if (fault == signal_number) {
            return true;
        }
    }
    return false;
}

// The signals that end the program: the listed ones and the real-time ones,
// whose default is to end it too.
template <typename each_signal>
void for_every_ending(each_signal use) {
    for (int signal_number : endings) {
        use(signal_number);
    }
    for (int signal_number = SIGRTMIN; signal_number <= SIGRTMAX; ++signal_number) {
        use(signal_number);
    }
}

// The large buffer of the open replacement's stream, and the stream that
// has it: a second replacement opened while one is open keeps the default.
// As large as a text block's first pieces (text_block.cpp), which then go to
// the file as they are rather than copied through the buffer, as most of a
// larger piece does.
char stream_buffer[16 * 1024];
std::FILE* stream_buffer_user = nullptr;

void release_stream_buffer(std::FILE* stream) {
    if (stream_buffer_user == stream) {
        stream_buffer_user = nullptr;
    }
}

void remove_pending_file(int signal_number) {
    if (pending != 0) {
        unlink(pending_name);
    }
    // The handler was reset on entry: the signal now ends the program as it
    // would have without us.
    raise(signal_number);
}

// A fatal error ends the program through exit: the pending temporary file
// goes with it.
void remove_pending_file_at_exit() {
    if (pending != 0) {
        unlink(pending_name);
        pending = 0;
    }
}

// Removes the pending temporary file before any signal that ends the
// program does so, and before exit. A signal that was ignored when the
// program started (nohup), or that a program handles itself, is left alone.
void guard_interruptions() {
    static bool guarded = false;
    if (guarded) {
        return;
    }
    guarded = true;
    std::atexit(remove_pending_file_at_exit);
    for_every_ending([](int signal_number) {
        struct sigaction before;
        sigaction(signal_number, nullptr, &before);
        if (before.sa_handler != SIG_DFL) {
            return;
        }
        struct sigaction action = {};
        action.sa_handler = remove_pending_file;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESETHAND | SA_NODEFER;
        sigaction(signal_number, &action, nullptr);
    });
}

// Holds the interruptions from outside back while the pending file and the
// disk disagree.
class interruptions_held {
   public:
    interruptions_held() {
        sigset_t held;
        sigemptyset(&held);
        for_every_ending([&held](int signal_number) {
            if (!is_fault(signal_number)) {
                sigaddset(&held, signal_number);
            }
        });
        sigprocmask(SIG_BLOCK, &held, &before_);
    }
    ~interruptions_held() { sigprocmask(SIG_SETMASK, &before_, nullptr); }
    interruptions_held(const interruptions_held&) = delete;
    interruptions_held& operator=(const interruptions_held&) = delete;

   private:
    sigset_t before_;
};

// "dir/name" gives "dir/.name.XXXXXX", "name" gives ".name.XXXXXX".
std::string temporary_pattern(const std::string& name) {
    std::string::size_type slash = name.rfind('/');
    std::string::size_type base = slash == std::string::npos ? 0 : slash + 1;
    return name.substr(0, base) + "." + name.substr(base) + ".XXXXXX";
}

// True when something other than a symbolic link stands at name and the
// user may not write it.
bool is_write_protected(const std::string& name) {
    struct stat status;
    return lstat(name.c_str(), &status) == 0 && !S_ISLNK(status.st_mode) &&
           faccessat(AT_FDCWD, name.c_str(), W_OK, AT_EACCESS) != 0;
}

void forget_pending_file() {
    pending = 0;
}

}  // namespace

bool open_replacement(replacement_file& file, const std::string& name, const char* mode) {
    // A file-size limit must fail the write, not kill the program with the
    // temporary file still there.
    std::signal(SIGXFSZ, SIG_IGN);
    guard_interruptions();
    file.name = name;
    file.stream = nullptr;
    if (is_write_protected(name)) {
        return false;
    }
    file.temporary_name = temporary_pattern(name);
    int descriptor;
    {
        interruptions_held held;
        descriptor = mkstemp(file.temporary_name.data());
        if (descriptor < 0) {
            return false;
        }
        if (file.temporary_name.size() < sizeof pending_name) {
            std::memcpy(pending_name, file.temporary_name.c_str(), file.temporary_name.size() + 1);
            pending = 1;
        }
    }
    // mkstemp makes the file private; the file gets the mode that a plain
    // create would have given it.
    mode_t mask = umask(0);
    umask(mask);
    fchmod(descriptor, 0666 & ~mask);
    file.stream = fdopen(descriptor, mode);
    if (file.stream == nullptr) {
        close(descriptor);
        interruptions_held held;
        unlink(file.temporary_name.c_str());
        forget_pending_file();
        return false;
    }
    // Large writes: a card run writes some hundred files of up to a few
    // hundred kilobytes, and the stream's own buffer is a page.
    if (stream_buffer_user == nullptr) {
        std::setvbuf(file.stream, stream_buffer, _IOFBF, sizeof stream_buffer);
        stream_buffer_user = file.stream;
    }
    return true;
}

bool finish_replacement(replacement_file& file) {
    bool flushed = std::fflush(file.stream) == 0 && !std::ferror(file.stream);
    release_stream_buffer(file.stream);
    bool closed = std::fclose(file.stream) == 0;
    file.stream = nullptr;
    interruptions_held held;
    bool renamed =
        flushed && closed && std::rename(file.temporary_name.c_str(), file.name.c_str()) == 0;
    if (!renamed) {
        unlink(file.temporary_name.c_str());
    }
    forget_pending_file();
    return renamed;
}

void abandon_replacement(replacement_file& file) {
    if (file.stream != nullptr) {
        release_stream_buffer(file.stream);
        std::fclose(file.stream);
        file.stream = nullptr;
    }
    interruptions_held held;
    unlink(file.temporary_name.c_str());
    forget_pending_file();
}
