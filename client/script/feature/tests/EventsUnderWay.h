#pragma once
// An event-script system whose only answer is whether events are under way.
#include "client/script/feature/QdIEventScriptSystem.h"

namespace scripttest {

class EventsUnderWay : public QdIEventScriptSystem {
 public:
  bool ActivateEvent(int32_t) override { return false; }
  bool DeactivateEvent(int32_t) override { return false; }
  void DeactivateAll() override {}
  bool IsNowActivated(int32_t) const override { return false; }
  bool IsNowActivate() const override { return m_bActive; }
  bool IsNowUpdate() const override { return false; }
  void ReloadAll() override {}
  void Reload(int32_t) override {}
  void ReleaseWorld() override {}
  void EnterWorld() override {}
  bool m_bActive = false;
};

}  // namespace scripttest
