/*
 * Binds the script class to the quest manager. A value of the class has no state; its methods
 * forward to the one QdQuestMan instance, to an NPC actor found in the world or to the global
 * functions of the quest list and conversation. SendDialogTrigger instead writes a packet to the
 * server. ResumeNextQuestTalk and RemoteAcceptQuest differ in where the quest and NPC come from,
 * but both end in the same quest list selection.
 */
#include "client/features/quest/lwQuestMan.h"

#include "base/text/Stream.h"
#include "base/text/TextConvert.h"
#include "client/actor/QdActorNpc.h"
#include "client/actor/TriggerPackets.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/quest/QdQuestMan.h"
#include "client/features/quest/QdQuestManUtil.h"
#include "client/features/quest/QuestListGlobals.h"
#include "client/features/quest/QuestManGlobals.h"
#include "client/script/LuaClass.h"
#include "client/script/lwGUID.h"
#include "client/script/lwWString.h"
#include "client/net/DispatchOutput.h"
#include "client/uiscript/lwUIWnd.h"
#include "client/world/actions/IActionActor.h"
#include "client/world/actions/IActionPilot.h"
#include "client/world/actions/IPilotRegistry.h"
#include "rules/quest/QdQuestInfo.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"

namespace {

constexpr int32_t kDialogTriggerKind = 8;
constexpr int32_t kDeadText = 75009;
constexpr int32_t kNoQuestText = 200106;

QdActorNpc* NpcOfWorld(const lwGUID& kNpc) {
  const IPilotRegistry* pkPilots = IPilotRegistry::GetCurrent();
  // The cast gives null both for a GUID without an actor and for an actor that is not an NPC, so
  // callers need a single check.
  return pkPilots != nullptr ? dynamic_cast<QdActorNpc*>(pkPilots->FindActor(kNpc.GetGUID())) : nullptr;
}

const IActionPilot* PlayerPilot() {
  const IPilotRegistry* pkPilots = IPilotRegistry::GetCurrent();
  return pkPilots != nullptr ? pkPilots->GetPlayerPilot() : nullptr;
}

}  // namespace

void lwQuestMan::RegisterWrapper(lua_State* L) {
  // The strings are the names scripts call, so they must stay as they are when a C++ method is
  // renamed.
  lua_tinker::ClassChain<lwQuestMan>(L, "QuestMan")
      .SetConstructor<lwQuestMan>()
      .AddMethod("ClearNPCQuestInfo", &lwQuestMan::ClearNPCQuestInfo)
      .AddMethod("NextQuestDialog", &lwQuestMan::NextQuestDialog)
      .AddMethod("ClearRecentQuestInfo", &lwQuestMan::ClearRecentQuestInfo)
      .AddMethod("GetMiniQuestState", &lwQuestMan::GetMiniQuestState)
      .AddMethod("SetMiniQuestState", &lwQuestMan::SetMiniQuestState)
      .AddMethod("UpdateQuestOut", &lwQuestMan::UpdateQuestOut)
      .AddMethod("CallNpcTalk", &lwQuestMan::CallNpcTalk)
      .AddMethod("PrevLetter", &lwQuestMan::PrevLetter)
      .AddMethod("NextLetter", &lwQuestMan::NextLetter)
      .AddMethod("CallNpcWarning", &lwQuestMan::CallNpcWarning)
      .AddMethod("CallEventFullScreenTalk", &lwQuestMan::CallEventFullScreenTalk)
      .AddMethod("IsFullQuestDialog", &lwQuestMan::IsFullQuestDialog)
      .AddMethod("IsEventScriptDialog", &lwQuestMan::IsEventScriptDialog)
      .AddMethod("Load", &lwQuestMan::Load)
      .AddMethod("SendDialogTrigger", &lwQuestMan::SendDialogTrigger)
      .AddMethod("ResumeNextQuestTalk", &lwQuestMan::ResumeNextQuestTalk)
      .AddMethod("IsMenuDialog", &lwQuestMan::IsMenuDialog)
      .AddMethod("RemoteAcceptQuest", &lwQuestMan::RemoteAcceptQuest);
  // The plus turns the lambda into a plain function pointer. Handing out a new value per call is
  // fine because it holds no state.
  lua_tinker::def(L, "GetQuestMan", +[] { return lwQuestMan(); });
}

void lwQuestMan::ClearNPCQuestInfo() { QdQuestMan::Instance().ClearNpcQuestInfo(); }

bool lwQuestMan::NextQuestDialog(lwUIWnd kWnd) { return QuestManGlobals::NextQuestDialog(kWnd); }

void lwQuestMan::ClearRecentQuestInfo() { QdQuestMan::Instance().ClearRecentQuestInfo(); }

bool lwQuestMan::GetMiniQuestState() { return QdQuestMan::Instance().MiniQuestList().IsShown(); }

void lwQuestMan::SetMiniQuestState(bool bShow) { QdQuestMan::Instance().MiniQuestList().SetShow(bShow); }

void lwQuestMan::UpdateQuestOut(lwUIWnd kWnd) {
  if (!kWnd.IsNil()) QdQuestMan::Instance().DrawQuestOut(kWnd.GetWnd());
}

