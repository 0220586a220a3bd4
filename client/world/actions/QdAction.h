#pragma once
// One action of one actor: idle, walk, a skill, a hit reaction, death. Its
// definition (name, number, type, slots, flags, script) is read once per
// name from an ACTION file by the action pool, which hands out copies; a
// copy accumulates what its run needs (instance id, targets, parameters,
// timers, stage, slot, start position). Eleven callbacks drive it, either
// through its native state or through the global script functions named
// after its script. Main thread only.
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/text/GUID.h"
#include "client/world/actions/QdActionTargetList.h"
#include "client/app/QdIXmlObject.h"
#include "engine/system/NiPoint3.h"

class CSkillDef;
class IActionActor;
class IActionPilot;
class QdActionFSM_Base;
class QdActionResultVector;
class TiXmlElement;
class UNIT_PTR_ARRAY;
struct SInputSlotInfo;
namespace Kt {
class Stream;
}

class QdAction : public QdIXmlObject {
 public:
  enum EFlag : uint32_t {
    FLAG_LOOP = 0x1,
    FLAG_USE_EVENT = 0x2,
    FLAG_MONITOR = 0x4,
    FLAG_CAN_CHANGE_ACTOR_POS = 0x8,
    FLAG_DO_NOT_BROADCAST = 0x10,
    FLAG_DO_NOT_PLAY_ANIMATION = 0x20,
    FLAG_CHECK_CAN_ENTER = 0x40,
    FLAG_IGNORE_DMG_EFFECT = 0x80,
    FLAG_NO_RANDOM_ANIMATION = 0x100,
    FLAG_OVERRIDE_PACKET = 0x200,
    FLAG_AUTO_BROADCAST_WHEN_CASTING_COMPLETED = 0x400,
    FLAG_DONT_LOOK_TARGET = 0x800,
    FLAG_BIDIRECTION = 0x1000,
    FLAG_BREAK_FALL = 0x2000,
    FLAG_CAN_FOLLOW = 0x4000,
    FLAG_NO_SET_WALKING_TARGET_LOC = 0x8000,
    FLAG_USE_CFUNC = 0x10000,
    FLAG_ALWAYS_IGNORE_DMG_EFFECT = 0x20000,
    FLAG_NO_SMALL_AREA_CHECK = 0x40000,
    FLAG_USE_CFUNC_ONTARGET = 0x80000,
    FLAG_NO_CHANGE_TELEPORT_ACTOR_POS = 0x100000,
    FLAG_IGNORE_PHYSX = 0x200000,
    FLAG_NO_BROADCAST_TARGET_LIST = 0x400000,
    FLAG_ALWAYS_UPDATE = 0x800000,
    FLAG_KIND_OF_TRIGGER_ACTION = 0x1000000,
    FLAG_IGNORE_NOT_ACTION_SHIFT = 0x2000000,
  };
  // Target search: find types of FindTargets.
  enum EFindType : int32_t { FIND_WIDE = 0, FIND_FLOOR_SPHERE = 1, FIND_RANGE = 2, FIND_BAR = 3 };

  struct SSlot {
    std::string kName;
    bool bLoop = false;
    bool bUseEventScript = false;
    std::map<std::string, std::string> kAttributes;
  };
  struct STimer {
    float fStartTime = 0.0f;
    float fDuration = 0.0f;
    float fInterval = 0.0f;
    int32_t iTicksFired = 0;
    int32_t iTimerID = 0;
  };

  static constexpr const char* DEFAULT_IDLE_ACTION = "a_idle";

  QdAction();
  // A copy of a template's definition (Init).
  explicit QdAction(const QdAction& templateAction);
  QdAction& operator=(const QdAction&) = delete;
  ~QdAction() override;

  // Resets everything but the effect caster, the skill type and the sync
  // start position; frees nothing (callers free the packet first).
  void Clear();
  // Clear, then the template's definition.
  void Init(const QdAction& templateAction);
  // The running state of another action.
  void CopyFrom(const QdAction& other);
  void CopyParamTo(QdAction& other) const;

