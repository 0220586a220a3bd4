#include "engine/scene/NiCollisionObject.h"

#include <gtest/gtest.h>

#include "PixelTestSupport.h"
#include "SceneTestClasses.h"
#include "engine/scene/tests/StreamSteps.h"

namespace {

using scenetest::Collider;
using scenetest::Leaf;

// A collision object's block links the scene object that owns it, whose
// own block links the collision object back. These files keep the
// collision object first.
class CollisionStreaming : public ::testing::Test {
 protected:
  Collider* Load(const vtest::Bytes& kFile) {
    if (!m_kStream.Load(kFile.data(), static_cast<uint32_t>(kFile.size())) || m_kStream.GetObjectCount() == 0) {
      return nullptr;
    }
    return NiDynamicCast<Collider>(m_kStream.GetObjectAt(0));
  }
  static vtest::Bytes Save(Collider* pkCollider) {
    return pixeltest::SaveObjects({pkCollider, pkCollider->GetSceneObject()});
  }
  // A leaf of the current version whose collision link names the object.
  static vtest::Bytes LeafLinkingCollision(uint32_t uiLink) {
    vtest::Bytes kBytes = scenetest::AVObjectFields(V20_2_0_8);
    kBytes.resize(kBytes.size() - 4);  // the collision link ends the fields
    vtest::PutU32(kBytes, uiLink);
    return kBytes;
  }