void lwQuestMan::CallNpcTalk(lwGUID kNpc) {
  if (QdActorNpc* pkNpc = NpcOfWorld(kNpc)) pkNpc->CallNpcTalk();
}

void lwQuestMan::CallNpcWarning(lwGUID kNpc) {
  if (QdActorNpc* pkNpc = NpcOfWorld(kNpc)) pkNpc->CallNpcWarning();
}

// The qualified name picks the page turn of the QdLetterDialog base and calls it without virtual
// dispatch, so an override in QdQuestMan would not run.
void lwQuestMan::PrevLetter() { QdQuestMan::Instance().QdLetterDialog::PrevPage(); }

void lwQuestMan::NextLetter() { QdQuestMan::Instance().QdLetterDialog::NextPage(); }

void lwQuestMan::CallEventFullScreenTalk(lwWString kName, lwWString kTitle, lwWString kText, lwWString kFace,
                                         const char* pcImage) {
  tagQuestFullDialogInfo kRecord(tagQuestFullDialogInfo::kScriptTalk);
  kRecord.kName = kName.GetWString();
  kRecord.kTitle = kTitle.GetWString();
  kRecord.kText = kText.GetWString();
  kRecord.kFaceID = kFace.GetWString();
  // A null image becomes an empty ID, so UNI is not handed a null pointer.
  kRecord.kStitchImageID = pcImage != nullptr ? UNI(pcImage) : std::wstring();
  QdQuestMan& kQuestMan = QdQuestMan::Instance();
  kQuestMan.SetDialog(kRecord, nullptr, nullptr);
  kQuestMan.SetEventScriptDialog(true);
}

bool lwQuestMan::IsFullQuestDialog() { return QdQuestMan::Instance().IsInDialog(); }

bool lwQuestMan::IsEventScriptDialog() { return QdQuestMan::Instance().IsEventScriptDialog(); }

// Loads the mini quest list alone, the same list SetMiniQuestState shows and hides.
void lwQuestMan::Load() { QdQuestMan::Instance().MiniQuestList().Load(); }

void lwQuestMan::SendDialogTrigger(lwGUID kNpc, int32_t iFirst, int32_t iSecond) {
  const IActionPilot* pkPilot = PlayerPilot();
  const IActionActor* pkActor = pkPilot != nullptr ? pkPilot->GetActor() : nullptr;
  if (pkActor == nullptr) return;
  const NiPoint3 kPos = pkActor->GetPos();
  // The fields are told apart by position: kind 8, the NPC's GUID, the two script numbers, then x,
  // y and z. Changing the order or an integer's width changes the packet's layout.
  Kt::Stream kPacket(PT_C_M_REQ_TRIGGER);
  kPacket.Push(kDialogTriggerKind);
  kPacket.Push(kNpc.GetGUID());
  kPacket.Push(iFirst);
  kPacket.Push(iSecond);
  kPacket.Push(kPos.x);
  kPacket.Push(kPos.y);
  kPacket.Push(kPos.z);
  g_kNetwork.SendPacket(kPacket);
}

bool lwQuestMan::ResumeNextQuestTalk() {
  QdQuestMan& kQuestMan = QdQuestMan::Instance();
  // Held by value, so the NPC and quest number stay the same through the selection below.
  const tagNextQuestTalk kTalk = kQuestMan.GetNextQuestTalk();
  if (kTalk.kNpc == Kt::GUID() || kTalk.iQuestNo == 0) return false;
  QuestListGlobals::OnQuestItemSelected_From_SelectiveQuestList(kTalk.iQuestNo, lwGUID(kTalk.kNpc), false);
  // Handing over an empty talk uses up the held one, so a second call finds nothing to resume.
  kQuestMan.ResumeNextQuestTalk(tagNextQuestTalk());
  return true;
}

bool lwQuestMan::IsMenuDialog() { return QdQuestMan::Instance().IsMenuShown(); }

void lwQuestMan::RemoteAcceptQuest(lwUIWnd kWnd) {
  const IActionPilot* pkPilot = PlayerPilot();
  const CUnit* pkPlayer = pkPilot != nullptr ? pkPilot->GetUnit() : nullptr;
  if (pkPlayer == nullptr) return;
  // Death is checked before the quest number, so a dead player gets warning 75009 whatever the
  // window holds.
  if (pkPlayer->IsDead()) {
    AddWarnDataTT(kDeadText, false);
    return;
  }
  // The quest number sits on the window's parent; a nil window passes null here instead of being
  // dereferenced.
  const int32_t iQuestNo = QdQuestManUtil::CustomNumber(kWnd.IsNil() ? nullptr : kWnd.GetWnd()->Parent());
  if (iQuestNo == 0) {
    AddWarnDataTT(kNoQuestText, false);
    return;
  }
  const QdQuestInfo* pkQuest = QdQuestMan::Instance().GetQuest(iQuestNo);
  Kt::GUID kClient;
  // The tests run left to right: the quest is known to exist before its flag is read, and kClient
  // is filled last. Failing here ends without a warning, unlike the two cases above.
  if (pkQuest == nullptr || pkQuest->m_bRemoteAccept == 0 || !pkQuest->GetFirstClient(kClient)) return;
  QuestListGlobals::OnQuestItemSelected_From_SelectiveQuestList(iQuestNo, lwGUID(kClient), true);
}
