/*
 * Declares the manager that joins stored events, watch lists and virtual checks. A derived class
 * can answer for other target types by overriding CheckCondition and DoAction, and can leave the
 * rest to the base versions, which log what they do not handle. The order of use is to load the
 * events, call BuildWatchLists, then send reports.
 */
#pragma once
// Runs the world events of one map: learns which conditions watch which
// things, re-evaluates them when the map reports a change, sets each
// event's status from its conditions and runs its actions. World events as
// targets are handled here; other targets go to the virtual operations of
// a derived manager. One thread drives a manager.
#include <cstdint>
#include <list>
#include <map>
#include <utility>

#include "base/text/GUID.h"
#include "rules/events/QdWorldEventBaseMgr.h"

class CAbilObject;

class QdWorldEventMgr : public QdWorldEventBaseMgr {
 public:
  using SWatch = std::pair<QdWorldEvent*, SWorldEventCondition*>;
  // Maps a watched thing to the conditions that wait for it. The pointers own nothing and stay
  // valid only while the event and its condition remain in their containers.
  template <class Key>
  using CONT_WATCH = std::map<Key, std::list<SWatch>>;
  template <class Key>
  using CONT_COUNT = std::map<Key, int32_t>;

  // Status changes that run actions may set off further changes; past this
  // depth the chain is cut and logged.
  static constexpr int kMaxCascadeDepth = 32;

  QdWorldEventMgr() = default;
  // Copied watch lists would point into the source manager's events.
  QdWorldEventMgr(const QdWorldEventMgr&) = delete;
  QdWorldEventMgr& operator=(const QdWorldEventMgr&) = delete;

  // Called after a status change, before its actions run, and also by SetEnable, where Status has
  // not changed. Empty in this class.
  virtual void OnStatusChanged(QdWorldEvent& event);
  // An override reports its verdict through OnConditionResult; returning without that call leaves
  // the mark as it was. extra is 0 or whatever the reporter passed, such as the holder's address
  // from OnMonsterEffect.
  virtual void CheckCondition(int32_t ground, SWorldEventCondition& condition, QdWorldEvent& event, uintptr_t extra);
  virtual void DoAction(int32_t ground, const SWorldEventAction& action, QdWorldEvent& event);

  void BuildWatchLists();
  bool SetStatus(int32_t ground, uint16_t id, uint8_t status);
  bool SetEnable(uint16_t id, bool enable);
  bool OnConditionResult(int32_t ground, uint16_t id, const SWorldEventCondition& condition, bool satisfied);
  void OnTimer(int32_t ground, uint32_t elapsed);
  void RecheckWorldEvent(int32_t ground, uint16_t id, uintptr_t extra);
  void OnMonsterRegen(int32_t ground, const Kt::GUID& point, int32_t group, uintptr_t extra);
  void OnObjectRegen(int32_t ground, const Kt::GUID& point, int32_t group, uintptr_t extra);
  void OnClientObjectChanged(int32_t ground, uint16_t objectId);
  void OnIndunState(int32_t ground, int32_t state, uintptr_t extra);
  void OnEventGroundState(int32_t ground, int32_t state);
  void OnMonsterEffect(int32_t ground, CAbilObject* holder);
  int32_t GetWaitingRegenGroupCount();
  void WriteToPacket(Kt::Stream& stream) const;

