/*
 * Turns the quests of an NPC into a mark over its head and, for low levels, a help text.
 * PopSavedQuestSimpleInfo runs the whole path: ChooseQuestMark filters the quests and has a
 * service pick one, the old mark is cleared, names come from the quest itself or else from
 * DefaultQuestMark, and then the help node and the particle are made. PlaceQuestHelp, called from
 * Update, keeps the text at the mark's node. The help node is made and destroyed through a pair of
 * services, and m_pkQuestHelp is null while there is none.
 */
#include <algorithm>

#include "client/actor/ActorRuleNumbers.h"
#include "client/actor/ActorServices.h"
#include "client/actor/NpcServices.h"
#include "client/actor/QdActorNpc.h"
#include "client/actor/QdPilot.h"
#include "client/world/actions/IPilotRegistry.h"
#include "client/world/objects/ClientServices.h"
#include "engine/scene/NiAVObject.h"
#include "engine/system/NiPointer.h"
#include "rules/units/CUnit.h"

namespace {

constexpr uint8_t kQuestAvailable = 1;
constexpr int32_t kHiddenQuestType = 14;
// Players above this level get no help text.
constexpr int32_t kHelpUpToLevel = 10;
constexpr const char* kMarkNode = "p_ef_star";
constexpr const char* kHelpTexture = "../Data/6_UI/main/mnHelpQst.tga";
constexpr float kHelpTextOffset = 20.0f;

bool IsOneOf(int32_t iValue, std::initializer_list<int32_t> kValues) {
  return std::find(kValues.begin(), kValues.end(), iValue) != kValues.end();
}

// The quest's own mark and help text for the mark state; false when it
// names none for it.
bool OwnQuestMark(const NpcServices::SQuestMarks& kMarks, int32_t iState, std::string& kMark, int32_t& iTextNo) {
  // The states fall into groups that share one of the quest's own marks: 65 takes the help mark,
  // 34 the nice mark.
  if (IsOneOf(iState, {1, 33, 65, 68, 129, 132, 145})) {
    kMark = kMarks.kHelpMark;
    iTextNo = kMarks.iHelpTextNo;
  } else if (IsOneOf(iState, {34, 66, 72, 130, 136, 146})) {
    kMark = kMarks.kNiceMark;
    iTextNo = kMarks.iNiceTextNo;
  } else if (iState == 3) {
    // The text number is left as the caller set it, which is 0, so states 3 and 17 with an own
    // mark bring no help text.
    kMark = kMarks.kIngMark;
  } else if (iState == 17) {
    kMark = kMarks.kNotYetMark;
  } else {
    // State 240 ends here too, so it takes its mark from the default table.
    return false;
  }
  return true;
}

}  // namespace

void QdActorNpc::ClearQuestMark() {
  DetachFrom(kQuestMarkSlot, true);
  DestroyQuestHelp();
}

void QdActorNpc::DestroyQuestHelp() {
  const NpcServices& kServices = NpcServices::Get();
  if (m_pkQuestHelp != nullptr && kServices.destroyQuestHelp) kServices.destroyQuestHelp(m_pkQuestHelp);
  // Nulled in every case, so a second call does nothing and ShowQuestHelp makes a new node.
  m_pkQuestHelp = nullptr;
}

void QdActorNpc::ShowQuestHelp(int32_t iTextNo) {
  const NpcServices& kServices = NpcServices::Get();
  if (m_pkQuestHelp == nullptr && kServices.createQuestHelp) m_pkQuestHelp = kServices.createQuestHelp();
  if (m_pkQuestHelp == nullptr) return;
  const ActorServices& kActor = ActorServices::Get();
  const std::wstring kText = kActor.text ? kActor.text(iTextNo) : std::wstring();
  // An empty text leaves the node's present content untouched.
  if (!kText.empty()) m_pkQuestHelp->SetHelpText(kText, kHelpTexture, kHelpTextOffset);
}

