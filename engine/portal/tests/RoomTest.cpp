/*
 * Tests rooms and room groups: their stream records, the walls that decide whether a point is
 * inside, and the lists of portals, fixtures and rooms that are mirrored in the node's children.
 * Stream tests join a node record with a hand-built or fixture tail and pass a link table that
 * names the linked objects. Wall planes are set in model space and take part in point tests
 * through their world planes, so the tests call Update before they rely on them. The order of
 * lists and children is checked exactly, because it decides which room is found first and what is
 * saved.
 */
#include <gtest/gtest.h>

#include "PortalStreamSupport.h"
#include "engine/portal/NiOldWall.h"
#include "engine/portal/NiRoom.h"
#include "engine/portal/NiRoomGroup.h"
#include "engine/portal/NiRoomWall.h"
#include "engine/scene/NiCullingProcess.h"
#include "engine/scene/NiVisibleArray.h"
#include "engine/scene/tests/StreamSteps.h"

using portaltest::Concat;
using portaltest::LoadSteps;
using portaltest::SaveStep;

namespace {

vtest::Bytes NodeRecord(uint32_t uiVersion = NiNIFStream::CURRENT_VERSION) { return scenetest::NodeFields(uiVersion); }

// A link list as the records hold it: a 32-bit count, then one 32-bit id per entry. {3, 4, 5}
// gives 16 bytes, and an empty list gives four zero bytes.
vtest::Bytes Links(std::initializer_list<uint32_t> kIds) {
  vtest::Bytes kBytes;
  vtest::PutU32(kBytes, static_cast<uint32_t>(kIds.size()));
  for (uint32_t uiId : kIds) vtest::PutU32(kBytes, uiId);
  return kBytes;
}

// Copies the list from head to tail, so a comparison checks the order as well as the members.
std::vector<NiObject*> Entries(const NiRoomGroup::RoomList& kList) {
  std::vector<NiObject*> kEntries;
  for (NiTListIterator kPos = kList.GetHeadPos(); kPos; kPos = kList.GetNextPos(kPos)) kEntries.push_back(kList.Get(kPos));
  return kEntries;
}

// Empty slots are copied as null entries, so a comparison also fails when a removed child leaves a
// gap in the array.
std::vector<NiAVObject*> Children(const NiNode& kNode) {
  std::vector<NiAVObject*> kChildren;
  for (uint32_t i = 0; i < kNode.GetArrayCount(); ++i) kChildren.push_back(kNode.GetAt(i));
  return kChildren;
}

// Sets only the model plane; the world plane follows when the owning room is updated. A point is
// inside when its dot product with the normal is at least fConstant, so (0, 0, 1) with 1 keeps z
// >= 1.
NiRoomWall* Wall(const NiPoint3& kNormal, float fConstant) {
  auto* pkWall = new NiRoomWall;
  pkWall->m_kModelPlane = NiPlane(kNormal, fConstant);
  return pkWall;
}

}  // namespace

TEST(NiRoomStream, OneWallOutPortalAndFixtures) {
  vtest::Bytes kTail = vtest::Fixture("engine/portal/tests/data/room-tail.hex");
  // 44 bytes: wall count (4), one plane (16), in-portal count (4), out-portal count and id (8),
  // fixture count and two ids (12).
  ASSERT_EQ(kTail.size(), 44u);
  vtest::Bytes kBytes = Concat(NodeRecord(), kTail);
  NiPointer<NiPortal> spOut = new NiPortal;
  NiPointer<NiNode> spFixture = new NiNode;
  portaltest::LinkTable kTable{{12, spOut}, {13, spFixture}};
  NiPointer<NiRoom> spRoom = new NiRoom;
  portaltest::StepResult kResult = LoadSteps(*spRoom, NiNIFStream::CURRENT_VERSION, kBytes, kTable);
  ASSERT_FALSE(kResult.bFailed);
  EXPECT_EQ(kResult.uiConsumed, kBytes.size());
  ASSERT_EQ(spRoom->GetWalls().GetSize(), 1u);
  EXPECT_EQ(spRoom->GetWalls().GetAt(0)->m_kModelPlane, NiPlane(NiPoint3(1, 0, 0), -10.0f));
  EXPECT_EQ(spRoom->GetInPortals().GetSize(), 0u);
  ASSERT_EQ(spRoom->GetOutPortals().GetSize(), 1u);
  EXPECT_EQ(spRoom->GetOutPortals().Get(spRoom->GetOutPortals().GetHeadPos()), spOut);
  ASSERT_EQ(spRoom->GetFixtures().GetSize(), 2u);  // the null entry is kept
  EXPECT_EQ(spRoom->GetFixtures().Get(spRoom->GetFixtures().GetTailPos()), nullptr);
  // The same table serves load and save, so the objects get back ids 12 and 13 and the bytes can
  // match.
  EXPECT_EQ(SaveStep(*spRoom, kTable), kBytes);
}

