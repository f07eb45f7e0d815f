#pragma once

#include <string>

#include "zxaException.h"

namespace support {

// The text of the kernel error that the action ends in; empty when it succeeds.
template <class Action>
std::string FailureOf(Action action) {
  try {
    action();
  } catch (const zxaException& error) {
    return error.GetMessage().to_utf8();
  }
  return "";
}

// The texts that the user sees for a bad job value.

inline std::string MissingText(const std::string& key) {
  return "Invalid parameter: " + key + "\nReason: Parameter is missing.";
}

inline std::string WrongTypeText(const std::string& key,
                                 const std::string& explanation = "Not a number.") {
  return "Invalid parameter: " + key +
         "\nReason: Parameter is of the wrong type.\nExplanation: " + explanation;
}

inline std::string OutOfBoundsText(const std::string& key,
                                   const std::string& explanation = "Value out of bounds.") {
  return "Invalid parameter: " + key +
         "\nReason: Parameter is out of bounds.\nExplanation: " + explanation;
}

}  // namespace support
