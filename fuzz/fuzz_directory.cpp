/*
 * Keeps a harness's files in one scratch directory. The functions after enter_fuzz_directory use
 * names relative to the current directory, so it must run first, or clearing would delete files
 * wherever the process started. Clearing and the leftover check share one directory walk.
 */
#include "fuzz_directory.h"

#include <dirent.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

void enter_fuzz_directory() {
    const char* base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    std::string pattern = std::string(base) + "/movements-fuzz-XXXXXX";
    // mkdtemp overwrites the X's in pattern itself, so chdir gets the name of the directory just
    // made.
    if (mkdtemp(pattern.data()) == nullptr || chdir(pattern.c_str()) != 0) {
        std::perror("fuzz directory");
        std::abort();
    }
}

void write_fuzz_file(const char* name, const std::uint8_t* data, std::size_t size) {
    std::FILE* stream = std::fopen(name, "wb");
    // The close is checked too, since buffered bytes may fail to reach the file only then.
    if (stream == nullptr || std::fwrite(data, 1, size, stream) != size ||
        std::fclose(stream) != 0) {
        std::perror(name);
        std::abort();
    }
}

long fuzz_file_size(const char* name) {
    std::FILE* stream = std::fopen(name, "rb");
    if (stream == nullptr) {
        return -1;
    }
    std::fseek(stream, 0, SEEK_END);
    long size = std::ftell(stream);
    std::fclose(stream);
    return size;
}

namespace {

template <typename Visit>
void for_each_file(Visit visit) {
    DIR* directory = opendir(".");
    if (directory == nullptr) {
        std::abort();
    }
    while (dirent* entry = readdir(directory)) {
        // Both entries start with a dot, so expect_no_temporary_file would abort on them.
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) {
            visit(entry->d_name);
        }
    }
    closedir(directory);
}

}  // namespace

void clear_fuzz_directory(const char* keep) {
    for_each_file([keep](const char* name) {
        if (std::strcmp(name, keep) != 0) {
            unlink(name);
        }
    });
}

void expect_no_temporary_file() {
    for_each_file([](const char* name) {
        if (name[0] == '.') {
            std::fprintf(stderr, "temporary file left behind: %s\n", name);
            std::abort();
        }
    });
}
