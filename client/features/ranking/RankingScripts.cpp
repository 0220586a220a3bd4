/*
 * Binds the script's ranking calls to the one shared QdRankingMgr. InitRanking has to come before
 * CallRanking, since ShowRanking refuses to work until the lists are loaded. CallRanking and
 * DivideClass build a new key for the connected realm, while RefreshRanking and FindRank use the
 * key stored on the window.
 */
#include "client/features/ranking/RankingScripts.h"

#include "base/memory/TSingleton.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/ranking/QdRankingMgr.h"
#include "client/script/LuaClass.h"
#include "client/script/lwGUID.h"
#include "client/uiscript/lwUIWnd.h"
#include "xui/base/CXUI_Wnd.h"

namespace {

QdRankingMgr& RankingMgr() { return Kt::TSingleton<QdRankingMgr>::Instance(); }

SRankingKey CurrentRealmKey(int32_t iType, int32_t iClass) {
  SRankingKey kKey;
  kKey.iRealm = g_kNetwork.GetConnectedRealm();
  kKey.iType = iType;
  kKey.iClass = iClass;
  return kKey;
}

bool ScriptInitRanking(lwUIWnd kWnd) {
  if (!kWnd.GetWnd()) return false;
  // Drops the key of an earlier showing, so that RefreshRanking does nothing until a list has been
  // shown.
  kWnd.GetWnd()->ClearCustomData();
  return RankingMgr().LoadRanking();
}

void ScriptClearRanking() { RankingMgr().ClearRanking(); }

void ScriptCallRanking(int32_t iType) {
  // Remembered for ScriptDivideClass, which receives only a class.
  RankingMgr().SetRankingType(iType);
  RankingMgr().ShowRanking(CurrentRealmKey(iType, 0));
}

void ScriptRefreshRanking(int32_t iPage) { RankingMgr().RefreshRanking(iPage); }

// The script cannot tell "not in the list" from "no list": S_FALSE and E_FAIL both give false.
bool ScriptFindRank(lwGUID kCharacter) { return RankingMgr().FindRankByGuid(kCharacter.GetGUID()) == Kt::S_OK; }

void ScriptDivideClass(int32_t iClass) {
  RankingMgr().ShowRanking(CurrentRealmKey(RankingMgr().GetRankingType(), iClass));
}

void ScriptUpDateClassType(lwUIWnd kWnd, int32_t iType) { RankingMgr().UpDateClassType(kWnd.GetWnd(), iType); }

}  // namespace

void RegistRankingScript(lua_State* L) {
  lua_tinker::def(L, "InitRanking", &ScriptInitRanking);
  lua_tinker::def(L, "ClearRanking", &ScriptClearRanking);
  lua_tinker::def(L, "CallRanking", &ScriptCallRanking);
  lua_tinker::def(L, "RefreshRanking", &ScriptRefreshRanking);
  lua_tinker::def(L, "FindRank", &ScriptFindRank);
  lua_tinker::def(L, "DivideClass", &ScriptDivideClass);
  lua_tinker::def(L, "UpDateClassType", &ScriptUpDateClassType);
}
