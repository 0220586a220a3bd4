/*
 * Exercises loading and saving of NiNIFStream through whole files, single read steps and its
 * static helpers. Many tests take the bytes of a small file, change a field or cut them short, and
 * check the result, the error code and the graph; others build TestNode graphs, save them and
 * inspect the bytes by offset. Those offsets are sums of the fields in front, so each holds for
 * one layout only. Loaders, the message callback and the endian refusal are global, and tests that
 * alter them put them back.
 */
#include "engine/scene/NiNIFStream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "NifBytes.h"
#include "StreamTestClasses.h"
#include "engine/scene/NiBlockGroup.h"
#include "engine/system/NiDebugOutput.h"
#include "engine/system/NiFile.h"
#include "engine/system/NiFileSearchPath.h"
#include "engine/system/NiMemory.h"
#include "engine/system/NiMemoryStream.h"
#include "testing/Fixture.h"
#include "testing/TempDir.h"

namespace {

namespace node = nifbytes::node;

using nifbytes::LoadBytes;
using nifbytes::StreamFixture;

vtest::Bytes SaveBytes(NiNIFStream& kStream) { return nifbytes::SaveToBytes(kStream); }

// Uses memcpy because offsets such as 39 need not be aligned. The bytes keep their order, so
// little-endian fields come out right on a little-endian host.
uint32_t U32At(const vtest::Bytes& kBytes, size_t stOffset) {
  uint32_t uiValue;
  std::memcpy(&uiValue, kBytes.data() + stOffset, 4);
  return uiValue;
}

TestNode* MakeNode(const char* pcName) {
  auto* pkNode = new TestNode;
  pkNode->m_kName = pcName;
  return pkNode;
}

// Checks the graph that NodeFile and node.nif.hex both hold; the thirteen floats are those
// NodeBlock writes. A failing ASSERT leaves only this helper, so the calling test goes on with its
// next statement.
void ExpectRootGraph(NiNIFStream& kStream) {
  ASSERT_EQ(kStream.GetObjectCount(), 1u);
  auto* pkRoot = NiDynamicCast<TestNode>(kStream.GetObjectAt(0));
  ASSERT_NE(pkRoot, nullptr);
  EXPECT_STREQ(pkRoot->m_kName, "Root");
  const float afExpected[13] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 1, 2, 3, 2};
  for (int i = 0; i < 13; ++i) EXPECT_EQ(pkRoot->m_afTransform[i], afExpected[i]) << i;
  ASSERT_EQ(pkRoot->m_kProperties.size(), 1u);
  ASSERT_NE(pkRoot->m_kProperties[0], nullptr);
  EXPECT_EQ(pkRoot->m_kProperties[0]->m_usFlags, 3u);
  EXPECT_TRUE(pkRoot->m_kChildren.empty());
}

// Restores a loader that a test takes away.
class LoaderRemoved {
 public:
  // Only the pointer to the name is kept, so the text must outlive the object; the tests pass
  // literals. The create function has to be handed in because the destructor registers it again.
  LoaderRemoved(const char* pcName, NiNIFStream::CreateFunction pfnCreate) : m_pcName(pcName), m_pfnCreate(pfnCreate) {
    NiNIFStream::UnregisterLoader(pcName);
  }
  // Runs even when an ASSERT leaves the test early. As the last registration of a name wins, it
  // also replaces a loader that the test registered after construction.
  ~LoaderRemoved() { NiNIFStream::RegisterLoader(m_pcName, m_pfnCreate); }

 private:
  const char* m_pcName;
  NiNIFStream::CreateFunction m_pfnCreate;
};

TEST(NiNIFStreamFormat, EmptyFileLoadsAndIsWrittenByteForByte) {
  vtest::Bytes kFile = StreamFixture("empty.nif.hex");
  NiNIFStream kStream;
  ASSERT_TRUE(LoadBytes(kStream, kFile));
  EXPECT_EQ(kStream.GetObjectCount(), 0u);
  EXPECT_EQ(kStream.GetFileVersion(), NiNIFStream::CURRENT_VERSION);
  EXPECT_EQ(kStream.GetLastError(), 0u);
  EXPECT_EQ(SaveBytes(kStream), kFile);
}

TEST(NiNIFStreamFormat, NodeFileReadsIntoGraphAndIsWrittenByteForByte) {
  vtest::Bytes kFile = StreamFixture("node.nif.hex");
  ASSERT_EQ(kFile.size(), node::SIZE);
  NiNIFStream kStream;
  ASSERT_TRUE(LoadBytes(kStream, kFile));
  ExpectRootGraph(kStream);
  EXPECT_EQ(SaveBytes(kStream), kFile);
}

