/*
 * Gives the quest windows' Lua scripts their native functions, which Register binds by name. A
 * typical call starts from a clicked window, reads a quest number out of its custom data, looks
 * the quest up in QdQuestMan, and then updates an open window or sends a request. The functions
 * hold no state of their own: the dialog shown, the followed quests and the definitions live in
 * the manager, and windows are looked up afresh on each call. A window, quest or player that
 * cannot be found usually ends the call without a message.
 */
#include "client/features/quest/QuestListGlobals.h"

#include "base/text/Stream.h"
#include "base/text/TextConvert.h"
#include "base/text/vstring.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/quest/FormatWideText255.h"
#include "client/features/quest/QdQUI_IngQuestList.h"
#include "client/features/quest/QdQUI_QuestDialog.h"
#include "client/features/quest/QdQuestMan.h"
#include "client/features/quest/QdQuestManUtil.h"
#include "client/features/quest/QuestRewardImage.h"
#include "client/features/quest/QuestSeams.h"
#include "client/features/quest/QuestStates.h"
#include "client/features/sound/QdSoundMan.h"
#include "client/features/tooltips/ToolTipForms.h"
#include "client/net/DispatchOutput.h"
#include "client/net/ports/SChatLog.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/script/lwGUID.h"
#include "client/script/lwWString.h"
#include "client/ui/FitTextToWnd.h"
#include "client/ui/QdSnapGroups.h"
#include "client/uiscript/lwUIWnd.h"
#include "client/world/QdWorld.h"
#include "client/world/actions/IActionActor.h"
#include "client/world/actions/IPilotRegistry.h"
#include "client/world/objects/QdIWorldObject.h"
#include "rules/quest/QdMyQuest.h"
#include "rules/quest/QdQuestInfo.h"
#include "rules/quest/tagQuestDialog.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

// Both ends belong to the range: answers 20000 and 29999 play the refusal sound, 19999 and 30000
// do not.
constexpr int32_t kFirstDenyDialog = 20000;
constexpr int32_t kLastDenyDialog = 29999;
constexpr int32_t kChosenRewardCell = 3;
// Opening, finding and closing the list all go by this name, so one constant keeps them on the
// same window.
const std::wstring kMyQuestList = L"FORM_MY_QUEST_LIST";
constexpr int32_t kMiniListSnapGroup = 1;
constexpr int32_t kRewardLevelText = 460098;
constexpr int32_t kSoundKindUI = 1;
// The two distances serve both the sounds attached to the player's actor and the interface sound
// of giving up a quest.
constexpr float kSoundMinDistance = 80.0f;
constexpr float kSoundMaxDistance = 180.0f;
constexpr uint16_t PT_C_M_REQ_QUEST_SHARE = 12554;
constexpr uint16_t PT_C_M_REQ_QUEST_REMOTE_COMPLETE = 12558;
constexpr int32_t kNotShareableText = 401404;
constexpr int32_t kNoPartyText = 401407;
constexpr int32_t kAloneInPartyText = 401422;
constexpr int32_t kNotInProgressText = 401406;
// A quest in this state is told as not shareable, yet the server decides.
constexpr uint8_t kShareToldState = 4;
constexpr int32_t kRemoteRefusedText = 400650;
constexpr uint8_t kRemoteRefusedMode = 12;
// Grounds where the daily kinds of quest are not completed from afar.
constexpr int32_t kNoRemoteDailyGround = 0x04;

// Heard from where the player stands, as the player's other sounds are.
void PlayAtPlayerActor(const char* pcSound) {
  const IPilotRegistry* pkRegistry = IPilotRegistry::GetCurrent();
  // A dynamic_cast of null gives null, so a missing registry, a missing actor and an actor that is
  // no world object all come down to the one check below.
  auto* pkActor = dynamic_cast<QdIWorldObject*>(pkRegistry != nullptr ? pkRegistry->GetPlayerActor() : nullptr);
  if (pkActor != nullptr) pkActor->AttachToSound(0, pcSound, 0.0f, kSoundMinDistance, kSoundMaxDistance);
}

