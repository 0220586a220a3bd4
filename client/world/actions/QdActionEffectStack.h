#pragma once
// The effects an actor plays as actions, the active one first, and an
// action the actor wanted to start meanwhile. When the last effect is gone
// the actor gets back that action, or its default action; a death effect
// never gives anything back. Main thread only.
#include <cstdint>
#include <list>
#include <memory>

#include "base/text/GUID.h"

class IActionActor;
class QdAction;
class QdActionEffect;

class QdActionEffectStack {
 public:
  static constexpr int32_t ACTIONEFFECT_RESURRECTION02 = 10100;

  explicit QdActionEffectStack(IActionActor* parent);
  virtual ~QdActionEffectStack();
  QdActionEffectStack(const QdActionEffectStack&) = delete;
  QdActionEffectStack& operator=(const QdActionEffectStack&) = delete;

  // Each new action effect replaces what was playing; a hit reaction never
  // interrupts another effect, and a dying actor takes only resurrections.
  void AddNewEffect(const Kt::GUID& caster, int32_t instanceID, bool unconfirmed, int32_t effectNo,
                    uint32_t syncStamp);
  // Retires the effects whose action finished.
  void Update(float time, float frameTime);
  void RemoveEffectsById(int32_t effectNo, bool restore);
  QdActionEffect* FindEffectById(int32_t effectNo) const;
  // The stack takes the action over; false (the old one kept, the new one
  // still the caller's) when a remote actor's positioned action would give
  // way to one without a position.
  bool SetReservedAction(QdAction* action);
  void Clear();

  size_t GetEffectCount() const { return m_kEffects.size(); }
  QdActionEffect* GetTopEffect() const { return m_kEffects.empty() ? nullptr : m_kEffects.front().get(); }
  QdAction* GetReservedAction() const { return m_pkReservedAction; }

 private:
  bool HoldsDeath() const;
  void ActivateTop();
  // After the last effect: the reserved action, else the default action.
  void RestoreAction();
  void ReleaseReservedAction();

  std::list<std::unique_ptr<QdActionEffect>> m_kEffects;
  IActionActor* m_pkParentActor;
  QdAction* m_pkReservedAction = nullptr;
};
