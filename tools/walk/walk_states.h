#pragma once
// The walker's search of the states beyond the windows' openings, which the
// walk visits, each once, before its random steps: the tests' own search
// (tests/app/window_states.h), so the walker that finds them is built only
// where the tests are configured (the working tree's build).

namespace walk {

// Writes every state beyond a window's opening (each solid and figure
// chosen, each state a pick reveals) to the file, one a line: its window and
// the steps from the opening that reach it, apart by tabs. They are found as
// the tests find them: searched in a process of its own (the walker started
// as the search, searchStates), on the offscreen platform's own screen at
// scale 1 whatever the walk's screen, kept beside the walker for its build
// and locale, and counted against the record of the last full search
// (tests/app/state_names.txt). The search runs as a test function (its
// steps are the tests' and check as they go); the exit status is the test
// run's, a count off the record failing it; 2 where the file cannot be
// written.
int writeStates(const char* program, const char* file);

// True where the walker is started as the search of the states.
bool isTheStatesSearch(const char* mode);
// The search in this process, started by writeStates: it writes what it
// finds to the file the tests' search names in its environment.
int searchStates(int argc, char** argv);

} // namespace walk
