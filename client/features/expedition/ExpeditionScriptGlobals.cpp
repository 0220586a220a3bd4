/*
 * Binds the expedition system to Lua: RegisterExpeditionScripts publishes the small adapter
 * functions above it as global script functions. The adapters turn script types (lwUIWnd, lwGUID,
 * lwWString) into engine types and then read or change the one QdClientExpeditionMgr, or pass the
 * call on to ExpeditionRequests. SetExpeditionNpcGuid has to run before the calls that show the
 * area, title, info text, image or team limit, because it loads the NPC row they read. The options
 * chosen in a window are stored locally first; storing them sends nothing.
 */
#include "client/features/expedition/ExpeditionScriptGlobals.h"

#include <string>

#include "base/text/TextConvert.h"
#include "base/text/vstring.h"
#include "client/actor/NpcServices.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/community/ShowYesNoMsgBox.h"
#include "client/features/expedition/ExpeditionLists.h"
#include "client/features/expedition/ExpeditionOptionEdits.h"
#include "client/features/expedition/ExpeditionOptionText.h"
#include "client/features/expedition/ExpeditionRequests.h"
#include "client/features/expedition/ExpeditionTeamWindows.h"
#include "client/features/expedition/QdClientExpeditionMgr.h"
#include "client/features/party/PartyGrounds.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/script/ScriptCall.h"
#include "client/script/lwGUID.h"
#include "client/script/lwWString.h"
#include "client/uiscript/DefinitionTexts.h"
#include "client/uiscript/lwUIWnd.h"
#include "client/world/QdWorld.h"
#include "rules/player/QdPlayer.h"
#include "rules/tables/WorldRecords.h"
#include "xui/widgets/CXUI_Form.h"
#include "xui/widgets/CXUI_Image.h"

