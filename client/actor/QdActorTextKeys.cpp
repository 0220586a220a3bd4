// Whether an animation of the actor carries a text key.
#include <cstring>

#include "client/actor/QdActor.h"
#include "client/world/actions/QdActionSlot.h"
#include "engine/animation/NiActorManager.h"
#include "engine/animation/NiControllerSequence.h"

bool QdActor::HaveAnimationTextKey(const char* pcKey, const char* pcAnimationName) const {
  NiActorManager* pkManager = GetActorManager();
  const QdActionSlot* pkSlot = GetActionSlot();
  if (pkManager == nullptr || pkSlot == nullptr || pcKey == nullptr) return false;
  // A null animation name asks about the current sequence; a given name is resolved through the
  // action slot, which overwrites this index.
  int32_t iSequence = m_iCurAnimationSeq;
  if (pcAnimationName != nullptr && !pkSlot->GetAnimation(pcAnimationName, iSequence, false)) return false;
  // The current sequence can be negative, such as the -2 set by a transformation, and would become
  // a huge index in the cast below.
  if (iSequence < 0) return false;
  const NiControllerSequence* pkSequence = pkManager->GetSequence(static_cast<uint32_t>(iSequence));
  const NiTextKeyExtraData* pkKeys = pkSequence != nullptr ? pkSequence->GetTextKeys() : nullptr;
  if (pkKeys == nullptr) return false;
  for (uint32_t i = 0; i < pkKeys->GetNumKeys(); ++i) {
    const char* pcText = pkKeys->GetKeyAt(i).GetText();
    // The whole text must match, case included; a key that merely begins with pcKey does not
    // count.
    if (pcText != nullptr && std::strcmp(pcText, pcKey) == 0) return true;
  }
  return false;
}
