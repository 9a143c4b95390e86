// Run-time errors: the codes the programs' error traps test.
#pragma once
#include <stdexcept>
#include <string>

namespace platform {

enum ErrorCode : int {
  kErrDomain = 5,            // square root of a negative, log of zero or less, ...
  kErrOverflow = 6,
  kErrDivisionByZero = 11,
  kErrBadData = 13,          // a file holds what is not a number where one must stand
  kErrPrinterNotReady = 25,
  kErrOutOfPaper = 27,
  kErrBadFileNumber = 52,    // also raised for a typed file name that is not a DOS name
  kErrFileNotFound = 53,
  kErrBadFileMode = 54,
  kErrFileAlreadyOpen = 55,
  kErrDeviceIO = 57,
  kErrFileExists = 58,
  kErrDiskFull = 61,
  kErrInputPastEnd = 62,
  kErrBadFileName = 64,
  kErrTooManyFiles = 67,
  kErrDeviceUnavailable = 68,
  kErrPermissionDenied = 70,
  kErrDiskNotReady = 71,
  kErrDiskMedia = 72,
  kErrPathNotFound = 76,
};

// A run-time error, thrown where it occurs and caught by the program's error
// trap at its resume place.
struct RunTimeError : std::runtime_error {
  explicit RunTimeError(int c)
      : std::runtime_error("run-time error " + std::to_string(c)), code(c) {}
  int code;
};

[[noreturn]] inline void Raise(int code) { throw RunTimeError(code); }

}  // namespace platform
