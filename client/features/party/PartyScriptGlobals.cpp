/*
 * Binds the party functions that the window scripts call to the C++ side. RegisterPartyScripts
 * gives a Lua state the script names; calls that carry an lwGUID, lwWString or lwUIWnd land in a
 * small wrapper that unpacks it and hands the value to PartyRequests, PartyChecks,
 * PartyMoveRequests, PeopleSearchList or the QdClientPartyMgr singleton. Functions that take only
 * plain values can be bound directly. The option setters share the manager's party option and find
 * option, so the order in which a script calls them decides the result.
 */
#include "client/features/party/PartyScriptGlobals.h"

#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdError.h"
#include "client/features/community/PeopleSearchList.h"
#include "client/features/party/PartyChecks.h"
#include "client/features/party/PartyInviteText.h"
#include "client/features/party/PartyOptionChangeText.h"
#include "client/features/party/PartyOptionEdits.h"
#include "client/features/party/PartyMoveRequests.h"
#include "client/features/party/PartyRequests.h"
#include "client/features/party/PartyTeleport.h"
#include "client/features/party/QdClientPartyMgr.h"
#include "client/net/DispatchLog.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/script/lwGUID.h"
#include "client/script/lwWString.h"
#include "client/uiscript/lwUIWnd.h"
#include "client/world/QdWorld.h"
#include "rules/units/CUnit.h"