namespace {

constexpr uint16_t kStandbyTeamNo = tagExpeditionMember::kStandbyTeam;
constexpr int32_t kEnterBoxType = 86;

QdClientExpeditionMgr& LuaExpedition() { return QdClientExpeditionMgr::Instance(); }

// Does nothing when the script passes an empty window or one that is not a form: dynamic_cast
// gives null in both cases. The Show functions below rely on this and make no check of their own.
void SetFormText(lwUIWnd kWindow, const std::wstring& kText) {
  if (auto* pkForm = dynamic_cast<XUI::CXUI_Form*>(kWindow.GetWnd())) pkForm->VSetText(kText);
}

// Besides keeping the GUID, this loads the NPC's map, member limit, texts and image into the
// manager, so a script calls it first when a window opens for another NPC.
void LuaSetNpcGuid(lwGUID kGuid) { LuaExpedition().SetNpcGuid(kGuid.GetGUID()); }
lwGUID LuaGetNpcGuid() { return lwGUID(LuaExpedition().GetNpcGuid()); }

// Nobody may stand outside the fighting teams when the expedition enters.
bool LuaCheckEnableEnter() {
  for (const tagExpeditionMember& kMember : LuaExpedition().GetContMember()) {
    if (kMember.Team == kStandbyTeamNo) {
      CallScript("CommonMsgBox", MB(TTW(720041)), 1);
      return false;
    }
  }
  return true;
}

// The chosen expedition NPC hands out daily quests.
bool LuaCheckDailyQuest() {
  const NpcServices& kNpcs = NpcServices::Get();
  // dailyQuests is a hook that may not be set; until it is, the answer is false.
  return kNpcs.dailyQuests && !kNpcs.dailyQuests(LuaExpedition().GetNpcGuid()).empty();
}

void LuaClearNoKeyItemMembers() { LuaExpedition().ClearNoKeyItemMember(); }
void LuaShowExpeditionName(lwUIWnd kWindow) { SetFormText(kWindow, LuaExpedition().GetName()); }

void LuaShowCurrentMemberCount(lwUIWnd kWindow) {
  // The count is appended straight to the label text, so with three members the label is followed
  // by "3".
  SetFormText(kWindow, TTW(710025) + std::to_wstring(LuaExpedition().GetMemberCount()));
}

void LuaShowTitleText(lwUIWnd kWindow) { SetFormText(kWindow, TTW(LuaExpedition().GetTitleTextNo())); }
void LuaShowInfoText(lwUIWnd kWindow) { SetFormText(kWindow, TTW(LuaExpedition().GetInfoTextNo())); }

void LuaShowArea(lwUIWnd kWindow) {
  SetFormText(kWindow, TTW(710024) + BuildValueText(LuaExpedition().GetNpcMapNo()));
}

void LuaShowImage(lwUIWnd kWindow) {
  if (kWindow.GetWnd() == nullptr) return;
  // The picture is the child control IMG_EPIMG of the given window, not the window itself. A
  // missing child or one of another type leaves the window as it was.
  if (auto* pkImage = dynamic_cast<XUI::CXUI_Image*>(kWindow.GetWnd()->GetControl(L"IMG_EPIMG"))) {
    pkImage->SetDefaultImgName(LuaExpedition().GetImagePath());
  }
}

int32_t LuaGetMaxTeamNumber() { return LuaExpedition().GetMaxTeamNumber(); }
int32_t LuaGetMemberTeamNumber(lwGUID kGuid) { return LuaExpedition().GetTeamOfMember(kGuid.GetGUID()); }

int32_t LuaGetTeamMemberCount(int32_t iTeam) { return LuaExpedition().GetTeamMemberCount(iTeam); }

int32_t LuaGetOptionExp() { return static_cast<int32_t>(LuaExpedition().GetOption().GetExp()); }
int32_t LuaGetOptionItem() { return static_cast<int32_t>(LuaExpedition().GetOption().GetItem()); }
int32_t LuaGetOptionPublic() { return static_cast<int32_t>(LuaExpedition().GetOption().GetPublic()); }
int32_t LuaGetOptionLevel() { return LuaExpedition().GetOption().Level; }

lwWString LuaGetOptionText() {
  std::wstring kText;
  // One copy serves as both option arguments, so the text describes a single state even if the
  // stored option is replaced meanwhile.
  const SExpeditionOption kOption = LuaExpedition().GetOption();
  BuildExpeditionOptionText(kOption, kOption, LuaExpedition().GetMasterLevel(), kText, false);
  return lwWString(kText);
}

// Gives 0 when no pilot with this GUID is present on the client or when its unit is not a
// QdPlayer, so a script must take 0 as "unknown". An expedition member who is not present here
// also gives 0.
int32_t LuaGetClassNumber(lwGUID kGuid) {
  const QdPilot* pkPilot = QdPilotMan::Get().FindPilot(kGuid.GetGUID());
  const auto* pkPlayer = pkPilot != nullptr ? dynamic_cast<const QdPlayer*>(pkPilot->GetUnit()) : nullptr;
  return pkPlayer != nullptr ? pkPlayer->GetAbil(2) : 0;
}

// Fills the placeholders from the local player: "#NAME# #LEVEL#" becomes "Hero 40" for a level 40
// player called Hero. #CLASS# receives the class number, not a class name. Without a player unit
// the text is returned with its placeholders still in it.
std::string LuaReplaceSystemMgs(int32_t iTextNo) {
  Kt::vstring kText(TTW(iTextNo));
  if (const CUnit* pkUnit = QdPilotMan::Get().GetPlayerUnit()) {
    kText.Replace(L"#NAME#", pkUnit->GetName());
    kText.Replace(L"#LEVEL#", Kt::vstring(pkUnit->GetAbil(1)));
    kText.Replace(L"#CLASS#", Kt::vstring(pkUnit->GetAbil(2)));
  }
  return MB(kText.str());
}

bool LuaIsInExpedition() { return IsInExpedition(); }
// Membership counts only while the local player's own unit carries an expedition GUID; otherwise
// the answer is false whatever the member list holds.
bool LuaIsInExpeditionMember(lwGUID kGuid) { return IsInExpedition() && LuaExpedition().IsMember(kGuid.GetGUID()); }

bool LuaIsExpeditionMaster(lwGUID kGuid) {
  // Clear leaves the master GUID null, so without the IsInExpedition test a null GUID from a
  // script would compare equal to it.
  return IsInExpedition() && kGuid.GetGUID() == LuaExpedition().GetMasterGuid();
}

// On a ground of this attribute the map row's last 16-bit value is the
// option's map value.
constexpr int32_t kMapParamGroundAttr = 0x20000;

// Starts from the stored option so that fields the four choices do not cover are carried over,
// since SetOption replaces the whole option. The area always comes from the chosen NPC's map, not
// from the map the player stands on.
void LuaSetExpeditionOption(int32_t iExp, int32_t iItem, int32_t iPublic, int32_t iLevel) {
  SExpeditionOption kOption = WithExpeditionChoices(LuaExpedition().GetOption(), iExp, iItem, iPublic, iLevel);
  kOption.Area = LuaExpedition().GetNpcMapNo();
  const QdWorld* pkWorld = QdWorld::GetWorld();
  const tagTblDefMap* pkGround = pkWorld != nullptr && pkWorld->IsGroundAttr(kMapParamGroundAttr)
                                     ? PartyGrounds::Find(pkWorld->GetMapNo())
                                     : nullptr;
  // pkGround is null without a world, on a ground lacking the attribute, or when the map has no
  // row; MapParam then stays as WithExpeditionChoices returned it.
  if (pkGround != nullptr) kOption.MapParam = pkGround->f8[2];
  LuaExpedition().SetOption(kOption);
}

// These wrappers exist only to unwrap lwGUID and lwWString. Requests that take plain integers or
// nothing are registered directly below.
void LuaJoin(lwGUID kGuid) { ExpeditionRequests::Join(kGuid.GetGUID()); }
void LuaInviteByGuid(lwGUID kGuid) { ExpeditionRequests::InviteByGuid(kGuid.GetGUID()); }
void LuaChangeMaster(lwGUID kGuid) { ExpeditionRequests::ChangeMaster(kGuid.GetGUID()); }
void LuaRename(lwWString kName) { ExpeditionRequests::Rename(kName.GetWString()); }
void LuaKickout(lwGUID kGuid) { ExpeditionRequests::Kickout(kGuid.GetGUID()); }
void LuaTeamMove(lwGUID kGuid, int32_t iTeam) { ExpeditionRequests::TeamMove(kGuid.GetGUID(), iTeam); }

// The entry is asked for by the box's OK.
void LuaNpcEnter() {
  const Kt::GUID kPlayer = QdPilotMan::Get().GetPlayerUnitGuid();
  // The order matters: LuaCheckEnableEnter can open a message box, so it comes last and only the
  // master of a running expedition can see that message.
  if (!IsInExpedition() || !LuaExpedition().IsMaster(kPlayer) || !LuaCheckEnableEnter()) return;
  ShowYesNoMsgBox(TTW(720010), LuaExpedition().GetNpcGuid(), kEnterBoxType, 0, false);
}

// Both pages are relative to the stored one: with page 2 stored, next asks for 3 and previous for
// 1.
void LuaListNextPage() { LuaExpedition().ShowListPage(LuaExpedition().GetListPage() + 1); }
void LuaListPrevPage() { LuaExpedition().ShowListPage(LuaExpedition().GetListPage() - 1); }

}  // namespace

