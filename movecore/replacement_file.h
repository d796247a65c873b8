// Output files that are complete or absent: every file a program writes goes
// to a temporary file beside its name first, and is renamed into place only
// once it has been written, flushed and closed.
//
// A failure, an interruption (SIGINT, SIGTERM, SIGHUP) or a file-size limit
// (SIGXFSZ, ignored from the first replacement on, so that the write fails)
// removes the temporary file and leaves whatever stood at the name before.
// The rename replaces a symbolic link at the name instead of writing through
// it. An existing file that the user may not write is refused, as opening it
// for writing would be. At most one replacement is open at a time: a second
// one opened beside it still writes its own text, but an interruption then
// removes only the later temporary file.
#pragma once

#include <cstdio>
#include <string>

struct replacement_file {
    std::string name;            // the name the file gets once complete
    std::string temporary_name;  // beside it: "." name ".XXXXXX"
    std::FILE* stream = nullptr;
};

// Makes the temporary file for name, opened with the stdio mode ("w" or "wb"),
// with the mode bits a plain create would give it. Returns false, leaving
// nothing behind, when an existing file at name may not be written or the
// temporary file cannot be made; the caller reports it.
bool open_replacement(replacement_file& file, const std::string& name, const char* mode);

// Flushes and closes the temporary file and renames it to the name. Returns
// false, with the temporary file removed, when a write, the flush, the close
// or the rename failed; the caller reports it.
bool finish_replacement(replacement_file& file);

// Closes and removes the temporary file, for a caller that gives up on it.
void abandon_replacement(replacement_file& file);
