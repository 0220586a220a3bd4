/*
 * Checks a palette that maps names to scene objects, both used directly and read from or saved to
 * a stream. A lookup asks the palette's table first and then its scene, and keeps what the scene
 * search finds. The helpers build a palette block and wrap it in a file with two nodes, so links 0
 * and 1 name the nodes and 2 the palette itself. Saved files are compared byte for byte, which
 * makes the order of the table's entries part of what is tested.
 */
#include "engine/scene/NiDefaultAVObjectPalette.h"

#include <gtest/gtest.h>

#include <string>

#include "PixelTestSupport.h"
#include "SceneTestClasses.h"
#include "StreamSteps.h"
#include "engine/scene/NiNode.h"

namespace {

NiPointer<NiNode> NamedNode(const char* pcName) {
  NiPointer<NiNode> spNode = new NiNode;
  spNode->SetName(pcName);
  return spNode;
}

// Declared ahead because Entry uses it before its definition.
void PutSizedName(vtest::Bytes& kOut, const std::string& kText);

// Entry("a", 1) gives nine bytes: the length 1 in four bytes, the letter, and the link 1 in four
// bytes.
vtest::Bytes Entry(const std::string& kName, uint32_t uiLink) {
  vtest::Bytes kOut;
  PutSizedName(kOut, kName);
  vtest::PutU32(kOut, uiLink);
  return kOut;
}

// Scene root link, entry count, then the entries.
vtest::Bytes AVPaletteBlock(uint32_t uiScene, uint32_t uiCount, std::initializer_list<vtest::Bytes> kEntries) {
  vtest::Bytes kOut = scenetest::BaseFields(V20_2_0_8);
  vtest::PutU32(kOut, uiScene);
  // The count is written as passed and not taken from the entries, so that a test can state one
  // that does not match them.
  vtest::PutU32(kOut, uiCount);
  for (const vtest::Bytes& kEntry : kEntries) kOut.insert(kOut.end(), kEntry.begin(), kEntry.end());
  return kOut;
}

// The length comes first and no terminating zero is written.
void PutSizedName(vtest::Bytes& kOut, const std::string& kText) {
  vtest::PutU32(kOut, static_cast<uint32_t>(kText.size()));
  kOut.insert(kOut.end(), kText.begin(), kText.end());
}

// A 20.2.0.8 file of two plain nodes and a palette block, all three
// top-level objects.
vtest::Bytes SceneFile(const vtest::Bytes& kPalette) {
  const std::string kHeader = "Deduduru File Format, Version 20.2.0.8\n";
  const vtest::Bytes kNode = scenetest::NodeFields(V20_2_0_8);
  vtest::Bytes kOut(kHeader.begin(), kHeader.end());
  vtest::PutU32(kOut, V20_2_0_8);
  kOut.push_back(1);       // little-endian
  vtest::PutU32(kOut, 0);  // user version
  vtest::PutU32(kOut, 3);  // objects
  vtest::PutU16(kOut, 2);  // classes
  PutSizedName(kOut, "NiNode");
  PutSizedName(kOut, "NiDefaultAVObjectPalette");
  // One class index per object: the first two blocks are nodes and the third is the palette.
  for (uint16_t usClass : {0, 0, 1}) vtest::PutU16(kOut, usClass);
  // The block sizes stand in the header in the same order as the blocks that follow, so a change
  // of block order has to be made in both places and in the class indices above.
  for (size_t stSize : {kNode.size(), kNode.size(), kPalette.size()}) vtest::PutU32(kOut, static_cast<uint32_t>(stSize));
  vtest::PutU32(kOut, 0);  // strings
  vtest::PutU32(kOut, 0);  // longest string
  vtest::PutU32(kOut, 0);  // groups
  for (const vtest::Bytes* pkBlock : {&kNode, &kNode, &kPalette}) kOut.insert(kOut.end(), pkBlock->begin(), pkBlock->end());
  // The file ends with the number of top-level objects and a link to each. The tests pass the
  // objects to SaveObjects in this same order, or the bytes would not match.
  vtest::PutU32(kOut, 3);
  for (uint32_t uiLink : {0, 1, 2}) vtest::PutU32(kOut, uiLink);
  return kOut;
}

// The stream stays here together with the result, so the objects can be fetched by their index
// after loading. Palette() relies on the block order of SceneFile, where the palette is the third
// object, and answers null if it is missing or of another type.
struct Loaded {
  NiNIFStream kStream;
  bool bLoaded = false;
  NiObject* Get(uint32_t uiIndex) const { return kStream.GetObjectAt(uiIndex); }
  NiDefaultAVObjectPalette* Palette() const { return NiDynamicCast<NiDefaultAVObjectPalette>(Get(2)); }
};

// A failed load is only noted in bLoaded; the caller checks it and can ask the stream for the
// error.
void Load(Loaded& kLoaded, const vtest::Bytes& kFile) {
  kLoaded.bLoaded = kLoaded.kStream.Load(kFile.data(), static_cast<uint32_t>(kFile.size()));
}

TEST(NiDefaultAVObjectPalette, LooksUpStoresReplacesAndRemovesNames) {
  NiPointer<NiNode> spArm = NamedNode("Arm"), spLeg = NamedNode("Leg");
  NiDefaultAVObjectPalette kPalette;
  kPalette.SetAVObject("Arm", spArm);
  // Names are compared with their case, so this adds a second entry instead of replacing "Arm",
  // and "ARM" finds neither.
  kPalette.SetAVObject("arm", spLeg);
  EXPECT_EQ(kPalette.GetCount(), 2u);
  EXPECT_EQ(kPalette.GetAVObject("Arm"), spArm);
  EXPECT_EQ(kPalette.GetAVObject("arm"), spLeg);
  EXPECT_EQ(kPalette.GetAVObject("ARM"), nullptr);

  kPalette.SetAVObject("Arm", spLeg);
  EXPECT_EQ(kPalette.GetAVObject("Arm"), spLeg);
  EXPECT_EQ(kPalette.GetCount(), 2u);
  // Storing null removes the entry. For a name that is not in the table, as in the "missing" call
  // below, it changes nothing.
  kPalette.SetAVObject("Arm", nullptr);
  EXPECT_EQ(kPalette.GetAVObject("Arm"), nullptr);
  EXPECT_EQ(kPalette.GetCount(), 1u);
  kPalette.SetAVObject("missing", nullptr);
  EXPECT_EQ(kPalette.GetCount(), 1u);
  EXPECT_EQ(kPalette.GetAVObject(nullptr), nullptr);
}

TEST(NiDefaultAVObjectPalette, NamesInOneBucketKeepTheirOwnEntries) {
  // "arm" and "leg" share bucket 21 of 37; the newer entry comes first.
  NiPointer<NiNode> spArm = NamedNode("arm"), spLeg = NamedNode("leg");
  NiDefaultAVObjectPalette kPalette;
  kPalette.SetAVObject("arm", spArm);
  kPalette.SetAVObject("leg", spLeg);
  std::vector<std::string> kOrder;
  kPalette.ForEachEntry([&](const char* pcName, NiAVObject*) { kOrder.push_back(pcName); });
  EXPECT_EQ(kOrder, (std::vector<std::string>{"leg", "arm"}));
  // "leg" heads the bucket, so its removal must leave the rest of the chain, "arm", within reach.
  kPalette.SetAVObject("leg", nullptr);
  EXPECT_EQ(kPalette.GetAVObject("arm"), spArm);
  EXPECT_EQ(kPalette.GetAVObject("leg"), nullptr);
}

TEST(NiDefaultAVObjectPalette, SearchesTheSceneOnceForANewName) {
  NiPointer<NiNode> spRoot = NamedNode("root");
  NiPointer<NiNode> spHand = NamedNode("hand");
  spRoot->AttachChild(spHand);
  NiDefaultAVObjectPalette kPalette(spRoot);
  EXPECT_EQ(kPalette.GetScene(), spRoot);

  // A failed search leaves no entry behind, so the count stays 0; a successful one adds the name
  // to the table.
  EXPECT_EQ(kPalette.GetAVObject("foot"), nullptr);
  EXPECT_EQ(kPalette.GetCount(), 0u);
  EXPECT_EQ(kPalette.GetAVObject("hand"), spHand);
  EXPECT_EQ(kPalette.GetCount(), 1u);
  // The second answer comes from the table, not from the scene.
  spRoot->DetachChild(spHand);
  // The node is no longer in the scene but still in the table, so a stored entry outlives the
  // detaching. spHand keeps the node alive meanwhile.
  EXPECT_EQ(kPalette.GetAVObject("hand"), spHand);
}

TEST(NiDefaultAVObjectPalette, ReadsItsBlockAndSavesItAgain) {
  // "a" and "b" lie in buckets 23 and 24, so the table keeps the file order.
  vtest::Bytes kFile = SceneFile(AVPaletteBlock(0, 2, {Entry("a", 1), Entry("b", 0)}));
  Loaded kLoaded;
  Load(kLoaded, kFile);
  ASSERT_TRUE(kLoaded.bLoaded) << kLoaded.kStream.GetLastErrorMessage();
  NiDefaultAVObjectPalette* pkPalette = kLoaded.Palette();
  ASSERT_NE(pkPalette, nullptr);
  EXPECT_EQ(pkPalette->GetScene(), kLoaded.Get(0));
  EXPECT_EQ(pkPalette->GetCount(), 2u);
  EXPECT_EQ(pkPalette->GetAVObject("a"), kLoaded.Get(1));
  EXPECT_EQ(pkPalette->GetAVObject("b"), kLoaded.Get(0));
  // Entries may come in any link order and may name the scene root itself, as "b" does here.
  EXPECT_EQ(pixeltest::SaveObjects({kLoaded.Get(0), kLoaded.Get(1), pkPalette}), kFile);
}

TEST(NiDefaultAVObjectPalette, LoadingSkipsIncompleteEntriesAndKeepsTheLastDuplicate) {
  vtest::Bytes kFile = SceneFile(AVPaletteBlock(
      0xFFFFFFFF, 5, {Entry("arm", 1), Entry("", 1), Entry("leg", 0xFFFFFFFF), Entry("arm", 0), Entry("leg", 1)}));
  Loaded kLoaded;
  Load(kLoaded, kFile);
  ASSERT_TRUE(kLoaded.bLoaded) << kLoaded.kStream.GetLastErrorMessage();
  NiDefaultAVObjectPalette* pkPalette = kLoaded.Palette();
  ASSERT_NE(pkPalette, nullptr);
  EXPECT_EQ(pkPalette->GetScene(), nullptr);
  // Of the five entries, "arm" with link 1 is stored, the empty name and the "leg" with the null
  // link are passed over, "arm" with link 0 replaces the first, and the last "leg" is stored. That
  // leaves two, and the skipped ones do not make the load fail.
  EXPECT_EQ(pkPalette->GetCount(), 2u);
  EXPECT_EQ(pkPalette->GetAVObject("arm"), kLoaded.Get(0));
  EXPECT_EQ(pkPalette->GetAVObject("leg"), kLoaded.Get(1));
  // Saved in table order: the newer "leg" heads the shared bucket.
  vtest::Bytes kSaved = SceneFile(AVPaletteBlock(0xFFFFFFFF, 2, {Entry("leg", 1), Entry("arm", 0)}));
  EXPECT_EQ(pixeltest::SaveObjects({kLoaded.Get(0), kLoaded.Get(1), pkPalette}), kSaved);
}

TEST(NiDefaultAVObjectPalette, RefusesBadCountsAndLinks) {
  // In order: a count far beyond the data, a count one too high, a scene link past the three
  // objects, an entry linking the palette itself, which is no scene object, a link one past the
  // last index, and a name said to be 200 bytes long with one byte present.
  const vtest::Bytes akPalettes[] = {
      AVPaletteBlock(0, 0x10000000, {Entry("a", 1)}),
      AVPaletteBlock(0, 2, {Entry("a", 1)}),
      AVPaletteBlock(7, 0, {}),
      AVPaletteBlock(0, 1, {Entry("self", 2)}),
      AVPaletteBlock(0, 1, {Entry("far", 3)}),
      AVPaletteBlock(0, 1, {{200, 0, 0, 0, 'x'}}),
  };
  for (const vtest::Bytes& kPalette : akPalettes) {
    Loaded kLoaded;
    Load(kLoaded, SceneFile(kPalette));
    EXPECT_FALSE(kLoaded.bLoaded);
    EXPECT_EQ(kLoaded.kStream.GetLastError(), NiNIFStream::LOAD_DAMAGED);
  }
}

TEST(NiDefaultAVObjectPalette, RoundTripsWithItsScene) {
  NiPointer<NiNode> spRoot = NamedNode("root"), spOther = NamedNode("other");
  NiPointer<NiDefaultAVObjectPalette> spPalette = new NiDefaultAVObjectPalette(spRoot);
  // Names that share a bucket change places when they are loaded and saved once, as "arm" and
  // "leg" do above. The byte comparison at the end therefore needs names from different buckets.
  spPalette->SetAVObject("x", spOther);
  spPalette->SetAVObject("y", spRoot);
  spPalette->SetAVObject("z", spOther);
  vtest::Bytes kFirst = pixeltest::SaveObjects({spRoot, spOther, spPalette});
  Loaded kLoaded;
  Load(kLoaded, kFirst);
  ASSERT_TRUE(kLoaded.bLoaded) << kLoaded.kStream.GetLastErrorMessage();
  ASSERT_NE(kLoaded.Palette(), nullptr);
  // The loaded nodes are new objects, so equality cannot rest on the entries' pointers. It is
  // asked both ways because each palette looks up its names in the other.
  EXPECT_TRUE(spPalette->IsEqual(kLoaded.Palette()));
  EXPECT_TRUE(kLoaded.Palette()->IsEqual(spPalette));
  EXPECT_EQ(pixeltest::SaveObjects({kLoaded.Get(0), kLoaded.Get(1), kLoaded.Palette()}), kFirst);
}

TEST(NiDefaultAVObjectPalette, EqualityAsksTheOtherPalette) {
  NiPointer<NiNode> spRoot = NamedNode("root");
  NiPointer<NiNode> spHand = NamedNode("hand");
  spRoot->AttachChild(spHand);
  NiPointer<NiDefaultAVObjectPalette> spMine = new NiDefaultAVObjectPalette;
  spMine->SetAVObject("hand", spHand);

  NiPointer<NiDefaultAVObjectPalette> spEmpty = new NiDefaultAVObjectPalette(spRoot);
  EXPECT_FALSE(spMine->IsEqual(spEmpty));  // the counts differ
  NiPointer<NiDefaultAVObjectPalette> spUnrelated = new NiDefaultAVObjectPalette;
  spUnrelated->SetAVObject("spare", spRoot);
  EXPECT_FALSE(spMine->IsEqual(spUnrelated));  // "hand" is not found
  // The other palette finds "hand" in its scene and keeps it.
  NiPointer<NiDefaultAVObjectPalette> spSearching = new NiDefaultAVObjectPalette(spRoot);
  // The spare entry brings the count to 1, the same as in spMine; without it the comparison would
  // end at the counts, as with spEmpty.
  spSearching->SetAVObject("spare", spRoot);
  EXPECT_TRUE(spMine->IsEqual(spSearching));
  // The comparison has changed the palette it was given: looking up "hand" there searched the
  // scene and stored the result, so the count went from 1 to 2.
  EXPECT_EQ(spSearching->GetCount(), 2u);
  EXPECT_FALSE(spMine->IsEqual(nullptr));
}

TEST(NiDefaultAVObjectPalette, ClonesFollowTheClonedScene) {
  NiPointer<NiNode> spRoot = NamedNode("root");
  NiPointer<NiNode> spHand = NamedNode("hand");
  NiPointer<NiNode> spOutside = NamedNode("outside");
  spRoot->AttachChild(spHand);
  NiPointer<NiDefaultAVObjectPalette> spPalette = new NiDefaultAVObjectPalette(spRoot);
  spPalette->SetAVObject("hand", spHand);
  spPalette->SetAVObject("outside", spOutside);

  // Both Clone calls use one context, which lets the palette's clone find the copies of the
  // objects it refers to.
  NiCloneContext kContext;
  NiPointer<NiObject> spRootClone = spRoot->Clone(kContext);
  NiPointer<NiObject> spPaletteClone = spPalette->Clone(kContext);
  auto* pkClone = NiDynamicCast<NiDefaultAVObjectPalette>(static_cast<NiObject*>(spPaletteClone));
  ASSERT_NE(pkClone, nullptr);
  auto* pkRootClone = static_cast<NiNode*>(static_cast<NiObject*>(spRootClone));
  EXPECT_EQ(pkClone->GetScene(), pkRootClone);
  // "outside" was not cloned in this context, so its entry is dropped and does not point back at
  // the original node.
  EXPECT_EQ(pkClone->GetCount(), 1u);
  EXPECT_EQ(pkClone->GetAVObject("hand"), pkRootClone->GetAt(0));
  EXPECT_NE(pkClone->GetAVObject("hand"), spHand);
  EXPECT_EQ(pkClone->GetAVObject("outside"), nullptr);

  // Cloned without the scene, the palette finds no copy of its root or of its entries' objects,
  // and the clone comes out empty.
  NiPointer<NiObject> spAlone = spPalette->Clone();
  auto* pkAlone = static_cast<NiDefaultAVObjectPalette*>(static_cast<NiObject*>(spAlone));
  EXPECT_EQ(pkAlone->GetScene(), nullptr);
  EXPECT_EQ(pkAlone->GetCount(), 0u);
}

TEST(NiDefaultAVObjectPalette, DebugStringsEndWithBothHeaders) {
  NiDefaultAVObjectPalette kPalette;
  std::vector<std::string> kLines = scenetest::DebugLines(kPalette);
  // Guards the index below, which counts back from the end: the base class writes its header
  // before the derived one, and an empty palette adds no lines after them.
  ASSERT_GE(kLines.size(), 2u);
  EXPECT_EQ(kLines[kLines.size() - 2], "--- NiAVObjectPalette ---");
  EXPECT_EQ(kLines.back(), "--- NiDefaultAVObjectPalette ---");
}

}  // namespace
