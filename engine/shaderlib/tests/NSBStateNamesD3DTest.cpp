// Engine state codes turned into the device's codes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/NiD3DRenderStateGroup.h"
#include "engine/render/NiD3DTextureStageGroup.h"
#include "engine/render/NiD3DUtility.h"
#include "engine/shaderlib/NSBStateGroup.h"
#include "engine/shaderlib/NSBStateNames.h"
#include "engine/shaderlib/tests/NsfTestSupport.h"

namespace {

// Checks how engine state codes and values become Direct3D 9 codes, first through the converters
// of NSBStateNames and then through whole NSBStateGroup objects. A converter returns whether a
// device code exists and writes it to a reference, so the tables pair an input with both answers.
// The group tests fill a group with SetState or SetStateFromAttribute, walk it with its cursor, or
// apply it to a renderer group and read the result back by code. One test routes the debug output
// through a callback, which has to be installed before the overwrite and removed after it.
struct D3DCodeCase {
  uint32_t state;
  uint32_t value;
  bool converts;
  uint32_t d3d;
};

TEST(NSBStateNamesD3D, RenderStatesFollowTheDeviceOrder) {
  // Pairs on both sides of the jumps in the device's numbering. Engine codes 30 and 31 are
  // neighbours but become 60 and 128, and 40 and 41 become 137 and 139, so a fixed offset cannot
  // replace the table.
  struct Case {
    uint32_t state, d3d;
  };
  for (Case c : {Case{0, 7}, Case{13, 27}, Case{30, 60}, Case{31, 128}, Case{40, 137}, Case{41, 139}, Case{50, 151},
                 Case{62, 165}, Case{70, 174}, Case{79, 184}, Case{90, 195}, Case{91, 198}, Case{102, 209}}) {
    // Starts at zero in each round, so a code left by the previous pair cannot pass for this one.
    uint32_t d3d = 0;
    ASSERT_TRUE(NSBStateNames::ToD3DRenderState(c.state, d3d)) << c.state;
    EXPECT_EQ(d3d, c.d3d) << c.state;
  }
  uint32_t d3d = 0;
  // 103 comes right after 102, the highest code converted above, so this marks the upper end of
  // the range.
  EXPECT_FALSE(NSBStateNames::ToD3DRenderState(103, d3d));
}

TEST(NSBStateNamesD3D, RenderStateValuesConvertByKind) {
  // The state picks the conversion and the value is read by that rule. Value 4 shows it: under
  // state 95 it becomes 3, under 50 it becomes 255, under 67 it becomes 5, and under 68 it is
  // refused. State 16 passes its 32 bits through unchanged, while state 108 is refused whatever
  // kind its value might be.
  const D3DCodeCase cases[] = {
      {0, 2, true, 2},       {0, 3, false, 0},      {8, 2, true, 3},        {6, 14, true, 15},
      {7, 15, false, 0},     {9, 7, true, 8},       {24, 0, true, 1},       {17, 3, true, 3},
      {31, 3, true, 4},      {95, 4, true, 3},      {98, 7, true, 7},       {50, 4, true, 255},
      {50, 5, true, 256},    {50, 6, false, 0},     {67, 4, true, 5},       {69, 5, true, 5},
      {68, 4, false, 0},     {108, 0, false, 0},    {13, 1, true, 1},       {16, 0xFF00FF00, true, 0xFF00FF00},
  };
  for (const D3DCodeCase& c : cases) {
    uint32_t d3d = 0;
    EXPECT_EQ(NSBStateNames::ToD3DRenderStateValue(c.state, c.value, d3d), c.converts) << c.state << " " << c.value;
    // The output is compared only after a successful conversion, so the 0 in the refusing rows
    // says nothing about what a refusal writes.
    if (c.converts) {
      EXPECT_EQ(d3d, c.d3d) << c.state << " " << c.value;
    }
  }
}

TEST(NSBStateNamesD3D, StageAndSamplerValuesConvert) {
  uint32_t d3d = 0;
  // Stage codes do not rise together with device codes: 1 becomes 26, while the later 16 becomes
  // 24.
  ASSERT_TRUE(NSBStateNames::ToD3DStageState(1, d3d));
  EXPECT_EQ(d3d, 26u);
  ASSERT_TRUE(NSBStateNames::ToD3DStageState(16, d3d));
  EXPECT_EQ(d3d, 24u);
  EXPECT_FALSE(NSBStateNames::ToD3DStageState(17, d3d));

  // Some values are packed and get taken apart. In 0xC0000005 the low part 5 becomes the device's
  // texture argument 2, and the two top bits become the modifiers 0x10 and 0x20, together 0x32.
  // For state 15 the top digit is a mode and the rest an index: 0x30000001 moves mode 3 up to bit
  // 16 and gives 0x30001, whereas mode 5 in 0x50000002 is dropped and just index 2 remains. 0x103
  // is 259 in decimal and stays as it is.
  const D3DCodeCase stages[] = {
      {0, 3, true, 4},           {4, 26, false, 0},         {2, 0xC0000005, true, 0x32}, {5, 2, true, 15},
      {6, 0x7FFFFFFF, false, 0}, {7, 7, false, 0},          {15, 0x30000001, true, 0x30001},
      {15, 0x50000002, true, 2}, {16, 0x103, true, 259},    {16, 5, false, 0},           {9, 0x3F000000, true, 0x3F000000},
  };
  for (const D3DCodeCase& c : stages) {
    EXPECT_EQ(NSBStateNames::ToD3DStageStateValue(c.state, c.value, d3d), c.converts) << c.state << " " << c.value;
    if (c.converts) {
      EXPECT_EQ(d3d, c.d3d) << c.state << " " << c.value;
    }
  }

  // States 0 and 2 take address values, which move up by one, and 5 and 6 take filter values,
  // where 4 and 5 become 6 and 7. State 9 keeps its number. State 13 is refused because it lies
  // past the last sampler state, 12.
  const D3DCodeCase samplers[] = {
      {0, 4, true, 5}, {2, 5, false, 0}, {5, 4, true, 6}, {6, 5, true, 7}, {4, 6, false, 0}, {9, 16, true, 16},
      {13, 0, false, 0},
  };
  for (const D3DCodeCase& c : samplers) {
    EXPECT_EQ(NSBStateNames::ToD3DSamplerStateValue(c.state, c.value, d3d), c.converts) << c.state << " " << c.value;
    if (c.converts) {
      EXPECT_EQ(d3d, c.d3d) << c.state << " " << c.value;
    }
  }
}

// The single-kind converters on their own: the edges of each kind's row.
TEST(NSBStateNamesD3D, EachKindConvertsOnItsOwn) {
  using Converter = bool (*)(uint32_t, uint32_t&);
  struct Case {
    const char* pcName;
    // The converters share one signature, so a further edge of some kind needs a row in the table
    // and no new code.
    Converter pfnConvert;
    uint32_t value;
    bool converts;
    uint32_t d3d;
  };
  using namespace NSBStateNames;
  // Most kinds have a row for the last accepted value and one for the first refused. Three do not
  // simply count upwards. Vertex blending keeps 3 as 3 but jumps to 255 and 256 for values 4 and
  // 5. Wrapping is a bit mask on the device, with U as 1, V as 2 and W as 4, so engine value 3 (W)
  // becomes 4 and value 4 (UV) becomes 1 + 2 = 3. Degrees accept 5 and refuse 4, because the
  // device has no degree 4.
  const Case kCases[] = {
      {"blend factor 0", &ToD3DBlendFactor, 0, true, 1},
      {"blend factor 14", &ToD3DBlendFactor, 14, true, 15},
      {"blend factor 15", &ToD3DBlendFactor, 15, false, 0},
      {"blend operation 4", &ToD3DBlendOperation, 4, true, 5},
      {"blend operation 5", &ToD3DBlendOperation, 5, false, 0},
      {"comparison 7", &ToD3DComparison, 7, true, 8},
      {"comparison 8", &ToD3DComparison, 8, false, 0},
      {"stencil 0", &ToD3DStencilOperation, 0, true, 1},
      {"stencil 8", &ToD3DStencilOperation, 8, false, 0},
      {"fill 2", &ToD3DFill, 2, true, 3},
      {"fill 3", &ToD3DFill, 3, false, 0},
      {"shade 0", &ToD3DShade, 0, true, 1},
      {"cull 2", &ToD3DCull, 2, true, 3},
      {"cull 3", &ToD3DCull, 3, false, 0},
      {"fog 3", &ToD3DFogMode, 3, true, 3},
      {"fog 4", &ToD3DFogMode, 4, false, 0},
      {"depth 2", &ToD3DDepthBuffer, 2, true, 2},
      {"depth 3", &ToD3DDepthBuffer, 3, false, 0},
      {"material source 1", &ToD3DMaterialSource, 1, true, 1},
      {"vertex blend 3", &ToD3DVertexBlend, 3, true, 3},
      {"vertex blend tweening", &ToD3DVertexBlend, 4, true, 255},
      {"vertex blend 0 weights", &ToD3DVertexBlend, 5, true, 256},
      {"vertex blend 6", &ToD3DVertexBlend, 6, false, 0},
      {"wrap W", &ToD3DWrap, 3, true, 4},
      {"wrap UV", &ToD3DWrap, 4, true, 3},
      {"wrap 7", &ToD3DWrap, 7, true, 7},
      {"wrap 8", &ToD3DWrap, 8, false, 0},
      {"degree 5", &ToD3DDegree, 5, true, 5},
      {"degree 4", &ToD3DDegree, 4, false, 0},
      {"patch edge 1", &ToD3DPatchEdgeStyle, 1, true, 1},
      {"patch edge 2", &ToD3DPatchEdgeStyle, 2, false, 0},
      {"debug token 1", &ToD3DDebugMonitorToken, 1, true, 1},
      {"debug token 2", &ToD3DDebugMonitorToken, 2, false, 0},
      {"unsupported", &ToD3DUnsupported, 0, false, 0},
      {"coordinate index, mode 2", &ToD3DTexCoordIndex, 0x20000003, true, 0x20003},
      {"coordinate index, mode 5", &ToD3DTexCoordIndex, 0x50000001, true, 1},
      {"transform flags projected 3", &ToD3DTextureTransformFlags, 0x103, true, 259},
      {"transform flags 5", &ToD3DTextureTransformFlags, 5, false, 0},
      {"address 4", &ToD3DTextureAddress, 4, true, 5},
      {"address 5", &ToD3DTextureAddress, 5, false, 0},
      {"filter 3", &ToD3DTextureFilter, 3, true, 3},
      {"filter 4", &ToD3DTextureFilter, 4, true, 6},
      {"filter 5", &ToD3DTextureFilter, 5, true, 7},
      {"filter 6", &ToD3DTextureFilter, 6, false, 0},
      {"sampler state 0", &ToD3DSamplerState, 0, true, 1},
      {"sampler state 12", &ToD3DSamplerState, 12, true, 13},
      {"sampler state 13", &ToD3DSamplerState, 13, false, 0},
  };
  for (const Case& kCase : kCases) {
    uint32_t d3d = 0;
    EXPECT_EQ(kCase.pfnConvert(kCase.value, d3d), kCase.converts) << kCase.pcName;
    if (kCase.converts) EXPECT_EQ(d3d, kCase.d3d) << kCase.pcName;
  }
}

TEST(NSBStateGroupWalk, TheCursorVisitsEachStateOnceInOrder) {
  NSBStateGroup group;
  // An empty group hands out null at once, so a loop that tests the entry pointer needs no
  // separate check for emptiness.
  EXPECT_EQ(group.GetFirstState(), nullptr);
  group.SetState(13, 1, false, false);
  // This entry carries an attribute name instead of a number, and the walk visits it like the
  // others.
  group.SetStateFromAttribute(9, "Func", true, false);
  group.SetState(13, 0, false, false);  // overwritten in place
  std::vector<uint32_t> states;
  // GetNextState takes no argument: the position is kept by the group, not by the caller. A second
  // walk started inside this loop would move the same cursor.
  for (const NSBStateEntry* entry = group.GetFirstState(); entry; entry = group.GetNextState())
    states.push_back(entry->state);
  // State 13 was set twice but appears once, still ahead of 9, because an overwrite keeps the
  // entry's first place.
  EXPECT_EQ(states, (std::vector<uint32_t>{13, 9}));
  // Asking again after the end still gives null and does not wrap round to the first entry.
  EXPECT_EQ(group.GetNextState(), nullptr);
  // A new walk starts from the first entry again.
  ASSERT_NE(group.GetFirstState(), nullptr);
  // The value 0 comes from the second SetState on state 13; the first one had stored 1.
  EXPECT_EQ(group.GetFirstState()->value, 0u);
}

// Lives outside the test because the log callback is a plain function pointer and has no object to
// write to.
std::vector<std::string> g_kStateDebugLines;
void RecordStateDebugLine(const char* pcText) { g_kStateDebugLines.emplace_back(pcText); }

// An overwrite is told once on the shader debug output and once through the
// shader error report, each with the state and both values.
TEST(NSBStateGroupWalk, AnOverwriteIsReportedOnceOnEachChannel) {
  // The list outlives a single test run, so it is emptied before anything is recorded.
  g_kStateDebugLines.clear();
  NsfReportRecorder kReports;
  NiD3DUtility::SetLogCallback(&RecordStateDebugLine);
  // Both the callback and the enabled flag are set before the group is touched. They are undone in
  // reverse order before the checks, so logging is already off when the callback becomes null.
  NiD3DUtility::SetLogEnabled(true);
  NSBStateGroup group;
  // Stores a new state and reports nothing; the lists below hold just the line for the second
  // call.
  group.SetState(0x1B, 1, false, false);
  group.SetState(0x1B, 0xAB, true, false);
  NiD3DUtility::SetLogEnabled(false);
  NiD3DUtility::SetLogCallback(nullptr);
  // The text is compared whole, including its double space and closing line feed, so a change of
  // wording or layout in the message has to be made here as well.
  EXPECT_EQ(g_kStateDebugLines,
            (std::vector<std::string>{"Warning: NSBStateGroup::SetState> Overwriting  State 0x0000001b - original "
                                      "value 0x00000001 - NiNew value 0x000000ab\n"}));
  EXPECT_EQ(NsfReportRecorder::Reports(),
            (std::vector<std::string>{"* WARNING: NSBStateGroup::SetState\n    Overwriting State 0x0000001b\n"
                                      "    Original Value = 0x00000001\n    New Value      = 0x000000ab\n"}));
  ASSERT_NE(group.GetFirstState(), nullptr);
  EXPECT_EQ(group.GetFirstState()->value, 0xABu);
  // The flags are replaced along with the value: the first call passed no save flag and the second
  // did.
  EXPECT_EQ(group.GetFirstState()->flags, NSBStateGroup::FLAG_SAVE);
}

TEST(NSBStateNamesD3D, GroupsReachTheRendererInDeviceCodes) {
  NSBStateGroup group;
  NiD3DRenderStateGroup renderStates;
  // An empty group answers false. The answer does not tell whether a state was passed on, since
  // the group holding just an attribute entry further down answers true and leaves its target
  // empty.
  EXPECT_FALSE(group.ApplyToRenderStates(renderStates));
  group.SetState(13, 1, true, false);          // alpha blending on, saved
  group.SetState(6, 4, false, false);          // source blend: source alpha
  group.SetState(7, 15, false, false);         // constant alpha: no device code
  group.SetStateFromAttribute(9, "Func", false, false);
  group.SetState(108, 0, false, false);        // tessellation mode: not on this device
  // Five entries go in and two arrive. State 13 becomes device state 27, and state 6 with value 4
  // becomes state 19 with value 5. State 7 has a value without a device code, state 9 names an
  // attribute instead of a value, and state 108 does not exist on the device. A dropped entry does
  // not stop the ones after it.
  EXPECT_TRUE(group.ApplyToRenderStates(renderStates));
  uint32_t value = 0;
  bool save = false;
  ASSERT_TRUE(renderStates.GetRenderState(27, value, save));
  EXPECT_EQ(value, 1u);
  EXPECT_TRUE(save);
  ASSERT_TRUE(renderStates.GetRenderState(19, value, save));
  EXPECT_EQ(value, 5u);
  EXPECT_FALSE(save);
  // 20 is the device code of engine state 7, whose value 15 could not be converted, so the state
  // is left out instead of being set to some default.
  EXPECT_FALSE(renderStates.GetRenderState(20, value, save));
  // Saved and unsaved states are counted apart, hence the sum: state 27 is the saved one and state
  // 19 the other.
  EXPECT_EQ(renderStates.GetStateCount(false) + renderStates.GetStateCount(true), 2u);

  NSBStateGroup attributesOnly;
  attributesOnly.SetStateFromAttribute(13, "Blend", false, false);
  NiD3DRenderStateGroup untouched;
  EXPECT_TRUE(attributesOnly.ApplyToRenderStates(untouched));
  EXPECT_EQ(untouched.GetStateCount(false), 0u);

  NSBStateGroup stage;
  stage.SetState(2, 0xC0000005, false, false);
  stage.SetState(15, 0x30000001, true, false);
  NiD3DTextureStageGroup block;
  EXPECT_TRUE(stage.ApplyToStageStates(block));
  ASSERT_TRUE(block.GetStageState(2, value, save));
  EXPECT_EQ(value, 0x32u);
  // The block is asked with device codes here: engine state 15 is found under 11, with its value
  // converted too.
  ASSERT_TRUE(block.GetStageState(11, value, save));
  EXPECT_EQ(value, 0x30001u);
  EXPECT_TRUE(save);

  NSBStateGroup sampler;
  // The last argument marks a value that is taken from the map. The block then reports 0x7FFFFFFF,
  // and the 2 passed here is not converted into a filter.
  sampler.SetState(5, 2, false, true);
  sampler.SetState(0, 2, false, false);
  sampler.SetState(1, 9, false, false);
  EXPECT_TRUE(sampler.ApplyToSamplerStates(block));
  ASSERT_TRUE(block.GetSamplerState(5, value, save));
  EXPECT_EQ(value, 0x7FFFFFFFu);
  // Sampler states keep their engine numbers in the block, unlike render and stage states. State 0
  // is asked for as 0, though its device code is 1, while its value is converted from 2 to 3.
  ASSERT_TRUE(block.GetSamplerState(0, value, save));
  EXPECT_EQ(value, 3u);
  // 9 is no address value, so state 1 is missing from the block, yet applying the group still
  // returned true.
  EXPECT_FALSE(block.GetSamplerState(1, value, save));
}

}  // namespace
