/*
 * Builds an action from a template, carries its running state between copies and merges incoming
 * results into its target list. Construction and Init both pass through Clear, so anything Init
 * does not assign starts from the reset value, apart from the few members Clear leaves alone.
 * Text, integer and float parameters share one map of strings, while points and the packet are
 * stored apart. The two Modify methods work on the own target list and the received list at once,
 * and the list's effect-applied flag decides what remains to be done with the received one.
 */
#include "client/world/actions/QdAction.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "base/text/Stream.h"
#include "base/text/TextConvert.h"
#include "client/script/ScriptBorrowRegistry.h"
#include "client/world/actions/ActionDefs.h"
#include "client/world/actions/IActionActor.h"
#include "client/world/actions/IActionPilot.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/objects/IWorld.h"
#include "client/world/objects/XmlValues.h"
#include "engine/system/NiLogger.h"
#include "engine/system/NiString.h"
#include "rules/skills/CSkillDef.h"
#include "rules/skills/QdActionResultVector.h"
#include "rules/skills/TextFunctions.h"

namespace {

// Shared by every action in the process. The first number handed out is 0, which is also what
// Clear writes, so 0 does not mean that no number was assigned.
std::atomic<int32_t> g_iActionInstanceCounter{0};

}  // namespace

QdAction::QdAction() { Clear(); }

// The base is default-constructed on purpose: the ID arrives through SetID inside Init, after
// Clear has emptied it.
QdAction::QdAction(const QdAction& templateAction) : QdIXmlObject() { Init(templateAction); }

// The order matters. Script borrows of this action end while its members still exist. The packet
// goes through DeleteParamPacket because Clear does not touch it, and plain member destruction
// would free the stream without ending the borrows on it.
QdAction::~QdAction() {
  ScriptBorrowRegistry::Leave(this);
  DeleteParamPacket();
  Clear();
}

void QdAction::Clear() {
  SetID(std::string());
  m_kActionTargetList = QdActionTargetList();
  m_iInstanceID = 0;
  m_byActionParam = 0;
  m_iActionNo = 0;
  m_iEffectNo = 0;
  m_uiNotificationValue = 0;
  m_uiActionTerm = 0;
  m_uiRemainStartDelay = 0;
  m_iStage = 0;
  m_uiCasterStamp = 0;
  m_uiTimeStamp = 0;
  m_fEnterTime = 0.0f;
  m_bFinished = false;
  m_bChangeToNextActionOnNextUpdate = false;
  m_bEnable = false;
  m_bRecord = false;
  m_bStartSynced = false;
  m_bSyncRun = false;
  m_bForced = false;
  m_byThrowRayStatus = 0;
  m_pkInputSlotInfo = nullptr;
  m_pkNextInputSlotInfo = nullptr;
  m_kNextActionName.clear();
  m_kScriptName.clear();
  m_kGuidContainer.clear();
  m_kSlots.clear();
  m_kParams.clear();
  m_kPointParams.clear();
  m_kScriptParams.clear();
  m_kTimers.clear();
  m_kActionType = "Unspecified";
  m_pkNativeState = nullptr;
  m_pkSkillDef = nullptr;
  m_uiFlags = 0;
  m_uiCurrentSlot = 0;
  m_iProjectileCounter = 0;
  m_kStartPos = NiPoint3(0.0f, 0.0f, 0.0f);
  m_byDirection = 0;
  m_iCoolTimeAdd = 0;
  m_fCoolTimeRate = 0.0f;
  m_iAbil2019Add = 0;
  m_iTranslateSkillCnt = 0;
}

