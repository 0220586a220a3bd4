// Switch nodes and the level-of-detail node built on them.
#include <gtest/gtest.h>

#include "engine/scene/NiCullingProcess.h"
#include "engine/scene/NiLODNode.h"
#include "engine/scene/NiSwitchNode.h"
#include "engine/scene/tests/RenderTestClasses.h"
#include "engine/scene/tests/SceneTestClasses.h"
#include "engine/scene/tests/StreamSteps.h"

namespace {

using scenetest::Ball;
using scenetest::DebugLines;
using scenetest::Names;

// Level by the distance from the camera to the node: below the first
// threshold level 0, below the second level 1, else level 2. A forced level
// stands for itself.
class DistanceLOD : public NiLODData {
  NiDeclareTypeRecord

 public:
  // The tests place nodes at 5, 15 and 50, so the defaults of 10 and 20 put one distance in each
  // of the three ranges.
  DistanceLOD(float fNear = 10.0f, float fFar = 20.0f) : m_afThresholds{fNear, fFar} {}
  static NiObject* CreateObject() { return new DistanceLOD; }

  // Both comparisons are strict, so a distance equal to a threshold belongs to the farther level:
  // 15 gives level 1, exactly 10 also gives 1, and exactly 20 gives 2. World positions are read
  // here, so the node needs an Update after being moved, or the level is chosen from its old
  // place.
  int GetLODLevel(const NiCamera* pkCamera, NiLODNode* pkNode) const override {
    float fDistance = (pkNode->GetWorldTranslate() - pkCamera->GetWorldLocation()).Length();
    if (fDistance < m_afThresholds[0]) return 0;
    return fDistance < m_afThresholds[1] ? 1 : 2;
  }
  // Counts the calls so that a test can tell that the node reached its data. The count takes no
  // part in IsEqual or in the stream.
  void UpdateWorldData(NiLODNode*) override { ++m_iWorldUpdates; }
  // Hands both thresholds on, since a copy built with the defaults would compare unequal for any
  // other pair. The update count starts again at 0.
  NiLODData* Duplicate() const override { return new DistanceLOD(m_afThresholds[0], m_afThresholds[1]); }
  int GetLODIndex(int iLevel) const override { return iLevel; }
  // The cast itself checks nothing. The base comparison stands first in the && chain, so the
  // thresholds are read through the cast pointer only after the base has accepted the other
  // object.
  bool IsEqual(const NiObject* pkOther) const override {
    const auto* pkData = static_cast<const DistanceLOD*>(pkOther);
    return NiLODData::IsEqual(pkOther) && m_afThresholds[0] == pkData->m_afThresholds[0] &&
           m_afThresholds[1] == pkData->m_afThresholds[1];
  }
  // Reads the base part first and then two floats, the same order in which SaveToStream writes
  // them. A change to one method needs the same change in the other.
  void LoadFromStream(NiNIFStream& kStream) override {
    NiLODData::LoadFromStream(kStream);
    kStream.ReadValues(m_afThresholds, 2);
  }
  void SaveToStream(NiNIFStream& kStream) override {
    NiLODData::SaveToStream(kStream);
    kStream.WriteValues(m_afThresholds, 2);
  }