namespace {

// Ground attribute mask that LuaCheckCanKickLeave hands to the world; a ground that matches it
// refuses the kick or leave.
constexpr int32_t kNoKickGroundAttr = 0x80401;

QdClientPartyMgr& LuaParty() { return QdClientPartyMgr::Instance(); }

void LuaChangeMaster(lwGUID kGuid) { PartyRequests::ChangeMaster(kGuid.GetGUID()); }
void LuaChangeOption(lwWString kName) { PartyRequests::ChangeOption(kName.GetWString()); }
void LuaKickout(lwGUID kGuid) { PartyRequests::Kickout(kGuid.GetGUID()); }
void LuaSummonMember(lwGUID kGuid) { PartyRequests::SummonMember(kGuid.GetGUID()); }
void LuaMoveToMember(lwGUID kGuid) { PartyMoveRequests::MoveToMember(kGuid.GetGUID()); }
void LuaMoveToMemberGround(lwGUID kGuid) { PartyMoveRequests::MoveToMemberGround(kGuid.GetGUID()); }
// A null text is dropped before the call, because CheckCanKick takes a std::string and building
// one from a null pointer is undefined.
void LuaCheckCanKick(lwGUID kGuid, const char* pcText) {
  if (pcText != nullptr) PartyRequests::CheckCanKick(kGuid.GetGUID(), pcText);
}
void LuaAnswerJoin(bool bAccept, lwGUID kInviter) { PartyChecks::AnswerInvitationOf(bAccept, kInviter.GetGUID()); }
void LuaJoinByName(lwWString kName) { PartyRequests::JoinByName(kName.GetWString()); }
void LuaJoinByGuid(lwGUID kGuid) { PartyRequests::JoinByGuid(kGuid.GetGUID()); }
// The script's first argument is accepted and ignored; the wrapper keeps it so that the name stays
// the second argument.
void LuaCreateParty(bool, lwWString kName) { PartyChecks::RequestCreateParty(kName.GetWString()); }
void LuaRename(lwWString kName) { PartyRequests::Rename(kName.GetWString()); }
bool LuaIsPartyMaster(lwGUID kGuid) { return PartyChecks::IsPartyMaster(kGuid.GetGUID()); }
bool LuaIsOtherPartyMaster(lwGUID kGuid) { return PartyChecks::IsOtherPartyMaster(kGuid.GetGUID()); }
bool LuaIsInPartyMemberGuid(lwGUID kGuid) { return PartyChecks::IsInPartyMemberGuid(kGuid.GetGUID()); }

// Starts from the party's present option but stores the result as the find option, so the party's
// own option stays as it was until SetPartyOption copies the edit over.
void LuaSetPartyOption1(int32_t a, int32_t b, int32_t c, int32_t d, int32_t e) {
  LuaParty().SetFindOption(WithOptionParts(LuaParty().GetOption(), a, b, c, d, e));
}

// Edits the find option in place, so it builds on what SetPartyOption1 or an earlier call left
// there.
void LuaSetPartyOption2(int32_t a, int32_t b, int32_t c, int32_t d, lwWString kTitle) {
  LuaParty().SetFindOption(WithOptionValues(LuaParty().GetFindOption(), a, b, c, d, kTitle.GetWString()));
}

// The reverse direction of SetPartyOption1: the find option with the new parts becomes the party's
// option, and the find option is left unchanged.
void LuaSetPartyOption(int32_t a, int32_t b, int32_t c, int32_t d, int32_t e) {
  LuaParty().SetOption(WithOptionParts(LuaParty().GetFindOption(), a, b, c, d, e));
}

void LuaSetPartyOptionNew(int32_t a, int32_t b, int32_t c, int32_t d, lwWString kTitle) {
  // The party's option must be copied first. LuaSetPartyOption2 edits whatever the find option
  // holds, so without this line the fields it does not set would keep values from an earlier edit.
  LuaParty().SetFindOption(LuaParty().GetOption());
  LuaSetPartyOption2(a, b, c, d, kTitle);
}

// Works only for characters that have a pilot and a unit on this client; for others the script
// gets an empty text, not an error.
lwWString LuaGetClassName(lwGUID kGuid) {
  const QdPilot* pkPilot = QdPilotMan::Get().FindPilot(kGuid.GetGUID());
  if (pkPilot == nullptr || pkPilot->GetUnit() == nullptr) return lwWString();
  return lwWString(GetClassNameText(pkPilot->GetUnit()->GetClassNo()));
}

// Gives the member's ground index as last stored in the party record, which SetMemberGround
// updates. It returns 0 for a GUID that is not in the party, so a script has to treat 0 as no
// location.
int32_t LuaGetPartyMemberLocation(lwGUID kGuid) {
  tagPartyMember kMember;
  return LuaParty().FindMember(kGuid.GetGUID(), kMember) ? kMember.Location.Ground.iIndex : 0;
}

int32_t LuaGetPartyOptionExp() { return static_cast<int32_t>(LuaParty().GetOption().GetExp()); }
int32_t LuaGetPartyOptionItem() { return static_cast<int32_t>(LuaParty().GetOption().GetItem()); }
int32_t LuaGetPartyOptionPublicTitle() { return static_cast<int32_t>(LuaParty().GetOption().GetPublicTitle()); }
// State is a number; any value other than 0 reads as true.
bool LuaGetPartyOptionState() { return LuaParty().GetOption().State != 0; }

lwWString LuaGetPartyOptionWStr() {
  std::wstring kText;
  // The same option goes in as both arguments, so the text describes the present option with no
  // difference between the two sides.
  MakePartyOptionChangeText(LuaParty().GetOption(), LuaParty().GetOption(), kText, false);
  return lwWString(kText);
}

void LuaRequestPartyList() {}
void LuaJoinFromList(lwGUID kMaster) { LuaParty().JoinPartyFromList(kMaster.GetGUID()); }
// Bound as FakePartyListViewRefresh, while LuaFillPartyList below is bound as
// PartyListViewRefresh. The two reach different manager methods with the same arguments, so they
// must not be swapped.
void LuaShowPartyListPage(int32_t iPage, int32_t iFilter) { LuaParty().ShowPartyListPage(iPage, iFilter); }
void LuaFillPartyList(int32_t iPage, int32_t iFilter) { LuaParty().FillPartyList(iPage, iFilter); }
int32_t LuaPartyListPage() { return LuaParty().GetPartyListPage(); }
int32_t LuaPartyListPageCount() { return LuaParty().GetPartyListPageCount(); }
void LuaClearPartyList() { LuaParty().ClearPartyList(); }

// The manager writes into kText; if it writes nothing, the script receives an empty text.
lwWString LuaGetPartyListToolTip(lwGUID kMaster) {
  std::wstring kText;
  LuaParty().GetPartyMemberToolTip(kMaster.GetGUID(), kText);
  return lwWString(kText);
}

lwWString LuaGetPartyListStateToolTip(lwGUID kMaster) {
  std::wstring kText;
  LuaParty().GetPartyAreaToolTip(kMaster.GetGUID(), kText);
  return lwWString(kText);
}
void LuaSetPartyListSortMethod(int32_t iMethod) { LuaParty().SetPartyListSortMethod(iMethod); }
int32_t LuaGetPartyListSortMethod() { return LuaParty().GetPartyListSortMethod(); }

// The index counts from 0 in member order. An index outside the party, or a call without a party,
// gives a default GUID.
lwGUID LuaGetMemberGuidAt(int32_t iIndex) { return lwGUID(LuaParty().GetMemberGuidAt(iIndex)); }

// The manager's found flag is dropped here, so a bad index shows up in the script only as an empty
// name.
lwWString LuaGetMemberNameAt(int32_t iIndex) {
  std::wstring kName;
  LuaParty().GetMemberNameAt(iIndex, kName);
  return lwWString(kName);
}

// The search window is found by its name, whichever window asks.
void LuaSearchPeopleUpdate(lwUIWnd /*kWindow*/) { PeopleSearchList::Redraw(); }

// Answers from the party GUID on the player's own unit, not from the manager's member list. That
// GUID is written by the manager's SetPlayerPartyGuid, so the two agree only after it has run.
// Without a player unit it shows a message box and answers false.
bool LuaHaveIParty() {
  const CUnit* pkUnit = QdPilotMan::Get().GetPlayerUnit();
  if (pkUnit == nullptr) {
    _QdMessageBox("QdClientPartyUtil::HaveIParty()", "Can't find PlayerUnit");
    return false;
  }
  return pkUnit->GetPartyGuid().IsNotNull();
}

// A local test of the ground only; it sends nothing. Without a world the answer is false, so a
// script does not offer the kick or leave while no world is loaded.
bool LuaCheckCanKickLeave() {
  const QdWorld* pkWorld = QdWorld::GetWorld();
  return pkWorld != nullptr && !pkWorld->IsGroundAttr(kNoKickGroundAttr);
}

// The script's second argument is ignored; only the page reaches the manager.
void LuaPeopleListViewRefresh(int32_t iPage, int32_t) { LuaParty().RefreshPeopleFindList(iPage); }
bool LuaPrivateRegist(lwWString kText) { return PartyRequests::PrivateRegist(kText.GetWString()); }
int32_t LuaPeopleFindPageCount() { return LuaParty().GetPeopleFindPageCount(); }
int32_t LuaPeopleFindPage() { return LuaParty().GetPeopleFindPage(); }

void LuaPartyStateModify() {
  // Only the master's call clears the state; for other players the function does nothing.
  if (PartyChecks::IsPartyMaster(QdPilotMan::Get().GetPlayerUnitGuid())) LuaParty().ClearPartyStateModify();
}

lwWString LuaGetPartyName() { return lwWString(PartyChecks::GetPartyName()); }
void LuaSetPeopleFindSortMethod(int32_t iMethod) { LuaParty().SetPeopleFindSortMethod(iMethod); }
int32_t LuaGetPeopleFindSortMethod() { return LuaParty().GetPeopleFindSortMethod(); }
// The two teleport calls differ only in the action name; the number is passed on as text, and
// false means that a member had no actor.
bool LuaTeleMoveIn(int32_t iValue) { return TeleportPartyMembers("a_teleport_rocket", iValue); }
bool LuaTeleMoveOut(int32_t iValue) { return TeleportPartyMembers("a_teleport_rocket_out", iValue); }
// The default name is chosen by hashing a GUID. A newly created one stands in for a party that
// does not exist yet, so repeated calls may give different names.
lwWString LuaGeneratePartyName() { return lwWString(LuaParty().GetDefaultPartyName(Kt::GUID::Create())); }
void LuaClearOtherPartyName() { LuaParty().ClearOtherPartyName(); }
// The wrapper exists to turn the script's window object into the window pointer that FillAreaList
// works on.
void LuaGetPartyListAreaName(bool bSelect, int32_t iArea, int32_t iContinent, lwUIWnd kWindow) {
  LuaParty().FillAreaList(bSelect, iArea, iContinent, kWindow.GetWnd());
}

}  // namespace

