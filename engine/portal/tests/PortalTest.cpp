/*
 * Tests NiPortal through its stream steps and through direct calls. The stream tests put a
 * portal's own fields behind a common object record, load the result into a new portal, and
 * compare the state, the count of bytes read and often the bytes saved again. The others build
 * portals from a square and check bounds, world vertices, equality, cloning and transform changes.
 */
#include <gtest/gtest.h>

#include "PortalStreamSupport.h"
#include "engine/portal/NiPortal.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/tests/StreamSteps.h"

using portaltest::Concat;
using portaltest::LoadSteps;
using portaltest::SaveStep;

namespace {

// A unit square in the plane z = 0. Its centre is (0.5, 0.5, 0), and corner 2 is the one that
// moves on both x and y when scaled.
const NiPoint3 g_akSquare[4] = {NiPoint3(0, 0, 0), NiPoint3(1, 0, 0), NiPoint3(1, 1, 0), NiPoint3(0, 1, 0)};

vtest::Bytes ObjectRecord() { return scenetest::AVObjectFields(NiNIFStream::CURRENT_VERSION); }

}  // namespace

TEST(NiPortalStream, ActivePortalWithoutAdjoiner) {
  vtest::Bytes kTail = vtest::Fixture("engine/portal/tests/data/portal-tail.hex");
  // The 58 bytes are three 16-bit words (6), four vertices of 12 bytes (48) and the adjoiner's
  // link id (4).
  ASSERT_EQ(kTail.size(), 58u);
  vtest::Bytes kBytes = Concat(ObjectRecord(), kTail);
  NiPointer<NiPortal> spPortal = new NiPortal;
  portaltest::StepResult kResult = LoadSteps(*spPortal, NiNIFStream::CURRENT_VERSION, kBytes);
  ASSERT_FALSE(kResult.bFailed);
  EXPECT_EQ(kResult.uiConsumed, kBytes.size());
  EXPECT_TRUE(spPortal->GetActive());
  ASSERT_EQ(spPortal->GetVertexCount(), 4u);
  EXPECT_EQ(spPortal->GetModelVertices()[2], NiPoint3(1, 1, 0));
  EXPECT_EQ(spPortal->GetAdjoiner(), nullptr);
  // Half the diagonal of the unit square: sqrt(2) / 2.
  EXPECT_FLOAT_EQ(spPortal->GetModelBound().m_fRadius, 0.70710677f);
  EXPECT_EQ(SaveStep(*spPortal), kBytes);
}

TEST(NiPortalStream, OldFilesTakeTheFlagsFromTheObjectWord) {
  constexpr uint32_t V10_0_1_1 = 0x0A000101;
  // Both states expected below must come from this word, since the old portal record has no flags
  // word of its own: only two 16-bit words stand before the link here, against three in the
  // current form.
  vtest::Bytes kBytes = scenetest::AVObjectFields(V10_0_1_1, 0x0040 | 0x0001);
  for (uint16_t usValue : {0, 0}) vtest::PutU16(kBytes, usValue);  // reserved, no vertices
  // The id of a null link: no adjoiner.
  vtest::PutU32(kBytes, 0xFFFFFFFF);
  NiPointer<NiPortal> spPortal = new NiPortal;
  portaltest::StepResult kResult = LoadSteps(*spPortal, V10_0_1_1, kBytes);
  ASSERT_FALSE(kResult.bFailed);
  EXPECT_EQ(kResult.uiConsumed, kBytes.size());
  EXPECT_TRUE(spPortal->GetActive());
  EXPECT_TRUE(spPortal->GetAppCulled());
}

TEST(NiPortalStream, AdjoinerLinksAndSavesOnlyWhenRegistered) {
  NiPointer<NiNode> spRoom = new NiNode;
  NiPointer<NiPortal> spPortal = new NiPortal(4, g_akSquare, spRoom, false);
  vtest::Bytes kLinked = SaveStep(*spPortal, {{7, spRoom}});
  const uint8_t aucSeven[4] = {7, 0, 0, 0};
  // The adjoiner's id is the last field of the record, low byte first.
  EXPECT_TRUE(std::equal(aucSeven, aucSeven + 4, kLinked.end() - 4));
  // Without a table the stream knows no id for the room, so the null link 0xFFFFFFFF is written
  // instead.
  vtest::Bytes kUnregistered = SaveStep(*spPortal);
  EXPECT_EQ(kUnregistered.back(), 0xFF);
  NiPointer<NiPortal> spLoaded = new NiPortal;
  ASSERT_FALSE(LoadSteps(*spLoaded, NiNIFStream::CURRENT_VERSION, kLinked, {{7, spRoom}}).bFailed);
  EXPECT_EQ(spLoaded->GetAdjoiner(), spRoom);
  EXPECT_FALSE(spLoaded->GetActive());
  EXPECT_EQ(spRoom->GetRefCount(), 1u);  // the adjoiner holds no reference
}