TEST(NiNIFStreamFormat, LoadSaveLoadKeepsTheGraph) {
  NiNIFStream kFirst;
  ASSERT_TRUE(LoadBytes(kFirst, StreamFixture("node.nif.hex")));
  vtest::Bytes kSaved = SaveBytes(kFirst);
  NiNIFStream kSecond;
  ASSERT_TRUE(LoadBytes(kSecond, kSaved));
  ASSERT_EQ(kSecond.GetObjectCount(), 1u);
  EXPECT_TRUE(kFirst.GetObjectAt(0)->IsEqual(kSecond.GetObjectAt(0)));
}

TEST(NiNIFStreamFormat, LoadingAgainReplacesTheObjects) {
  NiNIFStream kStream;
  ASSERT_TRUE(LoadBytes(kStream, StreamFixture("node.nif.hex")));
  ASSERT_TRUE(LoadBytes(kStream, StreamFixture("empty.nif.hex")));
  EXPECT_EQ(kStream.GetObjectCount(), 0u);
}

TEST(NiNIFStreamFormat, EveryReadableVersionGivesTheSameGraph) {
  for (uint32_t uiVersion : {nifbytes::V4_2_1_0, nifbytes::V5_0_0_1, nifbytes::V5_0_0_6, nifbytes::V10_0_1_8,
                             nifbytes::V10_1_0_113, nifbytes::V20_0_0_3, nifbytes::V20_1_0_1, nifbytes::V20_2_0_5}) {
    SCOPED_TRACE(uiVersion);
    NiNIFStream kStream;
    ASSERT_TRUE(LoadBytes(kStream, nifbytes::NodeFile(uiVersion))) << kStream.GetLastErrorMessage();
    EXPECT_EQ(kStream.GetFileVersion(), uiVersion);
    ExpectRootGraph(kStream);
  }
}

TEST(NiNIFStreamFormat, ObjectsOfOldFilesTakeTheirArraysFromTheirGroup) {
  NiNIFStream kStream;
  ASSERT_TRUE(LoadBytes(kStream, nifbytes::NodeFile(nifbytes::V10_1_0_113)));
  auto* pkRoot = static_cast<TestNode*>(kStream.GetObjectAt(0));
  ASSERT_NE(pkRoot->GetGroup(), nullptr);
  EXPECT_EQ(pkRoot->GetGroup()->GetSize(), 16u);
  // Only the node names group 1; the property is written with group id 0, which means none.
  EXPECT_EQ(pkRoot->GetGroup()->GetUseCount(), 1u);
  EXPECT_EQ(pkRoot->m_pvGroupArray, pkRoot->GetGroup()->GetBlock());

  // Saving recomputes the group's size from the objects using it.
  vtest::Bytes kSaved = SaveBytes(kStream);
  NiNIFStream kReader;
  ASSERT_TRUE(LoadBytes(kReader, kSaved));
  // The 16 came from the file. The save lowers it to the 4 bytes that the one object using the
  // group needs, and does so on the loaded group itself, not only in the output.
  EXPECT_EQ(pkRoot->GetGroup()->GetSize(), 4u);
}

TEST(NiNIFStreamFormat, VersionGatesOfObjectStepsFollowTheForcedVersion) {
  // The root object reads a group id only for 5.0.0.6 to 10.1.0.113.
  struct Case {
    uint32_t uiVersion;
    uint32_t uiBytesRead;
  } akCases[] = {{0x05000005, 0}, {0x05000006, 4}, {0x0A010071, 4}, {0x0A010072, 0}};
  for (const Case& kCase : akCases) {
    nifbytes::StepReader kReader(vtest::Bytes(8, 0), kCase.uiVersion);
    TestProperty kObject;
    // The qualified call runs the base step alone; the override of TestProperty would also read
    // its flags.
    kObject.NiObject::LoadFromStream(kReader.Stream());
    EXPECT_EQ(kReader.BytesRead(), kCase.uiBytesRead) << std::hex << kCase.uiVersion;
  }
}

TEST(NiNIFStreamFormat, InlineStringsBeforeTheStringTable) {
  vtest::Bytes kBytes;
  std::string kLong(1500, 'x');
  nifbytes::PutSized(kBytes, "Short");
  nifbytes::PutSized(kBytes, kLong);
  // A length of 0 clears the string: kEmpty starts as "was set" to show that the read overwrites
  // it.
  vtest::PutU32(kBytes, 0);
  nifbytes::StepReader kReader(kBytes, 0x14000005);
  NiNIFStream& kStream = kReader.Stream();
  NiFixedString kShort, kLongString, kEmpty = "was set";
  kStream.LoadFixedString(kShort);
  kStream.LoadFixedString(kLongString);
  kStream.LoadFixedString(kEmpty);
  EXPECT_STREQ(kShort, "Short");
  EXPECT_EQ(std::string(kLongString), kLong);
  EXPECT_FALSE(kEmpty.Exists());
  EXPECT_FALSE(kStream.LoadFailed());
}

