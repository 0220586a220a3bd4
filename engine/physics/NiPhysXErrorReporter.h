#pragma once
// Turns the SDK's errors, assertion failures and prints into engine debug
// output.
#include "platform/physics/NxUserOutputStream.h"

class NiPhysXErrorReporter : public NxUserOutputStream {
 public:
  // The name of an error code; empty for codes outside the table.
  static const char* CodeName(NxErrorCode code);

  void reportError(NxErrorCode code, const char* message, const char* file, int line) override;
  NxAssertResponse reportAssertViolation(const char* message, const char* file, int line) override;
  void print(const char* message) override;
};
