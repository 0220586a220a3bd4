#pragma once
// Checks a request's wire form in one direction against fields written by
// hand: the object built with values encodes to them, a fresh object of the
// class decodes them (consuming the whole frame) and encodes them back, and
// the class's code names the class in the code table.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "messenger/object/CZRFunc.h"
#include "messenger/tests/WireBuilder.h"
#include "platform/messenger/FakeMessenger.h"

enum class Direction { kRequest, kReply };
constexpr Direction kOut = Direction::kRequest;
constexpr Direction kBack = Direction::kReply;

struct RequestCase {
  const char* name;
  std::function<std::unique_ptr<CZRFunc>()> make;
  std::function<std::unique_ptr<CZRFunc>()> makeEmpty;
  Direction direction;
  // The fields after the serial key or result (which the cases leave 0);
  // reply cases hold what the object built by `make` holds.
  WireBuilder fields;
};

template <class T, class... Args>
RequestCase MakeRequestCase(const char* name, Direction direction, const WireBuilder& fields, Args... args) {
  return {name, [=] { return std::make_unique<T>(args...); }, [] { return std::make_unique<T>(); }, direction,
          fields};
}

void CheckRequestCase(const RequestCase& c);

// The object's frame in the given direction, from its header on.
WireBuilder::Bytes EncodedFrame(CZRFunc& request, Direction direction);
// Decodes a frame with the given fields after a zero serial key or result.
bool DecodeRequestFrame(CZRFunc& request, Direction direction, const WireBuilder& fields);
WireBuilder RequestFrame(const WireBuilder& fields, uint32_t serialKey = 0);

// The library answers a call with the given value and no reply.
FakeMessenger::Script ReturningScript(uint32_t value);
// The library answers with a reply of the given result and fields after it.
FakeMessenger::Script ReplyScript(const WireBuilder& fields, uint32_t result = 1);
// The request block of the last call, or nothing before any call.
WireBuilder::Bytes LastSentRequest();

// One operation that sends one request: run against a library answering
// with result 7, it returns 7 and sends the fields under the serial key.
struct SentRequestCase {
  const char* name;
  uint32_t (*operation)();
  uint32_t code;
  WireBuilder fields;
  uint32_t serialKey = 0;
};
void CheckSentRequests(const std::vector<SentRequestCase>& cases);