TEST(NiPortalStream, TruncatedVertexListFailsTheLoad) {
  vtest::Bytes kTail = vtest::Fixture("engine/portal/tests/data/portal-tail.hex");
  // Byte 4 is the low byte of the vertex count, after two 16-bit words. 255 vertices need 3060
  // bytes, but only 52 are left.
  kTail[4] = 0xFF;  // 255 vertices announced, 4 present
  NiPointer<NiPortal> spPortal = new NiPortal;
  EXPECT_TRUE(LoadSteps(*spPortal, NiNIFStream::CURRENT_VERSION, Concat(ObjectRecord(), kTail)).bFailed);
  EXPECT_EQ(spPortal->GetVertexCount(), 0u);
}

TEST(NiPortal, ConstructionWorldVerticesAndEquality) {
  NiPointer<NiPortal> spEmpty = new NiPortal(0, nullptr, nullptr, true);
  EXPECT_EQ(spEmpty->GetModelBound().m_fRadius, 0.0f);
  EXPECT_EQ(spEmpty->GetModelBound().m_kCenter, NiPoint3::ZERO);

  NiPointer<NiNode> spA = new NiNode, spB = new NiNode;
  NiPointer<NiPortal> spPortal = new NiPortal(4, g_akSquare, spA, true);
  NiPointer<NiPortal> spTwin = new NiPortal(4, g_akSquare, spB, true);
  EXPECT_TRUE(spPortal->IsEqual(spTwin));  // adjoiners do not count
  spTwin->SetActive(false);
  EXPECT_FALSE(spPortal->IsEqual(spTwin));

  spPortal->SetTranslate(NiPoint3(0, 0, 5));
  spPortal->SetScale(2.0f);
  spPortal->Update(0.0f);
  // Scale comes before translation: (1, 1, 0) * 2 + (0, 0, 5) = (2, 2, 5). The bound's centre goes
  // the same way, from (0.5, 0.5, 0) to (1, 1, 5).
  EXPECT_EQ(spPortal->GetWorldVertices()[2], NiPoint3(2, 2, 5));
  EXPECT_EQ(spPortal->GetWorldBound().m_kCenter, NiPoint3(1, 1, 5));

  NiPointer<NiNode> spHolder = new NiNode;
  spHolder->AttachChild(spPortal);
  NiPointer<NiObject> spClone = spHolder->Clone();
  // The cloned node holds the same portal, not a copy of it.
  EXPECT_EQ(static_cast<NiNode*>(static_cast<NiObject*>(spClone))->GetAt(0), spPortal);
}

TEST(NiPortal, TransformChangesBakeIntoTheVertices) {
  NiPointer<NiPortal> spPortal = new NiPortal(4, g_akSquare, nullptr, true);
  NiMatrix3 kTurn;
  kTurn.MakeIdentity();
  // With false the change acts directly in the portal's own space: z goes from 0 to 3.
  spPortal->ApplyTransformChange(kTurn, NiPoint3(0, 0, 3), false);
  EXPECT_EQ(spPortal->GetModelVertices()[1], NiPoint3(1, 0, 3));
  EXPECT_EQ(spPortal->GetModelBound().m_kCenter.z, 3.0f);
  spPortal->SetScale(2.0f);
  // With true the change is given outside the portal's scale, so it is divided by that scale
  // first: 4 / 2 = 2, and z goes from 3 to 5.
  spPortal->ApplyTransformChange(kTurn, NiPoint3(0, 0, 4), true);
  EXPECT_EQ(spPortal->GetModelVertices()[1], NiPoint3(1, 0, 5));
  // A scale of 0 cannot carry a change into the portal's space.
  spPortal->SetScale(0.0f);
  spPortal->ApplyTransformChange(kTurn, NiPoint3(0, 0, 4), true);
  EXPECT_EQ(spPortal->GetModelVertices()[1], NiPoint3(1, 0, 5));
}