  pixeltest::ScopedLoader m_kCollider{"Collider", []() -> NiObject* { return new Collider; }};
  pixeltest::ScopedLoader m_kLeaf{"Leaf", []() -> NiObject* { return new Leaf; }};
  NiNIFStream m_kStream;
};

TEST_F(CollisionStreaming, ReadsTheLinkOfTheObjectThatOwnsIt) {
  vtest::Bytes kLink;
  vtest::PutU32(kLink, 1);
  vtest::Bytes kFile =
      pixeltest::NifFile(V20_2_0_8, {{"Collider", kLink}, {"Leaf", LeafLinkingCollision(0)}}, {0, 1});
  Collider* pkCollider = Load(kFile);
  ASSERT_NE(pkCollider, nullptr);
  ASSERT_NE(pkCollider->GetSceneObject(), nullptr);
  EXPECT_EQ(pkCollider->GetSceneObject(), m_kStream.GetObjectAt(1));
  EXPECT_EQ(pkCollider->GetSceneObject()->GetCollisionObject(), pkCollider);
  EXPECT_EQ(Save(pkCollider), kFile);
}

// A link to an object that does not own the collision object would leave
// it pointing at an object that nothing need hold: the file loads, and the
// collision object points at nothing.
TEST_F(CollisionStreaming, DropsALinkToAnObjectThatDoesNotOwnIt) {
  vtest::Bytes kLink;
  vtest::PutU32(kLink, 1);
  Collider* pkCollider = Load(
      pixeltest::NifFile(V20_2_0_8, {{"Collider", kLink}, {"Leaf", LeafLinkingCollision(NiNIFStream::NULL_LINKID)}},
                         {0, 1}));
  ASSERT_NE(pkCollider, nullptr) << m_kStream.GetLastErrorMessage();
  EXPECT_EQ(pkCollider->GetSceneObject(), nullptr);
  EXPECT_EQ(m_kStream.GetLastError(), 0u);
  NiAVObject* pkLeaf = NiDynamicCast<NiAVObject>(m_kStream.GetObjectAt(1));
  ASSERT_NE(pkLeaf, nullptr);
  EXPECT_EQ(pkLeaf->GetCollisionObject(), nullptr);
}

// Saved on its own, a collision object takes its owner into the file; when
// only the collision object is kept after loading, the owner goes and the
// collision object points at nothing, and saves and loads again.
TEST_F(CollisionStreaming, AnOwnerThatNothingHoldsIsForgotten) {
  NiPointer<Leaf> spLeaf = new Leaf;
  NiPointer<Collider> spCollider = new Collider;
  spCollider->SetSceneObject(spLeaf);
  const vtest::Bytes kFile = pixeltest::SaveObjects({spCollider});
  Collider* pkLoaded = Load(kFile);
  ASSERT_NE(pkLoaded, nullptr);
  EXPECT_EQ(pkLoaded->GetSceneObject(), nullptr);
  const vtest::Bytes kAgain = pixeltest::SaveObjects({pkLoaded});
  NiNIFStream kStream;
  ASSERT_TRUE(kStream.Load(kAgain.data(), static_cast<uint32_t>(kAgain.size()))) << kStream.GetLastErrorMessage();

  // An owner that lets its collision object go, or is destroyed, clears
  // the back-pointer.
  NiPointer<Collider> spOther = new Collider;
  spLeaf->SetCollisionObject(spOther);
  EXPECT_EQ(spCollider->GetSceneObject(), nullptr);
  EXPECT_EQ(spOther->GetSceneObject(), spLeaf);
  spLeaf = nullptr;
  EXPECT_EQ(spOther->GetSceneObject(), nullptr);
}

TEST_F(CollisionStreaming, RoundTripsWithAndWithoutASceneObject) {
  NiPointer<Leaf> spLeaf = new Leaf;
  NiPointer<Collider> spCollider = new Collider;
  spCollider->SetSceneObject(spLeaf);
  vtest::Bytes kFile = Save(spCollider);
  Collider* pkLoaded = Load(kFile);
  ASSERT_NE(pkLoaded, nullptr);
  EXPECT_NE(pkLoaded->GetSceneObject(), nullptr);
  EXPECT_TRUE(spCollider->IsEqual(pkLoaded));
  EXPECT_EQ(Save(pkLoaded), kFile);

  NiPointer<Collider> spAlone = new Collider;
  EXPECT_FALSE(spAlone->IsEqual(spCollider));
  NiPointer<Collider> spLoaded = pixeltest::RoundTrip<Collider>(spAlone);
  ASSERT_NE(spLoaded, nullptr);
  EXPECT_EQ(spLoaded->GetSceneObject(), nullptr);
}

TEST_F(CollisionStreaming, RefusesALinkToAnObjectThatIsNoSceneObject) {
  vtest::Bytes kLink;
  vtest::PutU32(kLink, 1);
  vtest::Bytes kPalette = {0};
  vtest::PutU32(kPalette, 0);
  EXPECT_EQ(Load(pixeltest::NifFile(V20_2_0_8, {{"Collider", kLink}, {"NiPalette", kPalette}}, {0})),
            nullptr);
  EXPECT_EQ(m_kStream.GetLastError(), NiNIFStream::LOAD_DAMAGED);
}

TEST(NiCollisionObject, AttachesOnConstructionAndListsItsSceneObject) {
  NiPointer<Leaf> spLeaf = new Leaf;
  struct Attached : Collider {
    explicit Attached(NiAVObject* pkObject) { SetSceneObject(pkObject); }
  };
  NiPointer<Collider> spCollider = new Attached(spLeaf);
  EXPECT_EQ(spLeaf->GetCollisionObject(), spCollider);
  std::vector<std::string> kLines = scenetest::DebugLines(*spCollider);
  ASSERT_GE(kLines.size(), 2u);
  EXPECT_EQ(kLines[kLines.size() - 2], "--- NiCollisionObject ---");
  EXPECT_EQ(kLines.back().rfind("m_pkSceneObject = ", 0), 0u);
}

TEST(NiCollisionObject, ASecondColliderReplacesAndReleasesTheFirst) {
  NiPointer<Leaf> spLeaf = new Leaf;
  NiPointer<Collider> spFirst = new Collider;
  NiPointer<Collider> spSecond = new Collider;
  spFirst->SetSceneObject(spLeaf);
  ASSERT_EQ(spFirst->GetRefCount(), 2u);
  spSecond->SetSceneObject(spLeaf);
  EXPECT_EQ(spLeaf->GetCollisionObject(), spSecond);
  EXPECT_EQ(spFirst->GetRefCount(), 1u);
  EXPECT_EQ(spSecond->GetRefCount(), 2u);
  // Attaching the same collider again changes nothing.
  spSecond->SetSceneObject(spLeaf);
  EXPECT_EQ(spSecond->GetRefCount(), 2u);
}

}  // namespace
