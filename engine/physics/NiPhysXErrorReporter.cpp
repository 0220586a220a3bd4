/*
 * Formats the SDK's errors and assertion failures and sends them to the engine's debug output;
 * plain prints go there unformatted. Both formatters first size a temporary buffer from the
 * lengths of their strings, then print into it. Null strings count as empty in the sizing and in
 * the printing alike, so the two agree.
 */
#include "engine/physics/NiPhysXErrorReporter.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/system/NiDebugOutput.h"
#include "engine/system/NiSprintf.h"

namespace {

size_t Length(const char* text) { return text ? std::strlen(text) : 0; }
const char* Text(const char* text) { return text ? text : ""; }

// Messages are formatted into a buffer whose length is a 16-bit count.
std::vector<char> MessageBuffer(size_t length) { return std::vector<char>(length > UINT16_MAX ? UINT16_MAX : length); }

}  // namespace

const char* NiPhysXErrorReporter::CodeName(NxErrorCode code) {
  switch (code) {
    case NXE_NO_ERROR: return "No Error";
    case NXE_INVALID_PARAMETER: return "Invalid Parameter";
    case NXE_INVALID_OPERATION: return "Invalid Operation";
    case NXE_OUT_OF_MEMORY: return "Out of Memory";
    case NXE_INTERNAL_ERROR: return "Internal Error";
    case NXE_ASSERTION: return "Assertion";
    case NXE_DB_INFO: return "Debug Info";
    case NXE_DB_WARNING: return "Debug Warning";
    case NXE_DB_PRINT: return "Debug Print";
  }
  return "";
}

void NiPhysXErrorReporter::reportError(NxErrorCode code, const char* message, const char* file, int line) {
  const char* name = CodeName(code);
  // The 40 covers all but the strings: 26 fixed characters, at most 11 for the line number and 1
  // for the terminator make 38.
  std::vector<char> buffer = MessageBuffer(std::strlen(name) + Length(message) + Length(file) + 40);
  NiSprintf(buffer.data(), buffer.size(), "PhysX Error: %s: %s in %s line %d\n", name, Text(message), Text(file), line);
  NiDebugOutput(buffer.data());
}

NxAssertResponse NiPhysXErrorReporter::reportAssertViolation(const char* message, const char* file, int line) {
  std::vector<char> buffer = MessageBuffer(Length(message) + Length(file) + 40);
  NiSprintf(buffer.data(), buffer.size(), "PhysX Assert Violation: %s in %s line %d\n", Text(message), Text(file), line);
  NiDebugOutput(buffer.data());
  // Lets the SDK carry on after the failure has been written out.
  return NX_AR_CONTINUE;
}

void NiPhysXErrorReporter::print(const char* message) { NiDebugOutput(Text(message)); }