// The source must be a different action, since Clear runs first and would empty it. Targets, point
// parameters, timers, the packet and the instance ID are not taken over, so each copy begins its
// run without them.
void QdAction::Init(const QdAction& source) {
  Clear();
  m_iActionNo = source.m_iActionNo;
  m_iEffectNo = source.m_iEffectNo;
  SetID(source.GetID());
  m_kNextActionName = source.m_kNextActionName;
  m_kGuidContainer = source.m_kGuidContainer;
  m_kActionType = source.m_kActionType;
  m_kSlots = source.m_kSlots;
  m_kParams = source.m_kParams;
  m_kScriptName = source.m_kScriptName;
  m_pkNativeState = source.m_pkNativeState;
  m_uiFlags = source.m_uiFlags;
  m_bEnable = source.m_bEnable;
  m_uiCurrentSlot = source.m_uiCurrentSlot;
  m_kScriptParams = source.m_kScriptParams;
  // Clear does not reset the skill type, so this assignment is what replaces an earlier one.
  m_iSkillType = source.m_iSkillType;
  m_pkSkillDef = source.m_pkSkillDef;
  m_bRecord = source.m_bRecord;
  m_uiNotificationValue = source.m_uiNotificationValue;
  m_uiActionTerm = source.m_uiActionTerm;
  m_bStartSynced = source.m_bStartSynced;
  m_iStage = source.m_iStage;
  m_iTranslateSkillCnt = source.m_iTranslateSkillCnt;
  // Whatever the template says, a copy starts with automatic broadcast on and the three
  // suppressing flags off; a caller that wants them must set them after Init. For example 0x31
  // becomes 0x431 here and 0x401 after the next line, which keeps the loop bit.
  m_uiFlags |= FLAG_AUTO_BROADCAST_WHEN_CASTING_COMPLETED;
  m_uiFlags &= ~(FLAG_DO_NOT_PLAY_ANIMATION | FLAG_DO_NOT_BROADCAST | FLAG_NO_BROADCAST_TARGET_LIST);
  m_kStartPos = NiPoint3(0.0f, 0.0f, 0.0f);
  m_byDirection = 0;
  m_iProjectileCounter = 0;
}

// Unlike Init, this also takes the instance ID, targets, stamps, enter time and point parameters,
// so the receiver continues the same run. The ID, the timers and the effect caster stay the
// receiver's own.
void QdAction::CopyFrom(const QdAction& other) {
  m_kActionTargetList = other.m_kActionTargetList;
  m_iInstanceID = other.m_iInstanceID;
  m_byActionParam = other.m_byActionParam;
  m_iActionNo = other.m_iActionNo;
  m_iEffectNo = other.m_iEffectNo;
  m_iSkillType = other.m_iSkillType;
  m_uiTimeStamp = other.m_uiTimeStamp;
  m_uiCasterStamp = other.m_uiCasterStamp;
  m_fEnterTime = other.m_fEnterTime;
  m_bFinished = other.m_bFinished;
  m_kNextActionName = other.m_kNextActionName;
  m_pkNextInputSlotInfo = other.m_pkNextInputSlotInfo;
  m_kGuidContainer = other.m_kGuidContainer;
  m_kActionType = other.m_kActionType;
  m_kSlots = other.m_kSlots;
  m_kParams = other.m_kParams;
  m_kPointParams = other.m_kPointParams;
  m_kScriptName = other.m_kScriptName;
  m_pkNativeState = other.m_pkNativeState;
  m_kScriptParams = other.m_kScriptParams;
  m_bEnable = other.m_bEnable;
  m_bChangeToNextActionOnNextUpdate = other.m_bChangeToNextActionOnNextUpdate;
  m_uiCurrentSlot = other.m_uiCurrentSlot;
  m_uiFlags = other.m_uiFlags;
  m_pkInputSlotInfo = other.m_pkInputSlotInfo;
  m_kStartPos = other.m_kStartPos;
  m_kSyncStartPos = other.m_kSyncStartPos;
  m_bSyncRun = other.m_bSyncRun;
  m_byDirection = other.m_byDirection;
  m_bRecord = other.m_bRecord;
  m_bStartSynced = other.m_bStartSynced;
  m_uiNotificationValue = other.m_uiNotificationValue;
  m_uiActionTerm = other.m_uiActionTerm;
  m_iStage = other.m_iStage;
  m_iTranslateSkillCnt = other.m_iTranslateSkillCnt;
  // Projectile numbering restarts at 0 instead of continuing the other action's count.
  m_iProjectileCounter = 0;
  // The old stream is released first, then the other's is duplicated, so each action owns its own
  // Stream object. Passing the action itself would lose the packet at this step.
  DeleteParamPacket();
  if (other.m_pkPacketParam != nullptr) m_pkPacketParam = std::make_unique<Kt::Stream>(*other.m_pkPacketParam);
}

void QdAction::CopyParamTo(QdAction& other) const {
  other.m_kParams = m_kParams;
  other.m_kPointParams = m_kPointParams;
  other.m_kGuidContainer = m_kGuidContainer;
}

// On success the definition, skill type and effect number change together, so they describe the
// same skill. The definition is held as a plain pointer and is not freed here.
bool QdAction::TakeSkillDef() {
  const CSkillDef* def = ActionSkillDef(m_iActionNo);
  if (def == nullptr) {
    NiLogger(8, "[QdAction] %d action no, can't find SkillDef\n", m_iActionNo);
    return false;
  }
  m_pkSkillDef = def;
  m_iSkillType = def->GetType();
  m_iEffectNo = def->GetEffectNo();
  return true;
}

