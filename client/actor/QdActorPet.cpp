/*
 * Holds the pet's parts that need no fighting state: action naming, the kind taken from the unit,
 * the behaviour queue, the skill draw, the point beside a target and the colour digits in texture
 * names. The kind gates the queue, so it must be taken from the unit before the queue can fill.
 * The skill draw and the side point serve the fighting steps, and the digit helpers serve the
 * recolouring.
 */
#include "client/actor/QdActorPet.h"

#include <cctype>

#include "base/memory/TSingleton.h"
#include "base/util/Random.h"
#include "client/actor/ActorServices.h"
#include "client/world/actions/ActionSeams.h"
#include "client/world/actions/IActionWorld.h"
#include "client/world/actions/IPilotRegistry.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/player/QdPet.h"
#include "rules/skills/CSkillDef.h"
#include "rules/units/CUnit.h"

namespace {

// Matched with its case and at its last occurrence in the name.
constexpr const char* kTextureExtension = ".dds";
constexpr int32_t kSkillPicks = 18;
constexpr uint8_t kPetSkillType = 2;
constexpr uint16_t kAbilPetLevel = 105;
constexpr uint16_t kAbilSkillNeedsLevel = 7261;
constexpr uint16_t kAbilTreeSkillLevel = 1;

// The position of ".dds" in the name, or npos.
size_t ExtensionAt(const std::string& kName) { return kName.rfind(kTextureExtension); }

float WorldTime() {
  const IActionWorld* pkWorld = IActionWorld::GetCurrentActionWorld();
  // The queue calls that use this time are also told, through CanMakeQueue, that there is no
  // world.
  return pkWorld != nullptr ? pkWorld->GetAccumTime() : 0.0f;
}

}  // namespace

QdAction* QdActorPet::CreateAction(const std::string& kName, bool bFlag, const SInputSlotInfo* pkInput,
                                   uint8_t byDirection, int32_t iActionNo) {
  const bool bFollowing = !m_bPlainActions && (kName == "a_idle" || kName == "a_run");
  // A skill of the tree is numbered by its level there.
  const ActionSeams& kSeams = ActionSeams::Get();
  SActionSkillTreeNode kNode;
  // Level 1 leaves the number as it is; an action number 1200 whose node has level 3 becomes 1202.
  if (kSeams.skillTreeNode && kSeams.skillTreeNode(iActionNo, kNode) && kNode.pkDef != nullptr)
    iActionNo += kNode.pkDef->GetAbil(kAbilTreeSkillLevel) - 1;
  return QdActor::CreateAction(bFollowing ? "a_trace_ground" : kName, bFlag, pkInput, byDirection, iActionNo);
}

void QdActorPet::UpdateKind() {
  // The cast gives null both for a missing unit and for a unit of another class, and the last
  // known kind stays.
  if (const auto* pkPet = dynamic_cast<const QdPet*>(GetUnit())) m_iPetKind = pkPet->GetPetType();
}

bool QdActorPet::CreateCopyEx(QdActor* pkTarget) const {
  const bool bCopied = QdActor::CreateCopyEx(pkTarget);
  // The kind is handed over whatever the common copy reported; a target that is not a pet is
  // skipped.
  if (auto* pkPet = dynamic_cast<QdActorPet*>(pkTarget)) pkPet->SetPetKind(m_iPetKind);
  return bCopied;
}

bool QdActorPet::BeforeUse() {
  UpdateKind();
  const ActorServices& kServices = ActorServices::Get();
  if (IsMyCurrentPet()) {
    if (kServices.refreshMyPetSkills) kServices.refreshMyPetSkills();
    if (kServices.showMyPetPage) kServices.showMyPetPage();
  }
  return QdActorFollower::BeforeUse();
}

bool QdActorPet::IsMyCurrentPet() const {
  CUnit* pkPlayer = IPilotRegistry::CurrentPlayerUnit();
  const CUnit* pkUnit = GetUnit();
  Kt::GUID kSlotPet;
  // The slot's GUID is compared only after the inventory reported success in filling it.
  return pkPlayer != nullptr && pkUnit != nullptr && pkPlayer->GetInven()->GetPetSlotGuid(kSlotPet) == Kt::S_OK &&
         kSlotPet == pkUnit->GetID();
}

