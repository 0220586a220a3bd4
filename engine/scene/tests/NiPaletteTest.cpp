#include "engine/scene/NiPalette.h"

#include <gtest/gtest.h>

#include "PixelTestSupport.h"
#include "RenderTestClasses.h"
#include "SceneTestClasses.h"
#include "engine/scene/NiDebugStringArray.h"
#include "StreamSteps.h"

namespace {

const NiPalette::Entry g_akEntries[3] = {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}};

vtest::Bytes PaletteBlock(bool bAlpha, uint32_t uiCount, const vtest::Bytes& kEntryBytes) {
  vtest::Bytes kOut{static_cast<uint8_t>(bAlpha ? 1 : 0)};
  vtest::PutU32(kOut, uiCount);
  kOut.insert(kOut.end(), kEntryBytes.begin(), kEntryBytes.end());
  return kOut;
}

// Runs the palette's own load step over a block.
bool LoadPalette(NiPalette& kPalette, const vtest::Bytes& kBlock) {
  bool bFailed = false;
  scenetest::LoadSteps(kPalette, V20_2_0_8, kBlock, &bFailed);
  return !bFailed;
}

TEST(NiPalette, ReadsItsBlockFromTheFileLayout) {
  vtest::Bytes kBlock = PaletteBlock(true, 2, {0xFF, 0x00, 0x00, 0x80, 0x00, 0x00, 0xFF, 0x40});
  NiPointer<NiObject> spLoaded = pixeltest::LoadSingle(pixeltest::NifFile(V20_2_0_8, {{"NiPalette", kBlock}}, {0}));
  auto* pkPalette = NiDynamicCast<NiPalette>(static_cast<NiObject*>(spLoaded));
  ASSERT_NE(pkPalette, nullptr);
  EXPECT_TRUE(pkPalette->GetAlpha());
  ASSERT_EQ(pkPalette->GetNumEntries(), 2u);
  EXPECT_EQ(pkPalette->GetEntries()[0].m_ucRed, 0xFF);
  EXPECT_EQ(pkPalette->GetEntries()[0].m_ucAlpha, 0x80);
  EXPECT_EQ(pkPalette->GetEntries()[1].m_ucBlue, 0xFF);
  EXPECT_EQ(pixeltest::SaveSingle(pkPalette), pixeltest::NifFile(V20_2_0_8, {{"NiPalette", kBlock}}, {0}));
}

TEST(NiPalette, RoundTripsThroughTheObjectStream) {
  NiPointer<NiPalette> spPalette = new NiPalette(true, 3, g_akEntries);
  NiPointer<NiPalette> spLoaded = pixeltest::RoundTrip<NiPalette>(spPalette);
  ASSERT_NE(spLoaded, nullptr);
  EXPECT_EQ(spLoaded->GetEntries()[2].m_ucGreen, 10);
  NiPointer<NiPalette> spEmpty = new NiPalette;
  pixeltest::RoundTrip<NiPalette>(spEmpty);
}

TEST(NiPalette, EqualityLooksAtEveryEntryByte) {
  NiPointer<NiPalette> spA = new NiPalette(false, 3, g_akEntries);
  NiPointer<NiPalette> spB = new NiPalette(*spA);
  EXPECT_TRUE(spA->IsEqual(spB));
  spB->GetEntries()[2].m_ucAlpha = 99;
  EXPECT_FALSE(spA->IsEqual(spB));
  NiPointer<NiPalette> spOtherAlpha = new NiPalette(true, 3, g_akEntries);
  EXPECT_FALSE(spA->IsEqual(spOtherAlpha));
}

TEST(NiPalette, LoadingReplacesTheEntriesOnlyWhenTheCountDiffers) {
  NiPalette kPalette(false, 2, g_akEntries);
  const NiPalette::Entry* pkBefore = kPalette.GetEntries();
  ASSERT_TRUE(LoadPalette(kPalette, PaletteBlock(false, 2, {1, 1, 1, 1, 2, 2, 2, 2})));
  EXPECT_EQ(kPalette.GetEntries(), pkBefore);
  EXPECT_EQ(kPalette.GetEntries()[1].m_ucRed, 2);
  ASSERT_TRUE(LoadPalette(kPalette, PaletteBlock(false, 1, {7, 7, 7, 7})));
  EXPECT_EQ(kPalette.GetNumEntries(), 1u);
  EXPECT_EQ(kPalette.GetEntries()[0].m_ucRed, 7);
}