  // Reads the ACTION element; XML errors are reported and skipped.
  bool ParseXml(const TiXmlNode* node, void* argument = nullptr, bool flag = false) override;
  // An unknown number clears the skill definition.
  void SetActionNo(int32_t actionNo);
  int32_t GetSkillAbil(uint16_t type) const;
  int32_t GetTranslateSkillCnt();

  // Slots.
  bool GetActionName(std::string& name, int32_t slot = -1) const;
  bool SetSlot(uint32_t index);
  bool NextSlot() { return SetSlot(m_uiCurrentSlot + 1); }
  bool PrevSlot() { return SetSlot(m_uiCurrentSlot - 1); }
  uint32_t GetCurrentSlot() const { return m_uiCurrentSlot; }
  uint32_t GetSlotCount() const { return static_cast<uint32_t>(m_kSlots.size()); }
  bool IsSlotLoop() const;
  bool IsSlotEventScript() const;
  bool GetSlotInfo(uint32_t slot, const std::string& key, std::string& value) const;

  // Names, stage and time.
  const std::string& GetNextActionName() const { return m_kNextActionName; }
  // Null sets the default idle action.
  void SetNextActionName(const char* name);
  void NextStage() { ++m_iStage; }
  int32_t GetCurrentStage() const { return m_iStage; }
  void SetActionInstanceID();
  void SetActionInstanceID(int32_t instanceID) { m_iInstanceID = instanceID; }
  // The target list takes the caster and the action's instance, number and
  // time stamp.
  void SetActionInfo(const Kt::GUID& caster);
  int32_t GetActionInstanceID() const { return m_iInstanceID; }
  float GetActionEnterTime() const { return m_fEnterTime; }
  // Milliseconds of world time since the enter time; 0 without a world.
  int32_t GetElapsedTime() const;
  bool IsFinished() const { return m_bFinished; }

  // Parameters.
  bool SetParam(int32_t key, const char* text);
  // "null" when absent.
  std::string GetParam(int32_t key) const;
  // The stored text without a copy, for checks made every frame; null when absent.
  const std::string* FindParam(int32_t key) const;
  int32_t GetParamInt(int32_t key) const;
  void SetParamInt(int32_t key, int32_t value);
  float GetParamFloat(int32_t key) const;
  void SetParamFloat(int32_t key, float value);
  void SetParamAsPoint(int32_t key, const NiPoint3& point) { m_kPointParams[key] = point; }
  NiPoint3 GetParamAsPoint(int32_t key) const;
  void SetParamAsPacket(std::unique_ptr<Kt::Stream> packet);
  Kt::Stream* GetParamAsPacket() const { return m_pkPacketParam.get(); }
  void DeleteParamPacket();
  std::string GetScriptParam(const std::string& name) const;

  // GUID container.
  void AddNewGUID(const Kt::GUID& guid);
  // Appends even a GUID already held.
  void AppendGUID(const Kt::GUID& guid) { m_kGuidContainer.push_back(guid); }
  void RemoveGUID(const Kt::GUID& guid);
  bool CheckGUIDExist(const Kt::GUID& guid) const;
  void ClearGUIDContainer() { m_kGuidContainer.clear(); }
  bool GetGUIDInContainer(int32_t index, Kt::GUID& guid) const;
  int32_t GetTotalGUIDInContainer() const { return static_cast<int32_t>(m_kGuidContainer.size()); }

  // Targets.
  void AddTarget(const Kt::GUID& guid, uint8_t abvIndex, const QdActionResult* result);
  void ClearTargetList();
  QdActionTargetList& GetTargetList() { return m_kActionTargetList; }
  const QdActionTargetList& GetTargetList() const { return m_kActionTargetList; }
  void SetTargetList(const QdActionTargetList& list);
  void SetTargetActionResult(QdActionResultVector& results, bool partial);
  // A result list the server sent for this instance: merged into the own
  // entries of the same targets. False for an action without name;
  // otherwise whether the own list's effects were already applied.
  bool ModifyActionResult(IActionActor* actor, QdActionTargetList& list, uint32_t stamp);
  void ModifyTargetList(QdActionTargetList& list);