void QdActorNpc::PlaceQuestHelp() {
  // The node is searched by name only while there is a help text; until the particle hangs in the
  // scene nothing is placed.
  NiAVObject* pkNode = m_pkQuestHelp != nullptr ? FindByName(kMarkNode) : nullptr;
  if (pkNode == nullptr) return;
  const IPilotRegistry* pkRegistry = IPilotRegistry::GetCurrent();
  // A value other than 0 in ability 1002 or 1003 hides the text just as a hidden NPC or hidden
  // balloons do. The position is passed on even then.
  const bool bHidden = IsHide() || GetAbil(1002) != 0 || GetAbil(1003) != 0 ||
                       (pkRegistry != nullptr && pkRegistry->IsHideBalloon());
  m_pkQuestHelp->SetPosition(pkNode->GetWorldTranslate(), bHidden);
}

NpcServices::SQuestMarkChoice QdActorNpc::ChooseQuestMark(const Kt::GUID& kNpc, int32_t iPlayerLevel) {
  const NpcServices& kServices = NpcServices::Get();
  std::vector<NpcServices::SQuestEntry> kEntries;
  if (kServices.npcQuests) kEntries = kServices.npcQuests(kNpc);
  const bool bShowAll = kServices.showAllQuests && kServices.showAllQuests();
  kEntries.erase(std::remove_if(kEntries.begin(), kEntries.end(),
                                [&](const NpcServices::SQuestEntry& kEntry) {
                                  // For a player of level 20, an available quest with limit 15 is
                                  // dropped and one with limit 20 stays. Quests in other states
                                  // stay whatever their limit.
                                  if (!bShowAll && kEntry.byState == kQuestAvailable &&
                                      kEntry.iLevelLimit < iPlayerLevel) {
                                    return true;
                                  }
                                  // This test ignores the show-all option. Without a questType
                                  // service no quest is dropped for its type.
                                  return kServices.questType && kServices.questType(kEntry.iQuestNo) == kHiddenQuestType;
                                }),
                 kEntries.end());
  NpcServices::SQuestMarkChoice kChoice;
  // The service is asked even when the filter left no quests; without the service the default
  // choice is returned.
  if (kServices.chooseQuestMark) kChoice = kServices.chooseQuestMark(kEntries);
  return kChoice;
}

void QdActorNpc::PopSavedQuestSimpleInfo() {
  const CUnit* pkPlayer = ActorServices::PlayerUnit();
  // Leaving here comes before the clearing, so a mark already shown stays.
  if (GetQdPilot() == nullptr || pkPlayer == nullptr) return;
  const int32_t iLevel = pkPlayer->GetAbil(kAbilLevel);
  const NpcServices& kServices = NpcServices::Get();
  const NpcServices::SQuestMarkChoice kChoice = ChooseQuestMark(GetPilotGuid(), iLevel);

  // Cleared before the new state is looked at, so a state that has no mark ends with none over the
  // head.
  ClearQuestMark();
  std::string kMark;
  int32_t iTextNo = 0;
  NpcServices::SQuestMarks kOwn;
  // The order matters: questMarks has to fill kOwn before OwnQuestMark reads it. If either fails,
  // the default supplies mark and text together.
  const bool bOwn = kServices.questMarks && kServices.questMarks(kChoice.iQuestNo, kOwn) &&
                    OwnQuestMark(kOwn, kChoice.iMarkState, kMark, iTextNo);
  if (!bOwn) {
    const SQuestMark kDefault = DefaultQuestMark(kChoice.iMarkState);
    kMark = kDefault.pcParticle;
    iTextNo = kDefault.iHelpTextNo;
  }

  // Level 10 still gets the text and level 11 does not; the mark below does not depend on this.
  if (iLevel > kHelpUpToLevel) {
    DestroyQuestHelp();
  } else if (iTextNo != 0) {
    ShowQuestHelp(iTextNo);
  }
  if (kMark.empty()) return;
  const ActorServices& kActor = ActorServices::Get();
  NiPointer<NiAVObject> spParticle = kActor.particle ? kActor.particle(kMark) : nullptr;
  if (spParticle == nullptr) {
    client::AssertLine("QdActorNpc::PopSavedQuestSimpleInfo", __LINE__, "pkParticle");
    return;
  }
  // Without the node, or when it cannot hang there, the particle goes with
  // its pointer.
  QdIWorldObject::AttachTo(kQuestMarkSlot, kMarkNode, spParticle);
}
