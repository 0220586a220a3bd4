#pragma once
// One effect played as an action of an actor (a hit reaction, death, a
// knock-back): the effect number is also a skill number whose action name
// names the action to play.
#include <cstdint>
#include <string>

#include "base/text/GUID.h"

class IActionActor;

class QdActionEffect {
 public:
  QdActionEffect(IActionActor* actor, const Kt::GUID& caster, int32_t instanceID, int32_t effectNo, bool unconfirmed,
                 uint32_t syncStamp);
  virtual ~QdActionEffect() = default;

  // Asks the actor to play the effect's action, which learns the caster.
  void Activate();
  // True unless the actor's current action plays this effect and has not
  // finished.
  bool IsFinished() const;
  // The server confirmed the effect.
  void SetStamp(uint32_t syncStamp);

  int32_t GetEffectNo() const { return m_iEffectNo; }
  const std::string& GetActionName() const { return m_kActionName; }
  bool IsDeath() const { return m_bDeath; }
  void SetDeath(bool death) { m_bDeath = death; }
  bool IsUnconfirmed() const { return m_bUnconfirmed; }
  uint32_t GetSyncStamp() const { return m_uiSyncStamp; }
  int32_t GetInstanceID() const { return m_iInstanceID; }
  const Kt::GUID& GetCaster() const { return m_kCaster; }

 private:
  IActionActor* m_pkActor;
  bool m_bUnconfirmed;
  uint32_t m_uiSyncStamp;
  int32_t m_iInstanceID;
  Kt::GUID m_kCaster;
  int32_t m_iEffectNo;
  std::string m_kActionName;
  bool m_bDeath = false;
};