  // Callbacks.
  bool CheckCanEnter(IActionActor* actor, QdAction* action);
  static bool CheckCanEnterByName(IActionActor* actor, const std::string& name, bool flag);
  bool Enter(IActionActor* actor, QdAction* action);
  bool Update(IActionActor* actor, float accumTime, float frameTime);
  void UpdateTimer(IActionActor* actor, float now);
  bool Leave(IActionActor* actor, QdAction* action, bool cancel);
  bool Event(IActionActor* actor, const char* keyText, int32_t sequenceID);
  void CleanUp(IActionActor* actor, QdAction* action);
  void CastingCompleted(IActionActor* actor, QdAction* action);
  void OnTargetListModified(IActionActor* actor, bool flag);
  void OverridePacket(IActionActor* actor, Kt::Stream& packet);
  void FindTarget(IActionActor* actor, QdAction* action, QdActionTargetList& list);
  // A timer interval of 0 or below is refused.
  bool StartTimer(float duration, float interval, int32_t timerID);
  void DeleteTimer(int32_t timerID);
  void ClearTimer() { m_kTimers.clear(); }
  const std::list<STimer>& GetTimers() const { return m_kTimers; }
  void BroadCast(IActionPilot* pilot);
  void BroadCastTargetListModify(IActionPilot* pilot, bool sendWithoutTargets);

  // Target search.
  static int32_t FindTargets(int32_t actionNo, EFindType findType, const NiPoint3& start, const NiPoint3& direction,
                             float sizeA, float sizeB, float sizeC, const QdActionTargetList* preset,
                             int32_t maxTargets, bool unique, QdActionTargetList* output, IActionPilot* casterPilot,
                             bool recordArea);
  static bool IsTargetable(int32_t actionNo, IActionActor* target, IActionActor* caster);
  static bool IsHiddenActor(const IActionActor* actor);
  int32_t FindTargetsByDef(IActionActor* actor, QdAction* action, QdActionTargetList& list);
  int32_t FindTargetsInFront(QdAction* action, IActionActor* actor, QdActionTargetList& list);
  int32_t CreateActionTargetList(IActionActor* actor, QdAction* action, bool withoutResults, bool forced);
  bool CheckTargetExist(IActionActor* actor, const std::string& name);
  int32_t Call_Skill_Result_Func(IActionPilot* pilot, UNIT_PTR_ARRAY& units, QdActionResultVector& results);

