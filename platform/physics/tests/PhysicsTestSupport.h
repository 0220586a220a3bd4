/*
 * Supplies a byte stream, an allocator, an error output and a controller report that keep what
 * passes through them, so tests can inspect it afterwards. Their records are public fields that
 * tests read directly.
 */
#pragma once
// Small doubles the SDK tests hand to the stand-in.
#include <string>
#include <vector>

#include "platform/physics/NxController.h"
#include "platform/physics/NxStream.h"
#include "platform/physics/NxUserAllocator.h"
#include "platform/physics/NxUserOutputStream.h"

// Bytes in memory; reads past the end give zeros and are counted.
class MemoryStream : public NxStream {
 public:
  MemoryStream() = default;
  // Reading starts at 0 of the given bytes, while stores append at the end, so a stream just
  // written can be read from its beginning.
  explicit MemoryStream(std::vector<NxU8> bytes) : bytes(std::move(bytes)) {}
  NxU8 readByte() const override;
  NxU16 readWord() const override;
  NxU32 readDword() const override;
  NxF32 readFloat() const override;
  NxF64 readDouble() const override;
  void readBuffer(void* buffer, NxU32 size) const override;
  // Values are stored as their bytes in memory, so the byte order is the host's.
  NxStream& storeByte(NxU8 b) override { return storeBuffer(&b, 1); }
  NxStream& storeWord(NxU16 w) override { return storeBuffer(&w, 2); }
  NxStream& storeDword(NxU32 d) override { return storeBuffer(&d, 4); }
  NxStream& storeFloat(NxF32 f) override { return storeBuffer(&f, 4); }
  NxStream& storeDouble(NxF64 f) override { return storeBuffer(&f, 8); }
  NxStream& storeBuffer(const void* buffer, NxU32 size) override;

  std::vector<NxU8> bytes;
  // Mutable because the read methods are const yet must advance.
  mutable size_t position = 0;
  mutable size_t overreads = 0;
};

class CountingAllocator : public NxUserAllocator {
 public:
  void* malloc(size_t size) override;
  void* realloc(void* memory, size_t size) override;
  void free(void* memory) override;
  // Blocks not yet freed; the fixture expects 0 after the SDK is released. In contrast, total
  // never goes down.
  int live = 0;
  int total = 0;
};

// Errors, assertions and plain prints share one list, so a test that checks its size counts all
// three.
class RecordingOutput : public NxUserOutputStream {
 public:
  void reportError(NxErrorCode code, const char* message, const char*, int) override {
    errors.push_back(std::to_string(code) + " " + message);
  }
  NxAssertResponse reportAssertViolation(const char* message, const char*, int) override {
    errors.push_back(std::string("assert ") + message);
    // Lets the run go on, so the test can examine the recorded text.
    return NX_AR_CONTINUE;
  }
  void print(const char* message) override { errors.push_back(message); }
  std::vector<std::string> errors;
};

// What a controller reports of the shapes it meets, in order.
struct ControllerHits : NxUserControllerHitReport {
  NxControllerAction onShapeHit(const NxControllerShapeHit& hit) override {
    ++shapeHits;
    lastLength = hit.length;
    directions.push_back(hit.dir);
    normals.push_back(hit.worldNormal);
    return NX_ACTION_PUSH;
  }
  NxControllerAction onControllerHit(const NxControllersHit&) override { return NX_ACTION_NONE; }
  // Entry i of directions and of normals belongs to the same hit, and shapeHits equals the length
  // of both; lastLength keeps just the latest.
  std::vector<NxVec3> directions;
  std::vector<NxVec3> normals;
  int shapeHits = 0;
  float lastLength = 0;
};