// The quoted names are the contract with the scripts: a changed or dropped one fails only when a
// script calls it. Each def reads the argument and return types from the function pointer, so
// changing a wrapper's signature also changes what the script has to pass.
void RegisterPartyScripts(lua_State* L) {
  using lua_tinker::def;
  // Bound without a wrapper, since these functions need no lw type unpacked; their signatures are
  // therefore part of the script interface too.
  def(L, "SendReqLeaveParty", &PartyChecks::SendReqLeaveParty);
  def(L, "IsCanPartyArea", &PartyChecks::IsCanPartyArea);
  def(L, "IsCanPvPArea", &PartyChecks::IsCanPvPArea);
  def(L, "SendReqChangeMaster", &LuaChangeMaster);
  def(L, "Send_RequestChangeOption", &LuaChangeOption);
  def(L, "SetPartyOption1", &LuaSetPartyOption1);
  def(L, "SetPartyOption2", &LuaSetPartyOption2);
  def(L, "Net_C_N_REQ_KICKOUT_PARTY_USER", &LuaKickout);
  def(L, "Net_C_N_ANS_JOIN_PARTY_EX", &LuaAnswerJoin);
  def(L, "Net_C_N_REQ_JOIN_PARTY_ByName", &LuaJoinByName);
  def(L, "Net_C_N_REQ_JOIN_PARTY_ByGuid", &LuaJoinByGuid);
  def(L, "Net_C_N_REQ_CREATE_PARTY", &LuaCreateParty);
  def(L, "Net_PT_C_N_REQ_PARTY_RENAME", &LuaRename);
  // Joining from the finder list goes to the manager's JoinPartyFromList with the master's GUID,
  // unlike the two joins above, which go through PartyRequests.
  def(L, "Net_C_N_REQ_JOIN_PARTYFIND_ByGuid", &LuaJoinFromList);
  def(L, "GetClassName", &LuaGetClassName);
  def(L, "GetPartyMemberLocation", &LuaGetPartyMemberLocation);
  def(L, "IsPartyMaster", &LuaIsPartyMaster);
  def(L, "IsInParty", &PartyChecks::IsInParty);
  def(L, "GetPartyOptionExp", &LuaGetPartyOptionExp);
  def(L, "GetPartyOptionItem", &LuaGetPartyOptionItem);
  def(L, "GetPartyOptionPublicTitle", &LuaGetPartyOptionPublicTitle);
  def(L, "SetPartyOption", &LuaSetPartyOption);
  def(L, "SetPartyOptionNew", &LuaSetPartyOptionNew);
  def(L, "GetPartyOptionWStr", &LuaGetPartyOptionWStr);
  def(L, "GetPartyOptionState", &LuaGetPartyOptionState);
  def(L, "IsOtherPartyMaster", &LuaIsOtherPartyMaster);
  def(L, "Send_RequestPartyList", &LuaRequestPartyList);
  def(L, "Send_RequestPartyListInfo", &PartyRequests::PartyList);
  def(L, "Send_RequestSearchPeopleList", &PartyRequests::SearchPeopleList);
  def(L, "SearchPeopleUpdate", &LuaSearchPeopleUpdate);
  def(L, "IsInPartyMemberGuid", &LuaIsInPartyMemberGuid);
  def(L, "GetMemberGuidAt", &LuaGetMemberGuidAt);
  def(L, "GetMemberNameAt", &LuaGetMemberNameAt);
  def(L, "HaveIParty", &LuaHaveIParty);
  def(L, "GetPartyListAreaName", &LuaGetPartyListAreaName);
  // Close in name to CheckCanKick on the next line but different in effect: this one tests the
  // ground locally, while CheckCanKick takes a GUID and a text and asks the server.
  def(L, "CheckCanKick_Leave", &LuaCheckCanKickLeave);
  def(L, "CheckCanKick", &LuaCheckCanKick);
  def(L, "Send_PT_C_M_REQ_JOIN_PARTY_REFUSE", &PartyRequests::JoinPartyRefuse);
  def(L, "Net_PT_C_M_REQ_SUMMONPARTYMEMBER", &LuaSummonMember);
  def(L, "Net_PT_C_M_REQ_MOVETOPARTYMEMBER", &LuaMoveToMember);
  def(L, "Net_PT_C_M_REQ_MOVETOPARTYMASTERGROUND", &LuaMoveToMemberGround);
  def(L, "PromoteParty", &PartyRequests::PromoteParty);
  def(L, "FakePartyListViewRefresh", &LuaShowPartyListPage);
  def(L, "PartyListViewRefresh", &LuaFillPartyList);
  def(L, "FindPartyUserListViewRefresh", &LuaPeopleListViewRefresh);
  def(L, "PartyListNowPage", &LuaPartyListPage);
  def(L, "PartyListMaxPage", &LuaPartyListPageCount);
  def(L, "GetPartyListToolTip", &LuaGetPartyListToolTip);
  def(L, "GetPartyListStateToolTip", &LuaGetPartyListStateToolTip);
  // Despite the setter-like name this takes no arguments and empties the party list.
  def(L, "SetPartyListInit", &LuaClearPartyList);
  def(L, "Send_RequestPartyPeopleListInfo", &PartyRequests::PeopleList);
  def(L, "Send_PrivateRegist", &LuaPrivateRegist);
  def(L, "PartyFindPeopleListMaxPage", &LuaPeopleFindPageCount);
  def(L, "PartyFindPeopleListNowPage", &LuaPeopleFindPage);
  def(L, "PartyStateModify", &LuaPartyStateModify);
  def(L, "SetPartyListSortMethod", &LuaSetPartyListSortMethod);
  def(L, "GetPartyListSortMethod", &LuaGetPartyListSortMethod);
  def(L, "GetPartyName", &LuaGetPartyName);
  def(L, "SendUnRegistPrivate", &PartyRequests::PrivateUnregist);
  def(L, "SetFindPartyUserListSortMethod", &LuaSetPeopleFindSortMethod);
  def(L, "GetFindPartyUserListSortMethod", &LuaGetPeopleFindSortMethod);
  def(L, "DoPartyMemberTeleMoveIn", &LuaTeleMoveIn);
  def(L, "DoPartyMemberTeleMoveOut", &LuaTeleMoveOut);
  def(L, "GeneratePartyName", &LuaGeneratePartyName);
  def(L, "ClearOtherPartyName", &LuaClearOtherPartyName);
}