TEST(NiNIFStreamWriter, SharedChildIsWrittenOnceAndLinkedTwice) {
  NiPointer<TestNode> spChild = MakeNode("Child");
  NiPointer<TestNode> spLeft = MakeNode("Left");
  NiPointer<TestNode> spRight = MakeNode("Right");
  spLeft->m_kChildren.emplace_back(spChild);
  spRight->m_kChildren.emplace_back(spChild);
  NiNIFStream kWriter;
  kWriter.InsertObject(spLeft);
  kWriter.InsertObject(spRight);
  vtest::Bytes kSaved = SaveBytes(kWriter);
  // Three objects, not four: the child is registered by the first parent and only linked by the
  // second.
  EXPECT_EQ(U32At(kSaved, node::OBJECT_COUNT), 3u);

  NiNIFStream kReader;
  ASSERT_TRUE(LoadBytes(kReader, kSaved));
  ASSERT_EQ(kReader.GetObjectCount(), 2u);
  auto* pkLeft = static_cast<TestNode*>(kReader.GetObjectAt(0));
  auto* pkRight = static_cast<TestNode*>(kReader.GetObjectAt(1));
  EXPECT_STREQ(pkLeft->m_kName, "Left");
  ASSERT_EQ(pkLeft->m_kChildren.size(), 1u);
  EXPECT_EQ(pkLeft->m_kChildren[0], pkRight->m_kChildren[0]);
  EXPECT_STREQ(pkLeft->m_kChildren[0]->m_kName, "Child");
}

TEST(NiNIFStreamWriter, UnregisteredReferencesAndNullNamesAreWrittenAsNone) {
  NiNIFStream kWriter;
  NiPointer<TestNode> spStranger = MakeNode("Stranger");
  NiPointer<TestNode> spNode = new TestNode;
  kWriter.InsertObject(spNode);
  ASSERT_TRUE(spNode->RegisterForSave(kWriter));
  EXPECT_FALSE(spNode->RegisterForSave(kWriter));
  EXPECT_EQ(kWriter.GetLinkIDFromObject(spNode), 0u);
  EXPECT_EQ(kWriter.GetLinkIDFromObject(spStranger), NiNIFStream::NULL_LINKID);
  EXPECT_EQ(kWriter.GetLinkIDFromObject(nullptr), NiNIFStream::NULL_LINKID);

  NiNIFStream kFresh;
  kFresh.InsertObject(spNode);
  vtest::Bytes kSaved = SaveBytes(kFresh);
  // No strings; the name is written as the null string id.
  size_t stStrings = 39 + 13 + 2 + (4 + 8) + 2 + 4;
  EXPECT_EQ(U32At(kSaved, stStrings), 0u);
  EXPECT_EQ(U32At(kSaved, stStrings + 12), NiNIFStream::NULL_LINKID);
}

TEST(NiNIFStreamWriter, SkippableObjectsArePassedOverByReadersWithoutTheirClass) {
  NiPointer<TestNode> spRoot = MakeNode("Root");
  auto* pkSkippable = new TestSkippable;
  pkSkippable->m_usFlags = 7;
  spRoot->m_kProperties.emplace_back(pkSkippable);
  NiNIFStream kWriter;
  kWriter.InsertObject(spRoot);
  vtest::Bytes kSaved = SaveBytes(kWriter);
  // Class table: TestNode, TestSkippable; the second object's index has bit 15.
  size_t stIndexes = 39 + 13 + 2 + (4 + 8) + (4 + 13);
  EXPECT_EQ(kSaved[stIndexes + 2], 1u);
  EXPECT_EQ(kSaved[stIndexes + 3], 0x80u);

  LoaderRemoved kRemoved("TestSkippable", &TestSkippable::CreateObject);
  NiNIFStream kReader;
  ASSERT_TRUE(LoadBytes(kReader, kSaved));
  // The load succeeds and still reports the code, so GetLastError alone does not tell a refused
  // file from one with skipped objects.
  EXPECT_EQ(kReader.GetLastError(), NiNIFStream::NO_CREATE_FUNCTION);
  auto* pkRoot = static_cast<TestNode*>(kReader.GetObjectAt(0));
  // The link keeps its place in the list and becomes null, so code walking the properties must
  // expect null entries.
  ASSERT_EQ(pkRoot->m_kProperties.size(), 1u);
  EXPECT_EQ(pkRoot->m_kProperties[0], nullptr);
}

TEST(NiNIFStreamWriter, UnknownClassThatCannotBeSkippedFailsTheLoad) {
  LoaderRemoved kRemoved("TestProperty", &TestProperty::CreateObject);
  NiNIFStream kStream;
  EXPECT_FALSE(LoadBytes(kStream, StreamFixture("node.nif.hex")));
  EXPECT_EQ(kStream.GetLastError(), NiNIFStream::NO_CREATE_FUNCTION);
  EXPECT_STREQ(kStream.GetLastErrorMessage(), "TestProperty: cannot find create function.");
  EXPECT_EQ(kStream.GetObjectCount(), 0u);
}