// The strings are the names scripts call, so renaming one breaks the scripts that use it, while
// the C++ functions can be renamed freely. lua_tinker deduces argument and return types from each
// function pointer, so changing a signature also changes what a script must pass.
void RegisterExpeditionScripts(lua_State* L) {
  using lua_tinker::def;
  def(L, "SetExpeditionNpcGuid", &LuaSetNpcGuid);
  def(L, "GetExpeditionNpcGuid", &LuaGetNpcGuid);
  def(L, "CheckEnableEnter", &LuaCheckEnableEnter);
  def(L, "CheckExpeditionDailyQuest", &LuaCheckDailyQuest);
  def(L, "ClearNotHaveKeyItemMemberList", &LuaClearNoKeyItemMembers);
  def(L, "ShowExpeditionName", &LuaShowExpeditionName);
  def(L, "ShowExpeditionCurrMemNum", &LuaShowCurrentMemberCount);
  def(L, "ShowExpeditionTitleText", &LuaShowTitleText);
  def(L, "ShowExpeditionInfoText", &LuaShowInfoText);
  def(L, "ShowExpeditionArea", &LuaShowArea);
  def(L, "ShowExpeditionImage", &LuaShowImage);
  def(L, "GetMaxTeamNumber", &LuaGetMaxTeamNumber);
  def(L, "GetMemberTeamNumber", &LuaGetMemberTeamNumber);
  def(L, "GetExpeditionTeamMemberNum", &LuaGetTeamMemberCount);
  def(L, "GetExpeditionOptionExp", &LuaGetOptionExp);
  def(L, "GetExpeditionOptionItem", &LuaGetOptionItem);
  def(L, "GetExpeditionOptionPublic", &LuaGetOptionPublic);
  def(L, "GetExpeditionOptionLevel", &LuaGetOptionLevel);
  def(L, "GetExpeditionOptionWStr", &LuaGetOptionText);
  def(L, "GetClassNumber", &LuaGetClassNumber);
  def(L, "ReplaceSystemMgs", &LuaReplaceSystemMgs);
  def(L, "IsInExpedition", &LuaIsInExpedition);
  // Bound to the same function as IsInExpeditionMember below, so a change to
  // LuaIsInExpeditionMember affects both script names.
  def(L, "IsInExpeditionMemberGuid", &LuaIsInExpeditionMember);
  def(L, "IsExpeditionMaster", &LuaIsExpeditionMaster);
  def(L, "IsInExpeditionMember", &LuaIsInExpeditionMember);
  def(L, "SetExpeditionOption", &LuaSetExpeditionOption);
  def(L, "Send_C_N_REQ_CREATE_EXPEDITION", &ExpeditionRequests::Create);
  def(L, "Send_C_N_REQ_DISPERSE_EXPEDITION", &ExpeditionRequests::Disperse);
  def(L, "Send_C_N_REQ_JOIN_EXPEDITION", &LuaJoin);
  def(L, "Send_C_N_REQ_INVITE_EXPEDITION_BYGUID", &LuaInviteByGuid);
  def(L, "Send_C_N_REQ_LEAVE_EXPEDITION", &ExpeditionRequests::Leave);
  def(L, "Send_C_N_REQ_CHANGEMASTER_EXPEDITION", &LuaChangeMaster);
  def(L, "Send_C_N_REQ_LIST_EXPEDITION", &ExpeditionRequests::RequestList);
  def(L, "Send_C_N_REQ_RENAME_EXPEDITION", &LuaRename);
  def(L, "Send_C_N_REQ_CHANGEOPTION_EXPEDITION", &ExpeditionRequests::ChangeOption);
  def(L, "Send_C_N_REQ_KICKOUT_EXPEDITION", &LuaKickout);
  def(L, "Send_C_N_REQ_TEAM_MOVE_EXPEDITION", &LuaTeamMove);
  def(L, "Send_C_M_REQ_LIST_USER_EXPEDITION", &ExpeditionRequests::RequestUserList);
  // Unlike its neighbours, this name sends nothing by itself: it only opens the confirmation box.
  def(L, "Send_C_M_REQ_NPC_ENTER_EXPEDITION", &LuaNpcEnter);
  def(L, "Send_C_M_REQ_REFRESH_NEED_ITEM_INFO", &ExpeditionRequests::RefreshNeedItemInfo);
  def(L, "UpdateExpeditionUserList", &UpdateExpeditionUserList);
  def(L, "UpdateExpeditionMemberInfo", &UpdateExpeditionMemberInfo);
  def(L, "UpdateExpeditionMainBarInfo", &UpdateExpeditionMainBarInfo);
  // Takes its target from the list window's code, whereas the BYGUID variant is given the
  // character by the script.
  def(L, "Send_C_N_REQ_INVITE_EXPEDITION", &SendInviteFromList);
  def(L, "ExpeditionListNextPage", &LuaListNextPage);
  def(L, "ExpeditionListPrevPage", &LuaListPrevPage);
}
