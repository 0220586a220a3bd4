// Keep rules, tags and names, and the node passes that honour them.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/optimize/NiSceneOptimizer.h"
#include "engine/optimize/tests/OptimizerFixtures.h"
#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiIntegerExtraData.h"
#include "engine/scene/NiStringExtraData.h"
#include "engine/scene/NiSwitchNode.h"
#include "engine/scene/NiTexture.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/scene/NiZBufferProperty.h"

namespace {

namespace Opt = NiSceneOptimizer;

// The new node has no reference yet: the caller must attach it or put it in an NiPointer.
NiNode* NamedNode(const char* pcName) {
  auto* pkNode = new NiNode;
  pkNode->SetName(pcName);
  return pkNode;
}

TEST(OptimizerKeepRules, NameMarkersTagsAndFootstepsKeepObjects) {
  // The rows with lower-case spelling show that the markers and the footsteps name are matched
  // with their case, and "Col NDLCD shape" that a marker may stand inside the name.
  struct Case {
    const char* pcParent;
    const char* pcName;
    const char* pcExtra;  // string extra data value, or null
    bool bKept;
  } cases[] = {
      {"Root", "Room01 NDLRM", nullptr, true},
      {"Root", "room01 ndlrm", nullptr, false},
      {"Root", "Col NDLCD shape", nullptr, true},
      {"Hero", "Hero Footsteps", nullptr, true},
      {"Hero", "Hero footsteps", nullptr, false},
      {"Root", "Plain", nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pcName);
    NiPointer<NiNode> spParent = NamedNode(c.pcParent);
    NiNode* pkChild = NamedNode(c.pcName);
    spParent->AttachChild(pkChild);
    // The map is filled once for the whole tree and then only asked. The node passes further down
    // take such a map to know what they must leave alone.
    Opt::KeepMap kMap;
    Opt::CollectObjectsToKeep(spParent, kMap);
    EXPECT_EQ(Opt::IsKept(kMap, pkChild), c.bKept);
  }
  NiPointer<NiNode> spTagged = NamedNode("Tagged");
  // The keep mark is searched for inside the string's value, so text around it does no harm.
  spTagged->AddExtraData("note", new NiStringExtraData("please NiOptimizeKeep me"));
  EXPECT_TRUE(Opt::IsKeepTagged(spTagged));
  NiPointer<NiNode> spNamed = NamedNode("Named");
  // Here the mark is only the key under which the extra data is stored, and the key does not
  // count.
  spNamed->AddExtraData("sgoKeep", new NiStringExtraData("other"));
  EXPECT_FALSE(Opt::IsKeepTagged(spNamed));
}

TEST(OptimizerExtraData, OnlyExporterValuesGo) {
  NiPointer<NiNode> spNode = NamedNode("Node");
  spNode->AddExtraData("a", new NiStringExtraData("zMode"));
  // Values are compared whole: "zMode" goes, while "zMode10" stays although it begins the same
  // way. The trailing space in "sgoKeep " protects that entry in the same manner.
  spNode->AddExtraData("b", new NiStringExtraData("zMode10"));
  spNode->AddExtraData("c", new NiStringExtraData("sgoKeep"));
  spNode->AddExtraData("d", new NiStringExtraData("sgoKeep "));
  // This entry goes because of its key; "e" has the same class under another key and stays.
  spNode->AddExtraData("NiBonesPerPartition", new NiIntegerExtraData);
  spNode->AddExtraData("e", new NiIntegerExtraData);
  Opt::RemoveOptimizerExtraData(spNode, false);
  EXPECT_FALSE(spNode->GetExtraData("a"));
  EXPECT_TRUE(spNode->GetExtraData("b"));
  EXPECT_TRUE(spNode->GetExtraData("c"));
  EXPECT_FALSE(spNode->GetExtraData("NiBonesPerPartition"));
  EXPECT_TRUE(spNode->GetExtraData("e"));
  // The second argument decides about the keep tag itself: with false "sgoKeep" survives, with
  // true it goes too. The tag is needed until the last pass that honours it has run.
  Opt::RemoveOptimizerExtraData(spNode, true);
  EXPECT_FALSE(spNode->GetExtraData("c"));
  EXPECT_TRUE(spNode->GetExtraData("d"));
}

TEST(OptimizerNames, UnnamedObjectsAreNumberedAcrossRuns) {
  NiPointer<NiNode> spRoot = new NiNode;
  NiNode* pkNamed = NamedNode("Kept");
  NiNode* pkUnnamed = new NiNode;
  spRoot->AttachChild(pkNamed);
  spRoot->AttachChild(pkUnnamed);
  Opt::NameUnnamedObjects(spRoot);
  // The counter lives on between calls, so other tests in the process may have advanced it. The
  // test reads the first number and checks the others relative to it.
  unsigned int uiFirst = 0;
  ASSERT_EQ(std::sscanf(spRoot->GetName(), "SgoUnnamedObject %u", &uiFirst), 1);
  // The root is numbered before its children, and the child that has a name uses up no number.
  EXPECT_EQ(std::string(pkUnnamed->GetName()), "SgoUnnamedObject " + std::to_string(uiFirst + 1));
  EXPECT_STREQ(pkNamed->GetName(), "Kept");
  NiPointer<NiNode> spOther = new NiNode;
  Opt::NameUnnamedObjects(spOther);
  // A separate tree continues the count, so names made in different runs do not collide.
  EXPECT_EQ(std::string(spOther->GetName()), "SgoUnnamedObject " + std::to_string(uiFirst + 2));
  // Names given by hand are cleared as well as generated ones, and below the root too, which the
  // named child shows.
  Opt::RemoveNames(spRoot);
  EXPECT_FALSE(pkNamed->GetName().Exists());
}

TEST(OptimizerMergeTest, GeometriesDifferingInColorsOrNamedABVStayApart) {
  NiPointer<NiTriShape> spA = optimizertest::StripShape(4), spB = optimizertest::StripShape(4);
  EXPECT_TRUE(Opt::CanMergeGeometries(spA, spB));
  // Only one of the two shapes gets colors, so their vertex arrays no longer match.
  spB->GetModelData()->CreateColors(true);
  EXPECT_FALSE(Opt::CanMergeGeometries(spA, spB));
  NiPointer<NiTriShape> spFloor = optimizertest::StripShape(4), spWall = optimizertest::StripShape(4);
  spFloor->SetName("ABV_floor");
  spWall->SetName("wall");
  EXPECT_FALSE(Opt::CanMergeGeometries(spFloor, spWall));
}

// A is folded into B, the lower node, so B must take over all that A contributed: its name, extra
// data, transform and properties. A may be destroyed by the pass, which is why the checks
// afterwards do not touch pkA.
TEST(OptimizerNodes, ASingleChildChainCollapsesIntoTheChild) {
  NiPointer<NiNode> spRoot = NamedNode("Root");
  NiNode* pkA = NamedNode("A");
  NiNode* pkB = NamedNode("B");
  spRoot->AttachChild(pkA);
  pkA->AttachChild(pkB);
  pkA->SetTranslate(NiPoint3(1, 0, 0));
  pkA->SetScale(2.0f);
  pkB->SetTranslate(NiPoint3(0, 1, 0));
  pkA->AddExtraData("note", new NiIntegerExtraData);
  NiPointer<NiProperty> spZ = new NiZBufferProperty;
  // The smart pointers keep the properties alive for the comparisons, even when the node that
  // carried them is gone.
  NiPointer<NiProperty> spAlphaA = new NiAlphaProperty, spAlphaB = new NiAlphaProperty;
  pkA->AttachProperty(spZ);
  pkA->AttachProperty(spAlphaA);
  pkB->AttachProperty(spAlphaB);
  Opt::KeepMap kMap;
  // The root, left with one child, may collapse in turn.
  EXPECT_TRUE(Opt::CollapseSingleChildNodes(spRoot, kMap));
  ASSERT_EQ(spRoot->GetChildCount(), 1u);
  EXPECT_EQ(spRoot->GetAt(0), pkB);
  EXPECT_STREQ(pkB->GetName(), "A");
  EXPECT_TRUE(pkB->GetExtraData("note"));
  // B had no depth property, so A's moves down. For alpha both have one and B's wins, just as the
  // lower node's property overrides the upper one's in the scene graph.
  EXPECT_EQ(pkB->FindProperty(NiProperty::ZBUFFER), spZ);
  EXPECT_EQ(pkB->FindProperty(NiProperty::ALPHA), spAlphaB);
  // A's transform is applied to B's: x is 1 + 2 * 0 = 1, y is 0 + 2 * 1 = 2, and the scale is 2 *
  // 1 = 2.
  EXPECT_EQ(pkB->GetTranslate(), NiPoint3(1, 2, 0));
  EXPECT_EQ(pkB->GetScale(), 2.0f);
}

// A switch picks its child by index, so taking out a hidden leaf would shift the places of those
// after it. Under a plain node only the visible leaf is left; this pass does not mind that it is
// childless.
TEST(OptimizerNodes, HiddenLeavesSurviveOnlyUnderASwitch) {
  for (bool bSwitch : {true, false}) {
    SCOPED_TRACE(bSwitch);
    NiPointer<NiNode> spRoot = new NiNode;
    NiNode* pkParent = bSwitch ? new NiSwitchNode : new NiNode;
    spRoot->AttachChild(pkParent);
    NiNode* pkLeaf = new NiNode;
    pkLeaf->SetAppCulled(true);
    pkParent->AttachChild(pkLeaf);
    pkParent->AttachChild(new NiNode);
    Opt::RemoveHiddenObjects(spRoot, Opt::KeepMap());
    EXPECT_EQ(pkParent->GetChildCount(), bSwitch ? 2u : 1u);
  }
}

TEST(OptimizerNodes, ChildlessNodesGoAndASwitchKeepsItsActiveChild) {
  NiPointer<NiSwitchNode> spSwitch = new NiSwitchNode;
  spSwitch->AttachChild(new NiNode);
  for (int i = 0; i < 3; ++i) spSwitch->AttachChild(optimizertest::StripShape(3));
  spSwitch->SetIndex(2);
  // This node is childless too, but its name puts it in the keep map. It moves from slot 4 to slot
  // 3 when the empty first child is removed.
  NiNode* pkKept = NamedNode("Room01 NDLRM");
  spSwitch->AttachChild(pkKept);
  Opt::KeepMap kMap;
  Opt::CollectObjectsToKeep(spSwitch, kMap);
  EXPECT_FALSE(Opt::RemoveChildlessNodes(spSwitch, kMap));
  EXPECT_EQ(spSwitch->GetChildCount(), 4u);
  EXPECT_EQ(spSwitch->GetIndex(), 2);
  EXPECT_EQ(spSwitch->GetAt(3), pkKept);
}

TEST(OptimizerNodes, SiblingsMergeOnlyWithEqualAppCulledBitsAndGroupingWantsEqualTransforms) {
  // The first sibling is always at x = 1 and visible; the arguments set the place and the culled
  // bit of the second.
  const auto Siblings = [](bool bCulledSecond, float fSecondX) {
    NiPointer<NiNode> spRoot = new NiNode;
    for (int i = 0; i < 2; ++i) {
      NiNode* pkSibling = new NiNode;
      pkSibling->AttachChild(optimizertest::StripShape(3));
      pkSibling->SetTranslate(NiPoint3(i ? fSecondX : 1.0f, 0, 0));
      if (i && bCulledSecond) pkSibling->SetAppCulled(true);
      spRoot->AttachChild(pkSibling);
    }
    return spRoot;
  };
  NiPointer<NiNode> spMerged = Siblings(false, 5.0f);
  Opt::MergeSiblingNodes(spMerged, Opt::KeepMap());
  ASSERT_EQ(spMerged->GetChildCount(), 1u);
  auto* pkJoined = static_cast<NiNode*>(spMerged->GetAt(0));
  ASSERT_EQ(pkJoined->GetChildCount(), 2u);
  // The siblings stood at x = 1 and x = 5 and still merge, because each transform moves down to
  // the shapes. The second shape therefore now carries the (5, 0, 0) its parent had.
  EXPECT_EQ(pkJoined->GetAt(1)->GetTranslate(), NiPoint3(5, 0, 0));

  // The positions are the same as in the merged case, so the culled bit alone keeps these two
  // apart. Merging them would show the hidden shape or hide the visible one.
  NiPointer<NiNode> spCulled = Siblings(true, 5.0f);
  Opt::MergeSiblingNodes(spCulled, Opt::KeepMap());
  EXPECT_EQ(spCulled->GetChildCount(), 2u);

  // Grouping does not push transforms down: x = 1 and x = 5 stay two nodes, while two nodes at x =
  // 1 become one.
  NiPointer<NiNode> spApart = Siblings(false, 5.0f);
  Opt::GroupNodesByTransform(spApart);
  EXPECT_EQ(spApart->GetChildCount(), 2u);
  NiPointer<NiNode> spTogether = Siblings(false, 1.0f);
  Opt::GroupNodesByTransform(spTogether);
  EXPECT_EQ(spTogether->GetChildCount(), 1u);
}

TEST(OptimizerNodes, AMultiMaterialNodeGivesWayToItsChildren) {
  NiPointer<NiNode> spRoot = new NiNode;
  NiNode* pkGroup = NamedNode("__RUR_MultiMtl_Node");
  pkGroup->AttachChild(optimizertest::StripShape(3));
  // The hidden state has to pass to the child when the group goes, or the shape would suddenly be
  // drawn.
  pkGroup->SetAppCulled(true);
  spRoot->AttachChild(pkGroup);
  Opt::RemoveMultiMaterialNodes(spRoot, Opt::KeepMap());
  ASSERT_EQ(spRoot->GetChildCount(), 1u);
  EXPECT_NE(spRoot->GetAt(0), pkGroup);
  EXPECT_TRUE(spRoot->GetAt(0)->GetAppCulled());
}

// A texture without pixels that reports whatever size it is given, which is all the passes tested
// here need.
class SizedTexture : public NiTexture {
 public:
  SizedTexture(uint32_t uiWidth, uint32_t uiHeight) : m_uiWidth(uiWidth), m_uiHeight(uiHeight) {}
  uint32_t GetWidth() const override { return m_uiWidth; }
  uint32_t GetHeight() const override { return m_uiHeight; }