TEST(NiNIFStreamWriter, BigEndianFilesSwapEverythingAfterTheHeader) {
  NiNIFStream kSource;
  ASSERT_TRUE(LoadBytes(kSource, StreamFixture("node.nif.hex")));
  kSource.SetSaveAsLittleEndian(false);
  vtest::Bytes kSaved = SaveBytes(kSource);
  ASSERT_EQ(kSaved.size(), node::SIZE);
  // The version stays little-endian, as it stands before the byte that tells the order. The class
  // count and block size are swapped: 2 is stored as 00 02, and 68 as 00 00 00 44.
  EXPECT_EQ(U32At(kSaved, node::VERSION), NiNIFStream::CURRENT_VERSION);
  EXPECT_EQ(kSaved[node::ENDIAN], 0u);
  EXPECT_EQ(kSaved[node::CLASS_COUNT], 0u);
  EXPECT_EQ(kSaved[node::CLASS_COUNT + 1], 2u);
  EXPECT_EQ(kSaved[node::BLOCK_SIZE_0 + 3], 0x44u);

  NiNIFStream kReader;
  ASSERT_TRUE(LoadBytes(kReader, kSaved));
  EXPECT_FALSE(kReader.GetSourceIsLittleEndian());
  ExpectRootGraph(kReader);

  // The refusal is a global switch. The check in between uses EXPECT, so a failure there still
  // reaches the line that turns the switch off again.
  NiFile::SetEndianSwapRefused(true);
  NiNIFStream kRefusing;
  EXPECT_FALSE(LoadBytes(kRefusing, kSaved));
  NiFile::SetEndianSwapRefused(false);
  EXPECT_EQ(kRefusing.GetLastError(), NiNIFStream::ENDIAN_MISMATCH);
  EXPECT_STREQ(kRefusing.GetLastErrorMessage(), "Endian mismatch.");
}

TEST(NiNIFStreamWriter, FilesAreFoundThroughTheirName) {
  vtest::TempDir kDir;
  std::string kPath = kDir / "scene.nif";
  NiNIFStream kWriter;
  ASSERT_TRUE(LoadBytes(kWriter, StreamFixture("node.nif.hex")));
  ASSERT_TRUE(kWriter.Save(kPath.c_str()));

  NiNIFStream kReader;
  ASSERT_TRUE(kReader.Load(kPath.c_str()));
  ExpectRootGraph(kReader);
  // The reference path is the folder of the loaded file with a trailing separator, in backslashes
  // even when the file was named with forward slashes.
  std::string kFolder = kDir.Path() + "/";
  std::replace(kFolder.begin(), kFolder.end(), '/', '\\');
  EXPECT_EQ(std::string(kReader.GetSearchPath()->GetReferencePath()), kFolder);

  NiNIFStream kMissing;
  EXPECT_FALSE(kMissing.Load((kDir / "missing.nif").c_str()));
  EXPECT_EQ(kMissing.GetLastError(), NiNIFStream::FILE_NOT_OPENED);
  EXPECT_STREQ(kMissing.GetLastErrorMessage(), "Cannot open file.");
}

// KeepMessage appends, so a test has to clear this first; the comparison then covers all text
// reported during the load, not just the last message.
std::string g_kMessages;
void KeepMessage(const char* pcText) { g_kMessages += pcText; }

TEST(NiNIFStreamReader, EndianSwappedFilesAreAnnounced) {
  NiNIFStream kSource;
  ASSERT_TRUE(LoadBytes(kSource, StreamFixture("node.nif.hex")));
  kSource.SetSaveAsLittleEndian(false);
  vtest::Bytes kSaved = SaveBytes(kSource);
  g_kMessages.clear();
  NiSetMessageCallback(&KeepMessage);
  NiNIFStream kReader;
  EXPECT_TRUE(LoadBytes(kReader, kSaved));
  NiSetMessageCallback(nullptr);
  EXPECT_EQ(g_kMessages, "Warning: Stream has to be endian swapped.\n");
}

struct MalformedCase {
  const char* pcName;
  size_t stOffset;
  uint32_t uiValue;
  uint32_t uiCode;
  const char* pcText;  // null: any text
};

constexpr uint32_t DAMAGED = NiNIFStream::LOAD_DAMAGED;

