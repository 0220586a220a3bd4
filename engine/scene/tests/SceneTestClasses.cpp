/*
 * Defines type records for the test classes, each naming its base, and the update that slides a
 * target along x.
 */
#include "engine/scene/tests/SceneTestClasses.h"

namespace scenetest {

NiImplementTypeRecord(Named, NiObjectNET);
NiImplementTypeRecord(Ticker, NiTimeController);
NiImplementTypeRecord(Mover, Ticker);
NiImplementTypeRecord(Slider, Mover);
NiImplementTypeRecord(Leaf, NiAVObject);
NiImplementTypeRecord(Collider, NiCollisionObject);
NiImplementTypeRecord(TestTexture, NiTexture);

void Slider::Update(float fTime) {
  // Must run first: it sets m_fLastScaled, which becomes the target's x.
  Ticker::Update(fTime);
  if (auto* pkTarget = NiDynamicCast<NiAVObject>(GetTarget())) pkTarget->SetTranslate(NiPoint3(m_fLastScaled, 0, 0));
}

}  // namespace scenetest
