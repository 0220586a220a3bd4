/*
 * Passes text keys of the playing sequence to the owner's current action, and to the event script
 * when that action declines them. The last key, its sequence and its event time are kept to drop
 * repeats.
 */
#include "client/actor/ActorCallbackObject.h"

#include "client/actor/ActorServices.h"
#include "client/actor/QdActor.h"
#include "client/world/actions/QdAction.h"

void ActorCallbackObject::TextKeyEvent(NiActorManager*, uint32_t uiSequenceID, const NiFixedString& kKey,
                                       NiTextKeyMatch*, float, float fEventTime) {
  if (m_pkOwner == nullptr) return;
  // Runs before the repeat test, so a repeated key reaches it too.
  m_pkOwner->PoseOutOfView();
  // A std::string must not be built from a null pointer, so a null key becomes an empty text.
  const std::string kText = static_cast<const char*>(kKey) != nullptr ? static_cast<const char*>(kKey) : "";
  const int32_t iSequence = static_cast<int32_t>(uiSequenceID);
  // All three must match: the same key at another event time, as in the next loop, is passed on.
  if (iSequence == m_iLastSequenceID && kText == m_kLastTextKey && fEventTime == m_fLastEventTime) return;
  m_iLastSequenceID = iSequence;
  m_fLastEventTime = fEventTime;
  m_kLastTextKey = kText;
  QdAction* pkAction = m_pkOwner->GetAction();
  // Without an action the key ends here and the script is not asked either.
  if (pkAction == nullptr || pkAction->Event(m_pkOwner, kText.c_str(), iSequence)) return;
  ActorServices& kServices = ActorServices::Get();
  if (kServices.eventScript) kServices.eventScript(m_kEventScript, m_pkOwner, kText);
}
