/*
 * Drives what an NPC says and does on its own and when a player turns to it. Update ticks
 * m_kSayInfo, and a line that starts is read back with GetCurrentLine and passed to ShowSayItem,
 * which spreads it over balloon, action and sound. The click, talk and warning calls use the same
 * m_kSayInfo: they first pick a line and then read it as the current one, so the pick has to come
 * before the read. Windows, texts and sounds are reached through service callbacks that may be
 * unset, so they are tested before use.
 */
#include "client/actor/QdActorNpc.h"

#include "base/text/Stream.h"
#include "base/util/Saturate.h"
#include "client/actor/ActorServices.h"
#include "client/actor/NpcServices.h"
#include "client/actor/QdPilot.h"
#include "client/world/actions/IPilotRegistry.h"
#include "client/world/actions/QdAction.h"
#include "client/world/objects/ClientServices.h"
#include "platform/physics/NxActor.h"
#include "platform/physics/NxController.h"

NiImplementTypeRecord(QdActorNpc, QdActor);

namespace {

constexpr uint16_t kAbilHP = 101;
constexpr int32_t kSayBalloonType = 2;

struct SQuestMarkRow {
  int32_t iState;
  QdActorNpc::SQuestMark kMark;
};

constexpr SQuestMarkRow kQuestMarks[] = {
    {1, {"QuestNotify_Help", 450017}},          {3, {"QuestNotify_Ing", 450022}},
    {17, {"QuestNotify_NotYet", 450021}},       {33, {"QuestNotify_HelpLoop", 450019}},
    {34, {"QuestNotify_NiceLoop", 450020}},     {65, {"QuestNotify_HelpStory", 450015}},
    {66, {"QuestNotify_NiceStory", 450016}},    {68, {"QuestNotify_HelpTactics", 450050}},
    {72, {"QuestNotify_NiceTactics", 450051}},  {129, {"QuestNotify_HelpWeekly", 450055}},
    {130, {"QuestNotify_NiceWeekly", 450056}},  {132, {"QuestNotify_HelpCouple", 450008}},
    {136, {"QuestNotify_NiceCouple", 450009}},  {145, {"QuestNotify_CharCard_Help", 450006}},
    {146, {"QuestNotify_CharCard_Nice", 450007}}, {240, {"QuestNotify_Nice", 450018}},
};

}  // namespace

QdActorNpc::SQuestMark QdActorNpc::DefaultQuestMark(int32_t iMarkState) {
  // The match is on the whole number, not on its bits: 34 finds its row and gives text 450020,
  // while 2 has no row and gets the empty mark.
  for (const SQuestMarkRow& kRow : kQuestMarks) {
    if (kRow.iState == iMarkState) return kRow.kMark;
  }
  // The empty mark holds an empty string and not a null pointer, so PopSavedQuestSimpleInfo can
  // assign it to a std::string.
  return {};
}

bool QdActorNpc::Update(float fTime, float fFrameTime) {
  // The base result is kept and returned unchanged; the say lines run whatever it is.
  const bool bResult = QdActor::Update(fTime, fFrameTime);
  if (m_kSayInfo.UpdateIdle(fTime, fFrameTime) != QdNpcSayInfo::STATE_STARTED) {
    PlaceQuestHelp();
    return bResult;
  }
  const IPilotRegistry* pkRegistry = IPilotRegistry::GetCurrent();
  const bool bBalloonsHidden = pkRegistry != nullptr && pkRegistry->IsHideBalloon();
  tagSayItem kItem;
  if (!IsHide() && !bBalloonsHidden && m_kSayInfo.GetCurrentLine(kItem)) ShowSayItem(kItem);
  return bResult;
}

bool QdActorNpc::BeforeCleanUp() {
  // This also nulls the pointer, so a later PlaceQuestHelp finds no node and does nothing.
  DestroyQuestHelp();
  m_kSayInfo.Clear();
  return QdActor::BeforeCleanUp();
}

void QdActorNpc::Terminate() {
  QdActor::Terminate();
  // Only the handle is forgotten, no sound is stopped here. With 0 the next ShowSayItem skips its
  // test for a sound still playing.
  m_iSaySound = 0;
}

void QdActorNpc::UpdatePhysX(float fAccumTime, float fFrameTime) {
  const QdAction* pkAction = GetAction();
  // All three conditions must hold to skip the step; an NPC without an action or off the floor
  // still takes the full one.
  if (pkAction != nullptr && IsMeetFloor() && !pkAction->HasFlag(QdAction::FLAG_CAN_CHANGE_ACTOR_POS)) return;
  QdActor::UpdatePhysX(fAccumTime, fFrameTime);
}

bool QdActorNpc::UpdateLevelOfDetail() {
  const bool bInView = QdActor::UpdateLevelOfDetail();
  NxController* pkController = GetPhysics().GetController();
  NxActor* pkBody = pkController != nullptr ? pkController->getActor() : nullptr;
  // At update level 0 the body is left alone. The isSleeping test keeps a body at rest from being
  // put to sleep again on each call.
  if (GetUpdateLevel() > 0 && pkBody != nullptr && !pkBody->isSleeping()) pkBody->putToSleep();
  return bInView;
}