// Header errors, and counts, sizes, indexes and links that do not fit the
// file.
TEST(NiNIFStreamReader, MalformedFilesAreRefusedWithTheirCodes) {
  // Each value is written as four bytes, even over a smaller field. The class index takes two, so
  // 0x00440005 puts 5 there and repeats 0x0044, the low half of the block size 68 that follows.
  // Some values sit just past a limit: a longest string of 3 against the 4 of "Root", or link 2
  // where the ids are 0 and 1. Group count 40 asks for 160 bytes of sizes when 78 remain.
  const MalformedCase akCases[] = {
      {"version 4.2.0.9", node::VERSION, 0x04020009, 3, "NIF version is too old."},
      {"version 20.2.0.9", node::VERSION, 0x14020009, 4, "Unknown NIF version."},
      {"user version 1", node::USER_VERSION, 1, 4, "Unknown NIF user defined version."},
      {"object count past the data", node::OBJECT_COUNT, 0xFFFFFFFF, DAMAGED, nullptr},
      {"class name longer than 255", node::FIRST_CLASS_NAME, 300, DAMAGED, "Text longer than its buffer."},
      {"class name past the data", node::FIRST_CLASS_NAME, 0x7FFFFFFF, DAMAGED, nullptr},
      {"class index out of range", node::CLASS_INDEX_1, 0x00440005, DAMAGED, "Class index out of range."},
      {"block size that the object does not fill", node::BLOCK_SIZE_0, 67, DAMAGED, "Object block size mismatch."},
      {"more strings than a 16-bit index counts", node::STRING_COUNT, 0x10000, DAMAGED, "Too many strings."},
      {"string count past the data", node::STRING_COUNT, 0x1000, DAMAGED, nullptr},
      {"string longer than the declared longest", node::LONGEST_STRING, 3, DAMAGED, "Text longer than its buffer."},
      {"longest string past the data", node::LONGEST_STRING, 0xFFFFFFF0, DAMAGED, nullptr},
      {"more groups than a 16-bit table holds", node::GROUP_COUNT, 70000, DAMAGED, "Too many groups."},
      {"group sizes past the data", node::GROUP_COUNT, 40, DAMAGED, nullptr},
      {"string index out of range", node::NODE_NAME, 5, DAMAGED, "String index out of range."},
      {"link count past the data", node::PROPERTY_COUNT, 0x40000000, DAMAGED, nullptr},
      {"link id out of range", node::PROPERTY_LINK, 9, DAMAGED, "Link id out of range."},
      {"linked object of the wrong class", node::PROPERTY_LINK, 0, DAMAGED, "Linked object of the wrong class."},
      {"extra child link past the data", node::CHILD_COUNT, 1, DAMAGED, nullptr},
      {"top-level count past the data", node::TOP_COUNT, 0x10000000, DAMAGED, nullptr},
      {"top-level link out of range", node::TOP_LINK, 2, DAMAGED, "Link id out of range."},
  };
  for (const MalformedCase& kCase : akCases) {
    SCOPED_TRACE(kCase.pcName);
    vtest::Bytes kFile = StreamFixture("node.nif.hex");
    nifbytes::SetU32(kFile, kCase.stOffset, kCase.uiValue);
    NiNIFStream kStream;
    EXPECT_FALSE(LoadBytes(kStream, kFile));
    EXPECT_EQ(kStream.GetLastError(), kCase.uiCode) << kStream.GetLastErrorMessage();
    if (kCase.pcText) {
      EXPECT_STREQ(kStream.GetLastErrorMessage(), kCase.pcText);
    }
    EXPECT_EQ(kStream.GetObjectCount(), 0u);
  }
}

TEST(NiNIFStreamReader, FileWithoutTheFormatTextIsNotANifFile) {
  vtest::Bytes kFile = StreamFixture("node.nif.hex");
  std::memcpy(kFile.data() + 9, "Fool", 4);
  NiNIFStream kStream;
  EXPECT_FALSE(LoadBytes(kStream, kFile));
  EXPECT_EQ(kStream.GetLastError(), NiNIFStream::NOT_NIF_FILE);
  EXPECT_STREQ(kStream.GetLastErrorMessage(), "Not a NIF file");
}

TEST(NiNIFStreamReader, HugeGroupIsRefusedBeforeItIsAllocated) {
  vtest::Bytes kFile = StreamFixture("node.nif.hex");
  nifbytes::SetU32(kFile, node::GROUP_COUNT, 1);
  vtest::Bytes kSize;
  vtest::PutU32(kSize, 0xFFFFFF00);
  // The fixture has no groups, so its node block starts right after the group count. The size has
  // to be inserted there, growing the file from 192 to 196 bytes; overwriting would destroy the
  // node's name index. The claimed size is close to 4 GiB.
  kFile.insert(kFile.begin() + node::GROUP_COUNT + 4, kSize.begin(), kSize.end());
  NiNIFStream kStream;
  EXPECT_FALSE(LoadBytes(kStream, kFile));
  EXPECT_EQ(kStream.GetLastError(), NiNIFStream::LOAD_DAMAGED);
}

