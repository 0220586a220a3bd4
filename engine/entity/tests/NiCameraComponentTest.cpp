/*
 * Drives the camera component through its named properties and reads the result from the NiCamera
 * it owns. Lens properties are turned into a view frustum, and an entity's UpdateFrame carries the
 * entity's translation and scale over to the camera. Clones are checked to have a camera of their
 * own with the same lens.
 */
#include "engine/entity/NiCameraComponent.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/entity/NiEntityTransform.h"
#include "engine/entity/NiGeneralEntity.h"
#include "engine/entity/NiTransformationComponent.h"
#include "engine/scene/NiCamera.h"

namespace {

TEST(CameraComponent, StartsWithItsDocumentedLens) {
  NiPointer<NiCameraComponent> camera = new NiCameraComponent;
  float fov = 0, aspect = 0, width = 0, far = 0;
  EXPECT_TRUE(camera->GetFloat("Field of View", fov, 0));
  EXPECT_TRUE(camera->GetFloat("Aspect Ratio", aspect, 0));
  EXPECT_TRUE(camera->GetFloat("Orthographic Frustum Width", width, 0));
  EXPECT_TRUE(camera->GetFloat("Far Clipping Plane", far, 0));
  // The aspect ratio is compared bit by bit: 0x3FAAAA8F is 1.33333f, while 4/3 would be
  // 0x3FAAAAAB. Writing the default as a fraction would change the value.
  uint32_t bits;
  std::memcpy(&bits, &aspect, 4);
  EXPECT_EQ(fov, 90.0f);
  EXPECT_EQ(bits, 0x3FAAAA8Fu);
  EXPECT_EQ(width, 100.0f);
  EXPECT_EQ(far, 10000.0f);
  NiObject* root = nullptr;
  EXPECT_TRUE(camera->GetObjectPointer("Scene Root Pointer", root, 0));
  EXPECT_EQ(root, camera->GetCamera());
  // The property has a single element, so index 1 fails.
  EXPECT_FALSE(camera->GetFloat("Field of View", fov, 1));
}

TEST(CameraComponent, FrustumUsesTheSineOfHalfTheFieldOfView) {
  NiPointer<NiCameraComponent> camera = new NiCameraComponent;
  ASSERT_TRUE(camera->SetFloat("Field of View", 90.0f, 0));
  const NiViewFrustum& frustum = camera->GetCamera()->GetViewFrustum();
  // The sine of 45 degrees is 0.70711, where a tangent would give 1. The top is the right edge
  // divided by the aspect ratio: 0.70711 / 1.33333 = 0.53033.
  EXPECT_NEAR(frustum.m_fRight, 0.70711f, 1e-5);
  EXPECT_NEAR(frustum.m_fTop, 0.53033f, 1e-5);
  EXPECT_NEAR(frustum.m_fBottom, -0.53033f, 1e-5);
  bool readOnly = true, saved = false;
  camera->IsPropertyReadOnly("Orthographic Frustum Width", readOnly);
  EXPECT_TRUE(readOnly);
  ASSERT_TRUE(camera->SetBool("Orthographic", true, 0));
  // In orthographic mode the width of 100 gives 50 to each side, and 50 / 1.33333 gives a top of
  // 37.5.
  EXPECT_FLOAT_EQ(camera->GetCamera()->GetViewFrustum().m_fRight, 50.0f);
  EXPECT_NEAR(camera->GetCamera()->GetViewFrustum().m_fTop, 37.5f, 1e-3);
  camera->IsPropertyReadOnly("Field of View", readOnly);
  EXPECT_TRUE(readOnly);
  camera->IsPropertySaved("Orthographic Frustum Width", saved);
  EXPECT_TRUE(saved);
  camera->IsPropertySaved("Scene Root Pointer", saved);
  EXPECT_FALSE(saved);
}

TEST(CameraComponent, FollowsTheEntityTransformWhenItIsComplete) {
  NiPointer<NiGeneralEntity> entity = new NiGeneralEntity("Eye", NiTemplateId(), 2);
  auto* camera = new NiCameraComponent;
  // The raw pointer stays usable because the entity keeps the component for as long as the test
  // holds the entity.
  entity->AddComponent(camera, false);
  entity->UpdateFrame(nullptr, 0.0f, nullptr, nullptr);  // no transform: untouched
  EXPECT_EQ(camera->GetCamera()->GetTranslate(), NiPoint3(0, 0, 0));
  auto* transform = new NiTransformationComponent;
  transform->SetPoint3("Translation", NiPoint3(1, 2, 3), 0);
  transform->SetFloat("Scale", -1.0f, 0);
  entity->AddComponent(transform, false);
  entity->UpdateFrame(nullptr, 0.0f, nullptr, nullptr);
  // The world translation is read, so the frame update must also have brought the camera's world
  // values up to date.
  EXPECT_EQ(camera->GetCamera()->GetWorldTranslate(), NiPoint3(1, 2, 3));
  // The scale of -1 reaches the camera as 1, without its sign.
  EXPECT_EQ(camera->GetCamera()->GetScale(), 1.0f);
  // A negative scale never matches what is stored: a change every frame.
  EXPECT_EQ(NiEntityTransform::Apply(*entity, *camera->GetCamera()), NiEntityTransform::CHANGED);
}

TEST(CameraComponent, ClonesOwnTheirCamera) {
  NiPointer<NiCameraComponent> camera = new NiCameraComponent;
  camera->SetFloat("Aspect Ratio", 2.0f, 0);
  NiPointer<NiComponentInterface> clone = camera->Clone(true);
  EXPECT_EQ(clone->GetMaster(), nullptr);
  NiObject* cloneCamera = nullptr;
  clone->GetObjectPointer("Scene Root Pointer", cloneCamera, 0);
  // A shared camera would let a lens change on the clone alter the original as well.
  EXPECT_NE(cloneCamera, camera->GetCamera());
  float aspect = 0;
  clone->GetFloat("Aspect Ratio", aspect, 0);
  EXPECT_EQ(aspect, 2.0f);
}

}  // namespace