  // Accessors.
  int32_t GetActionNo() const { return m_iActionNo; }
  int32_t GetEffectNo() const { return m_iEffectNo; }
  uint8_t GetActionParam() const { return m_byActionParam; }
  void SetActionParam(uint8_t param) { m_byActionParam = param; }
  uint8_t GetDirection() const { return m_byDirection; }
  void SetDirection(uint8_t direction) { m_byDirection = direction; }
  bool GetEnable() const { return m_bEnable; }
  void SetEnable(bool enable) { m_bEnable = enable; }
  bool IsChangeToNextActionOnNextUpdate() const { return m_bChangeToNextActionOnNextUpdate; }
  void ChangeToNextActionOnNextUpdate(bool change) { m_bChangeToNextActionOnNextUpdate = change; }
  uint32_t GetTimeStamp() const { return m_uiTimeStamp; }
  uint32_t GetActionTerm() const { return m_uiActionTerm; }
  void SetActionTerm(uint32_t term) { m_uiActionTerm = term; }
  // The server time the action's notification carried.
  void SetTimeStamp(uint32_t stamp) { m_uiTimeStamp = stamp; }
  // What is left of the wait before a queued action may start (ms); the
  // queue sets it when it pulls the action early, a start clears it.
  uint32_t GetRemainStartDelay() const { return m_uiRemainStartDelay; }
  void SetRemainStartDelay(uint32_t delay) { m_uiRemainStartDelay = delay; }
  const NiPoint3& GetActionStartPos() const { return m_kStartPos; }
  void SetActionStartPos(const NiPoint3& position) { m_kStartPos = position; }
  const NiPoint3& GetSyncStartPos() const { return m_kSyncStartPos; }
  void SetSyncStartPos(const NiPoint3& position) { m_kSyncStartPos = position; }
  void EnableSyncRun(bool enable) { m_bSyncRun = enable; }
  bool IsSyncRunEnabled() const { return m_bSyncRun; }
  const SInputSlotInfo* GetInputSlotInfo() const { return m_pkInputSlotInfo; }
  void SetInputSlotInfo(const SInputSlotInfo* info) { m_pkInputSlotInfo = info; }
  const SInputSlotInfo* GetNextActionInputSlotInfo() const { return m_pkNextInputSlotInfo; }
  void SetNextActionInputSlotInfo(const SInputSlotInfo* info) { m_pkNextInputSlotInfo = info; }
  uint32_t GetFlags() const { return m_uiFlags; }
  bool HasFlag(uint32_t flag) const { return (m_uiFlags & flag) != 0; }
  void SetFlag(uint32_t flag, bool set);
  bool IsLoop() const { return HasFlag(FLAG_LOOP); }
  bool CanBreakFall() const { return HasFlag(FLAG_BREAK_FALL); }
  bool GetDoNotBroadCast() const { return HasFlag(FLAG_DO_NOT_BROADCAST); }
  void SetDoNotBroadCast(bool set) { SetFlag(FLAG_DO_NOT_BROADCAST, set); }
  bool GetDoNotPlayAnimation() const { return HasFlag(FLAG_DO_NOT_PLAY_ANIMATION); }
  void SetDoNotPlayAnimation(bool set) { SetFlag(FLAG_DO_NOT_PLAY_ANIMATION, set); }
  void SetAutoBroadCastWhenCastingCompleted(bool set) { SetFlag(FLAG_AUTO_BROADCAST_WHEN_CASTING_COMPLETED, set); }
  void SetNoBroadCastTargetList(bool set) { SetFlag(FLAG_NO_BROADCAST_TARGET_LIST, set); }
  void SetCanChangeActorPos(bool set) { SetFlag(FLAG_CAN_CHANGE_ACTOR_POS, set); }
  void SetIgnoreNotActionShift(bool set) { SetFlag(FLAG_IGNORE_NOT_ACTION_SHIFT, set); }
  uint8_t GetThrowRayStatus() const { return m_byThrowRayStatus; }
  void SetThrowRayStatus(uint8_t status) { m_byThrowRayStatus = status; }
  const Kt::GUID& GetEffectCasterGuid() const { return m_kEffectCaster; }
  void SetEffectCasterGuid(const Kt::GUID& caster) { m_kEffectCaster = caster; }
  const CSkillDef* GetSkillDef() const { return m_pkSkillDef; }
  const std::string& GetActionType() const { return m_kActionType; }
  const std::string& GetScriptName() const { return m_kScriptName; }
  QdActionFSM_Base* GetNativeState() const { return m_pkNativeState; }
  // The queue flag: set by the pilot for an action the server announced, so
  // that an actor under another's control queues it once; the queue clears it.
  bool GetRecord() const { return m_bRecord; }
  void SetRecord(bool record) { m_bRecord = record; }
  bool AlreadySync() const { return m_bStartSynced; }
  void SetAlreadySync(bool synced) { m_bStartSynced = synced; }
  uint32_t GetNotificationValue() const { return m_uiNotificationValue; }
  void SetNotificationValue(uint32_t value) { m_uiNotificationValue = value; }
  bool IsForced() const { return m_bForced; }
  void SetForced(bool forced) { m_bForced = forced; }
  int32_t GetSkillType() const { return m_iSkillType; }
  int32_t GetCoolTimeAdd() const { return m_iCoolTimeAdd; }
  void SetCoolTimeAdd(int32_t add) { m_iCoolTimeAdd = add; }
  float GetCoolTimeRate() const { return m_fCoolTimeRate; }
  void SetCoolTimeRate(float rate) { m_fCoolTimeRate = rate; }
  int32_t GetAbil2019Add() const { return m_iAbil2019Add; }
  void SetAbil2019Add(int32_t add) { m_iAbil2019Add = add; }
  uint32_t GetCasterStamp() const { return m_uiCasterStamp; }
  void SetCasterStamp(uint32_t stamp) { m_uiCasterStamp = stamp; }
  // The counter, then one more.
  int32_t IncProjectileUID() { return m_iProjectileCounter++; }

