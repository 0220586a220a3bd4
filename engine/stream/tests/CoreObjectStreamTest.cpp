// Streaming of the core library's small classes: round trips through whole
// files, and the layouts of old versions with a forced stream version.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "NifBytes.h"
#include "StreamTestClasses.h"
#include "engine/scene/NiBinaryExtraData.h"
#include "engine/scene/NiCloneContext.h"
#include "engine/scene/NiDitherProperty.h"
#include "engine/scene/NiMainLibrary.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiRendererSpecificProperty.h"
#include "engine/scene/NiVertWeightsExtraData.h"
#include "engine/system/NiMemory.h"
#include "engine/system/NiMemoryStream.h"
#include "engine/system/NiPointer.h"
#include "engine/system/NiTPointerAllocator.h"
#include "engine/system/NiTPointerList.h"
#include "testing/Fixture.h"

namespace {

class CoreObjectStream : public ::testing::Test {
 protected:
  // Saves the object alone and loads the file back.
  static NiPointer<NiObject> RoundTrip(NiObject* pkObject, vtest::Bytes* pkFile = nullptr) {
    NiNIFStream kWriter;
    kWriter.InsertObject(pkObject);
    vtest::Bytes kFile = nifbytes::SaveToBytes(kWriter);
    if (pkFile) *pkFile = kFile;
    NiNIFStream kReader;
    EXPECT_TRUE(kReader.Load(kFile.data(), static_cast<uint32_t>(kFile.size()))) << kReader.GetLastErrorMessage();
    return kReader.GetObjectAt(0);
  }

  // Runs one object step over the bytes with the given file version and
  // returns the bytes it consumed.
  static uint32_t ReadWithVersion(uint32_t uiVersion, const vtest::Bytes& kBytes, uint16_t usLegacyFlags,
                                  const std::function<void(NiNIFStream&)>& kStep, bool* pbFailed = nullptr) {
    nifbytes::StepReader kReader(kBytes, uiVersion);
    kReader.Stream().SetLegacyFlags(usLegacyFlags);
    kStep(kReader.Stream());
    if (pbFailed) *pbFailed = kReader.Stream().LoadFailed();
    return kReader.BytesRead();
  }
};

char* CopyBytes(const char* pcText) {
  size_t stSize = std::strlen(pcText);
  auto* pcCopy = static_cast<char*>(NiMemAlloc(stSize));
  std::memcpy(pcCopy, pcText, stSize);
  return pcCopy;
}

TEST_F(CoreObjectStream, EveryClassComesBackEqual) {
  auto* pkDither = new NiDitherProperty;
  pkDither->SetDither(true);
  std::vector<NiPointer<NiObject>> kObjects = {
      new NiBinaryExtraData(5, CopyBytes("bytes")), new NiBinaryExtraData, pkDither, new NiDitherProperty,
      new NiRendererSpecificProperty, new NiVertWeightsExtraData};
  for (NiObject* pkObject : kObjects) {
    SCOPED_TRACE(pkObject->GetTypeRecord()->GetName());
    NiPointer<NiObject> spLoaded = RoundTrip(pkObject);
    ASSERT_NE(spLoaded, nullptr);
    EXPECT_EQ(spLoaded->GetTypeRecord(), pkObject->GetTypeRecord());
    EXPECT_TRUE(spLoaded->IsEqual(pkObject));
  }
}

TEST_F(CoreObjectStream, EmptyByteBlockIsItsSizeAlone) {
  vtest::Bytes kFile;
  NiPointer<NiObject> spLoaded = RoundTrip(new NiBinaryExtraData, &kFile);
  auto* pkData = NiDynamicCast<NiBinaryExtraData>(static_cast<NiObject*>(spLoaded));
  ASSERT_NE(pkData, nullptr);
  EXPECT_EQ(pkData->GetData(), nullptr);
  EXPECT_EQ(pkData->GetSize(), 0u);

  NiPointer<NiBinaryExtraData> spFull = new NiBinaryExtraData(5, CopyBytes("bytes"));
  NiPointer<NiBinaryExtraData> spEmpty = new NiBinaryExtraData;
  EXPECT_FALSE(spEmpty->IsEqual(nullptr));
  EXPECT_TRUE(spEmpty->IsEqual(pkData));
  EXPECT_FALSE(spEmpty->IsEqual(spFull));
  spFull->SetName("one name");
  NiPointer<NiBinaryExtraData> spOther = new NiBinaryExtraData(5, CopyBytes("bytes"));
  spOther->SetName("another name");
  EXPECT_TRUE(spFull->IsEqual(spOther));
}

TEST_F(CoreObjectStream, ByteBlockLargerThanTheFileIsRefused) {
  vtest::Bytes kBytes;
  vtest::PutU32(kBytes, 0xFFFFFFFF);  // no name
  vtest::PutU32(kBytes, 1000);
  kBytes.resize(24);
  bool bFailed = false;
  NiBinaryExtraData kData;
  ReadWithVersion(NiNIFStream::CURRENT_VERSION, kBytes, 0, [&](NiNIFStream& kStream) { kData.LoadFromStream(kStream); },
                  &bFailed);
  EXPECT_TRUE(bFailed);
  EXPECT_EQ(kData.GetSize(), 0u);
}

TEST_F(CoreObjectStream, DitherFlagsOfOldFilesComeFromThePropertyFlags) {
  // The named-object part (group 0, no name, no extra data, no controller),
  // then the property's flag word: before 10.0.1.2 the combined word of the
  // property base, from it on the dither property's own.
  vtest::Bytes kFlags = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x06, 0x00};
  NiDitherProperty kOld;
  uint32_t uiOldBytes =
      ReadWithVersion(0x0A000101, kFlags, 0x0003, [&](NiNIFStream& kStream) { kOld.LoadFromStream(kStream); });
  EXPECT_EQ(kOld.GetFlags(), 0u);
  NiDitherProperty kNew;
  uint32_t uiNewBytes =
      ReadWithVersion(0x0A000102, kFlags, 0x0003, [&](NiNIFStream& kStream) { kNew.LoadFromStream(kStream); });
  EXPECT_EQ(kNew.GetFlags(), 6u);
  EXPECT_EQ(uiNewBytes, uiOldBytes);