  float m_afThresholds[2];
  mutable int m_iWorldUpdates = 0;
};
NiImplementTypeRecord(DistanceLOD, NiLODData);

// Another kind of data with the same rule.
class OtherLOD : public DistanceLOD {
  // Only the type record differs. A default OtherLOD has the same thresholds, 10 and 20, as a
  // default DistanceLOD, so the equality test can vary the kind while the values stay alike.
  NiDeclareTypeRecord
};
NiImplementTypeRecord(OtherLOD, DistanceLOD);

// A switch-node kind with three balls in front of a camera.
template <class T>
NiPointer<T> ThreeBalls() {
  // Slots 0, 1 and 2 hold "near", "middle" and "far". All three balls sit at the node's own
  // origin, so a test tells them apart by name or slot and not by place.
  NiPointer<T> spNode(new T);
  spNode->AttachChild(Ball("near", NiPoint3(0, 0, 0), 1));
  spNode->AttachChild(Ball("middle", NiPoint3(0, 0, 0), 1));
  spNode->AttachChild(Ball("far", NiPoint3(0, 0, 0), 1));
  return spNode;
}

// A copy that keeps the names, so that it can compare equal.
NiPointer<NiObject> ExactCopy(NiObject* pkObject) {
  NiCloneContext kContext(NiCloneContext::COPY_EXACT, '$');
  return pkObject->Clone(kContext);
}

// What the node shows to the wide test camera at the origin.
std::vector<std::string> Shown(NiAVObject* pkScene) {
  // Culls without calling Update on the scene first. A caller that has moved something must update
  // it beforehand, unless the test is about what culling itself brings up to date.
  NiPointer<NiCamera> spCamera = scenetest::WideCamera();
  NiVisibleArray kVisible;
  NiCullingProcess kProcess(&kVisible);
  kProcess.Process(spCamera, pkScene, nullptr);
  return Names(kVisible);
}

// ---------------------------------------------------------------------------
// Switch node

TEST(NiSwitchNode, ANewNodeShowsNothing) {
  NiPointer<NiSwitchNode> spSwitch = ThreeBalls<NiSwitchNode>();
  // Index -1 means that no child is active. That is why the bound keeps radius 0 below, although
  // three balls are attached.
  EXPECT_EQ(spSwitch->GetIndex(), -1);
  EXPECT_EQ(spSwitch->GetSwitchFlags(), 3u);
  spSwitch->SetTranslate(NiPoint3(10, 0, 0));
  spSwitch->Update(0.0f);
  EXPECT_EQ(spSwitch->GetWorldBound().m_fRadius, 0.0f);
  spSwitch->ComputeWorldBound();
  EXPECT_EQ(spSwitch->GetWorldBound().m_fRadius, 0.0f);
  EXPECT_TRUE(Shown(spSwitch).empty());
}

TEST(NiSwitchNode, OnlyTheActiveChildIsUpdatedAndOthersCatchUpWhenShown) {
  NiPointer<NiSwitchNode> spSwitch = ThreeBalls<NiSwitchNode>();
  spSwitch->SetIndex(1);
  spSwitch->SetTranslate(NiPoint3(10, 0, 0));
  spSwitch->Update(0.0f);
  EXPECT_EQ(spSwitch->GetAt(1)->GetWorldTranslate(), NiPoint3(10, 0, 0));
  // Child 2 is not active, so Update passes it by: it stays at the origin and its stamp stays 0,
  // while the stamp of child 1 matches the node's.
  EXPECT_EQ(spSwitch->GetAt(2)->GetWorldTranslate(), NiPoint3(0, 0, 0));
  EXPECT_EQ(spSwitch->GetWorldBound().m_kCenter, NiPoint3(10, 0, 0));
  EXPECT_EQ(spSwitch->GetChildUpdateStamp(1), spSwitch->GetUpdateStamp());
  EXPECT_EQ(spSwitch->GetChildUpdateStamp(2), 0u);

  // No Update call follows this switch. Child 2 still has its old place here, yet by the end of
  // the cull it has moved to x = 10 and carries the node's current stamp. Child 0 was neither
  // active nor shown and remains stale.
  spSwitch->SetIndex(2);
  EXPECT_EQ(Shown(spSwitch), std::vector<std::string>{"far"});
  EXPECT_EQ(spSwitch->GetAt(2)->GetWorldTranslate(), NiPoint3(10, 0, 0));
  EXPECT_EQ(spSwitch->GetChildUpdateStamp(2), spSwitch->GetUpdateStamp());
  EXPECT_EQ(spSwitch->GetAt(0)->GetWorldTranslate(), NiPoint3(0, 0, 0));

  // The model-bound pass brings every child up to date.
  spSwitch->RefreshModelBound();
  EXPECT_EQ(spSwitch->GetAt(0)->GetWorldTranslate(), NiPoint3(10, 0, 0));
}

TEST(NiSwitchNode, UpdatingAllChildrenStillShowsOne) {
  NiPointer<NiSwitchNode> spSwitch = ThreeBalls<NiSwitchNode>();
  spSwitch->SetUpdateOnlyActiveChild(false);
  spSwitch->SetIndex(0);
  spSwitch->SetTranslate(NiPoint3(10, 0, 0));
  spSwitch->Update(0.0f);
  for (uint32_t i = 0; i < 3; ++i) EXPECT_EQ(spSwitch->GetAt(i)->GetWorldTranslate(), NiPoint3(10, 0, 0)) << i;
  EXPECT_EQ(Shown(spSwitch), std::vector<std::string>{"near"});
  // Clearing update-only-active drops bit 0, which takes the initial 3 to 2. The next Update
  // passes false as its second argument, and that clears bit 1 as well, leaving 0.
  EXPECT_EQ(spSwitch->GetSwitchFlags(), 2u);
  spSwitch->Update(0.0f, false);
  EXPECT_EQ(spSwitch->GetSwitchFlags(), 0u);
}

TEST(NiSwitchNode, DetachingTheActiveChildClearsTheIndex) {
  NiPointer<NiSwitchNode> spSwitch = ThreeBalls<NiSwitchNode>();
  spSwitch->SetIndex(1);
  spSwitch->Update(0.0f);
  // Detaching empties a slot without moving the others, so index 1 still names the same child, and
  // the node's stamp stays at the 1 it got from the single Update.
  spSwitch->DetachAt(2);
  EXPECT_EQ(spSwitch->GetIndex(), 1);
  EXPECT_EQ(spSwitch->GetUpdateStamp(), 1u);
  // Removing the active child resets the index to -1 and the slot's stamp to 0, so a child put
  // there later doesn't pass for an updated one.
  spSwitch->DetachChild(spSwitch->GetAt(1));
  EXPECT_EQ(spSwitch->GetIndex(), -1);
  EXPECT_EQ(spSwitch->GetChildUpdateStamp(1), 0u);

  spSwitch->SetIndex(0);
  // Slot 5 lies beyond the three slots filled so far. Its stamp has to start at 0 as well, so that
  // the new child counts as not yet updated.
  spSwitch->SetAt(5, Ball("late", NiPoint3(0, 0, 0), 1));
  EXPECT_EQ(spSwitch->GetChildUpdateStamp(5), 0u);
  spSwitch->SetIndex(5);
  spSwitch->SetTranslate(NiPoint3(10, 0, 0));
  spSwitch->Update(0.0f);
  EXPECT_EQ(Shown(spSwitch), std::vector<std::string>{"late"});
}

TEST(NiSwitchNode, EqualityAndCopies) {
  NiPointer<NiSwitchNode> spSwitch = ThreeBalls<NiSwitchNode>();
  spSwitch->SetIndex(2);
  NiPointer<NiObject> spCopy = ExactCopy(spSwitch);
  auto* pkCopy = NiDynamicCast<NiSwitchNode>(&*spCopy);
  ASSERT_NE(pkCopy, nullptr);
  EXPECT_EQ(pkCopy->GetIndex(), 2);
  EXPECT_EQ(pkCopy->GetArrayCount(), 3u);
  EXPECT_TRUE(pkCopy->IsEqual(spSwitch));
  pkCopy->Update(0.0f, false);  // bit 1 and the stamps differ now
  EXPECT_TRUE(pkCopy->IsEqual(spSwitch));
  pkCopy->SetUpdateOnlyActiveChild(false);
  EXPECT_FALSE(pkCopy->IsEqual(spSwitch));
  // Put back before the index changes, so that the second inequality comes from the index alone.
  pkCopy->SetUpdateOnlyActiveChild(true);
  pkCopy->SetIndex(1);
  EXPECT_FALSE(pkCopy->IsEqual(spSwitch));

  std::vector<std::string> kLines = DebugLines(*spSwitch);
  ASSERT_GE(kLines.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(kLines.end() - 3, kLines.end()),
            (std::vector<std::string>{"--- NiSwitchNode ---", "m_iIndex = 2", "m_bUpdateOnlyActive = true"}));
}

TEST(NiSwitchNode, SwitchFlagsOfOldAndNewFiles) {
  NiPointer<NiSwitchNode> spSwitch(new NiSwitchNode);
  // 10.0.1.1: the flags are the high byte of the old object flags.
  vtest::Bytes kOld = scenetest::NodeFields(0x0A000101, 0x0110);
  vtest::PutU32(kOld, 2);
  EXPECT_EQ(scenetest::LoadSteps(*spSwitch, 0x0A000101, kOld), kOld.size());
  // The old object flags 0x0110 have the high byte 0x01, and setting bit 1 turns that into 0x0003.
  EXPECT_EQ(spSwitch->GetSwitchFlags(), 0x0003u);
  EXPECT_EQ(spSwitch->GetIndex(), 2);

  // 10.0.1.2: the flags are stored; bit 1 is set after loading in any case.
  vtest::Bytes kNew = scenetest::NodeFields(0x0A000102);
  vtest::PutU16(kNew, 0x0010);
  // Read as a signed 32-bit value this is -1, no active child. It also has to replace the 2 left
  // in the same object by the first load.
  vtest::PutU32(kNew, 0xFFFFFFFF);
  EXPECT_EQ(scenetest::LoadSteps(*spSwitch, 0x0A000102, kNew, nullptr, 0x0300), kNew.size());
  // The stored 0x0010 with bit 1 added gives 0x0012. The save below writes that value, not the one
  // that was read.
  EXPECT_EQ(spSwitch->GetSwitchFlags(), 0x0012u);
  EXPECT_EQ(spSwitch->GetIndex(), -1);

  vtest::Bytes kSaved = scenetest::NodeFields(scenetest::CURRENT);
  vtest::PutU16(kSaved, 0x0012);
  vtest::PutU32(kSaved, 0xFFFFFFFF);
  EXPECT_EQ(scenetest::SaveStep(*spSwitch), kSaved);
}

// ---------------------------------------------------------------------------
// Level-of-detail node

class NiLODNodeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_spLOD->SetLODData(m_spData);
    m_spRoot->AttachChild(m_spLOD);
  }
  // The forced level is static and shared by all LOD nodes. Resetting it here keeps a test that
  // stops early from forcing the level in the tests after it.
  void TearDown() override { NiLODNode::SetForcedLevel(-1); }

  // Places the node at a distance along the view direction and culls.
  std::vector<std::string> ShownAt(float fDistance) {
    // The camera is at the origin, so the x coordinate is the distance. The Update must come
    // before the cull, because DistanceLOD measures from the world position.
    m_spLOD->SetTranslate(NiPoint3(fDistance, 0, 0));
    m_spRoot->Update(0.0f);
    return Shown(m_spRoot);
  }

  NiPointer<NiNode> m_spRoot{new NiNode};
  NiPointer<NiLODNode> m_spLOD{ThreeBalls<NiLODNode>()};
  NiPointer<DistanceLOD> m_spData{new DistanceLOD};
};