TEST(NiRoomStream, WallCountBeyondTheArrayIsRefused) {
  vtest::Bytes kTail;
  // Only the count is given, with no planes after it; the wall array must still be empty after the
  // failure.
  vtest::PutU32(kTail, 70000);
  NiPointer<NiRoom> spRoom = new NiRoom;
  EXPECT_TRUE(LoadSteps(*spRoom, NiNIFStream::CURRENT_VERSION, Concat(NodeRecord(), kTail)).bFailed);
  EXPECT_EQ(spRoom->GetWalls().GetSize(), 0u);
}

// The visibility step keeps each in-portal's state in a 16-bit array.
TEST(NiRoomStream, InPortalsBeyondWhatTheStateArrayHoldsAreRefused) {
  vtest::Bytes kTail;
  vtest::PutU32(kTail, 0);      // walls
  vtest::PutU32(kTail, 65536);  // in-portals
  // Every announced id is present, and so are the two lists after it, so the load cannot fail for
  // want of bytes. 65536 is one more than a 16-bit count can hold.
  for (uint32_t i = 0; i < 65536; ++i) vtest::PutU32(kTail, 0xFFFFFFFF);
  vtest::PutU32(kTail, 0);  // out-portals
  vtest::PutU32(kTail, 0);  // fixtures
  NiPointer<NiRoom> spRoom = new NiRoom;
  EXPECT_TRUE(LoadSteps(*spRoom, NiNIFStream::CURRENT_VERSION, Concat(NodeRecord(), kTail)).bFailed);
}

// A portal listed twice as an in-portal (files may list it so) is closed
// while the room is culled and open again afterwards.
TEST(NiRoom, APortalListedTwiceReopensAfterTheCull) {
  NiPointer<NiPortal> spPortal = new NiPortal;
  portaltest::LinkTable kTable{{12, spPortal}};
  vtest::Bytes kTail;
  vtest::PutU32(kTail, 0);
  // In-portals [12, 12], then no out-portals and no fixtures.
  kTail = Concat(Concat(Concat(kTail, Links({12, 12})), Links({})), Links({}));
  NiPointer<NiRoom> spRoom = new NiRoom;
  ASSERT_FALSE(LoadSteps(*spRoom, NiNIFStream::CURRENT_VERSION, Concat(NodeRecord(), kTail), kTable).bFailed);
  ASSERT_EQ(spRoom->GetInPortals().GetSize(), 2u);
  NiVisibleArray kVisible;
  NiCullingProcess kProcess(&kVisible);
  // If each entry kept the state it found, the first would keep "open" and close the portal, and
  // the second would keep "closed"; restoring in that same order would leave the portal closed.
  // The inactive case shows that the cull brings back the earlier state and does not simply open
  // the portal.
  for (bool bActive : {true, false}) {
    spPortal->SetActive(bActive);
    spRoom->CollectVisible(kProcess);
    EXPECT_EQ(spPortal->GetActive(), bActive);
  }
}

// A group's shell that is the group itself is refused.
TEST(NiRoomGroupStream, AShellThatIsTheGroupItselfIsRefused) {
  const vtest::Bytes kBytes = vtest::Fixture("engine/portal/tests/data/room_group_shell_self.nif.hex");
  // This goes through a whole file with Load, not through single steps, so the error code can be
  // checked too.
  NiNIFStream kStream;
  EXPECT_FALSE(kStream.Load(kBytes.data(), static_cast<uint32_t>(kBytes.size())));
  EXPECT_EQ(kStream.GetLastError(), NiNIFStream::LOAD_DAMAGED);
}

