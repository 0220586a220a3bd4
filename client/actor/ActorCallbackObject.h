#pragma once
// What the actor manager tells an actor about the sequence it plays: text
// keys go to the actor's current action and, when it does not take them,
// to the event script of the actor's definition. A key repeated for the
// same sequence at the same event time is passed on once.
#include <cstdint>
#include <string>

#include "engine/animation/NiActorManager.h"

class QdActor;

class ActorCallbackObject : public NiActorManager::CallbackObject {
 public:
  ActorCallbackObject(QdActor* pkOwner, const std::string& kEventScript)
      : m_pkOwner(pkOwner), m_kEventScript(kEventScript) {}

  void AnimActivated(NiActorManager*, uint32_t, float, float) override {}
  void AnimDeactivated(NiActorManager*, uint32_t, float, float) override {}
  void TextKeyEvent(NiActorManager* pkManager, uint32_t uiSequenceID, const NiFixedString& kKey,
                    NiTextKeyMatch* pkMatch, float fTime, float fEventTime) override;
  void EndOfSequence(NiActorManager*, uint32_t, float, float) override {}

  const std::string& GetEventScript() const { return m_kEventScript; }

 private:
  QdActor* m_pkOwner;
  std::string m_kEventScript;
  int32_t m_iLastSequenceID = -2;
  float m_fLastEventTime = -1.0f;
  std::string m_kLastTextKey;
};
