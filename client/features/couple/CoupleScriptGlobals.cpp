#include "client/features/couple/CoupleScriptGlobals.h"

#include "client/features/couple/QdClientCoupleMgr.h"
#include "client/script/LuaClass.h"
#include "client/script/lwGUID.h"

namespace {

QdClientCoupleMgr& Mgr() { return QdClientCoupleMgr::Instance(); }

bool IamHaveCouple() { return Mgr().IamHaveCouple(); }
bool IsSweetHeart() { return Mgr().IsSweetHeart(); }
void Send_AnsCouple(lwGUID kRequester, bool bAccept, bool bKind) {
  QdClientCoupleMgr::Send_AnsCouple(kRequester.GetGUID(), bAccept ? 1 : 0, bKind ? 1 : 0);
}
void Couple_FindNextPage() { Mgr().FindNextPage(); }
void Couple_FindPrevPage() { Mgr().FindPrevPage(); }
void CheckSweetHeartQuestTime() { Mgr().CheckSweetHeartQuestTime(); }
void CoupleSweetHeartUI() { Mgr().CoupleSweetHeartUI(); }

}  // namespace

void RegisterCoupleScript(lua_State* L) {
  using lua_tinker::def;
  def(L, "IamHaveCouple", &IamHaveCouple);
  def(L, "IsSweetHeart", &IsSweetHeart);
  def(L, "Send_AnsCouple", &Send_AnsCouple);
  def(L, "Couple_FindNextPage", &Couple_FindNextPage);
  def(L, "Couple_FindPrevPage", &Couple_FindPrevPage);
  def(L, "CheckSweetHeartQuestTime", &CheckSweetHeartQuestTime);
  def(L, "CoupleSweetHeartUI", &CoupleSweetHeartUI);
}
