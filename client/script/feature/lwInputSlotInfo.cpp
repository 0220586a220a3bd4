/*
 * Lets action scripts read an input slot without changing it. Each getter reads the slot at the
 * time of the call, so a kept value shows the slot's later changes.
 */
#include "client/script/feature/lwInputSlotInfo.h"

#include "client/script/LuaClass.h"

bool lwInputSlotInfo::RegisterWrapper(lua_State* L) {
  lua_tinker::ClassChain<lwInputSlotInfo>(L, "InputSlotInfo")
      .SetConstructor<Handle>()
      .AddMethod("IsNil", &lwInputSlotInfo::IsNil)
      .AddMethod("GetObject", &lwInputSlotInfo::GetObject)
      .AddMethod("GetActionID", &lwInputSlotInfo::GetActionID)
      .AddMethod("GetUKey", &lwInputSlotInfo::GetUKey)
      .AddMethod("IsRecord", &lwInputSlotInfo::IsRecord)
      .AddMethod("GetUserDataAsString", &lwInputSlotInfo::GetUserDataAsString);
  return true;
}

const char* lwInputSlotInfo::GetActionID() const { return m_pkSlot != nullptr ? m_pkSlot->kActionID.c_str() : ""; }

int32_t lwInputSlotInfo::GetUKey() const { return m_pkSlot != nullptr ? m_pkSlot->iUKey : 0; }

bool lwInputSlotInfo::IsRecord() const { return m_pkSlot != nullptr && m_pkSlot->bRecord; }

const char* lwInputSlotInfo::GetUserDataAsString() const {
  // No slot is treated as direction 0, so both give nil.
  const int32_t iDirection = m_pkSlot != nullptr ? m_pkSlot->iDirection : 0;
  switch (iDirection) {
    case 0: return nullptr;
    case 1: return "DIR_LEFT";
    case 2: return "DIR_RIGHT";
    case 4: return "DIR_UP";
    case 8: return "DIR_DOWN";
    default:
      // Reached by combined directions too: 5, left plus up, gives "5". The text is kept in a
      // member because a local string would be gone once the pointer is returned; the next such
      // call overwrites it.
      m_kUserDataText = std::to_string(iDirection);
      return m_kUserDataText.c_str();
  }
}
