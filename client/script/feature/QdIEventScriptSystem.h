#pragma once
// The event-script system's operations the scripts reach: events are queued,
// ended, asked after and reloaded. The program's system registers itself;
// until then the scripts' calls answer false.
#include <cstdint>

class QdIEventScriptSystem {
 public:
  virtual ~QdIEventScriptSystem() = default;

  virtual bool ActivateEvent(int32_t iEventNo) = 0;
  virtual bool DeactivateEvent(int32_t iEventNo) = 0;
  virtual void DeactivateAll() = 0;
  virtual bool IsNowActivated(int32_t iEventNo) const = 0;
  virtual bool IsNowActivate() const = 0;
  virtual bool IsNowUpdate() const = 0;
  virtual void ReloadAll() = 0;
  virtual void Reload(int32_t iEventNo) = 0;
  // The world is gone: its events end without their end steps, and the
  // scripts loaded for its map go with them.
  virtual void ReleaseWorld() = 0;
  // A new world: no update is under way any more, even when an event's
  // own command changed the map.
  virtual void EnterWorld() = 0;

  // The program's system; null before one registers.
  static QdIEventScriptSystem* Get();
  static void Set(QdIEventScriptSystem* pkSystem);
};
