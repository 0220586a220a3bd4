/*
 * Checks the process-wide registries of NiNIFStream: the loaders that turn a class name into an
 * object, and the functions run on objects after a load. Both are reached through static calls and
 * shared by all streams, so each test unregisters what it added. ProcessA and ProcessB note the
 * pointers they get in two global vectors, which are cleared before a load and compared with the
 * loaded stream's objects afterwards.
 */
#include <gtest/gtest.h>

#include <vector>

#include "NifBytes.h"
#include "StreamTestClasses.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiPointer.h"
#include "testing/Fixture.h"

namespace {

NiObject* CreateNode() { return new TestNode; }
NiObject* CreateProperty() { return new TestProperty; }

TEST(LoaderRegistry, TheLastRegistrationOfANameWins) {
  NiNIFStream::RegisterLoader("RegistryTestName", &CreateNode);
  NiNIFStream::RegisterLoader("RegistryTestName", &CreateProperty);
  NiPointer<NiObject> spObject = NiNIFStream::CreateObjectByName("RegistryTestName");
  EXPECT_NE(NiDynamicCast<TestProperty>(static_cast<NiObject*>(spObject)), nullptr);
  // One call forgets the name altogether; the replaced CreateNode does not come back.
  NiNIFStream::UnregisterLoader("RegistryTestName");
  EXPECT_EQ(NiNIFStream::CreateObjectByName("RegistryTestName"), nullptr);
  EXPECT_EQ(NiNIFStream::CreateObjectByName("registrytestname"), nullptr);
  EXPECT_EQ(NiNIFStream::CreateObjectByName(nullptr), nullptr);
}

std::vector<const NiObject*> g_kProcessedA;
std::vector<const NiObject*> g_kProcessedB;
void ProcessA(NiNIFStream&, NiObject* pkObject) { g_kProcessedA.push_back(pkObject); }
void ProcessB(NiNIFStream&, NiObject* pkObject) { g_kProcessedB.push_back(pkObject); }

TEST(LoaderRegistry, EmptiedPostProcessSlotsAreReused) {
  uint32_t uiA = NiNIFStream::RegisterPostProcessFunction(&ProcessA);
  uint32_t uiB = NiNIFStream::RegisterPostProcessFunction(&ProcessB);
  EXPECT_EQ(uiB, uiA + 1);
  NiNIFStream::UnregisterPostProcessFunction(&ProcessA);
  // The slot freed by ProcessA is taken again, so the id is uiA and not uiB + 1.
  EXPECT_EQ(NiNIFStream::RegisterPostProcessFunction(&ProcessA), uiA);
  EXPECT_EQ(NiNIFStream::RegisterPostProcessFunction(nullptr), NiNIFStream::NULL_LINKID);
  NiNIFStream::UnregisterPostProcessFunction(&ProcessA);
  NiNIFStream::UnregisterPostProcessFunction(&ProcessB);
}

TEST(LoaderRegistry, PostProcessFunctionsSeeEveryTopLevelObject) {
  NiPointer<TestNode> spA = new TestNode;
  NiPointer<TestNode> spB = new TestNode;
  NiNIFStream kWriter;
  kWriter.InsertObject(spA);
  // The null keeps its place through save and load: the reader counts three objects, but the
  // functions run only for indexes 0 and 2.
  kWriter.InsertObject(nullptr);
  kWriter.InsertObject(spB);
  vtest::Bytes kFile = nifbytes::SaveToBytes(kWriter);

  g_kProcessedA.clear();
  g_kProcessedB.clear();
  NiNIFStream::RegisterPostProcessFunction(&ProcessA);
  NiNIFStream::RegisterPostProcessFunction(&ProcessB);
  NiNIFStream kReader;
  ASSERT_TRUE(kReader.Load(kFile.data(), static_cast<uint32_t>(kFile.size())));
  NiNIFStream::UnregisterPostProcessFunction(&ProcessA);
  NiNIFStream::UnregisterPostProcessFunction(&ProcessB);

  ASSERT_EQ(kReader.GetObjectCount(), 3u);
  std::vector<const NiObject*> kExpected = {kReader.GetObjectAt(0), kReader.GetObjectAt(2)};
  EXPECT_EQ(g_kProcessedA, kExpected);
  EXPECT_EQ(g_kProcessedB, kExpected);
}

}  // namespace