  // Bits other than dithering survive a save and a load.
  NiPointer<NiObject> spLoaded = RoundTrip(kNew.CreateClone(*std::make_unique<NiCloneContext>()));
  EXPECT_EQ(static_cast<NiDitherProperty*>(static_cast<NiObject*>(spLoaded))->GetFlags(), 6u);
}

TEST_F(CoreObjectStream, VertexWeightsAreReadAndDroppedOnlyInOldFiles) {
  vtest::Bytes kBytes(64, 0);
  nifbytes::SetU32(kBytes, 0, 3);
  NiVertWeightsExtraData kWeights;
  EXPECT_EQ(ReadWithVersion(0x05000010, kBytes, 0, [&](NiNIFStream& kStream) { kWeights.LoadFromStream(kStream); }),
            0u);

  // 5.0.0.15: group 0, an empty name, three weights, then the next block.
  vtest::Bytes kOld;
  vtest::PutU32(kOld, 0);
  vtest::PutU32(kOld, 0);
  vtest::PutU32(kOld, 3);
  kOld.resize(kOld.size() + 12 + 8, 0);
  EXPECT_EQ(ReadWithVersion(0x0500000F, kOld, 0, [&](NiNIFStream& kStream) { kWeights.LoadFromStream(kStream); }),
            24u);
}

}  // namespace

namespace {

TEST(NiMainLibrary, StartUpRegistersTheCoreClassesOnceAndShutDownRemovesThem) {
  NiMainLibraryInit();  // already started: nothing changes
  NiPointer<NiObject> spSwitch = NiNIFStream::CreateObjectByName("NiCollisionSwitch");
  EXPECT_NE(NiDynamicCast<NiNode>(static_cast<NiObject*>(spSwitch)), nullptr);
  EXPECT_NE(NiProperty::GetDefault(NiProperty::DITHER), nullptr);
  EXPECT_NE(NiProperty::GetDefault(NiProperty::RENDERER_SPECIFIC), nullptr);
  spSwitch = nullptr;

  // The shared list-node pool keeps its blocks while a list holds a node,
  // and gives them back once none does.
  int iValue = 0;
  {
    NiTPointerList<int*> kHeld;
    kHeld.AddTail(&iValue);
    NiMainLibraryShutdown();
    EXPECT_GE(NiTPointerAllocator::Shared().GetBlockCount(), 1u);
    EXPECT_EQ(kHeld.Get(kHeld.GetHeadPos()), &iValue);
    NiMainLibraryInit();
    RegisterTestLoaders();
  }
  const bool bNodesOut = NiTPointerAllocator::Shared().GetNodesInUse() != 0;
  NiMainLibraryShutdown();
  NiMainLibraryShutdown();
  EXPECT_EQ(NiTPointerAllocator::Shared().GetBlockCount() == 0, !bNodesOut);
  EXPECT_EQ(NiNIFStream::CreateObjectByName("NiNode"), nullptr);
  EXPECT_EQ(NiProperty::GetDefault(NiProperty::DITHER), nullptr);
  NiMainLibraryInit();
  RegisterTestLoaders();
  spSwitch = NiNIFStream::CreateObjectByName("NiVertWeightsExtraData");
  EXPECT_NE(spSwitch, nullptr);
}

}  // namespace