TEST_F(NiLODNodeTest, TheCameraDistanceChoosesTheChild) {
  // Unlike a plain switch node, which starts at -1, a LOD node starts with child 0 active.
  EXPECT_EQ(NiLODNode().GetIndex(), 0);
  EXPECT_EQ(ShownAt(5.0f), std::vector<std::string>{"near"});
  EXPECT_EQ(ShownAt(15.0f), std::vector<std::string>{"middle"});
  EXPECT_EQ(ShownAt(50.0f), std::vector<std::string>{"far"});
  EXPECT_EQ(m_spLOD->GetIndex(), 2);
  EXPECT_GT(m_spData->m_iWorldUpdates, 0);
}

TEST_F(NiLODNodeTest, AnEmptySlotFallsBackToTheNearestLowerChild) {
  // Distance 50 asks for level 2, whose slot is now empty, so the search goes down to slot 1. Once
  // all slots are empty, the index ends at -1 and nothing is shown.
  m_spLOD->DetachAt(2);
  EXPECT_EQ(ShownAt(50.0f), std::vector<std::string>{"middle"});
  m_spLOD->DetachAt(1);
  m_spLOD->DetachAt(0);
  EXPECT_TRUE(ShownAt(50.0f).empty());
  EXPECT_EQ(m_spLOD->GetIndex(), -1);
}

