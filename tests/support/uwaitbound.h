// The one bound of the tests' waits.
#pragma once

// Generous for what should take a fraction of a second, so that a loaded machine only makes a
// test slower, never failing it: every wait for a window, a process, a server or a condition
// gives up after this long.
constexpr int TestWaitMilliseconds = 20000;
