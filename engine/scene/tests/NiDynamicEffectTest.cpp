/*
 * Exercises the pairing of lights and texture effects with scene nodes, the effect states built
 * from those pairs, and the light's stream block. The two list helpers flatten engine lists into
 * vectors of raw pointers, so one comparison checks both membership and order. The tests attach
 * and detach from either side, let one side die first, and expect the other side's list to follow.
 * States are then gathered down a small node tree, where a light can leave a subtree out. The
 * stream tests build blocks by hand and compare fields and bytes, and the last test pairs and
 * parts nodes on two threads at once.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/scene/NiDynamicEffect.h"
#include "engine/scene/NiEffectState.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiTextureEffect.h"
#include "engine/scene/tests/RenderTestClasses.h"
#include "engine/scene/tests/SceneTestClasses.h"
#include "engine/scene/tests/StreamTestSupport.h"

namespace {

using scenetest::TestLight;
using scenetest::TestRenderer;

// Follows m_pkNext from the head. A null head gives an empty vector, which is how a state without
// lights compares. The vector holds raw pointers and keeps no effect alive.
std::vector<NiDynamicEffect*> Effects(const NiEffectState::ListItem* pkItem) {
  std::vector<NiDynamicEffect*> kEffects;
  for (; pkItem; pkItem = pkItem->m_pkNext) kEffects.push_back(pkItem->m_pkEffect);
  return kEffects;
}

// Walks the list by position, and a zero position ends the loop. The order is the list's own,
// which the stream test further down relies on.
std::vector<NiNode*> Nodes(const NiDynamicEffect::NodeList& kList) {
  std::vector<NiNode*> kNodes;
  for (NiTListIterator kPos = kList.GetHeadPos(); kPos; kPos = kList.GetNextPos(kPos))
    kNodes.push_back(kList.Get(kPos));
  return kNodes;
}

// Returned as a smart pointer, so the new effect has an owner from the moment it exists.
NiPointer<NiTextureEffect> TextureEffect(NiTextureEffect::TextureType eType) {
  NiPointer<NiTextureEffect> spEffect = new NiTextureEffect;
  spEffect->SetTextureType(eType);
  return spEffect;
}

TEST(NiEffectState, LightsSortByIndexWithoutDuplicates) {
  NiPointer<TestLight> aspLights[3] = {new TestLight, new TestLight, new TestLight};
  // The expected orders below take index order to be creation order; this guards the first pair of
  // that assumption.
  ASSERT_LT(aspLights[0]->GetIndex(), aspLights[1]->GetIndex());
  NiPointer<NiEffectState> spState = new NiEffectState;
  // The list grows as {1}, {0,1}, {0,1,2}. The last two adds are repeats and must change nothing,
  // since both position and duplicates go by the light's index.
  for (int i : {1, 0, 2, 1, 0}) spState->AddEffect(aspLights[i]);
  // Adding null is a harmless no-op: the list compared next still has just the three lights.
  spState->AddEffect(nullptr);
  EXPECT_EQ(Effects(spState->GetLights()), (std::vector<NiDynamicEffect*>{aspLights[0], aspLights[1], aspLights[2]}));
  EXPECT_FALSE(spState->HasTextureEffects());

  spState->RemoveEffect(aspLights[1]);
  // A second removal finds nothing to remove and must leave lights 0 and 2 linked.
  spState->RemoveEffect(aspLights[1]);
  EXPECT_EQ(Effects(spState->GetLights()), (std::vector<NiDynamicEffect*>{aspLights[0], aspLights[2]}));
}

TEST(NiEffectState, TextureEffectsGoByTheirKind) {
  NiPointer<NiTextureEffect> spProjected = TextureEffect(NiTextureEffect::PROJECTED_LIGHT);
  NiPointer<NiTextureEffect> spShadow = TextureEffect(NiTextureEffect::PROJECTED_SHADOW);
  NiPointer<NiTextureEffect> spEnvironment = TextureEffect(NiTextureEffect::ENVIRONMENT_MAP);
  NiPointer<NiTextureEffect> spFog = TextureEffect(NiTextureEffect::FOG_MAP);
  NiPointer<TestLight> spLight = new TestLight(NiDynamicEffect::AMBIENT_LIGHT);
  NiPointer<NiEffectState> spState = new NiEffectState;
  spState->AddEffect(spProjected);
  spState->AddEffect(spLight);
  EXPECT_TRUE(spState->HasTextureEffects());
  EXPECT_EQ(Effects(spState->GetProjectedLights()), (std::vector<NiDynamicEffect*>{spProjected}));
  EXPECT_EQ(Effects(spState->GetLights()), (std::vector<NiDynamicEffect*>{spLight}));

  // Removing a light leaves the flag alone; removing the only texture effect
  // clears it.
  spState->RemoveEffect(spLight);
  EXPECT_TRUE(spState->HasTextureEffects());
  spState->RemoveEffect(spProjected);
  EXPECT_FALSE(spState->HasTextureEffects());

  // Shadows are read back as a list, while the environment map and the fog map are each read back
  // as a single effect.
  spState->AddEffect(spShadow);
  spState->AddEffect(spEnvironment);
  spState->AddEffect(spFog);
  EXPECT_EQ(Effects(spState->GetProjectedShadows()), (std::vector<NiDynamicEffect*>{spShadow}));
  EXPECT_EQ(spState->GetEnvironmentMap(), spEnvironment);
  EXPECT_EQ(spState->GetFogMap(), spFog);

  NiPointer<NiEffectState> spCopy = spState->Copy();
  EXPECT_TRUE(spCopy->IsEqual(spState));
  EXPECT_FALSE(spCopy->IsEqual(nullptr));
  // The copy has to own its state. If these removals reached spState as well, the two would still
  // compare equal below.
  spCopy->RemoveEffect(spShadow);
  spCopy->RemoveEffect(spFog);
  EXPECT_FALSE(spCopy->IsEqual(spState));
  // The environment map alone is enough to keep the flag up; it drops once that last texture
  // effect has gone too.
  EXPECT_TRUE(spCopy->HasTextureEffects());
  spCopy->RemoveEffect(spEnvironment);
  EXPECT_FALSE(spCopy->HasTextureEffects());
}

TEST(NiDynamicEffect, EffectAndNodeLinkEachOtherOnce) {
  NiPointer<TestLight> spLight = new TestLight;
  NiPointer<NiNode> spNode = new NiNode;
  // One attach call fills both lists. The second call, made from the node's side, finds the pair
  // already linked and must not add it again, so each list has one entry.
  spLight->AttachAffectedNode(spNode);
  spNode->AttachEffect(spLight);
  EXPECT_EQ(Nodes(spLight->GetAffectedNodeList()), (std::vector<NiNode*>{spNode}));
  EXPECT_EQ(spNode->GetEffectList().GetSize(), 1u);

  spNode->DetachEffect(spLight);
  EXPECT_TRUE(spLight->GetAffectedNodeList().IsEmpty());
  EXPECT_TRUE(spNode->GetEffectList().IsEmpty());

  // Linked once more, so that the parting can be tried from the light's side after it was tried
  // from the node's.
  spNode->AttachEffect(spLight);
  spLight->DetachAllAffectedNodes();
  EXPECT_TRUE(spNode->GetEffectList().IsEmpty());
}

// Neither list keeps its members alive. If the node's list held a counted reference, the light in
// the inner block would outlive its scope and the list would not be empty.
TEST(NiDynamicEffect, EitherSideGoingAwayUnlinksTheOther) {
  NiPointer<NiNode> spNode = new NiNode;
  {
    NiPointer<TestLight> spLight = new TestLight;
    spLight->AttachAffectedNode(spNode);
  }
  EXPECT_TRUE(spNode->GetEffectList().IsEmpty());

  NiPointer<TestLight> spLight = new TestLight;
  spNode->AttachEffect(spLight);
  // Drops the last reference to the node, so its destructor has to take it out of the light's
  // list.
  spNode = nullptr;
  EXPECT_TRUE(spLight->GetAffectedNodeList().IsEmpty());
}

TEST(NiDynamicEffect, AFreshLightIsWhiteAndOnAndPurgedWhenItGoes) {
  // Made before the light and still alive after it, so the purge call sent by the dying light has
  // a renderer to record it.
  NiPointer<TestRenderer> spRenderer = new TestRenderer;
  const NiDynamicEffect* pkGone = nullptr;
  {
    NiPointer<TestLight> spLight = new TestLight(NiDynamicEffect::POINT_LIGHT);
    EXPECT_EQ(spLight->GetEffectType(), NiDynamicEffect::POINT_LIGHT);
    EXPECT_TRUE(spLight->IsLight());
    EXPECT_TRUE(spLight->GetSwitch());
    EXPECT_EQ(spLight->GetDimmer(), 1.0f);
    for (const NiColor& kColor :
         {spLight->GetAmbientColor(), spLight->GetDiffuseColor(), spLight->GetSpecularColor()}) {
      EXPECT_EQ(kColor, NiColor(1, 1, 1));
    }
    EXPECT_EQ(spLight->GetPushCount(), 0u);
    EXPECT_EQ(spLight->GetRevisionID(), 1u);
    // Kept just to compare the address in the recorded call. The light is gone by then, so it must
    // not be dereferenced.
    pkGone = spLight;
  }
  ASSERT_EQ(spRenderer->m_kCalls.size(), 1u);
  EXPECT_EQ(spRenderer->m_kCalls[0].m_kOperation, "PurgeEffect");
  EXPECT_EQ(spRenderer->m_kCalls[0].m_pkObject, pkGone);
  EXPECT_FALSE(NiTextureEffect().IsLight());
}

TEST(NiDynamicEffect, StatesHandedDownSkipTheSubtreesLeftOut) {
  // root (light A) -> lit (light B) -> leaf1
  //                -> dark (left out by A) -> leaf2
  NiPointer<NiNode> spRoot = new NiNode, spLit = new NiNode, spDark = new NiNode;
  NiPointer<scenetest::Leaf> spLeaf1 = new scenetest::Leaf, spLeaf2 = new scenetest::Leaf;
  spRoot->AttachChild(spLit);
  spRoot->AttachChild(spDark);
  spLit->AttachChild(spLeaf1);
  spDark->AttachChild(spLeaf2);
  NiPointer<TestLight> spA = new TestLight, spB = new TestLight;
  spRoot->AttachEffect(spA);
  spLit->AttachEffect(spB);
  // Leaves out the dark node and, through the handing down of states, what hangs below it. The
  // link from root to dark stays as it is.
  spA->AttachUnaffectedNode(spDark);
  EXPECT_TRUE(spA->IsUnaffectedNode(spDark));

  NiPointer<NiEffectState> spRootState = spRoot->GetEffectState();
  EXPECT_EQ(Effects(spRootState->GetLights()), (std::vector<NiDynamicEffect*>{spA}));
  // The lit node inherits A from the root and adds its own B. A was created first, so it has the
  // lower index and comes first.
  EXPECT_EQ(Effects(spLit->GetEffectState()->GetLights()), (std::vector<NiDynamicEffect*>{spA, spB}));
  NiPointer<NiEffectState> spDarkState = spDark->GetEffectState();
  EXPECT_EQ(Effects(spDarkState->GetLights()), std::vector<NiDynamicEffect*>{});

  // The node left out works on a copy: the parent's state keeps its light.
  NiPointer<NiEffectState> spPushed = spDark->PushLocalEffects(spRootState, false);
  EXPECT_NE(spPushed, spRootState);
  EXPECT_EQ(Effects(spRootState->GetLights()), (std::vector<NiDynamicEffect*>{spA}));
  // Without effects of its own and nothing left out, a node passes its
  // parent's state on as it is.
  EXPECT_EQ(spDark->PushLocalEffects(nullptr, true), nullptr);
  // With the exclusion gone, the dark node has nothing to add or remove, and the very same state
  // object comes back rather than an equal copy.
  spA->DetachUnaffectedNode(spDark);
  EXPECT_EQ(spDark->PushLocalEffects(spRootState, true), spRootState);
}

TEST(NiDynamicEffect, CloningANodeSharesEffectsFromOutsideTheSubtree) {
  NiPointer<NiNode> spNode = new NiNode;
  NiPointer<TestLight> spOutside = new TestLight;
  spNode->AttachEffect(spOutside);
  // The light is not part of the cloned subtree, so the clone links to the same light instead of a
  // copy. The light then counts two affected nodes, the original and its clone.
  NiPointer<NiNode> spClone = static_cast<NiNode*>(spNode->Clone());
  ASSERT_EQ(spClone->GetEffectList().GetSize(), 1u);
  EXPECT_EQ(spClone->GetEffectList().Get(spClone->GetEffectList().GetHeadPos()), spOutside);
  EXPECT_EQ(spOutside->GetAffectedNodeList().GetSize(), 2u);
  EXPECT_TRUE(spClone->IsEqual(spNode));
}

TEST(NiDynamicEffect, DebugLinesNumberBothNodeLists) {
  NiPointer<TestLight> spLight = new TestLight;
  NiPointer<NiNode> spLit = new NiNode, spDark = new NiNode;
  auto kLines = scenetest::DebugLines(*spLight);
  EXPECT_EQ(std::count(kLines.begin(), kLines.end(), "--- NiDynamicEffect ---"), 1);
  EXPECT_EQ(kLines.back(), "m_kSpec = (1.000,1.000,1.000)");

  // With unaffected nodes alone no node line is printed at all; the lines appear once the light
  // also has an affected node.
  spLight->AttachUnaffectedNode(spDark);
  kLines = scenetest::DebugLines(*spLight);
  EXPECT_EQ(std::count_if(kLines.begin(), kLines.end(), [](const std::string& k) { return k.find("node[") != k.npos; }),
            0);
  spLight->AttachAffectedNode(spLit);
  kLines = scenetest::DebugLines(*spLight);
  auto kAt = std::find(kLines.begin(), kLines.end(), "--- NiDynamicEffect ---");
  // Has to stop the test on failure, because the checks below step up to four lines past this
  // iterator.
  ASSERT_NE(kAt, kLines.end());
  // A search from the end limited to position 0 matches a prefix only, which leaves the printed
  // node value unchecked. The number runs on across both lists, so the unaffected node is 1 and
  // not 0.
  EXPECT_EQ((kAt + 1)->rfind("affected node[0] = ", 0), 0u);
  EXPECT_EQ((kAt + 2)->rfind("unaffected node[1] = ", 0), 0u);
  EXPECT_EQ(*(kAt + 3), "--- NiLight ---");
  EXPECT_EQ(*(kAt + 4), "m_fDimmer = 1");
}

}  // namespace

namespace {

using scenetest::Append;
using scenetest::PutF32;

TEST(NiLightStream, TheBlockHoldsSwitchUnaffectedNodesDimmerAndColours) {
  NiPointer<TestLight> spLight = new TestLight;
  vtest::Bytes kBlock = scenetest::AVObjectFields(scenetest::CURRENT_VERSION);
  kBlock.push_back(0);       // switched off
  vtest::PutU32(kBlock, 0);  // no unaffected nodes
  // Ten floats: the dimmer 0.5, then three each for the ambient, diffuse and specular colours.
  for (float f : {0.5f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f}) PutF32(kBlock, f);
  ASSERT_TRUE(scenetest::ReadsWhole(kBlock, scenetest::CURRENT_VERSION,
                                    [&](NiNIFStream& kStream) { spLight->LoadFromStream(kStream); }));
  EXPECT_FALSE(spLight->GetSwitch());
  EXPECT_EQ(spLight->GetDimmer(), 0.5f);
  EXPECT_EQ(spLight->GetAmbientColor(), NiColor(0.1f, 0.2f, 0.3f));
  EXPECT_EQ(spLight->GetDiffuseColor(), NiColor(0.4f, 0.5f, 0.6f));
  EXPECT_EQ(spLight->GetSpecularColor(), NiColor(0.7f, 0.8f, 0.9f));
  // Saving must give back the very bytes that were read, so field order and widths are checked in
  // both directions.
  EXPECT_EQ(scenetest::Written([&](NiNIFStream& kStream) { spLight->SaveToStream(kStream); }), kBlock);
}

TEST(NiLightStream, OlderBlocksLackTheSwitchAndMaySkipAList) {
  for (uint32_t uiVersion : {0x04000002u, 0x0A010065u}) {
    NiPointer<TestLight> spLight = new TestLight;
    // These versions hold no switch, and a fresh light is on. Turning it off first shows that
    // loading leaves the value alone instead of resetting it.
    spLight->SetSwitch(false);
    vtest::Bytes kBlock = scenetest::AVObjectFields(uiVersion);
    if (uiVersion < 0x04010000) {
      vtest::PutU32(kBlock, 2);  // an old list of two values, skipped
      vtest::PutU32(kBlock, 7);
      vtest::PutU32(kBlock, 8);
    } else {
      vtest::PutU32(kBlock, 0);  // no unaffected nodes
    }
    for (int i = 0; i < 10; ++i) PutF32(kBlock, 0.25f);
    ASSERT_TRUE(
        scenetest::ReadsWhole(kBlock, uiVersion, [&](NiNIFStream& kStream) { spLight->LoadFromStream(kStream); }))
        << std::hex << uiVersion;
    EXPECT_FALSE(spLight->GetSwitch());
    EXPECT_EQ(spLight->GetSpecularColor(), NiColor(0.25f, 0.25f, 0.25f));
  }
}

TEST(NiLightStream, UnaffectedNodesKeepTheirOrderThroughLoadAndSave) {
  // The reader creates objects from the class names in the file, and here the name NiLight has to
  // yield a TestLight.
  scenetest::ScopedLoader kLight("NiLight", []() -> NiObject* { return new TestLight; });
  NiPointer<NiNode> spFirst = new NiNode, spSecond = new NiNode;
  NiPointer<TestLight> spLight = new TestLight;
  spLight->AttachUnaffectedNode(spFirst);
  spLight->AttachUnaffectedNode(spSecond);

  NiNIFStream kWriter;
  // The insertion order fixes the places used after loading: the light is 0, the first node 1 and
  // the second node 2.
  for (NiObject* pkObject :
       {static_cast<NiObject*>(spLight), static_cast<NiObject*>(spFirst), static_cast<NiObject*>(spSecond)}) {
    kWriter.InsertObject(pkObject);
  }
  char* pcBuffer = nullptr;
  uint32_t uiSize = 0;
  ASSERT_TRUE(kWriter.Save(pcBuffer, uiSize));
  NiNIFStream kReader;
  ASSERT_TRUE(kReader.Load(pcBuffer, uiSize));
  // The buffer allocated by Save is released before the loaded objects are looked at, so they must
  // not refer back into it.
  NiMemFree(pcBuffer);
  auto* pkLoaded = NiDynamicCast<NiLight>(kReader.GetObjectAt(0));
  ASSERT_NE(pkLoaded, nullptr);
  // The node attached last stands at the head, hence 2 before 1. A load that simply attached the
  // nodes in file order would turn the list round.
  EXPECT_EQ(Nodes(pkLoaded->GetUnaffectedNodeList()),
            (std::vector<NiNode*>{static_cast<NiNode*>(kReader.GetObjectAt(2)),
                                  static_cast<NiNode*>(kReader.GetObjectAt(1))}));
  EXPECT_TRUE(pkLoaded->IsEqual(spLight));
}

}  // namespace

namespace {

// Nodes are let go on worker threads while the main thread pairs the same
// light with others: every pairing and parting goes through both lists.
TEST(NiDynamicEffect, PairingsOnTwoThreadsLeaveBothListsWhole) {
  constexpr int kRounds = 20000;
  NiPointer<TestLight> spLight = new TestLight;
  NiPointer<NiNode> spKept = new NiNode;
  std::thread kWorker([&] {
    for (int i = 0; i < kRounds; ++i) {
      // Created, linked and destroyed within one pass, so the node's destructor edits the light's
      // list while the main thread is editing it too.
      NiPointer<NiNode> spGoing = new NiNode;
      spGoing->AttachEffect(spLight);
    }
  });
  for (int i = 0; i < kRounds; ++i) {
    NiPointer<NiNode> spNew = new NiNode;
    spNew->AttachEffect(spLight);
    // Besides the nodes that part by dying, this one parts by an explicit call, so both ways of
    // unlinking run against the worker.
    spKept->AttachEffect(spLight);
    spKept->DetachEffect(spLight);
  }
  // The lists are read without any guard from here on, so the worker has to be finished first.
  kWorker.join();
  EXPECT_TRUE(spLight->GetAffectedNodeList().IsEmpty());
  // Walks the links themselves in addition to asking the list whether it is empty.
  EXPECT_TRUE(Nodes(spLight->GetAffectedNodeList()).empty());
  EXPECT_TRUE(spKept->GetEffectList().IsEmpty());
}

}  // namespace
