#pragma once
// Script class "InputSlotInfo": one input slot of a pilot as action scripts
// read it. The pilot owns the slot; a value over no slot answers IsNil and
// neutral fields.
#include <cstdint>
#include <string>

#include "client/script/LuaValue.h"
#include "client/world/actions/SInputSlotInfo.h"

struct lua_State;

class lwInputSlotInfo {
 public:
  using Handle = lua_tinker::Handle<SInputSlotInfo>;

  lwInputSlotInfo() = default;
  explicit lwInputSlotInfo(Handle kHandle) : m_pkSlot(kHandle.pointer) {}
  explicit lwInputSlotInfo(SInputSlotInfo* pkSlot) : m_pkSlot(pkSlot) {}

  static bool RegisterWrapper(lua_State* L);

  bool IsNil() const { return m_pkSlot == nullptr; }
  Handle GetObject() const { return {m_pkSlot}; }
  const char* GetActionID() const;
  int32_t GetUKey() const;
  bool IsRecord() const;
  // The direction's name, another value in decimal; nil for 0.
  const char* GetUserDataAsString() const;

  const void* Borrowed() const { return m_pkSlot; }
  void Forget() { m_pkSlot = nullptr; }

 private:
  SInputSlotInfo* m_pkSlot = nullptr;
  // The last text given for an unnamed value; Lua copies it at once.
  mutable std::string m_kUserDataText;
};
