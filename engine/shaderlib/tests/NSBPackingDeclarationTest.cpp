// Packing definitions: overwritten entries and the renderer's vertex
// declaration made from them.
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/NiD3DShaderDeclaration.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/render/tests/RenderTestSupport.h"
#include "engine/shaderlib/NSBPackingDef.h"
#include "engine/shaderlib/tests/NsfTestSupport.h"
#include "platform/d3d9/D3D9Machine.h"

namespace {

// Fills an entry in one call; the defaults serve the tests that do not look at usage.
NSBPackingEntry PackingEntry(uint32_t stream, uint32_t reg, uint32_t input, uint32_t type, uint32_t usage = 14,
                                  uint32_t usageIndex = 0) {
  NSBPackingEntry entry;
  entry.stream = stream;
  entry.reg = reg;
  entry.input = input;
  entry.type = type;
  entry.usage = usage;
  entry.usageIndex = usageIndex;
  return entry;
}

TEST(NSBPackingDeclaration, AnEntryOfTheSameStreamAndRegisterIsOverwrittenInPlace) {
  // Captures what the code reports, so that the overwrite warning can be compared word for word
  // further down.
  NiPointer<NsfReportRecorder> recorder = new NsfReportRecorder();
  NSBPackingDef definition;
  definition.SetName("Skin");
  ASSERT_TRUE(definition.AddPackingEntry(PackingEntry(0, 3, 3, 2)));
  ASSERT_TRUE(definition.AddPackingEntry(PackingEntry(0, 4, 5, 1)));
  // Shares stream 0 and register 3 with the first entry. The input and type become 4 in position
  // 0, and the entry for register 4 keeps its place.
  ASSERT_TRUE(definition.AddPackingEntry(PackingEntry(0, 3, 4, 4)));
  ASSERT_EQ(definition.GetEntries().size(), 2u);
  EXPECT_EQ(definition.GetEntries()[0].input, 4u);
  EXPECT_EQ(definition.GetEntries()[0].type, 4u);
  EXPECT_TRUE(NsfReportRecorder::Saw("* WARNING: NSBPackingDef::AddPackingEntry\n    Skin - overwriting stream 0, register 3\n"));
  recorder = nullptr;
  NiShaderFactory::Destroy();
}

// The packing types are numbered apart from the Direct3D 9 ones, so each goes through a table: 7
// becomes 6 and 20 becomes 8. A type with no counterpart, inside the table (6) or past its end
// (27), gives 0xFFFFFFFF, which callers must test for.
TEST(NSBPackingDeclaration, ConvertsTypesOfTheTable) {
  EXPECT_EQ(NSBPackingDef::ToD3DDeclarationType(7), 6u);
  EXPECT_EQ(NSBPackingDef::ToD3DDeclarationType(20), 8u);
  EXPECT_EQ(NSBPackingDef::ToD3DDeclarationType(6), 0xFFFFFFFFu);
  EXPECT_EQ(NSBPackingDef::ToD3DDeclarationType(26), 16u);
  EXPECT_EQ(NSBPackingDef::ToD3DDeclarationType(27), 0xFFFFFFFFu);
}

// Supplies a small renderer, which the vertex declaration needs.
class NSBPackingRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_spRenderer = rendertest::CreateRenderer(16, 16);
    ASSERT_NE(m_spRenderer, nullptr);
  }
  void TearDown() override {
    // The renderer is let go before Direct3D is shut down and the machine is reset, so that its
    // device is not released after what it depends on has gone.
    m_spRenderer = nullptr;
    NiDX9Renderer::ShutdownDirect3D();
    D3D9Machine::Get().Reset();
  }
  NiPointer<NiDX9Renderer> m_spRenderer;
};

// An entry's place is its index within its stream, not its register: register 7 is the first entry
// of stream 1 and lands in slot 0. GetMaxEntries is the size of the fullest stream, here two, not
// the total of three.
TEST_F(NSBPackingRendererTest, EntriesFillTheDeclarationStreamByStream) {
  NSBPackingDef definition;
  definition.AddPackingEntry(PackingEntry(0, 0, 0, 2));        // position, float3
  definition.AddPackingEntry(PackingEntry(0, 3, 3, 2));        // normal, float3
  definition.AddPackingEntry(PackingEntry(1, 7, 5, 1, 5, 2));  // texcoord0 as texcoord usage 2
  NiPointer<NiD3DShaderDeclaration> declaration = definition.GetD3DDeclaration(m_spRenderer);
  ASSERT_NE(declaration, nullptr);
  EXPECT_EQ(declaration->GetStreamCount(), 2u);
  EXPECT_EQ(declaration->GetMaxEntries(), 2u);
  const NiD3DShaderDeclaration::Entry& normal = declaration->GetStream(0).kEntries[1];
  EXPECT_EQ(normal.iInput, 3);
  EXPECT_EQ(normal.uiType, 2u);
  const NiD3DShaderDeclaration::Entry& texcoord = declaration->GetStream(1).kEntries[0];
  EXPECT_EQ(texcoord.iInput, 5);
  EXPECT_EQ(texcoord.uiUsage, 5u);
  EXPECT_EQ(texcoord.uiUsageIndex, 2u);
}

// The slot index goes back to 0 whenever the stream changes from one entry to the next. With
// streams 0, 1, 0 the third entry starts a new run and is written to slot 0 of stream 0. Entries
// of one stream have to be added together to keep slots of their own.
TEST_F(NSBPackingRendererTest, AStreamSplitInTwoRunsStartsItsIndexAgain) {
  NSBPackingDef definition;
  definition.AddPackingEntry(PackingEntry(0, 0, 0, 2));
  definition.AddPackingEntry(PackingEntry(1, 1, 3, 2));
  definition.AddPackingEntry(PackingEntry(0, 2, 4, 4));
  NiPointer<NiD3DShaderDeclaration> declaration = definition.GetD3DDeclaration(m_spRenderer);
  ASSERT_NE(declaration, nullptr);
  EXPECT_EQ(declaration->GetStreamCount(), 2u);
  // Both entries of stream 0 are counted, although they share a slot.
  EXPECT_EQ(declaration->GetMaxEntries(), 2u);
  // The third entry took the first one's slot.
  EXPECT_EQ(declaration->GetStream(0).kEntries[0].iInput, 4);
}

}  // namespace