void QdAction::SetActionNo(int32_t actionNo) {
  if (actionNo == m_iActionNo) return;
  m_iActionNo = actionNo;
  TakeSkillDef();
}

int32_t QdAction::GetSkillAbil(uint16_t type) const {
  if (m_pkSkillDef == nullptr) return 0;
  // The addition is applied before the rate, and the rate's share is cut to whole units. With a
  // defined value of 1000, an addition of 200 and a rate of 0.25, base is 1200, scaled is 300 and
  // the result 1500. A negative share counts as 0, so for a positive base the rate can only
  // lengthen; the result never drops below 0.
  if (type == 2012) {
    const int32_t base = m_pkSkillDef->GetAbil(2012) + m_iCoolTimeAdd;
    const int32_t scaled = static_cast<int32_t>(static_cast<float>(base) * m_fCoolTimeRate);
    return std::max(base + std::max(scaled, 0), 0);
  }
  if (type == 2019) return std::max(m_pkSkillDef->GetAbil(2019) + m_iAbil2019Add, 0);
  return m_pkSkillDef->GetAbil(type);
}

// Counts the unbroken run of non-zero values from 50801, at most 10. If 50801 and 50802 are set
// and 50803 is 0, the count is 2 even when 50804 is set. A non-zero count is cached; a count of 0
// is worked out again on each call.
int32_t QdAction::GetTranslateSkillCnt() {
  if (m_iTranslateSkillCnt != 0) return m_iTranslateSkillCnt;
  int32_t count = 0;
  for (uint16_t type = 50801; type <= 50810 && GetSkillAbil(type) != 0; ++type) ++count;
  m_iTranslateSkillCnt = count;
  return count;
}

// Slot -1 means the current slot. With two slots and the current one at 1, -1 gives the second
// name and 2 returns false. The name is left untouched on failure.
bool QdAction::GetActionName(std::string& name, int32_t slot) const {
  if (slot < -1) {
    client::AssertLine("QdAction::GetActionName", __LINE__, "iSlotNum >= -1");
    return false;
  }
  const uint32_t index = slot == -1 ? m_uiCurrentSlot : static_cast<uint32_t>(slot);
  if (index >= m_kSlots.size()) return false;
  name = m_kSlots[index].kName;
  return true;
}

// Refusing an index past the end also covers PrevSlot from slot 0: the unsigned subtraction wraps
// to 4294967295, fails this test and the current slot stays 0.
bool QdAction::SetSlot(uint32_t index) {
  if (index >= m_kSlots.size()) return false;
  m_uiCurrentSlot = index;
  return true;
}

// The bound check is needed because the current slot is 0 even when the action has no slots.
bool QdAction::IsSlotLoop() const { return m_uiCurrentSlot < m_kSlots.size() && m_kSlots[m_uiCurrentSlot].bLoop; }

bool QdAction::IsSlotEventScript() const {
  return m_uiCurrentSlot < m_kSlots.size() && m_kSlots[m_uiCurrentSlot].bUseEventScript;
}

bool QdAction::GetSlotInfo(uint32_t slot, const std::string& key, std::string& value) const {
  if (slot >= m_kSlots.size()) return false;
  const auto found = m_kSlots[slot].kAttributes.find(key);
  if (found == m_kSlots[slot].kAttributes.end()) return false;
  value = found->second;
  return true;
}

void QdAction::SetNextActionName(const char* name) {
  if (name == nullptr) {
    client::OutputDebug("QdAction::SetNextActionName curActionName : %s, pcActionName is NULL\n", GetID().c_str());
    m_kNextActionName = DEFAULT_IDLE_ACTION;
    return;
  }
  client::OutputDebug("QdAction::SetNextActionName curActionName : %s, pcActionName:%s\n", GetID().c_str(), name);
  m_kNextActionName = name;
}

void QdAction::SetActionInstanceID() { m_iInstanceID = g_iActionInstanceCounter++; }

// This copies the values as they are now, so the instance ID, action number and time stamp must be
// set before the call; later changes to them do not reach the list by themselves.
void QdAction::SetActionInfo(const Kt::GUID& caster) {
  m_kActionTargetList.SetCasterGUID(caster);
  m_kActionTargetList.SetActionInstanceID(m_iInstanceID);
  m_kActionTargetList.SetActionNo(m_iActionNo);
  m_kActionTargetList.SetSyncStamp(m_uiTimeStamp);
}