TEST_F(NiLODNodeTest, AForcedLevelOverridesEveryNode) {
  // Each forced level is tried at a distance where the rule would choose another child: 50 alone
  // would give "far", and 5 would give "near". Level -1 hands the choice back to the distance.
  NiLODNode::SetForcedLevel(0);
  EXPECT_EQ(ShownAt(50.0f), std::vector<std::string>{"near"});
  NiLODNode::SetForcedLevel(7);  // past the children: the last one
  EXPECT_EQ(ShownAt(5.0f), std::vector<std::string>{"far"});
  NiLODNode::SetForcedLevel(-1);
  EXPECT_EQ(ShownAt(15.0f), std::vector<std::string>{"middle"});
}

TEST_F(NiLODNodeTest, ADisabledNodeKeepsItsChild) {
  EXPECT_EQ(ShownAt(15.0f), std::vector<std::string>{"middle"});
  // The first cull left index 1, and a disabled node keeps it at 5 and at 50 alike. The data is
  // removed before the node is enabled again, so the last check covers an active node without
  // data, which also keeps its index.
  m_spLOD->SetLODActive(false);
  EXPECT_EQ(ShownAt(5.0f), std::vector<std::string>{"middle"});
  EXPECT_EQ(ShownAt(50.0f), std::vector<std::string>{"middle"});
  m_spLOD->SetLODData(nullptr);
  m_spLOD->SetLODActive(true);
  EXPECT_EQ(ShownAt(5.0f), std::vector<std::string>{"middle"});
}

