#include "client/script/lwPacket.h"

#include <cstring>
#include <vector>

#include "base/text/Stream.h"
#include "base/util/NeutralRegistry.h"
#include "client/script/LuaClass.h"
#include "client/script/lwByteBlock.h"
#include "client/script/lwDateTime.h"
#include "client/script/lwGUID.h"
#include "client/script/lwInt64.h"
#include "client/script/lwPoint3.h"
#include "client/script/lwWString.h"

namespace {

lwPacket::Sender g_sender = nullptr;

// The UTF-16 units up to the first zero unit.
std::wstring TextUpToZero(const std::vector<uint16_t>& units) {
  std::wstring text;
  for (uint16_t unit : units) {
    if (unit == 0) break;
    text.push_back(static_cast<wchar_t>(unit));
  }
  return text;
}

}  // namespace

lwPacket::lwPacket(const lwPacket& other) : packet_(other.packet_), owned_(other.owned_) {
  if (other.owned_) {
    other.owned_ = false;
    other.packet_ = nullptr;
  }
}

lwPacket& lwPacket::operator=(const lwPacket& other) {
  if (this != &other) {
    Release();
    packet_ = other.packet_;
    owned_ = other.owned_;
    if (other.owned_) {
      other.owned_ = false;
      other.packet_ = nullptr;
    }
  }
  return *this;
}

bool lwPacket::RegisterWrapper(lua_State* L) {
  lwByteBlock::RegisterWrapper(L);
  lua_tinker::def(L, "NewPacket", &lwPacket::NewPacket);
  lua_tinker::def(L, "DeletePacket", &lwPacket::DeletePacket);
  lua_tinker::def(L, "Net_Send", &lwPacket::Net_Send);
  lua_tinker::ClassChain<lwPacket>(L, "Packet")
      .AddMethod("IsNil", &lwPacket::IsNil)
      .AddMethod("Empty", &lwPacket::Empty)
      .AddMethod("PopChar", &lwPacket::PopChar)
      .AddMethod("PopByte", &lwPacket::PopByte)
      .AddMethod("PopBool", &lwPacket::PopBool)
      .AddMethod("PopShort", &lwPacket::PopShort)
      .AddMethod("PopWord", &lwPacket::PopWord)
      .AddMethod("PopInt", &lwPacket::PopInt)
      .AddMethod("PopUInt", &lwPacket::PopUInt)
      .AddMethod("PopSize_t", &lwPacket::PopUInt)
      .AddMethod("PopFloat", &lwPacket::PopFloat)
      .AddMethod("PopString", &lwPacket::PopString)
      .AddMethod("PopWString", &lwPacket::PopWString)
      .AddMethod("PopWStringBuffer", &lwPacket::PopWStringBuffer)
      .AddMethod("PopArray", &lwPacket::PopArray)
      .AddMethod("PopMemoryAddr", &lwPacket::PopMemoryAddr)
      .AddMethod("PopGuid", &lwPacket::PopGuid)
      .AddMethod("PopInt64", &lwPacket::PopInt64)
      .AddMethod("PopPoint3", &lwPacket::PopPoint3)
      .AddMethod("PopDateTime", &lwPacket::PopDateTime)
      .AddMethod("PushChar", &lwPacket::PushChar)
      .AddMethod("PushByte", &lwPacket::PushByte)
      .AddMethod("PushBool", &lwPacket::PushBool)
      .AddMethod("PushShort", &lwPacket::PushShort)
      .AddMethod("PushWord", &lwPacket::PushWord)
      .AddMethod("PushInt", &lwPacket::PushInt)
      .AddMethod("PushUInt", &lwPacket::PushUInt)
      .AddMethod("PushSize_t", &lwPacket::PushUInt)
      .AddMethod("PushFloat", &lwPacket::PushFloat)
      .AddMethod("PushString", &lwPacket::PushString)
      .AddMethod("PushWString", &lwPacket::PushWString)
      .AddMethod("PushArray", &lwPacket::PushArray)
      .AddMethod("PushGuid", &lwPacket::PushGuid)
      .AddMethod("PushGuidForString", &lwPacket::PushGuidForString)
      .AddMethod("PushInt64", &lwPacket::PushInt64)
      .AddMethod("PushPoint3", &lwPacket::PushPoint3)
      .AddMethod("PushPacket", &lwPacket::PushPacket);
  return true;
}

void lwPacket::SetSender(Sender sender) { g_sender = sender; }

lwPacket lwPacket::NewPacket(uint16_t type) {
  auto* packet = new Kt::Stream();
  if (type != 0) packet->Push(type);
  return lwPacket(packet, true);
}

void lwPacket::DeletePacket(lwPacket packet) { packet.Release(); }

bool lwPacket::Net_Send(lwPacket packet) {
  if (packet.Empty()) return false;
  return g_sender != nullptr && g_sender(*packet.packet_);
}

void lwPacket::Release() {
  if (owned_) delete packet_;
  packet_ = nullptr;
  owned_ = false;
}

bool lwPacket::Empty() const { return packet_ == nullptr || packet_->IsEmpty(); }

template <typename T>
T lwPacket::Pop() {
  T value{};
  if (packet_ == nullptr || !packet_->Pop(value)) return T{};
  return value;
}