int32_t QdAction::GetElapsedTime() const {
  // Both ends on the world clock: the enter time is world seconds.
  const IWorld* world = IWorld::GetCurrent();
  if (world == nullptr) return 0;
  // Fractions of a millisecond are cut off: entered at 12.5 s and asked at 13.25 s gives 750.
  return static_cast<int32_t>((world->GetAccumTime() - m_fEnterTime) * 1000.0f);
}

bool QdAction::SetParam(int32_t key, const char* text) {
  if (text == nullptr) {
    client::AssertLine("QdAction::SetParam", __LINE__, "SetParam : Parameter is null!");
    return false;
  }
  // Replaces whatever the key held, including a number written by SetParamInt or SetParamFloat,
  // because all three write to the same map.
  m_kParams[key] = text;
  return true;
}

// The text "null" for a missing key cannot be told from a stored "null"; FindParam can tell them
// apart.
std::string QdAction::GetParam(int32_t key) const {
  const auto found = m_kParams.find(key);
  return found != m_kParams.end() ? found->second : std::string("null");
}

// The pointer leads into the map. It must not be kept across Clear, Init, CopyFrom or a
// CopyParamTo into this action, which replace or empty that map.
const std::string* QdAction::FindParam(int32_t key) const {
  const auto found = m_kParams.find(key);
  return found != m_kParams.end() ? &found->second : nullptr;
}

int32_t QdAction::GetParamInt(int32_t key) const {
  const auto found = m_kParams.find(key);
  return found != m_kParams.end() ? SafeAtoi(found->second.c_str()) : 0;
}

void QdAction::SetParamInt(int32_t key, int32_t value) { m_kParams[key] = std::to_string(value); }

float QdAction::GetParamFloat(int32_t key) const {
  const auto found = m_kParams.find(key);
  return found != m_kParams.end() ? xmlvalue::ToFloat(found->second.c_str()) : 0.0f;
}

void QdAction::SetParamFloat(int32_t key, float value) {
  // A decimal point whatever the process locale: readers parse it so.
  m_kParams[key] = NiString::FromFloat(value).GetText();
}

// Points have their own map, so one key can hold a text and a point at the same time. A missing
// key reads as the origin.
NiPoint3 QdAction::GetParamAsPoint(int32_t key) const {
  const auto found = m_kPointParams.find(key);
  return found != m_kPointParams.end() ? found->second : NiPoint3(0.0f, 0.0f, 0.0f);
}

// Takes ownership of the packet; a null pointer just removes the present one.
void QdAction::SetParamAsPacket(std::unique_ptr<Kt::Stream> packet) {
  DeleteParamPacket();
  m_pkPacketParam = std::move(packet);
}

void QdAction::DeleteParamPacket() {
  // Script packets lent over the stream read as nil from now on.
  if (m_pkPacketParam != nullptr) ScriptBorrowRegistry::Leave(m_pkPacketParam.get());
  m_pkPacketParam.reset();
}

std::string QdAction::GetScriptParam(const std::string& name) const {
  const auto found = m_kScriptParams.find(name);
  return found != m_kScriptParams.end() ? found->second : std::string();
}

void QdAction::AddNewGUID(const Kt::GUID& guid) {
  if (!CheckGUIDExist(guid)) m_kGuidContainer.push_back(guid);
}

// Removes every occurrence, since AppendGUID may have stored the same GUID more than once.
void QdAction::RemoveGUID(const Kt::GUID& guid) {
  m_kGuidContainer.erase(std::remove(m_kGuidContainer.begin(), m_kGuidContainer.end(), guid),
                         m_kGuidContainer.end());
}

bool QdAction::CheckGUIDExist(const Kt::GUID& guid) const {
  return std::find(m_kGuidContainer.begin(), m_kGuidContainer.end(), guid) != m_kGuidContainer.end();
}

bool QdAction::GetGUIDInContainer(int32_t index, Kt::GUID& guid) const {
  if (index < 0 || index >= GetTotalGUIDInContainer()) return false;
  guid = m_kGuidContainer[static_cast<size_t>(index)];
  return true;
}

void QdAction::SetFlag(uint32_t flag, bool set) {
  if (set) {
    m_uiFlags |= flag;
  } else {
    m_uiFlags &= ~flag;
  }
}

