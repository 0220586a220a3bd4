#pragma once
// Scripted stand-in for the messenger library behind the ZRCO_ exports.
// Each request code can be given a return value, a reply builder, where the
// reply goes (the caller's area or the fake's own memory) and a damage to
// the reply block. Unscripted codes are answered by the library's state
// (start-up and log-in), the others with 1 and a reply of result 0. It
// keeps its allocations (double frees and leaks show), counts calls that
// overlap, and logs every call.
#include <cstdint>
#include <functional>
#include <mutex>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/messenger/FakeMessengerState.h"

class FakeMessenger {
 public:
  using Bytes = std::vector<uint8_t>;
  // Builds the data of a reply block (its object frames) from the request
  // block.
  using ReplyBuilder = std::function<Bytes(const Bytes& request)>;

  // Where a reply goes: the caller's area, or a block of the library's own
  // memory, with the reply length written back or left as it came in.
  enum class Placement { kCallerArea, kOwnMemory, kOwnMemoryLengthLeft };
  // kLengthPastBlock: the length word claims 64 bytes more than the block
  // holds, still within the caller's reply area.
  enum class Damage {
    kNone,
    kBadHeadMarker,
    kTrailerOffByOne,
    kLengthPastArea,
    kLengthPastBlock,
    kEventTag,
    kExtraFields
  };

  struct Script {
    uint32_t returnValue = 1;
    ReplyBuilder reply;
    Placement placement = Placement::kCallerArea;
    Damage damage = Damage::kNone;
  };

  struct Call {
    uint32_t code;
    Bytes request;
    uint32_t returnValue;
    Bytes reply;
  };

  static FakeMessenger& Instance();

  // Forgets scripts, log and counters and releases what it still holds.
  void Reset();
  void SetScript(uint32_t code, Script script);
  // Time each call stays inside the library, so that callers can overlap.
  void SetCallDelayMicroseconds(uint32_t delay);
  void SetAcceptLocale(bool accept);

  std::vector<Call> GetCalls() const;
  size_t GetOutstandingBlocks() const;
  uint32_t GetBadFrees() const;
  uint32_t GetOverlaps() const;
  uint32_t GetLocale() const;
  uint32_t GetRegion() const;
  // The modelled library state; set it up and read it between calls.
  FakeMessengerState& State() { return m_state; }

  uint32_t CallZRFunc(uint32_t code, const uint8_t* request, uint8_t** reply, uint32_t* replyLength);
  uint32_t MemoryFree(void* block);
  // The size of a block it handed out and still holds; 0 otherwise.
  size_t MemorySize(const void* block) const;
  uint32_t SetLocale(uint32_t locale, uint32_t region);

  // A sealed block holding the given data.
  static Bytes Seal(const Bytes& data);
  // A block of the fake's own memory holding exactly these bytes, as the
  // library hands out a block; to be given back with MemoryFree.
  uint8_t* HandOut(const Bytes& bytes) { return KeepBlock(bytes); }

  struct PostedEvent {
    uint32_t window;
    uint32_t message;
    uint32_t code;
    // Sealed, in the fake's own memory: to be given back with MemoryFree.
    uint8_t* block;
  };
  // Queues an event for the last registered window (nothing without a
  // registration), its block damaged as asked. Events leave only through
  // TakePosted, the test's window pump, so none arrives inside a call.
  void Post(uint32_t code, const Bytes& data, Damage damage = Damage::kNone);
  std::vector<PostedEvent> TakePosted();

 private:
  FakeMessenger() = default;
  static Bytes BuildReply(Bytes data, Damage damage);
  uint8_t* KeepBlock(const Bytes& bytes);

  mutable std::mutex m_lock;
  std::unordered_map<uint32_t, Script> m_scripts;
  std::vector<Call> m_calls;
  // The blocks handed out and not yet freed, with their sizes.
  std::map<uint8_t*, size_t> m_blocks;
  std::vector<PostedEvent> m_posted;
  uint32_t m_badFrees = 0;
  uint32_t m_overlaps = 0;
  uint32_t m_inside = 0;
  uint32_t m_delay = 0;
  bool m_acceptLocale = true;
  uint32_t m_locale = 0;
  uint32_t m_region = 0;
  FakeMessengerState m_state;
};
