// The NIF cache and the map's scene roots.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "client/world/scene/QdNifCache.h"
#include "client/world/scene/QdSceneRoots.h"
#include "engine/scene/NiTriShape.h"
#include "engine/scene/NiZBufferProperty.h"
#include "testing/Fixture.h"

namespace {

// Writes the fixture's bytes to the test's temporary folder under the given name and returns the
// path. The stream is a temporary, so the file is flushed and closed before a test loads it.
std::string WriteRootNode(const std::string& kName) {
  const vtest::Bytes kBytes = vtest::Fixture("engine/entity/tests/data/root_node.nif.hex");
  const std::string kPath = ::testing::TempDir() + kName;
  std::ofstream(kPath, std::ios::binary)
      .write(reinterpret_cast<const char*>(kBytes.data()), static_cast<std::streamsize>(kBytes.size()));
  return kPath;
}

TEST(QdNifCache, AFileIsLoadedOnceWhateverTheCaseOfItsPath) {
  const std::string kPath = WriteRootNode("cache_rock.nif");
  QdNifCache kCache;
  NiNode* pkFirst = kCache.Get(kPath.c_str());
  ASSERT_TRUE(pkFirst);
  EXPECT_STREQ(pkFirst->GetName(), "Root");
  std::string kUpper = kPath;
  for (char& c : kUpper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // The same pointer shows that the cache answered, since a second load would have built another
  // node.
  EXPECT_EQ(kCache.Get(kUpper.c_str()), pkFirst);
  EXPECT_TRUE(kCache.Remove(kUpper));
  EXPECT_FALSE(kCache.Remove(kUpper));
  EXPECT_EQ(kCache.Get(nullptr), nullptr);
  EXPECT_EQ(kCache.Get(""), nullptr);
}

TEST(QdNifCache, FailedLoadsAreTriedAgain) {
  const std::string kPath = ::testing::TempDir() + "cache_later.nif";
  // A file left by an earlier run would let the first load succeed.
  std::remove(kPath.c_str());
  QdNifCache kCache;
  EXPECT_EQ(kCache.Get(kPath.c_str()), nullptr);
  WriteRootNode("cache_later.nif");
  // The same cache is asked again: the earlier failure must not have been stored as the answer for
  // this path.
  EXPECT_TRUE(kCache.Get(kPath.c_str()));
}

TEST(QdNifCache, VariantsTakeTheSuffixBeforeTheLastDot) {
  WriteRootNode("cache_tree_low.nif");
  QdNifCache kCache;
  const std::string kFolder = ::testing::TempDir();
  std::remove((kFolder + "cache_bush_low.nif").c_str());
  // The suffix goes in before the extension, so cache_tree.nif asks for cache_tree_low.nif, the
  // one file written here. The bush has no such file and the last path has no dot to insert at, so
  // both give null.
  EXPECT_TRUE(kCache.GetVariant((kFolder + "cache_tree.nif").c_str(), "_low"));
  EXPECT_EQ(kCache.GetVariant((kFolder + "cache_bush.nif").c_str(), "_low"), nullptr);
  EXPECT_EQ(kCache.GetVariant("no_dot_here", "_low"), nullptr);
}

TEST(QdSceneRoots, BuildMakesTheRootsGroupsAndObjectGroups) {
  QdSceneRoots kRoots;
  kRoots.Build();
  NiNode* pkScene = kRoots.GetSceneRoot();
  ASSERT_TRUE(pkScene);
  EXPECT_STREQ(pkScene->GetName(), "Scene Root");
  EXPECT_STREQ(kRoots.GetStaticRoot()->GetName(), "STATIC_NODE_ROOT");
  EXPECT_STREQ(kRoots.GetRoomGroupRoot()->GetName(), "ROOMGROUP_NODE_ROOT");
  EXPECT_STREQ(kRoots.GetRoomGroupRoot()->GetOutdoorRoom()->GetName(), "__OutDoor_Reserved__");
  EXPECT_EQ(kRoots.GetRoomGroupRoot()->GetTypeRecord(), &NiRoomGroup::ms_kTypeRecord);
  for (uint32_t i = 0; i < QdSceneRoots::GROUP_COUNT; ++i) {
    SCOPED_TRACE(i);
    NiNode* pkGroup = kRoots.GetGroupNode(i);
    ASSERT_TRUE(pkGroup);
    EXPECT_STREQ(pkGroup->GetName(), QdSceneRoots::GetGroupNodeName(i));
    EXPECT_EQ(pkGroup->GetParent(), pkScene);
    // Groups 0 to 3 and group 14 start out culled, the others visible.
    EXPECT_EQ(pkGroup->GetAppCulled(), i <= 3 || i == 14);
  }
  auto* pkDepth = static_cast<NiZBufferProperty*>(kRoots.GetGroupNode(4)->FindProperty(NiProperty::ZBUFFER));
  ASSERT_TRUE(pkDepth);
  EXPECT_FALSE(pkDepth->GetZBufferTest());
  EXPECT_FALSE(pkDepth->GetZBufferWrite());
  EXPECT_EQ(kRoots.GetGroupNode(1)->GetChildCount(), 1u);
  EXPECT_STREQ(kRoots.GetObjectGroup(11)->GetName(), "object_group_11");
  EXPECT_EQ(kRoots.GetObjectGroup(11)->GetParent(), kRoots.GetDynamicRoot());
  EXPECT_EQ(kRoots.GetGroupNodeSlot(15), nullptr);
  EXPECT_EQ(kRoots.GetObjectGroupSlot(12), nullptr);
  EXPECT_EQ(QdSceneRoots::GetGroupNodeName(15), nullptr);

  // Holding the first scene root keeps its memory in use through the second Build; otherwise the
  // new root could land at the same address and the comparison would fail by chance.
  NiPointer<NiNode> spFirst = pkScene;
  kRoots.Build();
  EXPECT_NE(kRoots.GetSceneRoot(), spFirst);
}

TEST(QdSceneRoots, GroupNodesFoundInTheMapAreReusedWhenTheyAreNodes) {
  QdSceneRoots kRoots;
  kRoots.CreateRoots();
  NiNode* pkScene = kRoots.GetSceneRoot();
  auto* pkPhysX = new NiNode;
  pkPhysX->SetName("physx");
  // Filling and emptying two slots leaves an array count of 1 with no child behind it, so a slot
  // count cannot be mistaken for a child count here.
  pkPhysX->SetAt(0, new NiNode);
  pkPhysX->DetachAt(0);
  pkPhysX->SetAt(1, new NiNode);
  pkPhysX->DetachAt(1);
  ASSERT_EQ(pkPhysX->GetArrayCount(), 1u);
  pkScene->AttachChild(pkPhysX);
  auto* pkWaters = new NiTriShape(3, new NiPoint3[3], nullptr, nullptr, nullptr, 0, 0, 1, new uint16_t[3]{0, 1, 2});
  pkWaters->SetName("waters");
  pkScene->AttachChild(pkWaters);
  kRoots.CreateGroupNodes();
  EXPECT_EQ(kRoots.GetGroupNode(1), pkPhysX);
  // A group 1 made by Build has one child, while the reused node is left without any.
  EXPECT_EQ(pkPhysX->GetChildCount(), 0u);
  // The shape bears the name of group 7 but is no node, so a new node is made beside it.
  EXPECT_NE(kRoots.GetGroupNode(7), static_cast<NiAVObject*>(pkWaters));
  EXPECT_EQ(kRoots.GetGroupNode(7)->GetParent(), pkScene);
}

}  // namespace