TEST(NiNIFStreamReader, SkippedBlockPastTheEndIsRefused) {
  NiPointer<TestNode> spRoot = MakeNode("Root");
  spRoot->m_kProperties.emplace_back(new TestSkippable);
  NiNIFStream kWriter;
  kWriter.InsertObject(spRoot);
  vtest::Bytes kSaved = SaveBytes(kWriter);
  // The class indexes start at 83 and take two bytes each, which gives 87; the second block size
  // is at 91. Without a loader, that size is all the reader has to pass over the object, and 1 MiB
  // ends far behind the file.
  size_t stBlockSizes = 39 + 13 + 2 + (4 + 8) + (4 + 13) + 4;
  nifbytes::SetU32(kSaved, stBlockSizes + 4, 0x00100000);

  LoaderRemoved kRemoved("TestSkippable", &TestSkippable::CreateObject);
  NiNIFStream kReader;
  EXPECT_FALSE(LoadBytes(kReader, kSaved));
  EXPECT_EQ(kReader.GetLastError(), NiNIFStream::LOAD_DAMAGED);
}

TEST(NiNIFStreamReader, EveryTruncationIsRefused) {
  for (uint32_t uiVersion : {nifbytes::V4_2_1_0, nifbytes::V10_1_0_113, nifbytes::V20_2_0_8}) {
    vtest::Bytes kFile = uiVersion == nifbytes::V20_2_0_8 ? StreamFixture("node.nif.hex") : nifbytes::NodeFile(uiVersion);
    // Stops one byte short of the full size, since the whole file loads. A cut can fall in the
    // first line or after it, so either of two codes is accepted below.
    for (size_t stSize = 1; stSize < kFile.size(); ++stSize) {
      NiNIFStream kStream;
      vtest::Bytes kCut(kFile.begin(), kFile.begin() + stSize);
      ASSERT_FALSE(LoadBytes(kStream, kCut)) << std::hex << uiVersion << " cut at " << std::dec << stSize;
      EXPECT_TRUE(kStream.GetLastError() == NiNIFStream::NOT_NIF_FILE ||
                  kStream.GetLastError() == NiNIFStream::LOAD_DAMAGED)
          << stSize << ": " << kStream.GetLastErrorMessage();
      EXPECT_EQ(kStream.GetObjectCount(), 0u);
    }
  }
}

// What a load gave: its result, its error and, loaded, the file it saves.
struct LoadOutcome {
  bool bLoaded = false;
  uint32_t uiError = 0;
  std::string kMessage;
  uint32_t uiObjects = 0;
  vtest::Bytes kSaved;

  // A refused load leaves kSaved empty, so the bytes only matter when both loads succeeded.
  bool operator==(const LoadOutcome& kOther) const {
    return bLoaded == kOther.bLoaded && uiError == kOther.uiError && kMessage == kOther.kMessage &&
           uiObjects == kOther.uiObjects && kSaved == kOther.kSaved;
  }
};

LoadOutcome OutcomeOfLoad(NiNIFStream& kStream, bool bLoaded) {
  LoadOutcome kOutcome;
  kOutcome.bLoaded = bLoaded;
  kOutcome.uiError = kStream.GetLastError();
  kOutcome.kMessage = kStream.GetLastErrorMessage();
  kOutcome.uiObjects = kStream.GetObjectCount();
  if (bLoaded) kOutcome.kSaved = SaveBytes(kStream);
  return kOutcome;
}

// A file's name and a memory block of the stream's own are read in place; a
// caller's stream goes through the checked reads. Every file and every cut of
// it loads, or is refused, alike on all ways.
TEST(NiNIFStreamReader, InPlaceAndStreamedReadsAgree) {
  vtest::TempDir kDir;
  const std::string kPath = kDir / "cut.nif";
  const vtest::Bytes akFiles[] = {StreamFixture("node.nif.hex"), StreamFixture("scene.nif.hex"),
                                  StreamFixture("empty.nif.hex"), nifbytes::NodeFile(nifbytes::V10_1_0_113)};
  for (const vtest::Bytes& kFile : akFiles) {
    // Unlike the truncation test this includes the full size, so that successful loads and the
    // files saved from them are compared too.
    for (size_t stSize = 1; stSize <= kFile.size(); ++stSize) {
      SCOPED_TRACE("cut at " + std::to_string(stSize) + " of " + std::to_string(kFile.size()));
      const vtest::Bytes kCut(kFile.begin(), kFile.begin() + stSize);
      vtest::WriteFile(kPath, std::string(kCut.begin(), kCut.end()));

      NiNIFStream kInPlace;
      // The load is an argument and so finishes before OutcomeOfLoad starts to read the stream,
      // which it takes by reference. This result is the yardstick for the three other ways.
      const LoadOutcome kExpected = OutcomeOfLoad(kInPlace, LoadBytes(kInPlace, kCut));
      NiNIFStream kFromName;
      EXPECT_TRUE(OutcomeOfLoad(kFromName, kFromName.Load(kPath.c_str())) == kExpected);
      NiMemoryStream kCallerMemory(kCut.data(), static_cast<unsigned int>(kCut.size()));
      NiNIFStream kFromMemory;
      EXPECT_TRUE(OutcomeOfLoad(kFromMemory, kFromMemory.Load(&kCallerMemory)) == kExpected);
      NiFile* pkFile = NiFile::GetFile(kPath.c_str(), NiFile::READ_ONLY, 64);
      ASSERT_NE(pkFile, nullptr);
      NiNIFStream kFromFile;
      EXPECT_TRUE(OutcomeOfLoad(kFromFile, kFromFile.Load(pkFile)) == kExpected);
      // The caller keeps ownership of a stream it passes to Load, so the file is deleted here. The
      // next turn writes the same path again.
      delete pkFile;
    }
  }
}

