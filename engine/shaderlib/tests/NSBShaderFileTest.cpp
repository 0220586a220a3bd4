/*
 * Checks the binary shader format in both directions: bytes to an NSBShader and back. GlowBuilder
 * writes the same small shader in any supported version and byte order, Load and Save wrap the
 * memory stream, and ExpectGlow holds the loaded content against known values. The builder is
 * itself compared with a stored example, so its other versions rest on a checked base. Later tests
 * damage single bytes or cut the file at known offsets, which are valid only for the layout of
 * version 0x10012.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/shaderlib/NSBShader.h"
#include "engine/system/NiMemoryStream.h"
#include "testing/Fixture.h"
#include "testing/TempDir.h"

namespace {

// Builds the "Glow" example shader file field by field, in either byte order
// and for any version, from the file layout.
class GlowBuilder {
 public:
  GlowBuilder(uint32_t version, bool bigEndian) : m_uiVersion(version), m_bBig(bigEndian) {}

  // The version goes through PutU32, which is not told the byte order, so its low byte comes first
  // in big-endian files too. A reader needs the version before it can know whether an endian byte
  // follows.
  vtest::Bytes Build() {
    vtest::Bytes header = {0x6e, 0x73, 0x62, 0x00};
    vtest::PutU32(header, m_uiVersion);
    // 1 marks little-endian and 0 big-endian. Versions before 0x10010 have no such byte and exist
    // in little-endian form only.
    if (m_uiVersion >= 0x10010) header.push_back(m_bBig ? 0 : 1);
    m_kOut = header;
    Str("Glow");
    Str("");
    if (m_uiVersion >= 0x10006) U32(0);
    U32(0);
    U32(1);
    Str("Scale");
    Str("");
    U32(1);
    U32(4);
    // The value comes first, then the low and high ends of its range, as ExpectGlow reads them
    // back.
    F32(1.0f);
    F32(0.0f);
    F32(2.0f);
    U32(0);
    U32(1);
    Implementation();
    return m_kOut;
  }

 private:
  // Each version test marks where a field entered the format. The file has no field tags, so one
  // field too many or too few shifts everything after it.
  void Implementation() {
    Str("I0");
    Str("");
    if (m_uiVersion >= 0x10005) Str("");
    U32(0);
    U32(1);
    // The first word is the pixel version, the second the vertex version and the fourth the
    // platform flags. In version 0x10012 the block has 10 + 1 + 2 = 13 words, or 52 bytes.
    for (uint32_t word : {0xFFFF0200u, 0xFFFE0200u, 0u, 2u, 0u, 0u, 0u, 0u, 0u, 0u}) U32(word);
    if (m_uiVersion >= 0x10011) U32(0xFFFF);
    if (m_uiVersion >= 0x10007) {
      U32(0);
      U32(0);
    }
    if (m_uiVersion >= 0x10006) U32(0);
    for (int i = 0; i < 4; ++i) U32(0);  // packing name, state group, two maps
    U32(1);
    Pass();
    if (m_uiVersion >= 0x10007) U32(0);
  }

  void Pass() {
    Str("P0");
    if (m_uiVersion >= 0x10006) U32(0);
    U32(1);
    // One state follows: flags, then state number 13, then value 1.
    U32(1);
    U32(1);
    U32(13);
    U32(1);
    Str("");
    ProgramNames("a.psh");
    // Tests for inequality because version 0 has these two strings as well; only 0x10001 lacks
    // them.
    if (m_uiVersion != 0x10001) {
      Str("");
      Str("");
    }
    U32(0);
    ProgramNames("");
    Str("");
    Str("");
    U32(0);
    U32(0);
    U32(0);
  }

  // The place of the DX9 name depends on the version: alone in 0x10001, last of three in the
  // others below 0x10008, and first from there on. The old names are not kept on loading, since
  // saving such a file gives empty names in their place.
  void ProgramNames(const std::string& dx9) {
    if (m_uiVersion == 0x10001) {
      Str(dx9);
    } else if (m_uiVersion < 0x10008) {
      Str("old1");
      Str("old2");
      Str(dx9);
    } else {
      Str(dx9);
      Str("");
      if (m_uiVersion >= 0x10012) Str("");
    }
  }

  void U32(uint32_t value) {
    for (int i = 0; i < 4; ++i) {
      // For the value 4, big-endian shifts of 24, 16, 8, 0 give 0 0 0 4, and little-endian shifts
      // of 0, 8, 16, 24 give 4 0 0 0.
      int shift = m_bBig ? 24 - 8 * i : 8 * i;
      m_kOut.push_back(static_cast<uint8_t>(value >> shift));
    }
  }
  void F32(float value) {
    uint32_t word;
    // Copies the bit pattern so that floats follow the same byte order as whole numbers: 1.0 is
    // 0x3F800000.
    std::memcpy(&word, &value, 4);
    U32(word);
  }
  // The length comes first and no terminator follows, so an empty text is four zero bytes.
  void Str(const std::string& text) {
    U32(static_cast<uint32_t>(text.size()));
    m_kOut.insert(m_kOut.end(), text.begin(), text.end());
  }

  uint32_t m_uiVersion;
  bool m_bBig;
  vtest::Bytes m_kOut;
};

bool Load(NSBShader& shader, const vtest::Bytes& bytes) {
  NiMemoryStream stream(bytes.data(), static_cast<unsigned int>(bytes.size()));
  return shader.LoadBinary(stream, static_cast<uint32_t>(bytes.size()));
}

vtest::Bytes Save(NSBShader& shader, bool swap) {
  NiMemoryStream stream;
  // EXPECT and not ASSERT, because a gtest ASSERT can only be used in functions returning void.
  EXPECT_TRUE(shader.SaveBinary(stream, swap));
  const uint8_t* data = static_cast<const uint8_t*>(stream.GetBuffer());
  return vtest::Bytes(data, data + stream.GetSize());
}

// A failed ASSERT leaves only this helper, and the calling test goes on.
void ExpectGlow(NSBShader& shader) {
  EXPECT_EQ(shader.GetName(), "Glow");
  EXPECT_EQ(shader.GetDescription(), "");
  ASSERT_EQ(shader.GetAttributeList().GetEntryCount(), 1u);
  // The entry was stored as Scale, so this lookup ignores case.
  NSBAttributeEntry* scale = shader.GetAttributeList().FindEntry("SCALE");
  ASSERT_NE(scale, nullptr);
  // The starting values all differ from the expected 1, 0 and 2, so an output left unwritten is
  // noticed.
  float value = 0, low = -1, high = 0;
  EXPECT_TRUE(scale->GetValue_Float(value));
  EXPECT_TRUE(scale->GetRange_Float(low, high));
  EXPECT_EQ(value, 1.0f);
  EXPECT_EQ(low, 0.0f);
  EXPECT_EQ(high, 2.0f);
  ASSERT_EQ(shader.GetImplementationCount(), 1u);
  NSBImplementation* implementation = shader.GetImplementation(0);
  ASSERT_NE(implementation, nullptr);
  EXPECT_EQ(implementation->GetName(), "I0");
  ASSERT_NE(implementation->GetRequirements(), nullptr);
  EXPECT_EQ(implementation->GetRequirements()->m_uiPSVersion, 0xFFFF0200u);
  EXPECT_EQ(implementation->GetRequirements()->m_uiPlatformFlags, 2u);
  EXPECT_EQ(shader.GetMaxVertexShaderVersion(), 0xFFFE0200u);
  NSBPassDesc* pass = implementation->GetPass(0, false);
  ASSERT_NE(pass, nullptr);
  EXPECT_EQ(pass->GetName(), "P0");
  EXPECT_EQ(pass->GetPixelProgram().files[NSBPassDesc::PLATFORM_DX9], "a.psh");
  ASSERT_NE(pass->GetRenderStateGroup(), nullptr);
  ASSERT_EQ(pass->GetRenderStateGroup()->GetStateCount(), 1u);
  const NSBStateEntry& state = pass->GetRenderStateGroup()->GetEntries()[0];
  EXPECT_EQ(state.flags, NSBStateGroup::FLAG_SAVE);
  EXPECT_EQ(state.state, 13u);
  EXPECT_EQ(state.value, 1u);
  EXPECT_EQ(pass->GetStageCount(), 0u);
}

TEST(NSBShaderFile, ExampleRoundTripsLittleEndian) {
  vtest::Bytes fixture = vtest::Fixture("engine/shaderlib/tests/data/glow.hex");
  ASSERT_EQ(fixture.size(), 271u);
  EXPECT_EQ(GlowBuilder(0x10012, false).Build(), fixture);

  NSBShaderPtr shader = new NSBShader();
  ASSERT_TRUE(Load(*shader, fixture));
  ExpectGlow(*shader);
  EXPECT_EQ(Save(*shader, false), fixture);
}

TEST(NSBShaderFile, ExampleRoundTripsBigEndian) {
  vtest::Bytes big = GlowBuilder(0x10012, true).Build();
  // Numbers are reversed, texts are not.
  EXPECT_EQ(vtest::Bytes(big.begin() + 9, big.begin() + 17),
            (vtest::Bytes{0, 0, 0, 4, 'G', 'l', 'o', 'w'}));
  EXPECT_EQ(vtest::Bytes(big.begin() + 54, big.begin() + 58), (vtest::Bytes{0x3f, 0x80, 0, 0}));

  NSBShaderPtr shader = new NSBShader();
  ASSERT_TRUE(Load(*shader, big));
  ExpectGlow(*shader);
  EXPECT_EQ(Save(*shader, true), big);
}

TEST(NSBShaderFile, EveryVersionLoads) {
  for (uint32_t version : {0u, 0x10001u, 0x10003u, 0x10004u, 0x10005u, 0x10006u, 0x10007u, 0x10008u, 0x10009u,
                           0x1000Au, 0x1000Fu, 0x10010u, 0x10011u, 0x10012u}) {
    SCOPED_TRACE(version);
    for (bool big : {false, true}) {
      // The older versions have no way to mark a big-endian file.
      if (big && version < 0x10010) continue;
      NSBShaderPtr shader = new NSBShader();
      ASSERT_TRUE(Load(*shader, GlowBuilder(version, big).Build()));
      ExpectGlow(*shader);
      // Every file is written back in the current form (the first version's
      // one program name is written for every platform).
      if (version != 0x10001) {
        EXPECT_EQ(Save(*shader, false), GlowBuilder(0x10012, false).Build());
      }
    }
  }
}

TEST(NSBShaderFile, FirstVersionSpreadsProgramNamesToEveryPlatform) {
  NSBShaderPtr shader = new NSBShader();
  ASSERT_TRUE(Load(*shader, GlowBuilder(0x10001, false).Build()));
  const NSBPassDesc::Program& pixel = shader->GetImplementation(0)->GetPass(0, false)->GetPixelProgram();
  EXPECT_EQ(pixel.files[NSBPassDesc::PLATFORM_XENON], "a.psh");
  EXPECT_EQ(pixel.files[NSBPassDesc::PLATFORM_PS3], "a.psh");
}

TEST(NSBShaderFile, VersionWithoutEndianByteStartsTheNameAtOffsetEight) {
  vtest::Bytes file = GlowBuilder(0x1000F, false).Build();
  // Without the endian byte everything sits one byte earlier than in the current form, where the
  // length is at 9 and the name at 13.
  EXPECT_EQ(file[8], 4);
  EXPECT_EQ(file[12], 'G');
}

TEST(NSBShaderFile, HeaderIsChecked) {
  vtest::Bytes newer = GlowBuilder(0x10012, false).Build();
  // Changes the version from 0x10012 to 0x10013, one past the newest form.
  newer[4] = 0x13;
  vtest::Bytes magic = GlowBuilder(0x10012, false).Build();
  magic[3] = 1;
  for (const vtest::Bytes& bytes : {newer, magic}) {
    NSBShaderPtr shader = new NSBShader();
    EXPECT_FALSE(Load(*shader, bytes));
  }
}

// Offsets into the example: the user-data flag and the requirements flag.
TEST(NSBShaderFile, PresentAndRequirementsFlags) {
  vtest::Bytes present = vtest::Fixture("engine/shaderlib/tests/data/glow.hex");
  // For this flag 2 means present, whereas for the requirements flag below 2 means absent.
  present[21] = 2;
  // A set follows: its block count.
  present.insert(present.begin() + 25, {0, 0, 0, 0});
  NSBShaderPtr shader = new NSBShader();
  ASSERT_TRUE(Load(*shader, present));
  ASSERT_NE(shader->GetUserDefinedDataSet(), nullptr);
  EXPECT_EQ(shader->GetUserDefinedDataSet()->GetBlockCount(), 0u);

  vtest::Bytes requirements = vtest::Fixture("engine/shaderlib/tests/data/glow.hex");
  requirements[92] = 2;
  // No block follows.
  requirements.erase(requirements.begin() + 96, requirements.begin() + 148);
  shader = new NSBShader();
  ASSERT_TRUE(Load(*shader, requirements));
  EXPECT_EQ(shader->GetImplementation(0)->GetRequirements(), nullptr);
  EXPECT_EQ(shader->GetImplementation(0)->GetPassCount(), 1u);
}

TEST(NSBShaderFile, EveryCutIsRefused) {
  for (bool big : {false, true}) {
    vtest::Bytes bytes = GlowBuilder(0x10012, big).Build();
    // Covers every shorter length from 0 to one byte less than the whole, so each field is cut at
    // least once, at its start and inside it.
    for (size_t size = 0; size < bytes.size(); ++size) {
      SCOPED_TRACE(size);
      NSBShaderPtr shader = new NSBShader();
      EXPECT_FALSE(Load(*shader, vtest::Bytes(bytes.begin(), bytes.begin() + size)));
    }
  }
}

// Counts must be checked against the bytes left without overflowing. A state takes 12 bytes, and
// 0x40000000 of them come to 0 in 32 bits, so a wrapped product would look as if it fitted.
TEST(NSBShaderFile, OversizedCountsAndLengthsAreRefused) {
  struct Case {
    size_t offset;
    uint32_t value;
  };
  // Name length, attribute count, attribute name length, implementation
  // count, pass count, state count, program name length.
  for (Case c : {Case{9, 0xFFFFFFFF}, Case{29, 0xFFFFFFFF}, Case{33, 0xFFFFFFFE}, Case{70, 70000},
                 Case{70, 0xFFFFFFFF}, Case{168, 0x10000}, Case{186, 0x40000000}, Case{206, 0xFFFFFFFF}}) {
    SCOPED_TRACE(c.offset);
    vtest::Bytes bytes = vtest::Fixture("engine/shaderlib/tests/data/glow.hex");
    std::memcpy(&bytes[c.offset], &c.value, 4);
    NSBShaderPtr shader = new NSBShader();
    EXPECT_FALSE(Load(*shader, bytes));
  }
}

TEST(NSBShaderFile, SavesAndLoadsThroughAFile) {
  vtest::TempDir dir;
  std::string path = (dir / "glow.nsb");
  NSBShaderPtr shader = new NSBShader();
  ASSERT_TRUE(Load(*shader, vtest::Fixture("engine/shaderlib/tests/data/glow.hex")));
  // Saved with the bytes swapped. Load gets no hint and has to take the order from the file.
  ASSERT_TRUE(shader->Save(path.c_str(), true));
  NSBShaderPtr again = new NSBShader();
  ASSERT_TRUE(again->Load(path.c_str()));
  ExpectGlow(*again);
  EXPECT_FALSE(again->Load((dir / "missing.nsb").c_str()));
}

}  // namespace