TEST_F(NiLODNodeTest, EqualityNeedsDataOfTheSameKind) {
  NiPointer<NiObject> spCopy = ExactCopy(m_spLOD);
  auto* pkCopy = NiDynamicCast<NiLODNode>(&*spCopy);
  ASSERT_NE(pkCopy, nullptr);
  ASSERT_NE(pkCopy->GetLODData(), nullptr);
  // The copy owns a data object of its own, so replacing the data on one node leaves the other
  // alone.
  EXPECT_NE(pkCopy->GetLODData(), m_spData);
  EXPECT_TRUE(pkCopy->IsEqual(m_spLOD));

  pkCopy->SetLODData(new OtherLOD);
  EXPECT_FALSE(pkCopy->IsEqual(m_spLOD));
  // Same kind this time, with only the second threshold changed from 20 to 30.
  pkCopy->SetLODData(new DistanceLOD(10.0f, 30.0f));
  EXPECT_FALSE(pkCopy->IsEqual(m_spLOD));
  pkCopy->SetLODData(nullptr);
  EXPECT_FALSE(pkCopy->IsEqual(m_spLOD));
  // Asked in both directions, because either side may be the one without data. Two nodes that both
  // lack data are equal.
  EXPECT_FALSE(m_spLOD->IsEqual(pkCopy));
  m_spLOD->SetLODData(nullptr);
  EXPECT_TRUE(pkCopy->IsEqual(m_spLOD));
  EXPECT_EQ(DebugLines(*m_spLOD).back(), "NULL LOD Data");
}

TEST_F(NiLODNodeTest, StreamsItsDataByLink) {
  // The stream creates objects by type name, so the loader must be registered before the round
  // trip. It is taken out again afterwards because the registration is global.
  NiNIFStream::RegisterLoader("DistanceLOD", &DistanceLOD::CreateObject);
  NiPointer<NiLODNode> spLOD(new NiLODNode);
  spLOD->AttachChild(new NiNode);
  spLOD->AttachChild(new NiNode);
  spLOD->SetLODData(new DistanceLOD(3.0f, 4.0f));
  spLOD->SetIndex(1);
  NiPointer<NiObject> spLoaded = scenetest::RoundTrip(spLOD);
  NiNIFStream::UnregisterLoader("DistanceLOD");
  auto* pkLoaded = NiDynamicCast<NiLODNode>(&*spLoaded);
  ASSERT_NE(pkLoaded, nullptr);
  EXPECT_EQ(pkLoaded->GetArrayCount(), 2u);
  ASSERT_NE(pkLoaded->GetLODData(), nullptr);
  // The file held 4, whereas CreateObject starts with 20, so this value can only have come from
  // the stream. Likewise index 1 differs from a new node's 0.
  EXPECT_EQ(static_cast<DistanceLOD*>(pkLoaded->GetLODData())->m_afThresholds[1], 4.0f);
  EXPECT_EQ(pkLoaded->GetIndex(), 1);
}

}  // namespace
