/*
 * Binds the script names to thin wrappers that pass their arguments on to the battle square
 * object, the reward window or a yes/no box. The wrappers keep no state, and scripts can call them
 * once the registration has run on their Lua state.
 */
#include "client/features/pvp/BattleSquareScripts.h"

#include <cstdint>

#include "base/text/GUID.h"
#include "client/features/community/ShowYesNoMsgBox.h"
#include "client/features/pvp/BattleSquareResult.h"
#include "client/features/pvp/QdBattleSquare.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"

namespace {

void LuaCallChannelUI() { QdBattleSquare::Instance().SendChannelListRequest(); }

// A channel that takes nobody now is not asked for.
void LuaJoinBattleSquareChannel(int32_t iChannel) {
  const QdBattleSquare& kSquare = QdBattleSquare::Instance();
  // A refused channel ends here silently: no request is sent and the script gets no result.
  if (kSquare.IsChannelJoinable(iChannel)) kSquare.SendJoinChannel(iChannel);
}

void LuaCallBSReward(int32_t iIndex, int32_t iItemNo, int32_t iCount, int32_t iTotal) {
  ShowBattleSquareReward(iIndex, iItemNo, iCount, iTotal);
}

void LuaAddBSNotice(int32_t iTextNo) { QdBattleSquare::Instance().AddNotice(iTextNo); }

void LuaSendJoinBSTeam(int32_t iTeam) { QdBattleSquare::Instance().SendJoinTeam(iTeam); }

// The yes/no box of type 41 asks before the player leaves the ground.
void LuaSendLeaveBSGround() { ShowYesNoMsgBox(TTW(460094), Kt::GUID(), 41, 0, false); }

}  // namespace

void RegisterBattleSquareScripts(lua_State* L) {
  using lua_tinker::def;
  // The quoted names are what scripts call, so changing one breaks its callers, while the C++
  // names are free to change.
  def(L, "CallChannelUI", &LuaCallChannelUI);
  def(L, "JoinBattleSquareChannel", &LuaJoinBattleSquareChannel);
  def(L, "Call_BSReward", &LuaCallBSReward);
  def(L, "Add_BSNotice", &LuaAddBSNotice);
  def(L, "SendJoinBSTeam", &LuaSendJoinBSTeam);
  def(L, "SendLeaveBSGround", &LuaSendLeaveBSGround);
}