void QdAction::AddTarget(const Kt::GUID& guid, uint8_t abvIndex, const QdActionResult* result) {
  QdActionTargetInfo info(guid, abvIndex);
  if (result != nullptr) {
    info.kResult = *result;
    // The remaining HP is filled in only when the result carries one; otherwise the entry keeps
    // its initial value.
    if (result->HasRemainHP()) info.iRemainHP = result->GetRemainHP();
  }
  m_kActionTargetList.Add(info);
}

void QdAction::ClearTargetList() {
  m_kActionTargetList.clear();
  m_kActionTargetList.SetActionEffectApplied(false);
}

// The list must not be this action's own, which the first step empties. Entries are rebuilt
// through AddTarget, so their remaining HP is derived from the result, and the applied flag starts
// as false whatever the given list says.
void QdAction::SetTargetList(const QdActionTargetList& list) {
  ClearTargetList();
  for (const QdActionTargetInfo& info : list.GetTargets()) AddTarget(info.kTarget, info.byABVIndex, &info.kResult);
  m_kActionTargetList.SetCasterGUID(list.GetCasterGUID());
  m_kActionTargetList.SetActionInstanceID(list.GetActionInstanceID());
  m_kActionTargetList.SetActionNo(list.GetActionNo());
  m_kActionTargetList.SetSyncStamp(list.GetSyncStamp());
}

void QdAction::SetTargetActionResult(QdActionResultVector& results, bool partial) {
  for (QdActionTargetInfo& info : m_kActionTargetList.GetTargets()) {
    const QdActionResult* result = results.GetResult(info.kTarget, false);
    // Targets without a usable result keep the one they have. No target is added or removed here.
    if (result == nullptr || result->GetInvalid()) continue;
    // A partial update changes only the blocked, missed and value parts and preserves the rest of
    // the stored result.
    if (partial) {
      info.kResult.SetBlocked(result->GetBlocked());
      info.kResult.SetMissed(result->GetMissed());
      info.kResult.SetValue(result->GetValue());
    } else {
      info.kResult = *result;
    }
  }
}

bool QdAction::ModifyActionResult(IActionActor* actor, QdActionTargetList& list, uint32_t stamp) {
  if (GetID().empty()) return false;
  const IActionPilot* pilot = actor != nullptr ? actor->GetPilot() : nullptr;
  client::OutputDebug(
      "QdAction::ModifyActionResult pkActor : %s %s ActionInstanceID : %d m_ActionTargetList Size : %d TargetList "
      "Size : %d\n",
      pilot != nullptr ? MB(pilot->GetGuid().str()).c_str() : "", pilot != nullptr ? MB(pilot->GetName()).c_str() : "",
      list.GetActionInstanceID(), m_kActionTargetList.size(), list.size());
  // A received target the own list lacks ends the merge: the caller then
  // takes the received list as it came.
  if (!list.CopyResultsTo(m_kActionTargetList)) return true;
  // Both lists and the action get the same stamp, and only after a complete merge; the early
  // return above leaves the stamps and the confirmed mark as they were.
  list.SetSyncStamp(stamp);
  m_kActionTargetList.SetSyncStamp(stamp);
  m_kActionTargetList.SetResultsConfirmed(true);
  m_uiTimeStamp = stamp;
  return m_kActionTargetList.IsActionEffectApplied();
}

// The received list is changed too. With own targets A and B and received B and C, B's outcome is
// copied to the own entry. If effects were not yet applied, only C remains in the received list;
// if they were, B and C both remain. C is not added to the own list.
void QdAction::ModifyTargetList(QdActionTargetList& list) {
  const bool applied = m_kActionTargetList.IsActionEffectApplied();
  client::OutputDebug("[QdAction::ModifyTargetList] ActionInstanceID : %d Action Result Applied : %d\n", m_iInstanceID,
                      applied ? 1 : 0);
  std::vector<QdActionTargetInfo>& received = list.GetTargets();
  // The loop header does not advance the iterator, because erase already returns the next element
  // and a further step would skip one.
  for (auto it = received.begin(); it != received.end();) {
    QdActionTargetInfo* own = m_kActionTargetList.FindTargetInfo(it->kTarget);
    if (own == nullptr) {
      ++it;
      continue;
    }
    own->CopyOutcomeFrom(*it);
    // The own list applies it when its effects are still to come.
    it = applied ? it + 1 : received.erase(it);
  }
  m_kActionTargetList.SetSyncStamp(list.GetSyncStamp());
  m_kActionTargetList.SetResultsConfirmed(true);
  m_uiTimeStamp = list.GetSyncStamp();
}
