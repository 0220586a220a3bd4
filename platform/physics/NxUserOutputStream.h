/*
 * Interface through which the caller receives messages: errors carry a code, assertion failures
 * wait for an answer, and prints carry text alone.
 */
#pragma once
// Where the SDK sends its errors, assertion failures and prints.
#include "platform/physics/NxTypes.h"

// Values are spelled out and leave gaps, so a code cannot index a dense table.
enum NxErrorCode : NxI32 {
  NXE_NO_ERROR = 0,
  NXE_INVALID_PARAMETER = 1,
  NXE_INVALID_OPERATION = 2,
  NXE_OUT_OF_MEMORY = 3,
  NXE_INTERNAL_ERROR = 4,
  NXE_ASSERTION = 107,
  NXE_DB_INFO = 205,
  NXE_DB_WARNING = 206,
  NXE_DB_PRINT = 208,
};

enum NxAssertResponse : NxI32 { NX_AR_CONTINUE = 0, NX_AR_IGNORE = 1, NX_AR_BREAKPOINT = 2 };

class NxUserOutputStream {
 public:
  virtual ~NxUserOutputStream() = default;
  virtual void reportError(NxErrorCode code, const char* message, const char* file, int line) = 0;
  virtual NxAssertResponse reportAssertViolation(const char* message, const char* file, int line) = 0;
  virtual void print(const char* message) = 0;
};
