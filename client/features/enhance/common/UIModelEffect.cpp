/*
 * Shows a model node with its sound and hides it once a hold time has passed on the application's
 * clock. Nothing is stored here: the caller keeps the time returned by Start and passes it to End
 * until that returns true.
 */
#include "client/features/enhance/common/UIModelEffect.h"

#include "client/script/RuntimeGlobals.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIModelView.h"
#include "client/world/actions/IActionActor.h"
#include "client/world/effects/QdEffectSound.h"
#include "engine/scene/NiAVObject.h"

namespace {

constexpr float kSoundMinDistance = 80.0f;
constexpr float kSoundMaxDistance = 100.0f;

}  // namespace

UIModelView* UIModelEffect::FindView(const std::string& kView) { return UIScriptServices().FindUIModel(kView); }

float UIModelEffect::Start(UIModelView& kView, const std::string& kNode, const std::string& kSound) {
  const float fStart = RuntimeGlobals::GetAccumTime();
  kView.SetModelVisible(kNode, true);
  kView.StartNIFAnimation(kNode);
  kView.SetEnableUpdate(true);
  // Without a sound object the node is still shown and the start time still returned.
  if (QdEffectSound* pkSound = QdEffectSound::GetCurrent()) {
    NiAVObject* pkActor = dynamic_cast<NiAVObject*>(UIScriptServices().PlayerActionActor());
    pkSound->PlayAudioSourceByID(0, kSound, 0.0f, kSoundMinDistance, kSoundMaxDistance, pkActor, nullptr, true);
  }
  return fStart;
}

bool UIModelEffect::End(UIModelView& kView, const std::string& kNode, float fStart, float fHold) {
  const float fElapsed = RuntimeGlobals::GetAccumTime() - fStart;
  // With a start at 10.0 and a hold of 0.53, a call at 10.5 returns false and one at 10.6 hides
  // the node.
  if (fElapsed < fHold) return false;
  kView.SetModelVisible(kNode, false);
  kView.SetEnableUpdate(false);
  return true;
}
