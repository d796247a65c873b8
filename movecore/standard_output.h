// Standard output as every program of this tool set treats it: a reader
// that goes away, a full disk or a standard output that was never opened
// makes the writes to it fail but never stops the work, so the movement file
// or the cards are still written in full; the failure is told once, at the
// normal end of the run.
#pragma once

// Ignores SIGPIPE, so that a write to a pipe nobody reads fails instead of
// ending the program, and puts a stand-in that refuses every write where no
// standard output is open, so that no file opened later takes its place.
// Called before anything is printed or opened.
void guard_standard_output();

// Closes standard output at the normal end of a run; nothing may be printed
// on it afterwards. Ends the program with "<program>: Unable to write to
// standard output" and status 1 when a write to it, the flush or the close
// failed.
void close_standard_output();
