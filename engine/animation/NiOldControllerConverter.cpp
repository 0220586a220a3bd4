#include "engine/animation/NiOldControllerConverter.h"

#include "engine/animation/NiFloatInterpolator.h"
#include "engine/animation/NiLookAtController.h"
#include "engine/animation/NiLookAtInterpolator.h"
#include "engine/animation/NiPathController.h"
#include "engine/animation/NiPathInterpolator.h"
#include "engine/animation/NiPoint3Interpolator.h"
#include "engine/animation/NiRollController.h"
#include "engine/animation/NiTransformController.h"
#include "engine/animation/NiTransformInterpolator.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiNode.h"
#include "engine/system/NiDebugOutput.h"

namespace {

constexpr uint32_t VERSION_INTERPOLATORS = 0x0A010068;  // 10.1.0.104
// Bit 0 is the flip and bits 1 and 2 are the axis; higher bits of the old flags are dropped.
constexpr uint16_t LOOK_AT_FLAG_BITS = 0x0007;

// The target's first transform controller, or null.
NiTransformController* FirstTransformController(NiObjectNET* pkTarget) {
  for (NiTimeController* pkController = pkTarget->GetControllers(); pkController;
       pkController = pkController->GetNext()) {
    if (auto* pkTransform = NiDynamicCast<NiTransformController>(pkController)) return pkTransform;
  }
  return nullptr;
}

// Takes a key channel of the transform data over into new data of its own.
template <class Data>
Data* TakeKeys(const NiKeyChannel& kChannel) {
  // Null tells the caller to leave that part of the look-at unset and the old channel untouched.
  if (kChannel.GetNumKeys() == 0) return nullptr;
  auto* pkData = new Data;
  // The channel's own key pointer is passed on; the caller empties the channel in the old data
  // right afterwards.
  pkData->ReplaceKeys(kChannel.GetKeys(), kChannel.GetNumKeys(), kChannel.GetKeyType());
  return pkData;
}

}  // namespace

// Copies play settings and key range alone; target, interpolator and list position remain the
// caller's business.
void NiOldControllerConverter::CopyControllerTiming(const NiTimeController* pkFrom, NiTimeController* pkTo) {
  pkTo->SetAnimType(pkFrom->GetAnimType());
  pkTo->SetCycleType(pkFrom->GetCycleType());
  pkTo->SetActive(pkFrom->GetActive());
  pkTo->SetPlayBackwards(pkFrom->GetPlayBackwards());
  pkTo->SetFrequency(pkFrom->GetFrequency());
  pkTo->SetLoKeyTime(pkFrom->GetLoKeyTime());
  pkTo->SetHiKeyTime(pkFrom->GetHiKeyTime());
}

void NiOldControllerConverter::ConvertOldControllers(NiNIFStream& kStream, NiObject* pkObject) {
  if (kStream.GetFileVersion() >= VERSION_INTERPOLATORS || !NiIsKindOf(&NiObjectNET::ms_kTypeRecord, pkObject)) return;
  ConvertControllersOf(pkObject);
}

void NiOldControllerConverter::ConvertControllersOf(NiObject* pkObject) {
  auto* pkTarget = NiDynamicCast<NiAVObject>(pkObject);
  if (!pkTarget) return;
  NiPointer<NiTimeController> spController = pkTarget->GetControllers();
  while (spController) {
    // The successor is fetched first because a conversion takes the current controller off the
    // list. The smart pointers keep both objects alive meanwhile. A controller inserted behind the
    // current one is not visited, which is fine as it is already a transform controller.
    NiPointer<NiTimeController> spNext = spController->GetNext();
    NiTimeController* pkController = spController;
    if (NiIsKindOf(&NiRollController::ms_kTypeRecord, pkController)) {
      ConvertRollController(pkController, pkTarget);
    } else if (NiIsKindOf(&NiLookAtController::ms_kTypeRecord, pkController)) {
      ConvertLookAtController(pkController, pkTarget);
    } else if (NiIsKindOf(&NiPathController::ms_kTypeRecord, pkController)) {
      ConvertPathController(pkController, pkTarget);
    }
    spController = spNext;
  }
  if (auto* pkNode = NiDynamicCast<NiNode>(pkTarget)) {
    for (uint32_t i = 0; i < pkNode->GetArrayCount(); ++i) ConvertControllersOf(pkNode->GetAt(i));
  }
}

