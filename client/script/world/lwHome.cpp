#include "client/script/world/lwHome.h"

#include "client/script/LuaClass.h"
#include "client/script/world/UnitScriptClasses.h"
#include "client/world/home/QdHome.h"

bool lwHome::RegisterWrapper(lua_State* L) {
  lua_tinker::ClassChain<lwHome>(L, "Home")
      .SetCall(&ConstructFromHandleOnly<lwHome, QdHome>)
      .AddMethod("IsNil", &lwHome::IsNil)
      .AddMethod("SetArrangeMode", &lwHome::SetArrangeMode)
      .AddMethod("IsArrangeMode", &lwHome::IsArrangeMode)
      .AddMethod("GetCenterPos", &lwHome::GetCenterPos)
      .AddMethod("GetOwnerGuid", &lwHome::GetOwnerGuid)
      .AddMethod("GetHomeGuid", &lwHome::GetHomeGuid)
      .AddMethod("IsMyHome", &lwHome::IsMyHome)
      .AddMethod("SetRoomSize", &lwHome::SetRoomSize)
      .AddMethod("IsHavePostbox", &lwHome::IsHavePostbox)
      .AddMethod("IsHaveSafebox", &lwHome::IsHaveSafebox);
  return true;
}

void lwHome::SetArrangeMode(bool bArrange) {
  if (m_pkHome != nullptr) m_pkHome->SetArrangeMode(bArrange);
}

bool lwHome::IsArrangeMode() const { return m_pkHome != nullptr && m_pkHome->IsArrangeMode(); }

lwPoint3 lwHome::GetCenterPos() const { return m_pkHome != nullptr ? lwPoint3(m_pkHome->GetCenterPos()) : lwPoint3(); }

lwGUID lwHome::GetOwnerGuid() const { return m_pkHome != nullptr ? lwGUID(m_pkHome->GetOwnerGuid()) : lwGUID(); }

lwGUID lwHome::GetHomeGuid() const { return m_pkHome != nullptr ? lwGUID(m_pkHome->GetHomeGuid()) : lwGUID(); }

bool lwHome::IsMyHome() const { return m_pkHome != nullptr && m_pkHome->IsMyHome(); }

bool lwHome::IsHavePostbox() const { return m_pkHome != nullptr && m_pkHome->IsHavePostbox(); }

bool lwHome::IsHaveSafebox() const { return m_pkHome != nullptr && m_pkHome->IsHaveSafebox(); }

bool lwHome::SetRoomSize(int32_t iX, int32_t iY, int32_t iZ) {
  if (m_pkHome == nullptr) return false;
  m_pkHome->SetRoomSize(iX, iY, iZ);
  return true;
}
