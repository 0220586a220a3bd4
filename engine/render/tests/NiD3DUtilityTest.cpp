/*
 * Checks the static helpers of NiD3DUtility: named versions, length-prefixed stream reads and
 * writes, error names, logging, text and path handling, the current renderer and the shader
 * system. Read tests feed hex bytes through a NiMemoryStream and the write test gathers output in
 * a CollectingStream, so exact bytes, lengths and positions can be compared. Much of the tested
 * state is static and outlives a test, so tests that set a version, a log callback or a renderer
 * clear it again before they end.
 */
#include "engine/render/NiD3DUtility.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/NiD3DLibrary.h"
#include "engine/render/NiD3DShaderProgramFactory.h"
#include "engine/scene/NiShaderFactory.h"
#include "engine/render/tests/RenderTestSupport.h"
#include "engine/system/NiMemoryStream.h"
#include "testing/Fixture.h"

namespace {

using vtest::Bytes;
using vtest::HexBytes;

// Collects what is written, without engine memory.
class CollectingStream : public NiBinaryStream {
 public:
  // Writes go through the function pointer m_pfnWrite, not through a virtual method, so it has to
  // be set before the stream is first used.
  CollectingStream() { m_pfnWrite = &Collect; }
  bool IsGood() override { return true; }
  void Seek(int) override {}
  void SetEndianSwap(bool) override {}
  Bytes m_kBytes;

