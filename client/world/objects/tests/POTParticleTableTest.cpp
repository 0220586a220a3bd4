// Equipment particles by point of time: which item wins a point of time,
// where its particle is attached and when it is removed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/world/objects/QdPOTParticleTable.h"
#include "engine/scene/NiNode.h"

namespace {

// Turns each attach and detach into a line of text, so a test can compare the calls and their
// order in one go. For a point only the slot, the x coordinate and the particle are written;
// rotation and scale are dropped.
class RecordingPOTActor : public QdPOTParticleActor {
 public:
  void AttachParticleS(int32_t iSlot, const std::string& kNode, const std::string& kID, float fScale) override {
    kCalls.push_back("node " + std::to_string(iSlot) + " " + kNode + " " + kID + " " + std::to_string(fScale));
  }
  void AttachParticleToPointWithRotate(int32_t iSlot, const NiPoint3& kAt, const NiMatrix3&, const std::string& kID,
                                       float) override {
    kCalls.push_back("point " + std::to_string(iSlot) + " " + std::to_string(static_cast<int>(kAt.x)) + " " + kID);
  }
  NiPoint3 GetNodeWorldPosition(const std::string& kNode) const override {
    // Two different positions, so the x written for a point tells whether the node name asked for
    // was empty (0) or not (7).
    return kNode.empty() ? NiPoint3(0, 0, 0) : NiPoint3(7, 0, 0);
  }
  NiMatrix3 GetRotation() const override { return NiMatrix3(); }
  void DetachFrom(int32_t iSlot) override { kCalls.push_back("detach " + std::to_string(iSlot)); }

  std::vector<std::string> kCalls;
};

// iPOT is a mask of points of time. The event key "hit" and the scale of 2 are the same for all
// items and show up in the expected results; the second particle and the detach flag stay at their
// defaults.
SItemPOTParticleInfo POTInfo(const char* pcID, int32_t iPOT, const char* pcNode = "Bip01 R Hand") {
  SItemPOTParticleInfo kInfo;
  kInfo.kNodeName = pcNode;
  kInfo.kParticleID = pcID;
  kInfo.kEventKey = "hit";
  kInfo.iPOT = iPOT;
  kInfo.fScale = 2.0f;
  return kInfo;
}

// Both items want ACTION_START, and the sword was there first. It also holds ACTION_EVENT, which
// must survive when only ACTION_START is unregistered.
TEST(POTParticleTableTest, TheFirstRegisteredItemWinsAPointOfTime) {
  QdPOTParticleTable kTable;
  kTable.Register(POTInfo("sword", QdPOTParticleTable::ACTION_START | QdPOTParticleTable::ACTION_EVENT));
  kTable.Register(POTInfo("ring", QdPOTParticleTable::ACTION_START));
  SItemPOTParticleInfo kFound;
  ASSERT_TRUE(kTable.Find(QdPOTParticleTable::ACTION_START, kFound));
  EXPECT_EQ(kFound.kParticleID, "sword");
  // Removing the ring's mask removes the sword's point of time too.
  kTable.Unregister(QdPOTParticleTable::ACTION_START);
  EXPECT_FALSE(kTable.Find(QdPOTParticleTable::ACTION_START, kFound));
  EXPECT_TRUE(kTable.Find(QdPOTParticleTable::ACTION_EVENT, kFound));
  kTable.Clear();
  EXPECT_FALSE(kTable.Find(QdPOTParticleTable::ACTION_EVENT, kFound));
}

TEST(POTParticleTableTest, ParticlesGoToTheNodeOrThePointInTheOneSlot) {
  QdPOTParticleTable kTable;
  kTable.Register(POTInfo("sword", QdPOTParticleTable::ACTION_START));
  kTable.Register(POTInfo("aura", QdPOTParticleTable::ACTION_EVENT, ""));
  RecordingPOTActor kActor;
  // The item has the event key "hit" but is found with an empty key: the key counts for
  // ACTION_EVENT alone, where "swing" is refused and "hit" accepted.
  EXPECT_TRUE(kTable.AttachPOTParticleToActor(QdPOTParticleTable::ACTION_START, kActor, ""));
  EXPECT_FALSE(kTable.AttachPOTParticleToActor(QdPOTParticleTable::ACTION_EVENT, kActor, "swing"));
  EXPECT_TRUE(kTable.AttachPOTParticleToActor(QdPOTParticleTable::ACTION_EVENT, kActor, "hit"));
  // Nothing was registered for this point of time, so there is nothing to attach.
  EXPECT_FALSE(kTable.AttachPOTParticleToActor(QdPOTParticleTable::PROJECTILE_START, kActor, ""));
  // The refused calls leave no line. The sword names a node and goes there with its scale, while
  // the aura has no node name and goes to a point. Both use slot 60000.
  EXPECT_EQ(kActor.kCalls, (std::vector<std::string>{"node 60000 Bip01 R Hand sword 2.000000", "point 60000 0 aura"}));
}

TEST(POTParticleTableTest, ProjectilesUseTheSecondParticleID) {
  QdPOTParticleTable kTable;
  SItemPOTParticleInfo kInfo = POTInfo("bow", QdPOTParticleTable::PROJECTILE_START);
  kTable.Register(kInfo);
  NiPointer<NiNode> spArrow = new NiNode;
  std::vector<std::string> kAsked;
  // Notes each particle ID it is asked for and makes nothing for an empty one, which the table has
  // to report as a failure.
  auto kMaker = [&kAsked](const std::string& kID, float) -> NiAVObject* {
    kAsked.push_back(kID);
    return kID.empty() ? nullptr : new NiNode;
  };
  EXPECT_FALSE(kTable.AttachPOTParticleToProjectile(QdPOTParticleTable::PROJECTILE_START, *spArrow, kMaker));
  kInfo.kSecondParticleID = "arrow_trail";
  // Needed before registering again: the first item to take a point of time keeps it, so the entry
  // without a second ID would win.
  kTable.Clear();
  kTable.Register(kInfo);
  EXPECT_TRUE(kTable.AttachPOTParticleToProjectile(QdPOTParticleTable::PROJECTILE_START, *spArrow, kMaker));
  // The first ID, "bow", is never asked for, not even as a fallback when the second is empty.
  EXPECT_EQ(kAsked, (std::vector<std::string>{"", "arrow_trail"}));
  // The failed attempt left no child on the arrow.
  EXPECT_EQ(spArrow->GetChildCount(), 1u);
}

TEST(POTParticleTableTest, TheActionEndDetachesOncePerAskingPointOfTime) {
  QdPOTParticleTable kTable;
  SItemPOTParticleInfo kInfo = POTInfo("sword", QdPOTParticleTable::ACTION_START | QdPOTParticleTable::ACTION_EVENT);
  kInfo.bDetachWhenActionEnd = true;
  kTable.Register(kInfo);
  kTable.Register(POTInfo("bow", QdPOTParticleTable::PROJECTILE_START));
  RecordingPOTActor kActor;
  kTable.DetachPOTParticles(kActor);
  // The sword covers two points of time and is detached once for each, though both mean the same
  // slot. The bow does not ask for a detach and adds no line.
  EXPECT_EQ(kActor.kCalls, (std::vector<std::string>{"detach 60000", "detach 60000"}));
}

}  // namespace
