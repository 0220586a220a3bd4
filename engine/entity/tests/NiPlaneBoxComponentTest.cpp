/*
 * Checks the geometry that the plane and box components build from their size, and how they take
 * their placement from the transformation component beside them. Nodes and shapes appear with the
 * first UpdateFrame, so sizes are set before it and vertices are read after it. The plane's colour
 * also depends on the camera handed to AddToVisibleSet, which the test calls before the update
 * whose colours it reads.
 */
#include <gtest/gtest.h>

#include "engine/entity/NiBoxComponent.h"
#include "engine/entity/NiEntityErrorCollector.h"
#include "engine/entity/NiGeneralEntity.h"
#include "engine/entity/NiPlaneComponent.h"
#include "engine/entity/NiRenderContext.h"
#include "engine/entity/NiTransformationComponent.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiTriShapeData.h"
#include "engine/system/NiColorA.h"
#include "engine/system/NiPoint2.h"

namespace {

TEST(PlaneComponent, SizeRevertsAndIsAskedAtElementZeroOnly) {
  NiPointer<NiPlaneComponent> plane = new NiPlaneComponent;
  NiPoint2 size;
  EXPECT_TRUE(plane->GetPoint2("PlaneSize", size, 0));
  EXPECT_EQ(size, NiPoint2(1, 1));
  EXPECT_TRUE(plane->SetPoint2("PlaneSize", NiPoint2(4, 2), 0));
  EXPECT_FALSE(plane->GetPoint2("PlaneSize", size, 1));
  bool canRevert = false;
  EXPECT_TRUE(plane->CanRevertProperty("PlaneSize", canRevert));
  EXPECT_TRUE(canRevert);
  // No master is set here, so reverting goes back to the built-in size of 1 by 1.
  EXPECT_TRUE(plane->RevertProperty("PlaneSize"));
  plane->GetPoint2("PlaneSize", size, 0);
  EXPECT_EQ(size, NiPoint2(1, 1));
}

TEST(PlaneComponent, MissingTransformIsReportedEachUpdate) {
  NiPointer<NiGeneralEntity> entity = new NiGeneralEntity("Door", NiTemplateId(), 1);
  auto* plane = new NiPlaneComponent;
  entity->AddComponent(plane, false);
  NiPointer<NiEntityErrorCollector> errors = new NiEntityErrorCollector;
  // Starting from a real node proves that the getter wrote the null: before the first update the
  // property is known but has no root to give.
  NiPointer<NiNode> sentinel = new NiNode(0);
  NiObject* root = sentinel;
  EXPECT_TRUE(plane->GetObjectPointer("Scene Root Pointer", root, 0));
  EXPECT_EQ(root, nullptr);
  entity->UpdateFrame(nullptr, 0.0f, errors, nullptr);
  entity->UpdateFrame(nullptr, 0.0f, errors, nullptr);
  // Two updates with three missing properties each make six errors, in the order translation,
  // rotation, scale. Nothing is remembered between updates.
  ASSERT_EQ(errors->GetErrorCount(), 6u);
  EXPECT_STREQ(errors->GetErrorMessage(0), "Translation property not found.");
  EXPECT_STREQ(errors->GetErrorMessage(2), "Scale property not found.");
  EXPECT_STREQ(errors->GetEntityName(1), "Door");
  EXPECT_STREQ(errors->GetPropertyName(1), "Rotation");
  // The node is built even though no placement was found.
  EXPECT_NE(plane->GetSceneRoot(), nullptr);
}

TEST(PlaneComponent, VerticesFollowTheSizeAndShadeFollowsTheCamera) {
  NiPointer<NiGeneralEntity> entity = new NiGeneralEntity("Door", NiTemplateId(), 2);
  entity->AddComponent(new NiTransformationComponent, false);
  auto* plane = new NiPlaneComponent;
  entity->AddComponent(plane, false);
  plane->SetPoint2("PlaneSize", NiPoint2(2, 4), 0);
  entity->UpdateFrame(nullptr, 0.0f, nullptr, nullptr);
  // This pointer is read again after later updates, so an update has to rewrite the same data
  // object and not replace it.
  NiGeometryData* data = plane->GetShape()->GetModelData();
  // A size of 2 by 4 spans x from -1 to 1 and z from -2 to 2 at y 0; vertices 0 and 2 are opposite
  // corners.
  EXPECT_EQ(data->GetVertices()[0], NiPoint3(-1, 0, 2));
  EXPECT_EQ(data->GetVertices()[2], NiPoint3(1, 0, -2));
  EXPECT_FLOAT_EQ(data->GetColors()[0].r, 0.5f);  // no camera seen yet
  // The face normal of the quad, in world space.
  NiPoint3 normal = (data->GetVertices()[1] - data->GetVertices()[0]).Cross(data->GetVertices()[2] - data->GetVertices()[1]);
  normal = normal * (1.0f / normal.Length());
  struct Case {
    float sign, shade;
  };
  // A camera whose first axis runs against the normal gives full shade 1, and one whose first axis
  // runs along it gives 0.
  for (const Case& c : {Case{-1.0f, 1.0f}, Case{1.0f, 0.0f}}) {
    NiPointer<NiCamera> camera = new NiCamera;
    NiMatrix3 look;
    look.SetCol(0, normal * c.sign);
    // The quad lies in the xz plane, so its normal runs along y, and the x and z axes fill the
    // other two columns at right angles to it.
    look.SetCol(1, NiPoint3(1, 0, 0));
    look.SetCol(2, NiPoint3(0, 0, 1));
    camera->SetRotate(look);
    // Carries the new rotation into the camera's world transform before the plane looks at it.
    camera->Update(0.0f);
    NiRenderContext context;
    context.m_pkCamera = camera;
    plane->AddToVisibleSet(context, nullptr);
    entity->UpdateFrame(nullptr, 0.0f, nullptr, nullptr);
    EXPECT_NEAR(data->GetColors()[0].r, c.shade, 1e-5) << c.sign;
  }
}

TEST(BoxComponent, FacesSitOnTheBoxSides) {
  NiPointer<NiGeneralEntity> entity = new NiGeneralEntity("Room", NiTemplateId(), 2);
  auto* transform = new NiTransformationComponent;
  // A negative scale reaches the node as its absolute value, so the scale of the box's root is
  // expected to be 2.
  transform->SetFloat("Scale", -2.0f, 0);
  entity->AddComponent(transform, false);
  auto* box = new NiBoxComponent;
  entity->AddComponent(box, false);
  box->SetPoint3("BoxSize", NiPoint3(2, 4, 6), 0);
  entity->UpdateFrame(nullptr, 0.0f, nullptr, nullptr);
  NiTriShape* face = box->GetFace(0);
  // The size 2, 4, 6 has halves 1, 2, 3. Face 0 is moved to y -2, while its own vertices stay at y
  // 0 and span x by 1 and z by 3 either way.
  EXPECT_EQ(face->GetTranslate(), NiPoint3(0, -2, 0));
  EXPECT_EQ(face->GetModelData()->GetVertices()[0], NiPoint3(-1, 0, 3));
  EXPECT_EQ(face->GetModelData()->GetVertices()[2], NiPoint3(1, 0, -3));
  EXPECT_EQ(box->GetFace(2)->GetModelData()->GetColors()[0], NiColorA(1, 0, 0, 0.5f));
  EXPECT_EQ(box->GetSceneRoot()->GetScale(), 2.0f);
  // Cloned after an update on purpose: the clone takes over the size but not the node already
  // built, which stays with the original.
  NiPointer<NiComponentInterface> clone = box->Clone(false);
  NiPointer<NiNode> sentinel = new NiNode(0);
  NiObject* root = sentinel;
  clone->GetObjectPointer("Scene Root Pointer", root, 0);
  EXPECT_EQ(root, nullptr);
  NiPoint3 size;
  clone->GetPoint3("BoxSize", size, 0);
  EXPECT_EQ(size, NiPoint3(2, 4, 6));
}

}  // namespace