QdQUI_IngQuestList* OpenQuestList() {
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  // Yields null both when the list is not open and when the window found under that name is of
  // another class, so callers need one test only.
  return dynamic_cast<QdQUI_IngQuestList*>(pkManager != nullptr ? pkManager->FindOpen(kMyQuestList) : nullptr);
}

// The quest a button names in its four bytes of custom data; null when it
// names none or an unknown one.
const QdQuestInfo* ButtonQuest(lwUIWnd kWnd) {
  int32_t iQuestNo = 0;
  // The nil test must come first, because GetWnd is used right after it. A failed copy counts as
  // no quest; the number is not trusted to be a leftover zero.
  if (kWnd.IsNil() || !kWnd.GetWnd()->CopyCustomDataTo(&iQuestNo, sizeof iQuestNo)) return nullptr;
  return QdQuestMan::Instance().GetQuest(iQuestNo);
}

// The share and the remote completion requests differ in their type alone: each carries just the
// four-byte quest number.
void SendQuestNumber(uint16_t usType, int32_t iQuestNo) {
  Kt::Stream kPacket(usType);
  kPacket.Push(iQuestNo);
  g_kNetwork.SendPacket(kPacket);
}

bool IsNoRemoteDailyType(int32_t iType) {
  // The kinds are not one unbroken range: 8 to 11 and 13 count, while 12 does not and can still be
  // completed from afar on any ground.
  return iType == 8 || iType == 9 || iType == 10 || iType == 11 || iType == 13;
}

}  // namespace

