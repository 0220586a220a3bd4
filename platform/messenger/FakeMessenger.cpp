#include "platform/messenger/FakeMessenger.h"

#include <chrono>
#include <cstring>
#include <thread>

#include "platform/messenger/FakeWireWriter.h"
#include "platform/messenger/tirsolink.h"

namespace {

constexpr uint32_t kHeadMarker = 0x001FCA34;
constexpr uint32_t kTrailerMarker = 0x008A119E;

void PutU32(FakeMessenger::Bytes& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

uint32_t GetU32(const uint8_t* at) {
  return static_cast<uint32_t>(at[0]) | static_cast<uint32_t>(at[1]) << 8 |
         static_cast<uint32_t>(at[2]) << 16 | static_cast<uint32_t>(at[3]) << 24;
}

void SetU32(FakeMessenger::Bytes& out, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) out[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

}  // namespace

FakeMessenger& FakeMessenger::Instance() {
  static FakeMessenger fake;
  return fake;
}

void FakeMessenger::Reset() {
  std::lock_guard<std::mutex> guard(m_lock);
  for (const auto& [block, size] : m_blocks) delete[] block;
  m_blocks.clear();
  m_posted.clear();
  m_scripts.clear();
  m_calls.clear();
  m_badFrees = m_overlaps = m_inside = m_delay = 0;
  m_acceptLocale = true;
  m_locale = m_region = 0;
  m_state = FakeMessengerState();
}

void FakeMessenger::SetScript(uint32_t code, Script script) {
  std::lock_guard<std::mutex> guard(m_lock);
  m_scripts[code] = std::move(script);
}

void FakeMessenger::SetCallDelayMicroseconds(uint32_t delay) {
  std::lock_guard<std::mutex> guard(m_lock);
  m_delay = delay;
}

void FakeMessenger::SetAcceptLocale(bool accept) {
  std::lock_guard<std::mutex> guard(m_lock);
  m_acceptLocale = accept;
}

std::vector<FakeMessenger::Call> FakeMessenger::GetCalls() const {
  std::lock_guard<std::mutex> guard(m_lock);
  return m_calls;
}

size_t FakeMessenger::GetOutstandingBlocks() const {
  std::lock_guard<std::mutex> guard(m_lock);
  return m_blocks.size();
}

uint32_t FakeMessenger::GetBadFrees() const {
  std::lock_guard<std::mutex> guard(m_lock);
  return m_badFrees;
}

uint32_t FakeMessenger::GetOverlaps() const {
  std::lock_guard<std::mutex> guard(m_lock);
  return m_overlaps;
}

uint32_t FakeMessenger::GetLocale() const {
  std::lock_guard<std::mutex> guard(m_lock);
  return m_locale;
}

uint32_t FakeMessenger::GetRegion() const {
  std::lock_guard<std::mutex> guard(m_lock);
  return m_region;
}

FakeMessenger::Bytes FakeMessenger::Seal(const Bytes& data) {
  Bytes block;
  PutU32(block, kHeadMarker);
  PutU32(block, static_cast<uint32_t>(data.size()));
  block.insert(block.end(), data.begin(), data.end());
  PutU32(block, kTrailerMarker);
  return block;
}

FakeMessenger::Bytes FakeMessenger::BuildReply(Bytes data, Damage damage) {
  if (damage == Damage::kEventTag && data.size() >= 4) {
    data[2] = 0x6F;
    data[3] = 0x65;
  }
  if (damage == Damage::kExtraFields && data.size() >= 8) {
    SetU32(data, 4, GetU32(data.data() + 4) + 4);
    PutU32(data, 0xEEEEEEEE);
  }
  Bytes block = Seal(data);
  switch (damage) {
    case Damage::kBadHeadMarker:
      block[0] ^= 0xFF;
      break;
    case Damage::kTrailerOffByOne:
      block.insert(block.end() - 4, 0x00);
      break;
    case Damage::kLengthPastArea:
      SetU32(block, 4, 0xFFFFFFF0);
      break;
    case Damage::kLengthPastBlock:
      SetU32(block, 4, GetU32(block.data() + 4) + 64);
      break;
    default:
      break;
  }
  return block;
}

uint32_t FakeMessenger::CallZRFunc(uint32_t code, const uint8_t* request, uint8_t** reply, uint32_t* replyLength) {
  Script script;
  bool scripted = false;
  uint32_t delay = 0;
  {
    std::lock_guard<std::mutex> guard(m_lock);
    if (++m_inside > 1) ++m_overlaps;
    const auto found = m_scripts.find(code);
    scripted = found != m_scripts.end();
    if (scripted) script = found->second;
    delay = m_delay;
  }
  if (delay > 0) std::this_thread::sleep_for(std::chrono::microseconds(delay));

  Call call{code, {}, 0, {}};
  if (request != nullptr && GetU32(request) == kHeadMarker) {
    call.request.assign(request, request + GetU32(request + 4) + 12);
  }
  Bytes data;
  if (scripted) {
    if (script.reply) data = script.reply(call.request);
  } else {
    std::lock_guard<std::mutex> guard(m_lock);
    script.returnValue = m_state.Answer(code, call.request, data);
  }
  call.returnValue = script.returnValue;
  if (script.returnValue == 1 && reply != nullptr && replyLength != nullptr) {
    if (scripted && !script.reply) data = FakeWireWriter().ReplyFrame(0);
    call.reply = BuildReply(data, script.damage);
    if (script.placement == Placement::kCallerArea && call.reply.size() <= *replyLength) {
      std::memcpy(*reply, call.reply.data(), call.reply.size());
    } else {
      *reply = KeepBlock(call.reply);
    }
    if (script.placement != Placement::kOwnMemoryLengthLeft) *replyLength = static_cast<uint32_t>(call.reply.size());
  }

  std::lock_guard<std::mutex> guard(m_lock);
  --m_inside;
  m_calls.push_back(std::move(call));
  return script.returnValue;
}

uint8_t* FakeMessenger::KeepBlock(const Bytes& bytes) {
  uint8_t* block = new uint8_t[bytes.size()];
  // An empty block has no bytes to copy (and data() may be null).
  if (!bytes.empty()) std::memcpy(block, bytes.data(), bytes.size());
  std::lock_guard<std::mutex> guard(m_lock);
  m_blocks.emplace(block, bytes.size());
  return block;
}

void FakeMessenger::Post(uint32_t code, const Bytes& data, Damage damage) {
  std::pair<uint32_t, uint32_t> target;
  {
    std::lock_guard<std::mutex> guard(m_lock);
    if (m_state.GetRegistrations().empty()) return;
    target = m_state.GetRegistrations().back();
  }
  uint8_t* block = KeepBlock(BuildReply(data, damage));
  std::lock_guard<std::mutex> guard(m_lock);
  m_posted.push_back({target.first, target.second, code, block});
}

std::vector<FakeMessenger::PostedEvent> FakeMessenger::TakePosted() {
  std::lock_guard<std::mutex> guard(m_lock);
  return std::move(m_posted);
}

uint32_t FakeMessenger::MemoryFree(void* block) {
  std::lock_guard<std::mutex> guard(m_lock);
  const auto found = m_blocks.find(static_cast<uint8_t*>(block));
  if (found == m_blocks.end()) {
    ++m_badFrees;
    return 0;
  }
  delete[] found->first;
  m_blocks.erase(found);
  return 1;
}

size_t FakeMessenger::MemorySize(const void* block) const {
  std::lock_guard<std::mutex> guard(m_lock);
  const auto found = m_blocks.find(static_cast<uint8_t*>(const_cast<void*>(block)));
  return found == m_blocks.end() ? 0 : found->second;
}

uint32_t FakeMessenger::SetLocale(uint32_t locale, uint32_t region) {
  std::lock_guard<std::mutex> guard(m_lock);
  if (!m_acceptLocale) return 0;
  m_locale = locale;
  m_region = region;
  return 1;
}

extern "C" {

uint32_t ZRCO_CallZRFunc(uint32_t code, const uint8_t* request, uint8_t** reply, uint32_t* replyLength) {
  return FakeMessenger::Instance().CallZRFunc(code, request, reply, replyLength);
}

uint32_t ZRCO_MemoryFree(void* block) { return FakeMessenger::Instance().MemoryFree(block); }

size_t ZRCO_MemorySize(const void* block) { return FakeMessenger::Instance().MemorySize(block); }

uint32_t ZRCO_SetLocale(uint32_t localeId) { return FakeMessenger::Instance().SetLocale(localeId, 0); }

uint32_t ZRCO_SetLocaleAndRegion(uint32_t localeId, uint32_t regionCode) {
  return FakeMessenger::Instance().SetLocale(localeId, regionCode);
}

uint32_t ZRCO_SetPatchOption(uint32_t value) { return value; }

uint32_t ZRCO_SetUseFriendModuleOption(uint32_t value) { return value; }

uint32_t ZRCO_SetUseTVLOption(uint32_t value) { return value; }

uint32_t ZRCO_SetVersionFileUrlW(const char16_t* url) { return url != nullptr ? 1 : 0; }
}
