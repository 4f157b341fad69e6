#pragma once
// The walker's search of the states beyond the windows' openings, which the
// walk visits, each once, before its random steps: the tests' own search
// (tests/app/window_states.h), so the walker that finds them is built only
// where the tests are configured (the working tree's build).

namespace walk {

// Writes every state beyond a window's opening (each solid and figure
// chosen, each state a pick reveals) to the file, one a line: its window and
// the steps from the opening that reach it, apart by tabs. The search runs
// as a test function (its steps are the tests' and check as they go); the
// exit status is the test run's, 2 where the file cannot be written.
int writeStates(const char* program, const char* file);

} // namespace walk
