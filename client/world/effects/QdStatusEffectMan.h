#pragma once
// The program's status-effect visuals: the cache of definitions, what the
// instances of one actor show together, and the game-rules side that turns
// a unit's effects into shown instances, including effects of units whose
// actors are still being built. Main thread only, except the pending maps,
// which the notices of any thread may fill.
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "base/text/GUID.h"
#include "base/text/TimeStamp.h"
#include "client/world/effects/SStatusEffectAddArg.h"
#include "client/world/effects/SStatusEffectAddInfo.h"

class CEffect;
class CEffectDef;
class IStatusEffectActor;
class IStatusEffectPilot;
class QdStatusEffect;
class QdStatusEffectInstance;

class QdStatusEffectMan {
 public:
  static QdStatusEffectMan& Instance();

  QdStatusEffectMan() = default;
  ~QdStatusEffectMan();
  QdStatusEffectMan(const QdStatusEffectMan&) = delete;
  QdStatusEffectMan& operator=(const QdStatusEffectMan&) = delete;

  // Definitions. Null for an empty id, "0" or one that does not load (tried
  // again next time). GetStatusEffect follows the redirection of the effect
  // value one level.
  QdStatusEffect* GetStatusEffectEx(const std::string& kID);
  // A world joined: the effects still waiting for actors of the map before
  // are dropped.
  void ClearMapLists();
  QdStatusEffect* GetStatusEffect(const std::string& kID, int32_t iEffectValue);
  void ReleaseDefinitions();

  // The instances of one actor.
  int32_t AddStatusEffectToActor(SStatusEffectAddArg kArg);
  bool TemporaryHideSameTypeEffect(IStatusEffectPilot* pkPilot, QdStatusEffectInstance* pkNew);
  void RestoreSameTypeEffect(IStatusEffectPilot* pkPilot, const std::string& kType);
  int32_t RemoveStatusEffectFromActor(IStatusEffectPilot* pkPilot, int32_t iEffectID);
  void RemoveStatusEffectFromActor2(IStatusEffectPilot* pkPilot, int32_t iSerial);
  void RemoveAllStatusEffect(IStatusEffectPilot* pkPilot, bool bIncludeSecondary);
  int32_t HideEnabledEffects(IStatusEffectActor* pkActor, bool bRestore);
  // The actor's face-hiding effects ("se_hide_face") follow the helmet:
  // hidden while the helmet is not shown, shown again when it is. Nothing
  // for an actor without a pilot.
  void RefreshFaceHide(IStatusEffectActor* pkActor, bool bHelmetHidden);
  void UpdateActorState(IStatusEffectPilot* pkPilot);
  static void ShowWorldFocusFilter(const QdStatusEffect& kDefinition, bool bIsMine);
  static void ClearWorldFocusFilter(const QdStatusEffect& kDefinition, bool bIsMine);

  // The game-rules side. The end date, when given and not null, decides
  // the end time.
  void AddStatusEffect(IStatusEffectPilot* pkPilot, IStatusEffectPilot* pkCaster, int32_t iActionInstanceID,
                       int32_t iEffectID, int32_t iEffectValue, bool bAddEvenIfExists, bool bNewlyAdded,
                       int32_t iElapsed, int64_t iStartTime, int64_t iEndTime, int32_t iKey,
                       const Kt::TimeStamp* pkEndDate);
  void AddStatusEffect(IStatusEffectPilot* pkPilot, const Kt::GUID& kCaster, int32_t iEffectID,
                       int32_t iActionInstanceID, int32_t iEffectValue, int64_t iStartTime, int64_t iEndTime,
                       int32_t iKey, const Kt::TimeStamp* pkEndDate);
  bool AddStatusEffectFromInfo(const SStatusEffectAddInfo& kInfo);
  void RemoveStatusEffect(IStatusEffectPilot* pkPilot, int32_t iEffectID);
  bool RemoveStatusEffectAndNotify(IStatusEffectPilot* pkPilot, int32_t iEffectID);
  void ReAddEveryEffect(IStatusEffectPilot* pkPilot);
  void ReserveAddEffect(const SStatusEffectAddInfo& kInfo);
  void ReserveRemoveEffect(const Kt::GUID& kGuid, int32_t iEffectID);
  void ProcessReservedEffects(IStatusEffectPilot* pkPilot);
  void ClearReservedEffects(const Kt::GUID& kGuid);
  void ClearAllReservedEffects();
  // The effects and removals that wait for their units' pilots, of every
  // unit.
  size_t ReservedCount();
  bool ShowEffectMessage(int32_t iEffectID, IStatusEffectPilot* pkPilot);
  bool SetToggleSkillState(int32_t iEffectID, IStatusEffectPilot* pkPilot, bool bOn);
  void OnStatusEffectRemoved(IStatusEffectPilot* pkPilot, int32_t iEffectID);

 private:
  // The removal steps of one instance; the type group shows its next
  // instance after the combined state is recomputed. An instance without a
  // definition is reported under the caller's name.
  void RemoveInstance(IStatusEffectPilot* pkPilot, IStatusEffectActor& kActor, QdStatusEffectInstance* pkInstance,
                      const char* pcCaller);
  void HideInstance(IStatusEffectPilot* pkPilot, IStatusEffectActor& kActor, QdStatusEffectInstance& kInstance);
  void ShowInstance(IStatusEffectPilot* pkPilot, IStatusEffectActor& kActor, QdStatusEffectInstance& kInstance);
  void ShowTransformOverNew(IStatusEffectPilot* pkPilot, IStatusEffectActor& kActor, int32_t iEffectID);
  void SetCompanionHidden(IStatusEffectActor& kActor, const CEffectDef& kDef, bool bHidden);
  int64_t EndTimeOf(CEffect& kEffect, int64_t iStartTime, int64_t iEndTime, const Kt::TimeStamp* pkEndDate) const;

  std::map<std::string, std::unique_ptr<QdStatusEffect>> m_kDefinitions;
  std::mutex m_kPendingLock;
  std::map<Kt::GUID, std::list<SStatusEffectAddInfo>> m_kPendingAdds;
  std::map<Kt::GUID, std::list<std::pair<Kt::GUID, int32_t>>> m_kPendingRemovals;
};