TEST(NiNIFStreamReader, OldObjectWithAnOverlongClassNameIsRefused) {
  vtest::Bytes kFile = nifbytes::NodeFile(nifbytes::V4_2_1_0);
  size_t stName = 35 + 4 + 4;  // header line, version, object count
  // This version has no class table, so the name stands before the object's block. 256 is one past
  // the 255 characters a class name may have.
  nifbytes::SetU32(kFile, stName, 256);
  NiNIFStream kStream;
  EXPECT_FALSE(LoadBytes(kStream, kFile));
  EXPECT_EQ(kStream.GetLastError(), NiNIFStream::LOAD_DAMAGED);
}

TEST(NiNIFStreamReader, ReadsPastTheEndStoreZeros) {
  nifbytes::StepReader kReader({1, 2, 3});
  NiNIFStream& kStream = kReader.Stream();
  // Two values need four bytes and three are there. The first would fit, yet both become 0. The
  // presets of 0xFFFF show that the zeros are really written.
  uint16_t ausValues[2] = {0xFFFF, 0xFFFF};
  EXPECT_FALSE(kStream.ReadValues(ausValues, 2));
  EXPECT_EQ(ausValues[0], 0u);
  EXPECT_EQ(ausValues[1], 0u);
  EXPECT_EQ(kStream.GetLastError(), NiNIFStream::LOAD_DAMAGED);
}

TEST(NiNIFStreamReader, BooleanBytesOtherThanOneAreTrue) {
  nifbytes::StepReader kReader({0, 1, 2});
  bool abValues[3];
  for (bool& bValue : abValues) EXPECT_TRUE(kReader.Stream().ReadBool(bValue));
  EXPECT_FALSE(abValues[0]);
  EXPECT_TRUE(abValues[1]);
  EXPECT_TRUE(abValues[2]);
}

TEST(NiNIFStreamReader, CStrings) {
  vtest::Bytes kBytes;
  nifbytes::PutSized(kBytes, "abc");
  vtest::PutU32(kBytes, 0);
  vtest::PutU32(kBytes, 100);
  nifbytes::StepReader kReader(kBytes);
  NiNIFStream& kStream = kReader.Stream();
  char* pcText = kStream.LoadCString();
  EXPECT_STREQ(pcText, "abc");
  // The caller owns the text and returns it with NiMemFree.
  NiMemFree(pcText);
  EXPECT_EQ(kStream.LoadCString(), nullptr);
  // Null stands for an empty string as well as for a failed read; the stream's error tells them
  // apart.
  EXPECT_EQ(kStream.LoadCString(), nullptr);
  EXPECT_EQ(kStream.GetLastError(), NiNIFStream::LOAD_DAMAGED);
}

TEST(NiNIFStreamServices, ParseVersionString) {
  EXPECT_EQ(NiNIFStream::ParseVersionString("20.2.0.8"), 0x14020008u);
  EXPECT_EQ(NiNIFStream::ParseVersionString("4.2.1.0"), 0x04020100u);
  EXPECT_EQ(NiNIFStream::ParseVersionString("10.1"), 0x0A010000u);
  EXPECT_EQ(NiNIFStream::ParseVersionString(""), 0u);
}

TEST(NiNIFStreamServices, PackVersionOrdersLikeTheFileVersions) {
  EXPECT_EQ(NiNIFStream::PackVersion(20, 2, 0, 8), 0x14020008u);
  EXPECT_EQ(NiNIFStream::PackVersion(10, 1, 0, 104), 0x0A010068u);
  EXPECT_EQ(NiNIFStream::PackVersion(255, 0, 0, 0), 0xFF000000u);
  EXPECT_GT(NiNIFStream::PackVersion(20, 2, 0, 8), NiNIFStream::PackVersion(20, 2, 0, 7));
  // The first part outweighs all the others together: 0x14000000 is above 0x0AFFFFFF. Version
  // checks can therefore compare the packed numbers directly.
  EXPECT_GT(NiNIFStream::PackVersion(20, 0, 0, 0), NiNIFStream::PackVersion(10, 255, 255, 255));
}