// Position and scale keys of the transform interpolator move into the
// look-at's translation and scale; its rotation keys are dropped.
void NiOldControllerConverter::ConvertLookAtController(NiTimeController* pkController, NiObjectNET* pkTarget) {
  auto* pkLookAtController = static_cast<NiLookAtController*>(pkController);
  NiPointer<NiTransformController> spTransform = FirstTransformController(pkTarget);
  auto* pkOld = spTransform ? NiDynamicCast<NiTransformInterpolator>(spTransform->GetInterpolator()) : nullptr;
  // This is also true when a transform controller exists but runs some other kind of interpolator;
  // that one is left alone and a second controller is made.
  const bool bNew = !pkOld;
  if (bNew) {
    spTransform = new NiTransformController;
    // A reused transform controller keeps its own timing instead.
    CopyControllerTiming(pkController, spTransform);
  }
  // Flags of 0x0005 mean flipped, with axis (5 & 6) >> 1 = 2, which is Z.
  const uint16_t usFlags = pkLookAtController->GetLookAtFlags() & LOOK_AT_FLAG_BITS;
  auto* pkLookAt =
      new NiLookAtInterpolator(pkLookAtController->GetLookAt(),
                               static_cast<NiLookAtInterpolator::Axis>((usFlags & NiLookAtInterpolator::AXIS_MASK) >>
                                                                       NiLookAtInterpolator::AXIS_SHIFT),
                               (usFlags & NiLookAtInterpolator::FLIP) != 0);
  // The keys have to be taken before SetInterpolator below replaces the old interpolator, since
  // pkOld may not outlive that call.
  if (NiTransformData* pkData = pkOld ? pkOld->GetTransformData() : nullptr) {
    if (NiPosData* pkPos = TakeKeys<NiPosData>(pkData->GetPosKeys())) {
      pkData->SetPosKeys(nullptr, 0, NiAnimationKey::BASEKEY);
      pkLookAt->SetPartInterpolator(NiLookAtInterpolator::TRANSLATE, new NiPoint3Interpolator(pkPos));
    }
    if (NiFloatData* pkScale = TakeKeys<NiFloatData>(pkData->GetScaleKeys())) {
      pkData->SetScaleKeys(nullptr, 0, NiAnimationKey::BASEKEY);
      pkLookAt->SetPartInterpolator(NiLookAtInterpolator::SCALE, new NiFloatInterpolator(pkScale));
    }
  }
  spTransform->SetInterpolator(pkLookAt);
  pkLookAt->CollapseKeys();
  // A reused controller already belongs to the target.
  if (bNew) spTransform->SetTarget(pkTarget);
  pkTarget->RemoveController(pkController);
}

// A new transform controller takes the path controller's place in the list.
void NiOldControllerConverter::ConvertPathController(NiTimeController* pkController, NiObjectNET* pkTarget) {
  auto* pkPathController = static_cast<NiPathController*>(pkController);
  auto* pkPath = new NiPathInterpolator;
  pkPath->GetCurve().CopyFrom(pkPathController->GetCurve());
  NiTransformController* pkTransform = FirstTransformController(pkTarget);
  // Reuse is limited to a transform controller without an interpolator, so an existing animation
  // is not overwritten by the path.
  if (pkTransform && !pkTransform->GetInterpolator()) {
    pkTransform->SetInterpolator(pkPath);
    CopyControllerTiming(pkController, pkTransform);
  } else {
    NiPointer<NiTransformController> spNew = new NiTransformController;
    spNew->SetInterpolator(pkPath);
    spNew->SetTarget(pkTarget);
    CopyControllerTiming(pkController, spNew);
    // SetTarget also enters the controller in the target's list, so it is taken out again and
    // linked by hand. spNew holds it while it is on no list.
    pkTarget->RemoveController(spNew);
    // The new controller must get its successor before the old one is pointed at it, or the rest
    // of the list would be lost. A list of A, path, B becomes A, path, new, B, and the removal
    // below leaves A, new, B.
    spNew->SetNext(pkController->GetNext());
    pkController->SetNext(spNew);
  }
  pkPath->CollapseKeys();
  pkTarget->RemoveController(pkController);
}

// The roll finds only a look-at converted before it: listed after the
// roll, the look-at comes too late and the roll is lost.
void NiOldControllerConverter::ConvertRollController(NiTimeController* pkController, NiObjectNET* pkTarget) {
  // Holds the roll controller until the end of the function, past its removal from the list.
  NiPointer<NiTimeController> spKeep = pkController;
  for (NiTimeController* pkWalk = pkTarget->GetControllers(); pkWalk; pkWalk = pkWalk->GetNext()) {
    auto* pkTransform = NiDynamicCast<NiTransformController>(pkWalk);
    auto* pkLookAt = pkTransform ? NiDynamicCast<NiLookAtInterpolator>(pkTransform->GetInterpolator()) : nullptr;
    // Transform controllers that run something else are passed over; the first look-at found takes
    // the roll and ends the search.
    if (!pkLookAt) continue;
    auto* pkRoll = static_cast<NiRollController*>(pkController);
    pkLookAt->SetPartInterpolator(NiLookAtInterpolator::ROLL, new NiFloatInterpolator(pkRoll->GetFloatData()));
    // The roll's timing replaces whatever the transform controller had, including timing copied
    // from the look-at.
    CopyControllerTiming(pkController, pkTransform);
    float fBegin = 0.0f, fEnd = 0.0f;
    // The range is read after the roll is attached, so it includes the roll's keys. Keys are then
    // ensured at both ends and the controller's range is recomputed, and collapsing comes last
    // because the steps before it work on the keys.
    pkLookAt->GetKeyTimeRange(fBegin, fEnd);
    pkLookAt->EnsureKeysAt(fBegin, fEnd);
    pkTransform->RecomputeTimeRange();
    pkLookAt->CollapseKeys();
    pkTarget->RemoveController(pkController);
    return;
  }
  NiDebugOutput("Warning: a roll controller without a look-at before it is dropped.\n");
  pkTarget->RemoveController(pkController);
}
