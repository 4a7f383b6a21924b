// Waiting in a test for what it needs, instead of sleeping a fixed time.
#pragma once

#include <functional>

// A generous bound for what should take a fraction of a second, so that a loaded machine only
// makes a test slower, never failing: the one bound of every wait.
constexpr int TestWaitMilliseconds = 20000;

// Looks again and again, running the event loop in between, until the condition holds or
// TestWaitMilliseconds have gone; whether it came to.
bool WaitFor(const std::function<bool()> &condition);