 private:
  uint32_t m_uiWidth, m_uiHeight;
};

TEST(OptimizerTextures, PowerOfTwoTest) {
  // Both sides must be powers of two, so 256 by 100 fails. Zero needs its own row because the
  // usual bit test, n & (n - 1), also gives 0 for it; 1 is the smallest power of two.
  struct Case {
    uint32_t uiWidth, uiHeight;
    bool bPowerOfTwo;
  } cases[] = {{256, 100, false}, {0, 0, false}, {1, 1, true}, {512, 64, true}};
  for (const Case& c : cases) {
    NiPointer<NiTexture> spTexture = new SizedTexture(c.uiWidth, c.uiHeight);
    EXPECT_EQ(Opt::IsPowerOfTwoTexture(spTexture), c.bPowerOfTwo) << c.uiWidth << "x" << c.uiHeight;
  }
}

// A texturing property whose base map holds the texture (or none) and reads
// the texture-coordinate set.
NiTexturingProperty* BaseMapped(NiTexture* pkTexture, uint32_t uiSet) {
  auto* pkTexturing = new NiTexturingProperty;
  pkTexturing->SetMapAt(NiTexturingProperty::BASE_INDEX, new NiTexturingProperty::Map(pkTexture, uiSet));
  return pkTexturing;
}

TEST(OptimizerProperties, EqualPropertiesAreSharedAndUnusableTexturingGoes) {
  NiPointer<NiNode> spRoot = new NiNode;
  NiPointer<NiTexture> spTexture = new SizedTexture(4, 4);
  struct Case {
    const char* name;
    NiTexture* pkTexture;
    uint32_t uiSet;
    bool bBad;
  } cases[] = {
      {"textured, set 0", spTexture, 0, false},
      {"no texture", nullptr, 0, true},
      {"set past the data's sets", spTexture, 1, true},
  };
  std::vector<NiTriShape*> kShapes;
  for (const Case& c : cases) {
    NiTriShape* pkShape = optimizertest::StripShape(3);
    NiGeometryData* pkData = pkShape->GetModelData();
    // The data gets exactly one set of texture coordinates, so set 0 is valid and set 1 is the
    // first one past the end.
    pkData->Replace(3, pkData->GetVertices(), nullptr, nullptr, new NiPoint2[3], 1, 0);
    pkShape->AttachProperty(BaseMapped(c.pkTexture, c.uiSet));
    auto* pkDepth = new NiZBufferProperty;
    // Switching writing off makes the shapes' depth properties equal to each other but different
    // from the untouched one put on the root later.
    pkDepth->SetZBufferWrite(false);
    pkShape->AttachProperty(pkDepth);
    spRoot->AttachChild(pkShape);
    kShapes.push_back(pkShape);
  }
  Opt::PropertySet kBad;
  // Bad properties are first gathered in a set and then removed in a second walk, so nothing is
  // detached while the tree is still being examined.
  EXPECT_TRUE(Opt::CollectBadTexturingProperties(spRoot, kBad));
  Opt::RemovePropertiesInSet(spRoot, kBad);
  for (size_t i = 0; i < kShapes.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_EQ(kShapes[i]->FindProperty(NiProperty::TEXTURING) == nullptr, cases[i].bBad);
  }

  // Three equal depth properties become one; the base map, a different
  // state, stays apart from them.
  NiPointer<NiZBufferProperty> spOther = new NiZBufferProperty;
  spRoot->AttachProperty(spOther);
  Opt::ShareEqualProperties(spRoot);
  NiProperty* pkShared = kShapes[0]->FindProperty(NiProperty::ZBUFFER);
  // The pointers are compared, not the states: all three shapes must now refer to one and the same
  // object.
  EXPECT_EQ(kShapes[1]->FindProperty(NiProperty::ZBUFFER), pkShared);
  EXPECT_EQ(kShapes[2]->FindProperty(NiProperty::ZBUFFER), pkShared);
  EXPECT_EQ(spRoot->FindProperty(NiProperty::ZBUFFER), spOther);
}

TEST(OptimizerProperties, ChildrenSortedByTextureBecomeNeighbours) {
  NiPointer<NiNode> spRoot = new NiNode;
  NiPointer<NiTexture> spTexture = new SizedTexture(4, 4);
  NiPointer<NiTexturingProperty> spFirst = BaseMapped(spTexture, 0);
  // Both properties use the same texture but are separate objects. The sort goes by the property's
  // address, so their shapes form two groups.
  NiPointer<NiTexturingProperty> spSecond = BaseMapped(spTexture, 0);
  NiTexturingProperty* apkOrder[] = {spFirst, nullptr, spSecond, spFirst, nullptr};
  std::vector<NiAVObject*> kShapes;
  for (NiTexturingProperty* pkTexturing : apkOrder) {
    NiTriShape* pkShape = optimizertest::StripShape(3);
    if (pkTexturing) pkShape->AttachProperty(pkTexturing);
    spRoot->AttachChild(pkShape);
    kShapes.push_back(pkShape);
  }
  // The attached properties must have reached the shapes' property state before the children are
  // sorted by it.
  spRoot->UpdateProperties();
  const void* pvFirst = nullptr;
  const void* pvLast = nullptr;
  Opt::SortChildrenByTexture(spRoot, pvFirst, pvLast);
  ASSERT_EQ(spRoot->GetArrayCount(), 5u);
  // Untextured children come first, in their order; then each texturing
  // property's children together, in their order.
  const bool bFirstLower = std::less<const void*>()(static_cast<NiTexturingProperty*>(spFirst), static_cast<NiTexturingProperty*>(spSecond));
  // Which property lies lower in memory can change from run to run, so both orders are spelled
  // out. With spFirst lower the shapes come as 1, 4, 0, 3, 2. The comparison uses std::less
  // because a plain < gives no guaranteed order for unrelated pointers.
  const std::vector<NiAVObject*> kExpected =
      bFirstLower ? std::vector<NiAVObject*>{kShapes[1], kShapes[4], kShapes[0], kShapes[3], kShapes[2]}
                  : std::vector<NiAVObject*>{kShapes[1], kShapes[4], kShapes[2], kShapes[0], kShapes[3]};
  for (uint32_t i = 0; i < 5; ++i) EXPECT_EQ(spRoot->GetAt(i), kExpected[i]) << i;
  // The two outputs describe the ends of the sorted row: null for the untextured child in front
  // and the property with the higher address at the back. A caller can use them to order whole
  // groups.
  EXPECT_EQ(pvFirst, nullptr);
  EXPECT_EQ(pvLast, bFirstLower ? static_cast<const void*>(static_cast<NiTexturingProperty*>(spSecond)) : static_cast<const void*>(static_cast<NiTexturingProperty*>(spFirst)));
}

}  // namespace
