// Standard output as every program of this tool set treats it: a reader
// that goes away, a full disk or a standard output that was never opened
// makes the writes to it fail but never stops the work, so the movement file
// or the cards are still written in full; the failure is told once, at the
// normal end of the run.
//
// Standard output is buffered. Whatever it holds is handed on before every
// line or block of lines that goes to the error stream, so that where the two
// meet in one log (a terminal, "2>&1") every line stands in the order the
// program wrote it.
#pragma once

// Ignores SIGPIPE and SIGXFSZ, so that a write to a pipe nobody reads or a
// write past a file-size limit ("program >> big.log" under "ulimit -f")
// fails instead of ending the program, and puts a stand-in that refuses every write where no
// standard output is open, so that no file opened later takes its place.
// Called before anything is printed or opened.
void guard_standard_output();

// Hands what standard output holds so far to the system. Called before each
// line or block of lines on the error stream; does nothing once standard
// output is closed.
void flush_standard_output();

// Flushes and closes standard output at the normal end of a run; nothing may
// be printed on it afterwards, and flush_standard_output does nothing from
// then on. False when a write to it, the flush or the close failed, which
// close_standard_output (fatal.h) reports.
bool finish_standard_output();