 private:
  // Being static, it gets the stream as an argument; the downcast holds because the constructor
  // above installs it for this class alone. The two unnamed parameters are ignored, so bytes are
  // kept in the order given, and returning uiBytes reports a complete write.
  static unsigned int Collect(NiBinaryStream* pkStream, const void* pvBuffer, unsigned int uiBytes,
                              const unsigned int*, unsigned int) {
    const auto* pucBytes = static_cast<const uint8_t*>(pvBuffer);
    Bytes& kBytes = static_cast<CollectingStream*>(pkStream)->m_kBytes;
    kBytes.insert(kBytes.end(), pucBytes, pucBytes + uiBytes);
    return uiBytes;
  }
};

TEST(NiD3DUtilityTest, VersionsByNameInAnyCase) {
  NiD3DUtility::SetVersion("PSVersion", 0xFFFF0200);
  EXPECT_EQ(NiD3DUtility::GetVersion("psversion"), 0xFFFF0200u);
  // A name that is not known is not stored: reading it back gives 0x7FFFFFFF, the same answer as
  // for a null name.
  NiD3DUtility::SetVersion("other", 5);
  EXPECT_EQ(NiD3DUtility::GetVersion("other"), 0x7FFFFFFFu);
  EXPECT_EQ(NiD3DUtility::GetVersion(nullptr), 0x7FFFFFFFu);
  // The value is static, so zero is left behind here rather than 0xFFFF0200; the third spelling
  // reaches the same entry.
  NiD3DUtility::SetVersion("PSVERSION", 0);
}

TEST(NiD3DUtilityTest, TextValue) {
  NiD3DUtility::SetText("abc");
  EXPECT_STREQ(NiD3DUtility::GetText(), "abc");
  // Empty text reads back as null, not as an empty string.
  NiD3DUtility::SetText("");
  EXPECT_EQ(NiD3DUtility::GetText(), nullptr);
}

TEST(NiD3DUtilityTest, WritesLengthPrefixedStringsAndBlocks) {
  CollectingStream kStream;
  // A null string is written as a zero length with no bytes after it.
  ASSERT_TRUE(NiD3DUtility::WriteString(kStream, nullptr));
  ASSERT_TRUE(NiD3DUtility::WriteString(kStream, "abc"));
  const uint8_t aucBlock[2] = {0xAA, 0xBB};
  ASSERT_TRUE(NiD3DUtility::WriteBlock(kStream, aucBlock, 2));
  // Each length is a 32-bit little-endian count, and a string's count leaves out the terminator: 0
  // for null, 3 and "abc", then 2 and AA BB.
  EXPECT_EQ(kStream.m_kBytes, HexBytes("00000000 03000000 616263 02000000 AABB"));
}

TEST(NiD3DUtilityTest, ReadsStringsAndBlocks) {
  const Bytes kBytes = HexBytes("03000000 616263 00000000 02000000 AABB");
  NiMemoryStream kStream(kBytes.data(), static_cast<unsigned int>(kBytes.size()));
  std::string kText;
  uint32_t uiLength = 0;
  ASSERT_TRUE(NiD3DUtility::ReadString(kStream, kText, uiLength));
  EXPECT_EQ(kText, "abc");
  // The reported length counts the terminator although the stored one does not: 3 in the stream
  // becomes 4 here.
  EXPECT_EQ(uiLength, 4u);
  // Starts with one element so that reading a zero-size block must empty it to pass.
  std::vector<uint8_t> kBlock = {1};
  ASSERT_TRUE(NiD3DUtility::ReadBlock(kStream, kBlock));
  EXPECT_TRUE(kBlock.empty());
  ASSERT_TRUE(NiD3DUtility::ReadBlock(kStream, kBlock));
  EXPECT_EQ(kBlock, HexBytes("AABB"));
}

TEST(NiD3DUtilityTest, StoredSizesBeyondTheStreamFail) {
  // The sizes are little-endian, so FFFFFF7F is 0x7FFFFFFF. The last case has only two of the
  // size's four bytes, so the size itself cannot be read.
  struct Case {
    const char* pcHex;
    bool bString;
  } const akCases[] = {
      {"FFFFFFFF 616263", true},   // the terminator would wrap the count
      {"FFFFFF7F 616263", true},
      {"FFFFFF7F 616263", false},  // no 2 GB reserved for three bytes
      {"0400", false},
  };
  for (const Case& kCase : akCases) {
    const Bytes kBytes = HexBytes(kCase.pcHex);
    NiMemoryStream kStream(kBytes.data(), static_cast<unsigned int>(kBytes.size()));
    std::string kText;
    std::vector<uint8_t> kBlock;
    uint32_t uiLength = 9;
    const bool bRead = kCase.bString ? NiD3DUtility::ReadString(kStream, kText, uiLength)
                                     : NiD3DUtility::ReadBlock(kStream, kBlock);
    EXPECT_FALSE(bRead) << kCase.pcHex;
    // A failed read leaves both outputs empty, so no partial data reaches the caller.
    EXPECT_TRUE(kText.empty() && kBlock.empty());
  }
}

// A stored size beyond the bytes the stream still holds fails before any
// of them is read; the stream stays right after the size.
TEST(NiD3DUtilityTest, StoredSizesAreCheckedAgainstTheBytesLeftFirst) {
  // The size reads as 0x00100000, which is 1048576, while only three bytes follow it.
  const Bytes kBytes = HexBytes("00001000 616263");
  for (bool bString : {true, false}) {
    NiMemoryStream kStream(kBytes.data(), static_cast<unsigned int>(kBytes.size()));
    std::string kText;
    std::vector<uint8_t> kBlock;
    uint32_t uiLength = 9;
    EXPECT_FALSE(bString ? NiD3DUtility::ReadString(kStream, kText, uiLength)
                         : NiD3DUtility::ReadBlock(kStream, kBlock));
    // Four bytes is the size field alone; none of the three payload bytes has been consumed.
    EXPECT_EQ(kStream.GetPosition(), 4u) << bString;
  }
}

TEST(NiD3DUtilityTest, ReadsIntoCallerBuffersWithinTheirCapacity) {
  // Holds "abcde" twice, nine bytes each with its size, and then a bare size of 0xFFFFFFFF.
  const Bytes kBytes = HexBytes("05000000 6162636465 05000000 6162636465 FFFFFFFF");
  NiMemoryStream kStream(kBytes.data(), static_cast<unsigned int>(kBytes.size()));
  char acText[8];
  // The capacity is both input and output. Five characters need six bytes with the terminator, so
  // 5 fails and the needed 6 is handed back.
  uint32_t uiCapacity = 5;
  EXPECT_FALSE(NiD3DUtility::ReadStringInto(kStream, acText, uiCapacity));
  EXPECT_EQ(uiCapacity, 6u);

  // Skipping 4 + 5 = 9 bytes starts a new stream at the second string, so this part does not
  // depend on where the failed read left the first one.
  NiMemoryStream kAgain(kBytes.data() + 9, static_cast<unsigned int>(kBytes.size() - 9));
  uiCapacity = 6;
  ASSERT_TRUE(NiD3DUtility::ReadStringInto(kAgain, acText, uiCapacity));
  EXPECT_STREQ(acText, "abcde");
  uiCapacity = 6;
  EXPECT_FALSE(NiD3DUtility::ReadStringInto(kAgain, acText, uiCapacity));
  // Adding the terminator to 0xFFFFFFFF would wrap to 0; the needed size stays at the maximum, so
  // a caller cannot mistake it for a small one.
  EXPECT_EQ(uiCapacity, 0xFFFFFFFFu);

  const Bytes kBlockBytes = HexBytes("03000000 010203");
  NiMemoryStream kBlockStream(kBlockBytes.data(), static_cast<unsigned int>(kBlockBytes.size()));
  uint8_t aucBlock[2];
  // Blocks have no terminator, so the three stored bytes need exactly 3.
  uiCapacity = 2;
  EXPECT_FALSE(NiD3DUtility::ReadBlockInto(kBlockStream, aucBlock, uiCapacity));
  EXPECT_EQ(uiCapacity, 3u);
}

TEST(NiD3DUtilityTest, ErrorNames) {
  EXPECT_STREQ(NiD3DUtility::GetD3DErrorName(D3DERR_DEVICELOST), "D3DERR_DEVICELOST");
  EXPECT_STREQ(NiD3DUtility::GetD3DErrorName(E_OUTOFMEMORY), "E_OUTOFMEMORY");
  // The cast is needed because HRESULT is signed and the value lies above its positive range.
  EXPECT_STREQ(NiD3DUtility::GetD3DErrorName(static_cast<HRESULT>(0x88760826)), "D3DERR_CONFLICTINGTEXTUREPALETTE");
  // Success is not an error and has no name of its own, so it gets the same fallback text as the
  // unlisted code below.
  EXPECT_STREQ(NiD3DUtility::GetD3DErrorName(0), "UNKNOWN!");
  EXPECT_STREQ(NiD3DUtility::GetD3DErrorName(static_cast<HRESULT>(0x88760820)), "UNKNOWN!");
}

// The callback receives only the text, with no context pointer, so the lambda captures nothing and
// appends to this global.
std::string g_kLogged;

TEST(NiD3DUtilityTest, LogReachesTheCallbackOnlyWhenOn) {
  g_kLogged.clear();
  NiD3DUtility::SetLogCallback([](const char* pcText) { g_kLogged += pcText; });
  // The callback is already set but logging is off, so this text must be missing from the result.
  // The final "on 2" also shows that arguments are formatted before the callback runs.
  NiD3DUtility::Log("off %d", 1);
  NiD3DUtility::SetLogEnabled(true);
  NiD3DUtility::Log("on %d", 2);
  // Both settings are static; undoing them keeps later tests from writing into g_kLogged.
  NiD3DUtility::SetLogEnabled(false);
  NiD3DUtility::SetLogCallback(nullptr);
  EXPECT_EQ(g_kLogged, "on 2");
}


TEST(NiD3DUtilityTest, TextCopiesAndConversionsStayInTheirBuffers) {
  char acText[4];
  // The size counts the terminator: 4 leaves room for "abc" and the zero. A cut copy still returns
  // true.
  EXPECT_TRUE(NiD3DUtility::CopyText(acText, "abcdef", 4));
  EXPECT_STREQ(acText, "abc");
  // A null source and a destination of size zero are the failures.
  EXPECT_FALSE(NiD3DUtility::CopyText(acText, nullptr, 4));
  EXPECT_FALSE(NiD3DUtility::CopyText(acText, "a", 0));
  wchar_t awcWide[4];
  // C3 A9 is the UTF-8 form of one character, so the four wide slots hold h, that character, l and
  // the terminator.
  EXPECT_TRUE(NiD3DUtility::ToWide(awcWide, "h\xC3\xA9llo", 4));
  EXPECT_EQ(std::wstring(awcWide), L"h\u00E9l");
  char acNarrow[8];
  // Going back, each accented letter takes two bytes: 2 + 1 + 2 and the terminator use 6 of the 8.
  EXPECT_TRUE(NiD3DUtility::ToNarrow(acNarrow, L"\u00E9t\u00E9", 8));
  EXPECT_STREQ(acNarrow, "\xC3\xA9t\xC3\xA9");
}

TEST(NiD3DUtilityTest, PathsSplitIntoDriveFolderNameAndExtension) {
  std::string kDrive, kDirectory, kName, kExtension;
  // The dot in the folder fx.v1 must not start the extension. The folder keeps both its outer
  // separators, so joining the four parts gives the path back.
  NiD3DUtility::SplitPath("C:\\shaders\\fx.v1\\water.fx", kDrive, kDirectory, kName, kExtension);
  EXPECT_EQ(kDrive, "C:");
  EXPECT_EQ(kDirectory, "\\shaders\\fx.v1\\");
  EXPECT_EQ(kName, "water");
  EXPECT_EQ(kExtension, ".fx");
  char acOut[16];
  EXPECT_TRUE(NiD3DUtility::GetFileName("a/b/water.fx", acOut, 16));
  EXPECT_STREQ(acOut, "water.fx");
  // "water.fx" has 8 characters and needs 9 bytes. Unlike CopyText, this refuses a short buffer
  // instead of cutting the name.
  EXPECT_FALSE(NiD3DUtility::GetFileName("a/b/water.fx", acOut, 8));
  // The directory includes the drive, also when no separator follows the colon.
  EXPECT_TRUE(NiD3DUtility::GetDirectory("C:a\\b\\c.x", acOut, 16));
  EXPECT_STREQ(acOut, "C:a\\b\\");
  // A missing extension is a success with empty text, not a failure.
  EXPECT_TRUE(NiD3DUtility::GetExtension("noext", acOut, 16));
  EXPECT_STREQ(acOut, "");
}

TEST(NiD3DUtilityTest, ReplaceTextKeepsOrGrowsTheCallersText) {
  // ReplaceText takes the pointer by reference with its old capacity and returns the new one,
  // which the caller passes in next time. The 64 given with a null pointer has no effect: "abc"
  // gets 3 + 1 = 4.
  char* pcText = nullptr;
  // Missing text: made at the source's length + 1.
  EXPECT_EQ(NiD3DUtility::ReplaceText(pcText, 64, "abc"), 4u);
  ASSERT_NE(pcText, nullptr);
  EXPECT_STREQ(pcText, "abc");
  // Fits (terminator included): the same memory and capacity.
  char* pcBefore = pcText;
  EXPECT_EQ(NiD3DUtility::ReplaceText(pcText, 4, "xyz"), 4u);
  EXPECT_EQ(pcText, pcBefore);
  EXPECT_STREQ(pcText, "xyz");
  // Longer: grown.
  EXPECT_EQ(NiD3DUtility::ReplaceText(pcText, 4, "longer"), 7u);
  EXPECT_STREQ(pcText, "longer");
  // Empty or null: freed.
  EXPECT_EQ(NiD3DUtility::ReplaceText(pcText, 7, ""), 0u);
  EXPECT_EQ(pcText, nullptr);
  // Nothing is left to free here; null text on a null pointer stays null with capacity 0.
  EXPECT_EQ(NiD3DUtility::ReplaceText(pcText, 0, nullptr), 0u);
  EXPECT_EQ(pcText, nullptr);
}

TEST(NiD3DUtilityTest, CurrentRendererHoldsItsDeviceUntilCleared) {
  NiPointer<NiDX9Renderer> spRenderer = rendertest::CreateRenderer(16, 16);
  ASSERT_NE(spRenderer, nullptr);
  // Setting it does not keep the renderer alive: dropping spRenderer below destroys it, after
  // which both getters return null.
  NiD3DUtility::SetCurrentRenderer(spRenderer);
  EXPECT_EQ(NiD3DUtility::GetCurrentRenderer(), spRenderer);
  EXPECT_EQ(NiD3DUtility::GetDevice(), spRenderer->GetD3DDevice());
  // A renderer going away stops being the current one.
  spRenderer = nullptr;
  EXPECT_EQ(NiD3DUtility::GetCurrentRenderer(), nullptr);
  EXPECT_EQ(NiD3DUtility::GetDevice(), nullptr);
  NiDX9Renderer::ShutdownDirect3D();
  D3D9Machine::Get().Reset();
}

TEST(NiD3DUtilityTest, ShaderSystemStartsAndStopsOnce) {
  NiD3DUtility::StartShaderSystem();
  NiD3DShaderProgramCreator* pkHLSL = NiD3DShaderProgramFactory::GetProgramCreator("hlsl");
  ASSERT_NE(pkHLSL, nullptr);
  EXPECT_NE(NiD3DShaderProgramFactory::GetProgramCreator("vso"), nullptr);
  EXPECT_NE(NiD3DShaderProgramFactory::GetProgramCreator("psh"), nullptr);
  // A second start must not rebuild anything; the unchanged creator pointer shows that.
  NiD3DUtility::StartShaderSystem();
  EXPECT_EQ(NiD3DShaderProgramFactory::GetProgramCreator("hlsl"), pkHLSL);
  EXPECT_NE(NiShaderFactory::GetInstance(), nullptr);
  EXPECT_STREQ(NiD3DUtility::GetConstantCacheName(), "__RUR_SCMData");

  NiPointer<NiDX9Renderer> spRenderer = rendertest::CreateRenderer(16, 16);
  ASSERT_NE(spRenderer, nullptr);
  NiD3DUtility::SetCurrentRenderer(spRenderer);
  // spRenderer still holds the renderer, so the null results below come from the stop itself and
  // not from the renderer's destruction.
  NiD3DUtility::StopShaderSystem();
  EXPECT_FALSE(NiD3DUtility::IsShaderSystemStarted());
  EXPECT_EQ(NiD3DUtility::GetCurrentRenderer(), nullptr);
  EXPECT_EQ(NiD3DUtility::GetDevice(), nullptr);
  EXPECT_EQ(NiD3DShaderProgramFactory::GetProgramCreator("hlsl"), nullptr);
  EXPECT_EQ(NiShaderFactory::GetInstance(), nullptr);
  EXPECT_FALSE(NiD3DUtility::GetConstantCacheName().Exists());
  // Stopping when nothing is started must do no harm.
  NiD3DUtility::StopShaderSystem();
  spRenderer = nullptr;
  D3D9Machine::Get().Reset();
}

TEST(NiD3DUtilityTest, LibraryHoldsItsDescription) {
  NiPointer<NiShaderLibraryDescription> spFirst = new NiShaderLibraryDescription;
  NiPointer<NiShaderLibraryDescription> spSecond = new NiShaderLibraryDescription;
  {
    NiPointer<NiD3DLibrary> spLibrary = new NiD3DLibrary("Lib");
    EXPECT_STREQ(spLibrary->GetName(), "Lib");
    spLibrary->SetDescription(spFirst);
    // One reference is spFirst and the other is the library's. Replacing the description drops the
    // library's reference, which brings the count back to 1.
    EXPECT_EQ(spFirst->GetRefCount(), 2u);
    spLibrary->SetDescription(spSecond);
    EXPECT_EQ(spFirst->GetRefCount(), 1u);
    EXPECT_EQ(spLibrary->GetDescription(), spSecond);
  }
  // The library died at the end of the inner block and released its reference, leaving spSecond's
  // own.
  EXPECT_EQ(spSecond->GetRefCount(), 1u);
}

}  // namespace