TEST(NiPalette, RefusesACountLargerThanItsBlock) {
  NiPalette kPalette(false, 2, g_akEntries);
  EXPECT_FALSE(LoadPalette(kPalette, PaletteBlock(false, 0x3FFFFFFF, {1, 2, 3, 4})));
  EXPECT_FALSE(LoadPalette(kPalette, PaletteBlock(false, 0xFFFFFFFF, {})));
  EXPECT_FALSE(LoadPalette(kPalette, PaletteBlock(false, 3, {1, 2, 3, 4, 5, 6, 7, 8})));
  NiPalette kHuge(false, NiPalette::MAX_ENTRIES);
  EXPECT_EQ(kHuge.GetNumEntries(), 0u);
}

TEST(NiPalette, AssignmentCopiesAndDropsRendererData) {
  struct Data : NiPalette::RendererData {
    explicit Data(bool& bDeleted) : m_bDeleted(bDeleted) {}
    ~Data() override { m_bDeleted = true; }
    bool& m_bDeleted;
  };
  bool bDeleted = false;
  NiPalette kTarget(true, 1, g_akEntries);
  kTarget.SetRendererData(new Data(bDeleted));
  NiPalette kSource(false, 3, g_akEntries);
  kTarget = kSource;
  EXPECT_TRUE(bDeleted);
  EXPECT_EQ(kTarget.GetRendererData(), nullptr);
  EXPECT_FALSE(kTarget.GetAlpha());
  EXPECT_EQ(kTarget.GetRevisionID(), 1u);
  EXPECT_TRUE(kTarget.IsEqual(&kSource));
}

TEST(NiPalette, TheGlobalListKeepsItsEndsWhenEitherEndGoes) {
  ASSERT_EQ(NiPalette::GetListHead(), nullptr);
  auto* pkOldest = new NiPalette;
  auto* pkMiddle = new NiPalette;
  auto* pkNewest = new NiPalette;
  EXPECT_EQ(NiPalette::GetListHead(), pkNewest);
  EXPECT_EQ(NiPalette::GetListTail(), pkOldest);
  EXPECT_EQ(pkNewest->GetListNext(), pkMiddle);
  delete pkNewest;
  EXPECT_EQ(NiPalette::GetListHead(), pkMiddle);
  EXPECT_EQ(pkMiddle->GetListPrevious(), nullptr);
  delete pkOldest;
  EXPECT_EQ(NiPalette::GetListTail(), pkMiddle);
  EXPECT_EQ(pkMiddle->GetListNext(), nullptr);
  delete pkMiddle;
  EXPECT_EQ(NiPalette::GetListHead(), nullptr);
  EXPECT_EQ(NiPalette::GetListTail(), nullptr);
}

TEST(NiPalette, TheRendererHearsOfPalettesWithEntriesAndLoadedOnes) {
  NiPointer<scenetest::TestRenderer> spRenderer = new scenetest::TestRenderer;
  auto fnTold = [&]() {
    std::vector<const NiObject*> kTold;
    for (const scenetest::DrawCall& kCall : spRenderer->m_kCalls) {
      if (kCall.m_kOperation == "CreatePaletteRendererData") kTold.push_back(kCall.m_pkObject);
    }
    spRenderer->m_kCalls.clear();
    return kTold;
  };
  NiPalette kEmpty;
  EXPECT_TRUE(fnTold().empty());
  NiPalette kSized(false, 4);
  NiPalette kFilled(true, 3, g_akEntries);
  NiPalette kCopy(kFilled);
  EXPECT_EQ(fnTold(), (std::vector<const NiObject*>{&kSized, &kFilled, &kCopy}));
  ASSERT_TRUE(LoadPalette(kEmpty, PaletteBlock(false, 1, {1, 2, 3, 4})));
  EXPECT_EQ(fnTold(), std::vector<const NiObject*>{&kEmpty});
}

TEST(NiPalette, DebugStringsEndWithItsHeader) {
  NiPalette kPalette;
  EXPECT_EQ(scenetest::DebugLines(kPalette).back(), "--- NiPalette ---");
}

}  // namespace
