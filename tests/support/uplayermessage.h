// Checks of the messages that reach the player as exceptions.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string_view>

// Whether the action throws std::runtime_error with exactly the message, which the player reads.
inline testing::AssertionResult ThrowsForThePlayer(const std::function<void()> &action,
                                                   std::string_view message) {
  try {
    action();
  } catch (const std::runtime_error &error) {
    if (error.what() == message)
      return testing::AssertionSuccess();
    return testing::AssertionFailure() << "threw \"" << error.what() << "\"";
  }
  return testing::AssertionFailure() << "threw nothing";
}