  // Counters of the derived managers; nothing here reads them.
  void AddGuidCountA(const Kt::GUID& key) { Add(m_kGuidCountA, key); }
  void RemoveGuidCountA(const Kt::GUID& key) { Remove(m_kGuidCountA, key); }
  int32_t GetGuidCountA(const Kt::GUID& key) const { return Count(m_kGuidCountA, key); }
  // Tells whether the key was added since the last clear, not whether its count is above 0: after
  // one add and one remove this is true and GetGuidCountA gives 0.
  bool HasGuidCountA(const Kt::GUID& key) const { return m_kGuidCountA.count(key) != 0; }
  void AddNumberCountA(int32_t key) { Add(m_kNumberCountA, key); }
  void RemoveNumberCountA(int32_t key) { Remove(m_kNumberCountA, key); }
  int32_t GetNumberCountA(int32_t key) const { return Count(m_kNumberCountA, key); }
  bool HasNumberCountA(int32_t key) const { return m_kNumberCountA.count(key) != 0; }
  void AddGuidCountB(const Kt::GUID& key) { Add(m_kGuidCountB, key); }
  void RemoveGuidCountB(const Kt::GUID& key) { Remove(m_kGuidCountB, key); }
  int32_t GetGuidCountB(const Kt::GUID& key) const { return Count(m_kGuidCountB, key); }
  bool HasGuidCountB(const Kt::GUID& key) const { return m_kGuidCountB.count(key) != 0; }
  void AddNumberCountB(int32_t key) { Add(m_kNumberCountB, key); }
  void RemoveNumberCountB(int32_t key) { Remove(m_kNumberCountB, key); }
  int32_t GetNumberCountB(int32_t key) const { return Count(m_kNumberCountB, key); }
  bool HasNumberCountB(int32_t key) const { return m_kNumberCountB.count(key) != 0; }
  void ClearCounters();

 protected:
  void RecheckConditions(int32_t ground, QdWorldEvent::CONT_CONDITION& list, QdWorldEvent& event, uintptr_t extra);
  void RunActions(int32_t ground, const QdWorldEvent::CONT_ACTION& list, QdWorldEvent& event);

 private:
  template <class Key>
  static void Add(CONT_COUNT<Key>& counts, const Key& key) {
    ++counts[key];
  }
  // Stops at 0 and keeps the entry, so surplus removes do not make a later add start below 0; an
  // unknown key is ignored.
  template <class Key>
  static void Remove(CONT_COUNT<Key>& counts, const Key& key) {
    const auto found = counts.find(key);
    if (found != counts.end() && found->second > 0) --found->second;
  }
  // Uses find because operator[] would insert the missing key and cannot be called on a const map.
  template <class Key>
  static int32_t Count(const CONT_COUNT<Key>& counts, const Key& key) {
    const auto found = counts.find(key);
    return found == counts.end() ? 0 : found->second;
  }
  template <class Key>
  void RecheckWatchers(int32_t ground, const CONT_WATCH<Key>& watches, const Key& key, uintptr_t extra);
  template <class Key>
  void CheckWatchingConditions(int32_t ground, const CONT_WATCH<Key>& watches, const Key& key, uintptr_t extra);
  void AddWatch(QdWorldEvent& event, SWorldEventCondition& condition);

  CONT_COUNT<Kt::GUID> m_kGuidCountA;
  CONT_COUNT<int32_t> m_kNumberCountA;
  CONT_COUNT<Kt::GUID> m_kGuidCountB;
  CONT_COUNT<int32_t> m_kNumberCountB;
  CONT_WATCH<Kt::GUID> m_kMonRegenPointWatch;
  CONT_WATCH<int32_t> m_kMonRegenGroupWatch;
  CONT_WATCH<Kt::GUID> m_kObjectRegenPointWatch;
  CONT_WATCH<int32_t> m_kObjectRegenGroupWatch;
  CONT_WATCH<uint16_t> m_kWorldEventWatch;
  CONT_WATCH<uint16_t> m_kClientObjectWatch;
  CONT_WATCH<int32_t> m_kMonEffectWatch;
  // Keyed by the condition's Value, the state waited for, as is the next map.
  CONT_WATCH<int32_t> m_kIndunStateWatch;
  CONT_WATCH<int32_t> m_kEventGroundStateWatch;
  // Number of SetStatus calls now nested; back to 0 once the outermost returns.
  int m_iCascadeDepth = 0;
};
