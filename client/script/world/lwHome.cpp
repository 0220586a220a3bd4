/*
 * Binds the Home class to Lua and forwards its methods to a borrowed QdHome, testing the pointer
 * first, so a value over no home returns false or a default value, or does nothing. Moving or
 * removing the chosen piece also needs the home's world to be a house map. Registering Home
 * registers Furniture as well, since some of these methods take or return its values.
 */
#include "client/script/world/lwHome.h"

#include "client/script/LuaClass.h"
#include "client/script/ScriptCall.h"
#include "client/script/world/UnitScriptClasses.h"
#include "client/uiscript/UIWindowGlobals.h"
#include "client/world/QdWorld.h"
#include "client/world/home/HomeItems.h"
#include "client/world/home/QdHome.h"

namespace {

constexpr int32_t kCannotMoveText = 201511;

bool InHouseMap(const QdHome& kHome) {
  const QdWorld* pkWorld = kHome.GetWorld();
  // A home in no world counts as outside a house map; the null test must stay ahead of the ground
  // query.
  return pkWorld != nullptr && pkWorld->IsGroundAttr(homeitems::kHouseGround);
}

}  // namespace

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
      .AddMethod("IsHaveSafebox", &lwHome::IsHaveSafebox)
      .AddMethod("AddWall", &lwHome::AddWall)
      .AddMethod("RemoveWall", &lwHome::RemoveWall)
      .AddMethod("AddFurniture", &lwHome::AddFurniture)
      .AddMethod("RemoveAllFurniture", &lwHome::RemoveAllFurniture)
      .AddMethod("RemoveAllFurnitureOnlyClient", &lwHome::RemoveAllFurnitureOnlyClient)
      .AddMethod("SetArrangingFurniture", &lwHome::SetArrangingFurniture)
      .AddMethod("GetArrangingFurniture", &lwHome::GetArrangingFurniture)
      .AddMethod("SetMovingFurniture", &lwHome::SetMovingFurniture)
      .AddMethod("RemoveFurniture", &lwHome::RemoveFurniture);
  // RegisterUnitScriptClasses does not list Furniture, so scripts get that class and its globals
  // through this call.
  lwFurniture::RegisterWrapper(L);
  return true;
}

void lwHome::SetArrangeMode(bool bArrange) {
  if (m_pkHome != nullptr) m_pkHome->SetArrangeMode(bArrange);
}

// The && stops at a null home, so the call behind it is not made; the other yes-or-no getters work
// the same way.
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
  // True means there was a home to pass the size to, not that the size was accepted.
  return true;
}

void lwHome::AddWall(lwPoint3 kPos, int32_t iEighthTurns) {
  // The turn count goes to the home as the script gave it, with no range check here.
  if (m_pkHome != nullptr) m_pkHome->AddWall(kPos(), iEighthTurns);
}

void lwHome::RemoveWall() {
  if (m_pkHome != nullptr) m_pkHome->RemoveWall();
}

lwFurniture lwHome::AddFurniture(int32_t iItemNo, lwPoint3 kPos, int32_t iQuarterTurns) {
  if (m_pkHome == nullptr) return lwFurniture();
  // Scripts choose the item, place and turns; the other arguments are fixed here. The returned
  // value only borrows the piece, so unlike one from NewFurniture it does not keep it alive.
  return lwFurniture(m_pkHome->AddFurniture(iItemNo, kPos(), iQuarterTurns, Kt::GUID(), true, Kt::GUID(), 0));
}

void lwHome::RemoveAllFurniture() {
  if (m_pkHome != nullptr) m_pkHome->RemoveAllFurniture();
}

void lwHome::RemoveAllFurnitureOnlyClient() {
  if (m_pkHome != nullptr) m_pkHome->RemoveAllFurnitureOnlyClient();
}

void lwHome::SetArrangingFurniture(lwFurniture kFurniture) {
  // A value over no piece passes null on to the home.
  if (m_pkHome != nullptr) m_pkHome->SetArrangingFurniture(kFurniture.Get());
}

lwFurniture lwHome::GetArrangingFurniture() const {
  // Without a home the value wraps null, so its IsNil is true.
  return lwFurniture(m_pkHome != nullptr ? m_pkHome->GetArrangingFurniture() : nullptr);
}

void lwHome::SetMovingFurniture() {
  if (m_pkHome == nullptr || !InHouseMap(*m_pkHome)) return;
  // The refusal comes before any change: the script shows its message box, arrange mode stays as
  // it was and no window opens.
  if (!m_pkHome->CanMoveFurniture()) {
    CallScript("CommonMsgBoxByTextTable", kCannotMoveText, true);
    return;
  }
  // Reached only after both tests pass: arrange mode goes on first, then the move starts, and the
  // edit window opens last.
  m_pkHome->SetArrangeMode(true);
  m_pkHome->StartMovingFurniture();
  UIWindowGlobals::ActivateUI(homeitems::kEditWindow, false, nullptr);
}

void lwHome::RemoveFurniture() {
  // Outside a house map this does nothing and shows no message. CanMoveFurniture is not asked
  // here, so its refusal of a move does not stop a removal at this point.
  if (m_pkHome != nullptr && InHouseMap(*m_pkHome)) m_pkHome->RemoveFurniture();
}