namespace QuestListGlobals {

// The strings are what the interface scripts call, so renaming a C++ function must leave its
// string alone. The parameter lists matter as well, since the binding converts Lua arguments by
// the C++ types.
void Register(lua_State* L) {
  lua_tinker::def(L, "OnQuestItemSelected_From_SelectiveQuestList", &OnQuestItemSelected_From_SelectiveQuestList);
  lua_tinker::def(L, "OnItemSelected_From_QuestInfo", &OnItemSelected_From_QuestInfo);
  lua_tinker::def(L, "OnRewardItemSelected_From_QuestInfo", &OnRewardItemSelected_From_QuestInfo);
  lua_tinker::def(L, "OnCallQuestRewardItemImage", &OnCallQuestRewardItemImage);
  lua_tinker::def(L, "IsCanShowIngQuestList", &IsCanShowIngQuestList);
  lua_tinker::def(L, "Show_IngQuestInterface", &Show_IngQuestInterface);
  lua_tinker::def(L, "OnQuestItemSelected_From_MyQuestList", &OnQuestItemSelected_From_MyQuestList);
  lua_tinker::def(L, "OnCheckBoxClick_From_MyQuestList", &OnCheckBoxClick_From_MyQuestList);
  lua_tinker::def(L, "Get_MiniQuestList_ShowCount", &Get_MiniQuestList_ShowCount);
  lua_tinker::def(L, "OnShowMiniQuestList", &OnShowMiniQuestList);
  lua_tinker::def(L, "CallQuestMiniIngToolTip", &CallQuestMiniIngToolTip);
  lua_tinker::def(L, "SaveMiniIngQuestSnapInfo", &SaveMiniIngQuestSnapInfo);
  lua_tinker::def(L, "LoadMiniIngQuestSnapInfo", &LoadMiniIngQuestSnapInfo);
  lua_tinker::def(L, "SetCutedTextLimitLength", &SetCutedTextLimitLength);
  lua_tinker::def(L, "SendReqRealmQuestInfo", &SendReqRealmQuestInfo);
  lua_tinker::def(L, "OnCallQuestRewardLevelToolTip", &OnCallQuestRewardLevelToolTip);
  lua_tinker::def(L, "OnGiveUpQuestConfirmed", &OnGiveUpQuestConfirmed);
  lua_tinker::def(L, "OnCallQuestRewardItemToolTip", &OnCallQuestRewardItemToolTip);
  lua_tinker::def(L, "ReqQuestShareToParty", &ReqQuestShareToParty);
  lua_tinker::def(L, "ReqQuestRemoteComplete", &ReqQuestRemoteComplete);
}

void OnQuestItemSelected_From_SelectiveQuestList(int32_t iQuestNo, lwGUID kNpc, bool bRemoteAccept) {
  // The stream carries no field names, so the order is the format: quest number, NPC GUID, then
  // one byte for remote acceptance. The flag is turned into a uint8_t to fix both its size and its
  // values, 1 or 0.
  Kt::Stream kPacket(PT_C_M_REQ_QUEST_TALK);
  kPacket.Push(iQuestNo);
  kPacket.Push(kNpc.GetGUID());
  kPacket.Push(static_cast<uint8_t>(bRemoteAccept ? 1 : 0));
  g_kNetwork.SendPacket(kPacket);
}

void OnItemSelected_From_QuestInfo(lwUIWnd kWnd, int32_t iNextDialog) {
  if (kWnd.IsNil()) return;
  QdQuestMan& kQuestMan = QdQuestMan::Instance();
  const QdQuestInfo* pkQuest = nullptr;
  const tagQuestDialog* pkDialog = nullptr;
  // GetLastDialog fills both pointers, and the short circuit keeps them from being dereferenced
  // when it fails. A refused answer also leaves here, so the sound below is heard only for an
  // answer that went through.
  if (!kQuestMan.GetLastDialog(pkQuest, pkDialog) || !kQuestMan.AnswerDialog(*pkQuest, *pkDialog, iNextDialog, true))
    return;
  if (iNextDialog >= kFirstDenyDialog && iNextDialog <= kLastDenyDialog) PlayAtPlayerActor("QUEST_Deny");
}

void OnRewardItemSelected_From_QuestInfo(lwUIWnd kWnd, int32_t iSetNo, int32_t iChoice) {
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  XUI::CXUI_Wnd* pkFullScreen = pkManager != nullptr ? pkManager->FindActive(L"FRM_QUEST_FULLSCREEN") : nullptr;
  auto* pkDialog =
      dynamic_cast<QdQUI_QuestDialog*>(pkFullScreen != nullptr ? pkFullScreen->GetControl(L"FRM_QUEST_REQ") : nullptr);
  // The dialog records the choice before anything is drawn. If a control for the highlight is
  // missing further down, the choice still stands and only its marking is absent.
  if (pkDialog == nullptr || !pkDialog->OnRewardItemSelected_From_QuestInfo(iSetNo, static_cast<uint32_t>(iChoice)))
    return;
  XUI::CXUI_Wnd* pkParent = !kWnd.IsNil() ? kWnd.GetWnd()->Parent() : nullptr;
  if (pkParent == nullptr) return;
  // The control names are built from the numbers: set 1 with choice 2 looks for IMG_OVER1 and
  // SFRM_REWARD_BG1_2. Each set has one highlight that moves between its frames, so a new pick
  // takes the mark off the old one.
  XUI::CXUI_Wnd* pkOver = pkParent->GetControl(FormatWideText255(L"IMG_OVER%d", iSetNo));
  XUI::CXUI_Wnd* pkFrame = pkParent->GetControl(FormatWideText255(L"SFRM_REWARD_BG%d_%d", iSetNo, iChoice));
  if (pkOver == nullptr || pkFrame == nullptr) return;
  // Both controls are found through the same parent, which is why the frame's location can be
  // given to the highlight as it is, without conversion.
  pkOver->VSetLocation(pkFrame->Location().x, pkFrame->Location().y, true);
  pkOver->SetUVIndex(kChosenRewardCell);
  pkOver->VVisible(true);
  pkOver->SetInvalidate(true);
}

void Show_IngQuestInterface(int32_t iQuestNo) {
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  if (pkManager == nullptr) return;
  XUI::CXUI_Wnd* pkWnd = pkManager->FindOpen(kMyQuestList);
  // Zero works as a toggle only while the list is visible. With 0 and no list, it opens; with 57
  // and a visible list, it stays open and moves to quest 57.
  if (pkWnd != nullptr && pkWnd->VIsVisible() && iQuestNo == 0) {
    pkManager->Close(kMyQuestList);
    return;
  }
  // A window that was found but is hidden is not activated again here; it goes straight to Show,
  // which gets the quest number in either case.
  if (pkWnd == nullptr) pkWnd = pkManager->Activate(kMyQuestList, false, L"");
  if (auto* pkList = dynamic_cast<QdQUI_IngQuestList*>(pkWnd)) pkList->Show(iQuestNo);
}

void OnQuestItemSelected_From_MyQuestList(lwUIWnd kWnd) {
  int32_t iQuestNo = 0;
  if (kWnd.IsNil() || !kWnd.GetWnd()->CopyCustomDataTo(&iQuestNo, sizeof iQuestNo)) return;
  // A click that arrives after the list has closed finds no list and is dropped.
  if (auto* pkList = OpenQuestList()) pkList->SelectQuest(iQuestNo);
}

int32_t Get_MiniQuestList_ShowCount() { return QdQuestMan::Instance().MiniQuestList().Count(); }

void OnShowMiniQuestList() {
  QdMiniQuestList& kList = QdQuestMan::Instance().MiniQuestList();
  // Passes the list its own current flag, so this does not toggle anything. To change the
  // visibility, a caller has to set the flag elsewhere first.
  kList.SetShow(kList.IsShown());
}

void CallQuestMiniIngToolTip(lwUIWnd kWnd) {
  int32_t iQuestNo = 0;
  if (kWnd.IsNil() || !kWnd.GetWnd()->CopyCustomDataTo(&iQuestNo, sizeof iQuestNo)) return;
  QdQuestMan::Instance().MiniQuestList().ShowQuickInfo(iQuestNo, kWnd.GetWnd());
}

// Saving and restoring must name the same snap group, or the windows would be put back from
// another group's places.
void SaveMiniIngQuestSnapInfo() { SaveSnapGroup(kMiniListSnapGroup); }

void LoadMiniIngQuestSnapInfo() { RestoreSnapGroup(kMiniListSnapGroup); }

void OnCheckBoxClick_From_MyQuestList(lwUIWnd kWnd) {
  if (auto* pkList = OpenQuestList()) pkList->OnCheckBoxClick(kWnd.GetWnd());
}

bool IsCanShowIngQuestList(int32_t iQuestNo) {
  const QdQuestInfo* pkQuest = QdQuestMan::Instance().GetQuest(iQuestNo);
  // An unknown quest is answered with false, like one of the unlisted type, so scripts need not
  // check for existence first.
  return pkQuest != nullptr && pkQuest->GetType() != QuestStates::kUnlistedType;
}

void SetCutedTextLimitLength(lwUIWnd kWnd, lwWString kText, lwWString kSuffix, int32_t iWidth) {
  SetFitTextToWnd(kWnd.GetWnd(), kText.GetWString(), kSuffix.GetWString(), iWidth);
}

void SendReqRealmQuestInfo(const char* pcEventID) {
  if (pcEventID == nullptr) return;
  Kt::Stream kPacket(PT_C_M_REQ_REALM_QUEST_INFO);
  // The event name is converted to wide text before it is pushed. Null is turned away above, but
  // an empty name is still sent.
  kPacket.Push(UNI(pcEventID));
  g_kNetwork.SendPacket(kPacket);
}

void OnCallQuestRewardLevelToolTip(lwUIWnd kWnd) {
  int32_t iLevel = 0;
  // Zero is the value of a window that holds no level, so it is treated like a failed copy. The
  // order of the tests matters: iLevel is meaningful only once the copy has succeeded.
  if (kWnd.IsNil() || !kWnd.GetWnd()->CopyCustomDataTo(&iLevel, sizeof iLevel) || iLevel == 0) return;
  std::wstring kText = TTW(kRewardLevelText);
  // The placeholder in the text table is replaced by the number, so level 45 puts 45 where #LEVEL#
  // stood. A translated text must keep the placeholder for the level to appear.
  ReplaceAll(kText, L"#LEVEL#", Kt::vstring(iLevel));
  const POINT3INT kAt = kWnd.GetWnd()->TotalLocation();
  CallToolTipText(0, kText, POINT2(kAt.x, kAt.y), "ToolTip2", 0, nullptr);
}

void OnGiveUpQuestConfirmed() {
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  XUI::CXUI_Wnd* pkList = pkManager != nullptr ? pkManager->FindActive(kMyQuestList) : nullptr;
  // The quest dialog is sought inside the active list window, so it is the quest shown there that
  // is given up, not one from an open conversation.
  auto* pkInfo = dynamic_cast<QdQUI_QuestDialog*>(pkList != nullptr ? pkList->GetControl(L"MY_QUEST_INFO") : nullptr);
  if (pkInfo == nullptr) return;
  pkInfo->GiveUpShownQuest();
  QdSoundMan::Instance().PlayAudioSourceByID(kSoundKindUI, "QUEST_GiveUp", 0.0f, kSoundMinDistance, kSoundMaxDistance,
                                             nullptr, nullptr, 1);
  // The manager needs no check of its own here: pkInfo can only be found through it, and the
  // function has already returned if that failed.
  pkManager->Close(L"SFRM_NEW_QUEST");
}

void ReqQuestShareToParty(lwUIWnd kWnd) {
  const QdQuestInfo* pkQuest = ButtonQuest(kWnd);
  if (pkQuest == nullptr) return;
  // The refusals run from the quest itself to the party and then to the player's own record, and
  // the first that applies is the only one told.
  if (pkQuest->m_bShareable == 0) {
    ShowMsgBoxLogTT(kNotShareableText);
    return;
  }
  const auto& fnMembers = QuestSeams::Get().partyMemberCount;
  // The member count comes through a replaceable function. While none is set the count is 0, and
  // the player is told there is no party.
  const int32_t iMembers = fnMembers ? fnMembers() : 0;
  if (iMembers <= 0) {
    ShowMsgBoxLogTT(kNoPartyText);
    return;
  }
  // The count includes the player, so 1 means nobody is there to share with and 2 is the smallest
  // party that passes.
  if (iMembers == 1) {
    ShowMsgBoxLogTT(kAloneInPartyText);
    return;
  }
  const QdMyQuest* pkQuests = QdQuestManUtil::PlayerQuests();
  const tagUserQuestState* pkState = pkQuests != nullptr ? pkQuests->GetIngQuest(pkQuest->GetQuestID()) : nullptr;
  if (pkState == nullptr) {
    ShowMsgBoxLogTT(kNotInProgressText);
    return;
  }
  // There is no return here, unlike in the checks above: the message appears and the request is
  // sent all the same.
  if (pkState->byQuestState == kShareToldState) ShowMsgBoxLogTT(kNotShareableText);
  SendQuestNumber(PT_C_M_REQ_QUEST_SHARE, pkQuest->GetQuestID());
}

void ReqQuestRemoteComplete(lwUIWnd kWnd) {
  const QdQuestInfo* pkQuest = ButtonQuest(kWnd);
  // A quest that does not allow remote handling is dropped without a word, whereas the ground
  // check below tells the player why.
  if (pkQuest == nullptr || pkQuest->m_bRemoteAccept == 0) return;
  const QdWorld* pkWorld = QdWorld::GetWorld();
  // Both conditions must hold to refuse: a daily kind and the ground's bit. With attributes 0x06
  // the test gives 0x04 and a quest of type 9 is refused; with 0x02 it gives 0 and the request
  // goes out. Without a world the ground cannot refuse, and the request is sent.
  if (IsNoRemoteDailyType(pkQuest->GetType()) && pkWorld != nullptr &&
      (pkWorld->GetAttr() & kNoRemoteDailyGround) != 0) {
    AddChatLineTT(kRemoteRefusedText, SChatLog(kRemoteRefusedMode));
    return;
  }
  SendQuestNumber(PT_C_M_REQ_QUEST_REMOTE_COMPLETE, pkQuest->GetQuestID());
}

}  // namespace QuestListGlobals