TEST(NiRoomStream, OldWallNodesBecomeWalls) {
  constexpr uint32_t V5_0_0_6 = 0x05000006;
  // Old walls [3, 4, 5]: two wall nodes and a plain node; no portals or fixtures.
  vtest::Bytes kBytes = Concat(NodeRecord(V5_0_0_6), Links({3, 4, 5}));
  // The empty lists are the in-portals, out-portals and fixtures.
  for (int i = 0; i < 3; ++i) kBytes = Concat(kBytes, Links({}));
  NiPointer<NiOldWall> spFloor = new NiOldWall, spSide = new NiOldWall;
  NiPointer<NiNode> spOther = new NiNode;
  vtest::Bytes kPlane;
  // The words are float bits: 0x3F800000 is 1.0 and 0x40000000 is 2.0. Normal first, then the
  // constant.
  for (uint32_t uiBits : {0u, 0u, 0x3F800000u, 0x40000000u}) vtest::PutU32(kPlane, uiBits);  // (0, 0, 1), 2
  ASSERT_FALSE(LoadSteps(*spFloor, V5_0_0_6, Concat(NodeRecord(V5_0_0_6), kPlane)).bFailed);
  ASSERT_FALSE(LoadSteps(*spSide, V5_0_0_6, Concat(NodeRecord(V5_0_0_6), kPlane)).bFailed);
  spSide->SetTranslate(NiPoint3(0, 0, 1));
  spSide->SetScale(3.0f);
  NiPointer<NiRoom> spRoom = new NiRoom;
  ASSERT_FALSE(LoadSteps(*spRoom, V5_0_0_6, kBytes, {{3, spFloor}, {4, spSide}, {5, spOther}}).bFailed);
  // Three links give two walls: the plain node in the list is passed over.
  ASSERT_EQ(spRoom->GetWalls().GetSize(), 2u);
  EXPECT_EQ(spRoom->GetWalls().GetAt(0)->m_kModelPlane, NiPlane(NiPoint3(0, 0, 1), 2.0f));
  // The wall node's own transform is baked into the plane: 2 * 3 + 1 = 7. The floor node has no
  // transform and keeps 2.
  EXPECT_EQ(spRoom->GetWalls().GetAt(1)->m_kModelPlane, NiPlane(NiPoint3(0, 0, 1), 7.0f));
  // Only the test's own pointer is left, so the room kept no hold on the skipped node.
  EXPECT_EQ(spOther->GetRefCount(), 1u);
}

TEST(NiRoomGroupStream, RoomOrderOnBothSidesOfTheVersionGate) {
  NiPointer<NiRoom> spA = new NiRoom, spB = new NiRoom;
  portaltest::LinkTable kTable{{1, spA}, {2, spB}};
  vtest::Bytes kTail = Concat(vtest::Bytes{0xFF, 0xFF, 0xFF, 0xFF}, Links({1, 2}));  // no shell, rooms [1, 2]
  struct Case {
    uint32_t uiVersion;
    std::vector<NiObject*> kOrder;
  };
  // The two middle versions stand on either side of the gate. From 0x04010008 the ids [1, 2] load
  // as [b, a], the reverse of the file, which matches a save that runs from tail to head; at
  // 0x04010007 the file's order is kept.
  const Case akCases[] = {{NiNIFStream::CURRENT_VERSION, {spB, spA}}, {0x04010008, {spB, spA}}, {0x04010007, {spA, spB}}};
  for (const Case& kCase : akCases) {
    NiPointer<NiRoomGroup> spGroup = new NiRoomGroup;
    ASSERT_FALSE(LoadSteps(*spGroup, kCase.uiVersion, Concat(NodeRecord(kCase.uiVersion), kTail), kTable).bFailed);
    EXPECT_EQ(Entries(spGroup->GetRooms()), kCase.kOrder) << std::hex << kCase.uiVersion;
  }
  // The list [b, a] (head b) is saved tail to head: 2, id(a), id(b).
  NiPointer<NiRoomGroup> spGroup = new NiRoomGroup;
  // Each attached room goes to the head of the list, so attaching a, then b gives [b, a].
  spGroup->AttachRoom(spA);
  spGroup->AttachRoom(spB);
  EXPECT_EQ(Entries(spGroup->GetRooms()), (std::vector<NiObject*>{spB, spA}));
  vtest::Bytes kSaved = SaveStep(*spGroup, kTable);
  // The last 16 bytes are the null shell link, the room count and the two ids.
  EXPECT_EQ(vtest::Bytes(kSaved.end() - 16, kSaved.end()),
            (vtest::Bytes{0xFF, 0xFF, 0xFF, 0xFF, 2, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0}));
  NiPointer<NiRoomGroup> spReloaded = new NiRoomGroup;
  ASSERT_FALSE(LoadSteps(*spReloaded, NiNIFStream::CURRENT_VERSION, kSaved, kTable).bFailed);
  EXPECT_EQ(Entries(spReloaded->GetRooms()), (std::vector<NiObject*>{spB, spA}));
  EXPECT_EQ(SaveStep(*spReloaded, kTable), kSaved);
}

