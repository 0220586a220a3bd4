#pragma once
// Plays event scripts one at a time: an asked-for event waits in a queue,
// starts when nothing else plays and no quest dialog is open, and advances
// every world frame until its last command is done or it is stopped. While
// one plays the hit-point bars are hidden, and the scripts and the server
// are told of its start and end.
#include <cstdint>
#include <list>
#include <memory>
#include <set>
#include <string>

#include "client/script/feature/QdIEventScriptSystem.h"

class QdEventScriptInstance;

class QdEventScriptSystem : public QdIEventScriptSystem {
 public:
  static constexpr uint16_t PT_C_M_NFY_BEGIN_EVENT_SCRIPT = 18001;
  static constexpr uint16_t PT_C_M_NFY_END_EVENT_SCRIPT = 18002;

  QdEventScriptSystem();
  ~QdEventScriptSystem() override;

  static QdEventScriptSystem& Instance();

  bool ActivateEvent(int32_t iEventNo) override;
  // Activates the event after the delay, by a timer of the current world;
  // false without a world. Each event number has a timer of its own.
  bool ActivateEvent(int32_t iEventNo, float fDelay);
  bool DeactivateEvent(int32_t iEventNo) override;
  void DeactivateAll() override;
  bool IsNowActivated(int32_t iEventNo) const override;
  bool IsNowActivate() const override;
  bool IsNowUpdate() const override { return m_bUpdating; }
  void ReloadAll() override;
  void Reload(int32_t iEventNo) override;
  void ReleaseWorld() override;
  void EnterWorld() override { m_bUpdating = false; }

  void Update(float fAccumTime, float fFrameTime);
  // Every instance goes without end steps or packets.
  void ClearAll();

 private:
  using Instances = std::list<std::unique_ptr<QdEventScriptInstance>>;

  void OnActivateEvent(int32_t iEventNo);
  void OnDeactivateEvent(int32_t iEventNo);
  static bool HasEvent(const Instances& kInstances, int32_t iEventNo);

  Instances m_kRunning;
  Instances m_kQueue;
  std::set<int32_t> m_kStopRequests;
  std::set<int32_t> m_kPending;
  bool m_bUpdating = false;
};