void QdActorNpc::DoLoadingComplete() {
  // Read before the base call, so the windows refresh only on the change from not done to done and
  // not on a repeated call.
  const bool bWasDone = IsLoadingDone();
  QdActor::DoLoadingComplete();
  const NpcServices& kServices = NpcServices::Get();
  if (!bWasDone && IsLoadingDone() && kServices.refreshNpcWindows) kServices.refreshNpcWindows(GetPilotGuid());
}

bool QdActorNpc::SetSayItems(const std::vector<tagSayItem>& kItems) {
  // The items are added to those already held; nothing is cleared first.
  for (const tagSayItem& kItem : kItems) m_kSayInfo.AddSayItem(kItem);
  return !kItems.empty();
}

// Balloon, action and sound are independent: text number 0, an empty action or an empty sound just
// leaves that part out, and the answer is true either way.
bool QdActorNpc::ShowSayItem(const tagSayItem& kItem) {
  const ActorServices& kServices = ActorServices::Get();
  // The up time is scaled by 1000 for the balloon, so 2.5 becomes 2500. A text that comes back
  // empty shows no balloon.
  if (kItem.iTextNo != 0 && kServices.text && kServices.showBalloon) {
    const std::wstring kText = kServices.text(kItem.iTextNo);
    if (!kText.empty()) {
      // The file's time held to what the timer counts.
      kServices.showBalloon(this, kText, kSayBalloonType, Kt::SaturateToUint32(kItem.fUpTime * 1000.0f));
    }
  }
  // An action already running is not reserved again, so a repeated line does not restart it.
  if (!kItem.kAction.empty() && (GetAction() == nullptr || GetAction()->GetID() != kItem.kAction)) {
    ReserveTransitAction(kItem.kAction, 0);
  }
  const NpcServices& kNpc = NpcServices::Get();
  if (!kItem.kSound.empty() && kNpc.playSound) {
    // A line's sound is not started over itself.
    if (m_iSaySound != 0 && kNpc.isSoundPlaying && kNpc.isSoundPlaying(m_iSaySound)) return true;
    // The new handle replaces the old one and is what the next call tests. Without isSoundPlaying
    // the old sound cannot be asked about and the new one starts anyway.
    m_iSaySound = kNpc.playSound(this, kItem.kSound);
  }
  return true;
}

// The common gate for talk, warning and click: the pilot is tested first, and HP of 0 or less
// shuts them all.
bool QdActorNpc::HaveActivate() const { return GetQdPilot() != nullptr && GetAbil(kAbilHP) > 0; }

bool QdActorNpc::HaveTalk() const {
  // A text dialog alone is enough, which matches the fallback in CallNpcTalk.
  return HaveActivate() && (m_kSayInfo.GetTalkLineCount() > 0 || m_kSayInfo.GetTextDialogNo() != 0);
}

bool QdActorNpc::HaveWarning() const { return HaveActivate() && m_kSayInfo.GetWarningLineCount() > 0; }

bool QdActorNpc::OnClickSay() {
  // The pick sets the line that GetCurrentLine returns below; a dead NPC is turned away before any
  // line is picked.
  if (!HaveActivate() || m_kSayInfo.PickClickLine() == QdNpcSayInfo::kNothingToShow) return false;
  tagSayItem kItem;
  return m_kSayInfo.GetCurrentLine(kItem) && ShowSayItem(kItem);
}

bool QdActorNpc::CallNpcTalk() {
  if (!HaveActivate()) return false;
  const NpcServices& kServices = NpcServices::Get();
  if (m_kSayInfo.PickTalkLine() != QdNpcSayInfo::kNothingToShow) {
    // The request goes out before the dialog opens, and also when no openTalkDialog is set.
    Kt::Stream kPacket(PT_C_M_REQ_NPC_TALK);
    kPacket.Push(GetGuid());
    client::SendPacket(kPacket);
    tagSayItem kItem;
    if (kServices.openTalkDialog && m_kSayInfo.GetCurrentLine(kItem)) kServices.openTalkDialog(this, kItem, SpeakerName());
    return true;
  }
  if (m_kSayInfo.GetTextDialogNo() != 0 && kServices.openTextDialog) {
    kServices.openTextDialog(this, m_kSayInfo.GetTextDialogNo());
  }
  return false;
}

bool QdActorNpc::CallNpcWarning() {
  if (!HaveActivate() || m_kSayInfo.PickWarningLine() == QdNpcSayInfo::kNothingToShow) return false;
  const NpcServices& kServices = NpcServices::Get();
  tagSayItem kItem;
  // The answer is true once a warning line was picked, even when no window could be opened for it.
  if (kServices.openWarning && m_kSayInfo.GetCurrentLine(kItem)) kServices.openWarning(this, kItem, SpeakerName());
  return true;
}

std::wstring QdActorNpc::SpeakerName() const {
  const QdPilot* pkPilot = GetQdPilot();
  return pkPilot != nullptr ? pkPilot->GetName() : std::wstring();
}