TEST(NiRoomGroup, AttachFindAndChildren) {
  NiPointer<NiRoomGroup> spGroup = new NiRoomGroup;
  NiPointer<NiRoom> spA = new NiRoom, spB = new NiRoom;
  NiPointer<NiNode> spShell = new NiNode;
  spA->GetWalls().SetAtGrow(0, Wall(NiPoint3(1, 0, 0), 0.0f));  // x >= 0
  spGroup->AttachRoom(spA);
  spGroup->AttachRoom(spB);
  // Attaching a room again adds no second child, as the comparison below shows.
  spGroup->AttachRoom(spB);
  spGroup->SetShell(spShell);
  // The shell takes the first place although it was set last; the rooms follow in list order.
  EXPECT_EQ(Children(*spGroup), (std::vector<NiAVObject*>{spShell, spB, spA}));
  // Brings a's world plane up to date, which the point tests below depend on.
  spGroup->Update(0.0f);
  // b has no walls: it holds every point and is tested first.
  EXPECT_EQ(spGroup->FindRoom(NiPoint3(5, 0, 0)), spB);
  // The room passed in is tried before the list, so a wins here although b stands ahead of it.
  EXPECT_EQ(spGroup->FindRoom(NiPoint3(5, 0, 0), spA), spA);
  // x = -5 is outside a, so the search falls back to the list and finds b.
  EXPECT_EQ(spGroup->FindRoom(NiPoint3(-5, 0, 0), spA), spB);
  EXPECT_TRUE(spA->ContainsPoint(NiPoint3(0, 7, 7)));  // on the wall is inside
  EXPECT_FALSE(spA->ContainsPoint(NiPoint3(-0.001f, 0, 0)));
  NiPointer<NiRoom> spStranger = new NiRoom;
  // Detaching a room that is not in the group returns null.
  EXPECT_EQ(spGroup->DetachRoom(spStranger), nullptr);
  EXPECT_EQ(spGroup->DetachRoom(spB), spB);
  EXPECT_EQ(spGroup->DetachShell(), spShell);
  EXPECT_EQ(Children(*spGroup), (std::vector<NiAVObject*>{spA}));
}

TEST(NiRoom, PortalsFixturesAndWalls) {
  NiPointer<NiRoom> spRoom = new NiRoom;
  NiPointer<NiPortal> spIn = new NiPortal, spOut = new NiPortal;
  NiPointer<NiNode> spChair = new NiNode;
  spRoom->AttachFixture(spChair);
  spRoom->AttachOutPortal(spOut);
  spRoom->AttachOutPortal(spOut);
  spRoom->AttachInPortal(spIn);
  // Out-portals and fixtures are children of the room, in-portals are not. The out-portal comes
  // first although the chair was attached earlier, and its second attach added nothing.
  EXPECT_EQ(Children(*spRoom), (std::vector<NiAVObject*>{spOut, spChair}));
  // The portal is a child of the room but not in its fixture list, so nothing is detached.
  EXPECT_EQ(spRoom->DetachFixture(spOut), nullptr);
  EXPECT_EQ(spRoom->DetachInPortal(spIn), spIn);
  EXPECT_EQ(Children(*spRoom), (std::vector<NiAVObject*>{spOut, spChair}));

  // Before the first world update every point is inside; after it the world planes count.
  spRoom->GetWalls().SetAtGrow(0, Wall(NiPoint3(0, 0, 1), 1.0f));  // z >= 1
  EXPECT_TRUE(spRoom->ContainsPoint(NiPoint3(0, 0, -50)));
  spRoom->SetTranslate(NiPoint3(0, 0, 10));
  spRoom->SetScale(2.0f);
  spRoom->Update(0.0f);
  // The constant is scaled and then moved along the normal: 1 * 2 + 10 = 12. The point at z = 11
  // below is therefore outside.
  EXPECT_EQ(spRoom->GetWalls().GetAt(0)->m_kWorldPlane, NiPlane(NiPoint3(0, 0, 1), 12.0f));
  EXPECT_FALSE(spRoom->ContainsPoint(NiPoint3(0, 0, 11)));

  NiMatrix3 kIdentity;
  kIdentity.MakeIdentity();
  // With false the shift acts in model space and ignores the room's scale of 2: 1 + 3 = 4.
  spRoom->ApplyTransformChange(kIdentity, NiPoint3(0, 0, 3), false);
  EXPECT_EQ(spRoom->GetWalls().GetAt(0)->m_kModelPlane, NiPlane(NiPoint3(0, 0, 1), 4.0f));
  spRoom->SetScale(0.0f);
  // A change from outside would have to be divided by the scale, which a scale of 0 does not
  // allow, so the plane stays at 4.
  spRoom->ApplyTransformChange(kIdentity, NiPoint3(0, 0, 3), true);  // refused
  EXPECT_EQ(spRoom->GetWalls().GetAt(0)->m_kModelPlane, NiPlane(NiPoint3(0, 0, 1), 4.0f));
}
