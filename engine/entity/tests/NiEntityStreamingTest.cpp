/*
 * Checks how streaming formats are registered and found by name, how a streamer's scene list
 * behaves when scenes are removed, and how objects are numbered for a save. A stub format whose
 * load and save do nothing lets the inherited scene list and save walk run by themselves. Link ids
 * count up from 0 in the order the walk meets objects, and the table pairs one id with one object.
 */
#include "engine/entity/NiEntityStreaming.h"

#include <gtest/gtest.h>

#include "TestComponent.h"
#include "engine/entity/NiGeneralEntity.h"
#include "engine/entity/NiLinkIdTable.h"
#include "engine/entity/NiStreamingFactory.h"
#include "engine/system/NiStringMap.h"

namespace {

class BareStreaming : public NiEntityStreaming {
 public:
  bool Load(const char*) override { return false; }
  bool Save(const char*) override { return false; }
  NiFixedString ReadObjectType(const char*, const NiFixedString&) override { return NiFixedString(); }
  NiFixedString GetFormatName() override { return "BARE"; }
  NiFixedString GetFileDescription() override { return NiFixedString(); }
};

// The destroy callback is a free function with no state of its own, so the count lives in a global
// that the test resets first.
int g_destroyed = 0;
NiEntityStreaming* MakeBare(uint32_t) { return new BareStreaming; }
void DestroyBare(NiEntityStreaming* instance) {
  ++g_destroyed;
  delete instance;
}

TEST(Registries, NameHashPicksTheDocumentedBuckets) {
  EXPECT_EQ(NiStringMapBucket("GSA"), 18u);
  EXPECT_EQ(NiStringMapBucket("NIF"), 27u);
  // The expected buckets fit hash = hash * 33 + character, modulo 37: "KF" gives 75 * 33 + 70 =
  // 2545, which leaves 29.
  EXPECT_EQ(NiStringMapBucket("KF"), 29u);
  EXPECT_EQ(NiStringMapBucket("KFM"), 35u);
  // The literal is split because 'a' is a hex digit and would otherwise join the \x escape.
  EXPECT_EQ(NiStringMapBucket("\xE9" "a"), 11u);
}

TEST(Registries, InstancesAreMadeAtRegistrationAndDestroyedWithTheRegistry) {
  g_destroyed = 0;
  {
    NiStreamingFactory registry;
    // Without a maker nothing is stored: the name stays free for the next call, and no destroy is
    // counted.
    registry.RegisterInstance("BARE", nullptr, DestroyBare, 0);
    EXPECT_EQ(registry.FindStreamingFormat("BARE"), nullptr);
    registry.RegisterInstance("BARE", MakeBare, DestroyBare, 0);
    ASSERT_NE(registry.FindStreamingFormat("BARE"), nullptr);
    EXPECT_EQ(registry.FindStreamingFormat("bare"), nullptr);
  }
  EXPECT_EQ(g_destroyed, 1);
}

TEST(EntityStreaming, RemovingTheLastSceneShrinksAMiddleOneLeavesAGap) {
  BareStreaming streaming;
  NiScene *a = new NiScene("a"), *b = new NiScene("b"), *c = new NiScene("c");
  streaming.AddScene(a);
  streaming.AddScene(b);
  streaming.AddScene(c);
  streaming.RemoveScene(b);
  EXPECT_EQ(streaming.GetSceneCount(), 3u);
  EXPECT_EQ(streaming.GetSceneAt(1), nullptr);
  // The count drops by one slot, from 3 to 2. The null that b left at index 1 still counts, so a
  // walk by index must expect nulls.
  streaming.RemoveScene(c);
  EXPECT_EQ(streaming.GetSceneCount(), 2u);
  streaming.RemoveAllScenes();
  EXPECT_EQ(streaming.GetSceneCount(), 0u);
}

TEST(EntityStreaming, SaveWalkNumbersEachObjectOnceInWalkOrder) {
  // Scene 1: selection set {e1}, entities e1, e2; scene 2: e2. e1 has master
  // m; e2's component shares its master component with m's component.
  NiPointer<NiGeneralEntity> master = new NiGeneralEntity("m", NiTemplateId(), 1);
  auto* masterComponent = new TestComponent({"A"});
  master->AddComponent(masterComponent, false);
  NiPointer<NiGeneralEntity> e1 = new NiGeneralEntity("e1", NiTemplateId(), 1);
  e1->StoreMaster(master);
  auto* c1 = new TestComponent({"A"});
  e1->AddComponent(c1, false);
  NiPointer<NiGeneralEntity> e2 = new NiGeneralEntity("e2", NiTemplateId(), 1);
  NiComponentInterface* c2 = masterComponent->Clone(true);
  e2->AddComponent(c2, false);

  BareStreaming streaming;
  NiScene* first = new NiScene("one");
  NiSceneSelectionSet* set = new NiSceneSelectionSet("sel");
  set->AddEntity(e1);
  first->AddSelectionSet(set);
  first->AddEntity(e1);
  first->AddEntity(nullptr);
  first->AddEntity(e2);
  NiScene* second = new NiScene("two");
  second->AddEntity(e2);
  streaming.AddScene(first);
  streaming.AddScene(second);

  NiLinkIdTable table;
  streaming.CollectObjectsToSave(table);
  // e1 takes id 0, then its master (1) and the master's component (2) come before its own
  // component (3). Meeting e1 or e2 again, the null entity and c2's already numbered master use up
  // no ids, so c2 gets 5.
  std::vector<NiPropertyInterface*> expected = {e1, master, masterComponent, c1, e2, c2};
  ASSERT_EQ(table.GetCount(), expected.size());
  for (uint32_t id = 0; id < expected.size(); ++id) EXPECT_EQ(table.Find(id), expected[id]) << id;
}

TEST(LinkIdTable, RefusesATakenIdOrObject) {
  NiPointer<NiGeneralEntity> a = new NiGeneralEntity, b = new NiGeneralEntity;
  NiLinkIdTable table;
  EXPECT_TRUE(table.Register(a, 4));
  EXPECT_FALSE(table.Register(b, 4));
  EXPECT_FALSE(table.Register(a, 5));
  uint32_t id = 0;
  EXPECT_TRUE(table.FindId(a, id));
  EXPECT_EQ(id, 4u);
  EXPECT_FALSE(table.FindId(b, id));
}

}  // namespace