 private:
  bool ParseNodes(const TiXmlNode* node, int depth);
  void ParseActionAttributes(const TiXmlElement& element);
  void ParseSlot(const TiXmlElement& element);
  void ParseFsm(const TiXmlElement& element);
  // Looks the skill definition of the action number up; false when none.
  bool TakeSkillDef();
  // The guard of the callbacks: name, script name and actor.
  bool HasCallbackGuard(const IActionActor* actor) const;
  bool SwitchToNextAction(IActionActor* actor);
  void RaiseToLearnedSkill(IActionActor* actor);
  int32_t FillTargetsByCallback(IActionActor* actor, QdAction* action, QdActionTargetList& list, bool byDefFlag,
                                const std::string& scriptName);

  uint32_t m_uiCasterStamp = 0;
  QdActionTargetList m_kActionTargetList;
  int32_t m_iInstanceID = 0;
  uint8_t m_byActionParam = 0;
  int32_t m_iActionNo = 0;
  int32_t m_iEffectNo = 0;
  Kt::GUID m_kEffectCaster;
  int32_t m_iSkillType = 0;
  uint32_t m_uiTimeStamp = 0;
  float m_fEnterTime = 0.0f;
  bool m_bFinished = false;
  std::string m_kNextActionName;
  const SInputSlotInfo* m_pkNextInputSlotInfo = nullptr;
  std::vector<Kt::GUID> m_kGuidContainer;
  std::string m_kActionType;
  std::vector<SSlot> m_kSlots;
  std::map<int32_t, std::string> m_kParams;
  std::map<int32_t, NiPoint3> m_kPointParams;
  QdActionFSM_Base* m_pkNativeState = nullptr;
  std::string m_kScriptName;
  std::map<std::string, std::string> m_kScriptParams;
  bool m_bEnable = false;
  bool m_bChangeToNextActionOnNextUpdate = false;
  uint32_t m_uiCurrentSlot = 0;
  uint32_t m_uiFlags = 0;
  const SInputSlotInfo* m_pkInputSlotInfo = nullptr;
  NiPoint3 m_kStartPos = NiPoint3(0.0f, 0.0f, 0.0f);
  NiPoint3 m_kSyncStartPos = NiPoint3(0.0f, 0.0f, 0.0f);
  bool m_bSyncRun = false;
  std::unique_ptr<Kt::Stream> m_pkPacketParam;
  uint8_t m_byDirection = 0;
  bool m_bRecord = false;
  bool m_bStartSynced = false;
  uint32_t m_uiNotificationValue = 0;
  uint32_t m_uiActionTerm = 0;
  uint32_t m_uiRemainStartDelay = 0;
  int32_t m_iStage = 0;
  bool m_bForced = false;
  int32_t m_iProjectileCounter = 0;
  std::list<STimer> m_kTimers;
  const CSkillDef* m_pkSkillDef = nullptr;
  int32_t m_iCoolTimeAdd = 0;
  float m_fCoolTimeRate = 0.0f;
  int32_t m_iAbil2019Add = 0;
  uint8_t m_byThrowRayStatus = 0;
  int32_t m_iTranslateSkillCnt = 0;
};
