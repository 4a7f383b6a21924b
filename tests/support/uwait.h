// Waiting in a test for what it needs, instead of sleeping a fixed time.
#pragma once

#include <functional>

#include "tests/support/uwaitbound.h"

class QWidget;

// Looks again and again, running the event loop in between, until the condition holds or
// TestWaitMilliseconds have gone; whether it came to.
bool WaitFor(const std::function<bool()> &condition);
// Waits, as long, until the window is shown on the screen or has the keyboard.
bool WaitForWindowExposed(QWidget *window);
bool WaitForWindowActive(QWidget *window);
