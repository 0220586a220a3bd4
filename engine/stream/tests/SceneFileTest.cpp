// A whole scene file of the engine's own classes: the hand-made fixture
// loads into the expected graph, saving writes the same bytes again, and
// damaged copies of it are refused.
#include <gtest/gtest.h>

#include <string>

#include "NifBytes.h"
#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiIntegerExtraData.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiStringExtraData.h"
#include "testing/Fixture.h"

namespace {

// Offsets into scene.nif.hex.
constexpr size_t NODE = 115;
// The node's last five 32-bit words sit back to back at bytes 181, 185, 189, 193 and 197. These
// offsets hold only while the fixture's node has exactly one property link and no child links:
// another link would push every later word four bytes on.
constexpr size_t NODE_PROPERTY_COUNT = NODE + 66;
constexpr size_t NODE_PROPERTY_LINK = NODE + 70;
constexpr size_t NODE_COLLISION_LINK = NODE + 74;
constexpr size_t NODE_CHILD_COUNT = NODE + 78;
constexpr size_t NODE_EFFECT_COUNT = NODE + 82;

using nifbytes::LoadBytes;

vtest::Bytes SceneFile() { return nifbytes::StreamFixture("scene.nif.hex"); }

// The graph the fixture describes.
NiPointer<NiNode> ExpectedScene() {
  // The smart pointer takes the new node at once, so the graph lives as long as some caller holds
  // the returned pointer.
  NiPointer<NiNode> spRoot = new NiNode;
  spRoot->SetName("Root");
  spRoot->SetTranslate(NiPoint3(1.0f, -2.5f, 10.0f));
  NiMatrix3 kTurn;
  // A quarter turn about z. Only the non-zero entries are set, so the comparison with the fixture
  // relies on a default matrix holding zeros everywhere else.
  kTurn.SetEntry(0, 1, -1.0f);
  kTurn.SetEntry(1, 0, 1.0f);
  kTurn.SetEntry(2, 2, 1.0f);
  spRoot->SetRotate(kTurn);
  spRoot->SetScale(0.5f);
  auto* pkAlpha = new NiAlphaProperty;
  pkAlpha->SetAlphaBlending(true);
  pkAlpha->SetSrcBlendMode(NiAlphaProperty::AlphaFunction(6));
  pkAlpha->SetDestBlendMode(NiAlphaProperty::AlphaFunction(7));
  pkAlpha->SetAlphaTesting(true);
  pkAlpha->SetTestMode(NiAlphaProperty::TEST_ALWAYS);
  pkAlpha->SetTestRef(128);
  spRoot->AttachProperty(pkAlpha);
  return spRoot;
}

// Loading and writing are checked separately: the loaded stream is saved back, and the hand-built
// graph is saved through a fresh stream. An error that cancels out between reader and writer still
// shows against the fixture's bytes.
TEST(SceneFile, TheFixtureLoadsIntoTheExpectedGraphAndSavesToTheSameBytes) {
  const vtest::Bytes kFile = SceneFile();
  NiNIFStream kStream;
  ASSERT_TRUE(LoadBytes(kStream, kFile)) << kStream.GetLastErrorMessage();
  // Only the root counts as an object of the stream. The property, though a block of its own in
  // the file, is reached through the node.
  ASSERT_EQ(kStream.GetObjectCount(), 1u);
  auto* pkRoot = NiDynamicCast<NiNode>(kStream.GetObjectAt(0));
  ASSERT_NE(pkRoot, nullptr);
  EXPECT_STREQ(pkRoot->GetName(), "Root");
  EXPECT_EQ(pkRoot->GetTranslate(), NiPoint3(1.0f, -2.5f, 10.0f));
  EXPECT_EQ(pkRoot->GetRotate().GetEntry(0, 1), -1.0f);
  EXPECT_EQ(pkRoot->GetRotate().GetEntry(1, 0), 1.0f);
  EXPECT_EQ(pkRoot->GetRotate().GetEntry(0, 0), 0.0f);
  EXPECT_EQ(pkRoot->GetScale(), 0.5f);
  // ExpectedScene sets no node flags, so the byte comparison at the end also relies on a new node
  // starting with the value the fixture stores.
  EXPECT_EQ(pkRoot->GetFlags(), 0x0010u);
  EXPECT_EQ(pkRoot->GetArrayCount(), 0u);
  auto* pkAlpha = NiDynamicCast<NiAlphaProperty>(pkRoot->FindProperty(NiProperty::ALPHA));
  ASSERT_NE(pkAlpha, nullptr);
  EXPECT_EQ(pkAlpha->GetFlags(), 0x02EDu);
  EXPECT_EQ(pkAlpha->GetTestRef(), 128u);

  NiPointer<NiNode> spExpected = ExpectedScene();
  EXPECT_TRUE(pkRoot->IsEqual(spExpected));
  EXPECT_EQ(nifbytes::SaveToBytes(kStream), kFile);

  // A second stream that has loaded nothing, so the bytes can come from the hand-built graph alone
  // and not from anything kept from the load.
  NiNIFStream kWriter;
  kWriter.InsertObject(spExpected);
  EXPECT_EQ(nifbytes::SaveToBytes(kWriter), kFile);
}

TEST(SceneFile, ALoadedAndSavedSceneLoadsEqualAgain) {
  NiPointer<NiNode> spRoot = ExpectedScene();
  auto* pkChild = new NiNode;
  pkChild->SetName("Arm");
  auto* pkLevel = new NiIntegerExtraData;
  pkLevel->SetValue(3);
  pkChild->AddExtraData("Level", pkLevel);
  pkChild->AddExtraData("Tag", new NiStringExtraData(NiFixedString("left")));
  // Slot 0 stays empty, so the round trip also covers a child list with a gap in front of the
  // child.
  spRoot->SetAt(1, pkChild);

  NiNIFStream kWriter;
  kWriter.InsertObject(spRoot);
  const vtest::Bytes kFirst = nifbytes::SaveToBytes(kWriter);
  NiNIFStream kReader;
  ASSERT_TRUE(LoadBytes(kReader, kFirst)) << kReader.GetLastErrorMessage();
  NiObject* pkLoaded = kReader.GetObjectAt(0);
  ASSERT_NE(pkLoaded, nullptr);
  EXPECT_TRUE(pkLoaded->IsEqual(spRoot));
  // Saving again catches a difference that IsEqual would not look at.
  EXPECT_EQ(nifbytes::SaveToBytes(kReader), kFirst);
}

TEST(SceneFile, DamagedCopiesAreRefused) {
  struct Case {
    const char* pcWhat;
    size_t stOffset;
    uint32_t uiValue;
  };
  // Link ids are block indices: 0 is the node and 1 the property. So 7 names no block, while 0 and
  // 1 name existing blocks of the wrong class for their place. The count 0x40000000 matters
  // because at four bytes a link it comes to 2^32, which wraps to 0 in 32-bit arithmetic; a size
  // check has to survive that.
  const Case akCases[] = {
      {"property link out of range", NODE_PROPERTY_LINK, 7},
      {"property link to the node itself", NODE_PROPERTY_LINK, 0},
      {"collision link to a property", NODE_COLLISION_LINK, 1},
      {"property count beyond the file", NODE_PROPERTY_COUNT, 0x40000000},
      {"child count beyond the file", NODE_CHILD_COUNT, 1000},
      {"effect count beyond the file", NODE_EFFECT_COUNT, 0xFFFFFFFF},
  };
  for (const Case& kCase : akCases) {
    SCOPED_TRACE(kCase.pcWhat);
    // A fresh copy for each case, so that one case's damage does not carry over into the next.
    vtest::Bytes kFile = SceneFile();
    nifbytes::SetU32(kFile, kCase.stOffset, kCase.uiValue);
    NiNIFStream kStream;
    EXPECT_FALSE(LoadBytes(kStream, kFile));
    EXPECT_EQ(kStream.GetLastError(), NiNIFStream::LOAD_DAMAGED);
    // A refused load must leave no half-built objects in the stream.
    EXPECT_EQ(kStream.GetObjectCount(), 0u);
  }

  // The property as the node's child instead, in the same twenty bytes:
  // no properties, no collision object, one child (the property), no effects.
  vtest::Bytes kFile = SceneFile();
  // Dropping the property link moves the collision link and the child count up one word, and the
  // freed word becomes the child link. The block keeps its length, so the refusal has to come from
  // the class of the linked object and not from a size mismatch.
  const uint32_t auiLists[] = {0, 0xFFFFFFFF, 1, 1, 0};
  for (size_t i = 0; i < 5; ++i) nifbytes::SetU32(kFile, NODE_PROPERTY_COUNT + 4 * i, auiLists[i]);
  NiNIFStream kStream;
  EXPECT_FALSE(LoadBytes(kStream, kFile));
  EXPECT_EQ(kStream.GetLastError(), NiNIFStream::LOAD_DAMAGED);
  // The error code is shared with the cases above; the message is what tells this cause from the
  // others.
  EXPECT_STREQ(kStream.GetLastErrorMessage(), "Linked object of the wrong class.");
}

}  // namespace