bool QdActorPet::CanMakeQueue() const {
  const CUnit* pkUnit = GetUnit();
  return GetQdPilot() != nullptr && IActionWorld::GetCurrentActionWorld() != nullptr && pkUnit != nullptr &&
         pkUnit->UnitType() == UT_PET && m_iPetKind != 0;
}

bool QdActorPet::MakePetActionQueue(int32_t iSelector) {
  return GetActionQueue().Make(iSelector, WorldTime(), CanMakeQueue());
}

int32_t QdActorPet::UpdatePetActionQueue(float fNow) {
  // Returning here leaves the queue untouched, so its entries do not advance for a pet without
  // behaviour.
  if (m_iPetKind == 0) return 0;
  return GetActionQueue().Update(fNow, IsAnimationDone(), WorldTime(), CanMakeQueue());
}

// Draws are made with repetition, and an empty slot, an unknown skill or one still cooling down
// uses up a draw. The answer can therefore be 0 although a usable skill exists: with one usable
// among six and even draws, about 4 calls in 100 miss it. Callers must treat 0 as no skill this
// time.
int32_t QdActorPet::ChooseSkill() const {
  if (m_kSkillList.empty()) return 0;
  const int32_t iLevel = GetAbil(kAbilPetLevel);
  for (int32_t i = 0; i < kSkillPicks; ++i) {
    const int32_t iSkillNo = m_kSkillList[static_cast<size_t>(Kt::RandomBelow(static_cast<int32_t>(m_kSkillList.size())))];
    if (iSkillNo == 0) continue;
    const CSkillDef* pkDef = Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr().GetDef(iSkillNo);
    if (pkDef == nullptr || pkDef->GetType() != kPetSkillType) continue;
    if (iLevel < pkDef->GetAbil(kAbilSkillNeedsLevel)) continue;
    bool bOther = false;
    if (IsInCoolTime(iSkillNo, bOther)) continue;
    return iSkillNo;
  }
  return 0;
}

// With the target at the origin looking along +y and a range of 50, the points are (50, 0, 0) and
// (-50, 0, 0). A pet at (80, 0, 0) gets the first with front and the second without.
NiPoint3 QdActorPet::GetSidePos(const NiPoint3& kTarget, const NiPoint3& kTargetLook, const NiPoint3& kPetPos,
                                float fRange, bool bFront) {
  const NiPoint3 kSide = NiPoint3::UnitCross(kTargetLook, NiPoint3(0.0f, 0.0f, 1.0f)) * fRange;
  const NiPoint3 kPlus = kTarget + kSide;
  const NiPoint3 kMinus = kTarget - kSide;
  const bool bPlusNearer = (kPlus - kPetPos).SqrLength() <= (kMinus - kPetPos).SqrLength();
  // Equal flags pick the plus side in both cases: plus is nearer and the near one is wanted, or
  // plus is farther and the far one is wanted.
  return bPlusNearer == bFront ? kPlus : kMinus;
}

bool QdActorPet::ReadColorDigits(const std::string& kName, int32_t& iColor) {
  const size_t iAt = ExtensionAt(kName);
  // The index is unsigned, so fewer than two characters in front would wrap around below.
  if (iAt == std::string::npos || iAt < 2) return false;
  // isdigit is undefined for negative values, which a plain char may hold for non-ASCII names.
  const unsigned char cTens = static_cast<unsigned char>(kName[iAt - 2]);
  const unsigned char cOnes = static_cast<unsigned char>(kName[iAt - 1]);
  if (!std::isdigit(cTens) || !std::isdigit(cOnes)) return false;
  iColor = (cTens - '0') * 10 + (cOnes - '0');
  return true;
}

// The two characters are overwritten without asking whether they were digits: 12 turns
// "body07.dds" into "body12.dds", and 7 is written as "07". The name's length never changes.
bool QdActorPet::WriteColorDigits(std::string& kName, int32_t iColor) {
  const size_t iAt = ExtensionAt(kName);
  if (iAt == std::string::npos || iAt <= 2 || iColor < 0 || iColor > 99) return false;
  kName[iAt - 2] = static_cast<char>('0' + iColor / 10);
  kName[iAt - 1] = static_cast<char>('0' + iColor % 10);
  return true;
}