TEST(NiNIFStreamServices, TopLevelObjects) {
  NiNIFStream kStream;
  NiPointer<TestNode> spA = MakeNode("A");
  NiPointer<TestNode> spB = MakeNode("B");
  kStream.InsertObject(spA);
  kStream.InsertObject(spB);
  EXPECT_EQ(spA->GetRefCount(), 2u);
  kStream.RemoveObject(spA);
  // Removing an object before the last leaves a null slot, so the others keep their indexes.
  EXPECT_EQ(kStream.GetObjectCount(), 2u);
  EXPECT_EQ(kStream.GetObjectAt(0), nullptr);
  kStream.RemoveObject(spB);
  // Removing the last one shortens the list by that slot only; the empty slot 0 is still counted.
  EXPECT_EQ(kStream.GetObjectCount(), 1u);
  EXPECT_EQ(spA->GetRefCount(), 1u);
  EXPECT_EQ(kStream.GetObjectAt(7), nullptr);
}

// Substitutes a property for itself while loading.
class Substitute : public TestProperty {
  NiDeclareTypeRecord

 public:
  static NiObject* CreateObject() { return new Substitute; }
  void LoadFromStream(NiNIFStream& kStream) override {
    // The base step runs first: it consumes the block's bytes and fills m_usFlags, from which the
    // replacement's flags are made, 3 + 100 = 103.
    TestProperty::LoadFromStream(kStream);
    auto* pkReplacement = new TestProperty;
    pkReplacement->m_usFlags = static_cast<uint16_t>(m_usFlags + 100);
    kStream.ChangeObject(pkReplacement);
  }
};
NiImplementTypeRecord(Substitute, TestProperty);

TEST(NiNIFStreamServices, LoadersMaySubstituteAnotherObject) {
  vtest::Bytes kFile = StreamFixture("node.nif.hex");
  LoaderRemoved kRemoved("TestProperty", &TestProperty::CreateObject);
  // Registered under the class name in the file, so loading the fixture creates a Substitute.
  // kRemoved puts the usual loader back over it at the end of the test.
  NiNIFStream::RegisterLoader("TestProperty", &Substitute::CreateObject);
  NiNIFStream kStream;
  ASSERT_TRUE(LoadBytes(kStream, kFile));
  auto* pkRoot = static_cast<TestNode*>(kStream.GetObjectAt(0));
  ASSERT_NE(pkRoot->m_kProperties[0], nullptr);
  EXPECT_EQ(pkRoot->m_kProperties[0]->GetTypeRecord(), &TestProperty::ms_kTypeRecord);
  EXPECT_EQ(pkRoot->m_kProperties[0]->m_usFlags, 103u);
}

// Stands for a node that exists already, as a texture known by name does.
class Reused : public TestNode {
  NiDeclareTypeRecord

 public:
  static NiObject* CreateObject() { return new Reused; }
  void LoadFromStream(NiNIFStream& kStream) override {
    // Reads the node's own data first, although it ends up unused, so that the stream stands at
    // the end of the block when the existing object takes over.
    TestNode::LoadFromStream(kStream);
    kStream.UseExistingObject(ms_pkExisting);
  }
  // Not a counted reference: the test keeps the object alive through spExisting, sets this before
  // the load and clears it after.
  static NiObject* ms_pkExisting;
};
NiImplementTypeRecord(Reused, TestNode);
NiObject* Reused::ms_pkExisting = nullptr;

TEST(NiNIFStreamServices, AnExistingObjectStandsForALoadedOneWithoutBeingLinked) {
  vtest::Bytes kFile = StreamFixture("node.nif.hex");
  LoaderRemoved kRemoved("TestNode", &TestNode::CreateObject);
  NiNIFStream::RegisterLoader("TestNode", &Reused::CreateObject);
  NiPointer<TestNode> spExisting = new TestNode;
  spExisting->m_kName = "Existing";
  Reused::ms_pkExisting = spExisting;
  NiNIFStream kStream;
  ASSERT_TRUE(LoadBytes(kStream, kFile)) << kStream.GetLastErrorMessage();
  Reused::ms_pkExisting = nullptr;
  EXPECT_EQ(kStream.GetObjectAt(0), spExisting);
  // The loaded node took its property link; the existing one kept its own.
  EXPECT_STREQ(spExisting->m_kName, "Existing");
  EXPECT_TRUE(spExisting->m_kProperties.empty());
  // One reference from spExisting and one from the stream's top-level slot; the loaded node left
  // none behind.
  EXPECT_EQ(spExisting->GetRefCount(), 2u);
}

}  // namespace
