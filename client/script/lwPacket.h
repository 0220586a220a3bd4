#pragma once
// Script class "Packet": scripts build requests and read received packets.
// A copy takes over the stream it owned and leaves the source empty, so a
// script value whose packet was sent or deleted reads as a nil packet. A
// packet lent without ownership is a borrowed pointer: once its lender
// leaves it (ScriptBorrowRegistry), a script value that kept it reads nil.
#include <cstdint>
#include <string>

struct lua_State;
class lwByteBlock;
class lwDateTime;
class lwGUID;
class lwInt64;
class lwPoint3;
class lwWString;

namespace Kt {
class Stream;
}

class lwPacket {
 public:
  using Sender = bool (*)(const Kt::Stream& packet);
  static constexpr uint32_t MAX_ARRAY = 4096;
  static constexpr uint32_t MAX_WSTRING_BUFFER = 1024;

  lwPacket() = default;
  lwPacket(Kt::Stream* packet, bool owned) : packet_(packet), owned_(owned) {}
  lwPacket(const lwPacket& other);
  lwPacket& operator=(const lwPacket& other);
  ~lwPacket() { Release(); }

  static bool RegisterWrapper(lua_State* L);
  // The network send behind Net_Send.
  static void SetSender(Sender sender);

  static lwPacket NewPacket(uint16_t type);
  static void DeletePacket(lwPacket packet);
  static bool Net_Send(lwPacket packet);

  Kt::Stream* GetPacket() const { return packet_; }
  void Release();
  const void* Borrowed() const { return owned_ ? nullptr : packet_; }
  void Forget() {
    packet_ = nullptr;
    owned_ = false;
  }

  bool IsNil() const { return packet_ == nullptr; }
  bool Empty() const;

  int32_t PopChar();
  uint32_t PopByte();
  bool PopBool();
  int32_t PopShort();
  uint32_t PopWord();
  int32_t PopInt();
  uint32_t PopUInt();
  float PopFloat();
  std::string PopString();
  lwWString PopWString();
  // Byte counts above the limit are refused (an empty text, nothing read).
  lwWString PopWStringBuffer(uint32_t bytes);
  lwByteBlock PopArray(uint32_t bytes);
  lwByteBlock PopMemoryAddr(uint32_t bytes);
  lwGUID PopGuid();
  lwInt64 PopInt64();
  lwPoint3 PopPoint3();
  lwDateTime PopDateTime();

  void PushChar(int32_t value);
  void PushByte(uint32_t value);
  void PushBool(bool value);
  void PushShort(int32_t value);
  void PushWord(uint32_t value);
  void PushInt(int32_t value);
  void PushUInt(uint32_t value);
  void PushFloat(float value);
  void PushString(const char* text);
  void PushWString(lwWString text);
  // At most the block's own length is written; a longer count writes nothing.
  void PushArray(lwByteBlock block, uint32_t bytes);
  void PushGuid(lwGUID guid);
  void PushGuidForString(const char* text);
  void PushInt64(lwInt64 value);
  void PushPoint3(lwPoint3 point);
  void PushPacket(lwPacket other);

 private:
  template <typename T>
  T Pop();
  template <typename T>
  void Push(T value);
  lwByteBlock PopBytes(uint32_t bytes, uint32_t limit);

  // Mutable: copying moves ownership out of the source.
  mutable Kt::Stream* packet_ = nullptr;
  mutable bool owned_ = false;
};