template <typename T>
void lwPacket::Push(T value) {
  if (packet_ != nullptr) packet_->Push(value);
}

int32_t lwPacket::PopChar() { return Pop<int8_t>(); }
uint32_t lwPacket::PopByte() { return Pop<uint8_t>(); }
bool lwPacket::PopBool() { return Pop<uint8_t>() != 0; }
int32_t lwPacket::PopShort() { return Pop<int16_t>(); }
uint32_t lwPacket::PopWord() { return Pop<uint16_t>(); }
int32_t lwPacket::PopInt() { return Pop<int32_t>(); }
uint32_t lwPacket::PopUInt() { return Pop<uint32_t>(); }
float lwPacket::PopFloat() { return Pop<float>(); }

std::string lwPacket::PopString() {
  if (packet_ == nullptr) return std::string();
  const uint32_t start = packet_->RdPos();
  std::string text;
  if (!packet_->Pop(text)) {
    packet_->RdPos(start);
    return std::string();
  }
  return text;
}

lwWString lwPacket::PopWString() {
  if (packet_ == nullptr) return lwWString();
  const uint32_t start = packet_->RdPos();
  std::wstring text;
  if (!packet_->Pop(text)) {
    packet_->RdPos(start);
    return lwWString();
  }
  return lwWString(text.substr(0, text.find(L'\0')));
}

lwWString lwPacket::PopWStringBuffer(uint32_t bytes) {
  if (packet_ == nullptr || bytes == 0 || bytes > MAX_WSTRING_BUFFER) return lwWString();
  std::vector<uint8_t> raw(bytes);
  if (!packet_->Pop(raw.data(), bytes)) return lwWString();
  // An odd last byte is read but makes no unit; a single byte makes none.
  std::vector<uint16_t> units(bytes / 2);
  if (!units.empty()) std::memcpy(units.data(), raw.data(), units.size() * 2);
  return lwWString(TextUpToZero(units));
}

lwByteBlock lwPacket::PopBytes(uint32_t bytes, uint32_t limit) {
  if (packet_ == nullptr || bytes == 0 || bytes > limit) return lwByteBlock();
  std::vector<uint8_t> raw(bytes);
  if (!packet_->Pop(raw.data(), bytes)) return lwByteBlock();
  return lwByteBlock(std::move(raw));
}

lwByteBlock lwPacket::PopArray(uint32_t bytes) { return PopBytes(bytes, MAX_ARRAY); }

lwByteBlock lwPacket::PopMemoryAddr(uint32_t bytes) {
  return PopBytes(bytes, packet_ == nullptr ? 0 : packet_->RemainSize());
}

lwGUID lwPacket::PopGuid() { return lwGUID(Pop<Kt::GUID>()); }

lwInt64 lwPacket::PopInt64() { return lwInt64(Pop<int64_t>()); }

lwPoint3 lwPacket::PopPoint3() {
  float xyz[3] = {};
  if (packet_ == nullptr || !packet_->Pop(xyz, sizeof xyz)) return lwPoint3();
  return lwPoint3(xyz[0], xyz[1], xyz[2]);
}

lwDateTime lwPacket::PopDateTime() { return lwDateTime(Pop<Kt::TimeStamp>()); }

void lwPacket::PushChar(int32_t value) { Push(static_cast<int8_t>(value)); }
void lwPacket::PushByte(uint32_t value) { Push(static_cast<uint8_t>(value)); }
void lwPacket::PushBool(bool value) { Push(static_cast<uint8_t>(value ? 1 : 0)); }
void lwPacket::PushShort(int32_t value) { Push(static_cast<int16_t>(value)); }
void lwPacket::PushWord(uint32_t value) { Push(static_cast<uint16_t>(value)); }
void lwPacket::PushInt(int32_t value) { Push(value); }
void lwPacket::PushUInt(uint32_t value) { Push(value); }
void lwPacket::PushFloat(float value) { Push(value); }

void lwPacket::PushString(const char* text) {
  if (packet_ != nullptr) packet_->Push(std::string(text != nullptr ? text : ""));
}

void lwPacket::PushWString(lwWString text) {
  if (packet_ != nullptr) packet_->Push(text.GetWString());
}

void lwPacket::PushArray(lwByteBlock block, uint32_t bytes) {
  if (packet_ != nullptr && bytes <= block.Bytes().size()) packet_->Push(block.Bytes().data(), bytes);
}

void lwPacket::PushGuid(lwGUID guid) { Push(guid.GetGUID()); }

void lwPacket::PushGuidForString(const char* text) { PushGuid(lwGUID(text)); }

void lwPacket::PushInt64(lwInt64 value) { Push(value.GetValue()); }

void lwPacket::PushPoint3(lwPoint3 point) {
  const float xyz[3] = {point.GetX(), point.GetY(), point.GetZ()};
  if (packet_ != nullptr) packet_->Push(xyz, sizeof xyz);
}

void lwPacket::PushPacket(lwPacket other) {
  if (packet_ != nullptr && other.packet_ != nullptr && other.packet_ != packet_) packet_->Push(*other.packet_);
}

NEUTRAL_HOOK(lwPacket, SetSender, [] { return g_sender != nullptr; });
