/*
 * Packs geometry arrays into vertex-buffer bytes and compares the result with values worked out by
 * hand. The first tests call the packer's static PackEntry for one input at a time, covering type
 * conversion, missing arrays, skin partitions, additional streams and replaced packers. The last
 * ones go through a declaration's PackVertices, which packs every entry into a region of the
 * renderer's buffers. For those, the shape must have joined a geometry group first, and the kind
 * of group decides whether a region is reused.
 */
#include "engine/render/NiDX9VertexPacker.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/render/NiD3DShaderDeclaration.h"
#include "engine/render/NiDX9GeometryGroupManager.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/render/NiDX9VertexBufferManager.h"
#include "engine/render/NiDX9VertexDeclaration.h"
#include "engine/render/NiDX9VertexRegion.h"
#include "engine/render/NiGeometryBufferData.h"
#include "engine/render/tests/RenderTestSupport.h"
#include "engine/scene/NiAdditionalGeometryData.h"
#include "engine/scene/NiTriShapeData.h"
#include "engine/system/NiDebugOutput.h"
#include "engine/system/NiPointer.h"
#include "platform/d3d9/IDirect3DVertexBuffer9.h"

namespace {

using Decl = NiD3DShaderDeclaration;
// These are the Direct3D 9 declaration type numbers.
constexpr uint32_t kFloat2 = 1, kFloat3 = 2, kFloat4 = 3, kColor = 4, kShort2 = 6;

// Two vertices with normals, colours and one texture set.
NiTriShapeData* TwoVertices() {
  // All numbers differ between positions and normals, so a value taken from the wrong array or
  // vertex shows up in the packed bytes. The arrays are handed to the shape data and not freed
  // here.
  auto* pkPositions = new NiPoint3[2]{{1, 2, 3}, {4, 5, 6}};
  auto* pkNormals = new NiPoint3[2]{{7, 8, 9}, {10, 11, 12}};
  auto* pkColors = new NiColorA[2]{{1, 0.5f, 0, 1}, {0, 0, 1, 0}};
  auto* pkTextures = new NiPoint2[2]{{0.25f, 0.75f}, {1, 1}};
  return new NiTriShapeData(2, pkPositions, pkNormals, pkColors, pkTextures, 1, 0, 0, nullptr);
}

// Copies with memcpy because a byte offset need not be aligned for T. The range is not checked:
// uiOffset plus uiCount values must lie within kBytes.
template <typename T>
std::vector<T> Values(const std::vector<uint8_t>& kBytes, size_t uiOffset, size_t uiCount) {
  std::vector<T> kValues(uiCount);
  std::memcpy(kValues.data(), kBytes.data() + uiOffset, uiCount * sizeof(T));
  return kValues;
}

TEST(VertexPackerTest, EngineArraysConvertToTheDeclaredType) {
  NiPointer<NiTriShapeData> spData = TwoVertices();
  struct Case {
    int32_t iInput;
    uint32_t uiType;
    std::vector<float> kFirstVertex;
  } const akCases[] = {
      {Decl::SHADERPARAM_NI_POSITION, kFloat4, {1, 2, 3, 0}},
      {Decl::SHADERPARAM_NI_NORMAL, kFloat2, {7, 8}},
      {Decl::SHADERPARAM_NI_TEXCOORD0, kFloat2, {0.25f, 0.75f}},
      {Decl::SHADERPARAM_NI_TEXCOORD0 + 1, kFloat2, {0, 0}},  // a set the data lacks
      {Decl::SHADERPARAM_NI_TANGENT, kFloat3, {0, 0, 0}},     // no tangents
  };
  for (const Case& kCase : akCases) {
    // The buffer starts as 0xEE, so the zeros expected for missing arrays must really have been
    // written.
    std::vector<uint8_t> kOut(64, 0xEE);
    const uint32_t uiBytes = NiDX9VertexPacker::PackEntry(2, *spData, nullptr, kCase.iInput, kCase.uiType, 32,
                                                          kOut.data(), static_cast<uint32_t>(kOut.size()));
    // The result counts packed data, not the 32-byte spacing of the vertices: two float2 values
    // give 16, not 64.
    EXPECT_EQ(uiBytes, 2 * Decl::TypeSize(kCase.uiType)) << kCase.iInput;
    EXPECT_EQ(Values<float>(kOut, 0, kCase.kFirstVertex.size()), kCase.kFirstVertex) << kCase.iInput;
  }
}

TEST(VertexPackerTest, ColoursPackAsArgb) {
  NiPointer<NiTriShapeData> spData = TwoVertices();
  std::vector<uint8_t> kOut(8);
  ASSERT_EQ(NiDX9VertexPacker::PackEntry(2, *spData, nullptr, Decl::SHADERPARAM_NI_COLOR, kColor, 4, kOut.data(), 8),
            8u);
  // Half green is 0.5 * 255 = 127.5, stored as 0x80, so values are rounded. With full alpha and
  // red and no blue, the first colour is 0xFFFF8000.
  EXPECT_EQ(Values<uint32_t>(kOut, 0, 2), (std::vector<uint32_t>{0xFFFF8000u, 0x000000FFu}));
  // Colours are expected in 0..1 and not clamped: green 1.2 (306) reaches
  // into the red byte.
  NiPointer<NiTriShapeData> spBright = TwoVertices();
  spBright->GetColors()[0] = NiColorA(0.0f, 1.2f, 0.0f, 1.0f);
  ASSERT_EQ(NiDX9VertexPacker::PackEntry(1, *spBright, nullptr, Decl::SHADERPARAM_NI_COLOR, kColor, 4, kOut.data(), 8),
            4u);
  // 306 is 0x132: 0x32 stays in the green byte and the 1 is carried into red.
  EXPECT_EQ(Values<uint32_t>(kOut, 0, 1)[0], 0xFF013200u);

  NiPointer<NiTriShapeData> spPlain = new NiTriShapeData(1, new NiPoint3[1], nullptr, nullptr, nullptr, 0, 0, 0, nullptr);
  ASSERT_EQ(NiDX9VertexPacker::PackEntry(1, *spPlain, nullptr, Decl::SHADERPARAM_NI_COLOR, kColor, 4, kOut.data(), 8),
            4u);
  // Geometry without colours packs as opaque white, not as zeros like other missing arrays.
  EXPECT_EQ(Values<uint32_t>(kOut, 0, 1)[0], 0xFFFFFFFFu);
  ASSERT_EQ(NiDX9VertexPacker::PackEntry(1, *spPlain, nullptr, Decl::SHADERPARAM_NI_COLOR, kFloat4, 16, kOut.data(), 8),
            0u);  // 16 bytes do not fit 8
  // Texture coordinates have no colour: a set the data lack writes nothing.
  std::vector<uint8_t> kUntouched(4, 0xAB);
  EXPECT_EQ(NiDX9VertexPacker::PackEntry(1, *spPlain, nullptr, Decl::SHADERPARAM_NI_TEXCOORD0, kColor, 4,
                                         kUntouched.data(), 4),
            0u);
  EXPECT_EQ(kUntouched, std::vector<uint8_t>(4, 0xAB));
}

TEST(VertexPackerTest, PartitionsGiveWeightsIndicesAndVertexOrder) {
  NiPointer<NiTriShapeData> spData = TwoVertices();
  // The partition frees its arrays.
  NiSkinPartition::Partition kPartition;
  // Four weights are given, but the packed type has three floats, so 0.4 is not stored.
  kPartition.m_pfWeights = new float[4]{0.1f, 0.2f, 0.3f, 0.4f};
  kPartition.m_pucBonePalette = new uint8_t[4]{3, 7, 0, 1};
  // The partition's only vertex maps to geometry vertex 1. Weights and bone indices are read by
  // partition vertex, positions through this map.
  kPartition.m_pusVertexMap = new uint16_t[1]{1};
  kPartition.m_usVertices = 1;
  kPartition.m_usBonesPerVertex = 4;

  std::vector<uint8_t> kOut(16);
  ASSERT_EQ(NiDX9VertexPacker::PackEntry(1, *spData, &kPartition, Decl::SHADERPARAM_NI_BLENDINDICES, kColor, 16,
                                         kOut.data(), 16),
            4u);
  // Although the type is the colour type, bone indices keep their byte order and are not
  // rearranged as colours are.
  EXPECT_EQ(Values<uint8_t>(kOut, 0, 4), (std::vector<uint8_t>{3, 7, 0, 1}));
  ASSERT_EQ(NiDX9VertexPacker::PackEntry(1, *spData, &kPartition, Decl::SHADERPARAM_NI_BLENDWEIGHT, kFloat3, 16,
                                         kOut.data(), 16),
            12u);
  EXPECT_EQ(Values<float>(kOut, 0, 3), (std::vector<float>{0.1f, 0.2f, 0.3f}));
  ASSERT_EQ(NiDX9VertexPacker::PackEntry(1, *spData, &kPartition, Decl::SHADERPARAM_NI_POSITION, kFloat3, 16,
                                         kOut.data(), 16),
            12u);
  EXPECT_EQ(Values<float>(kOut, 0, 1)[0], 4.0f);  // partition vertex 0 is geometry vertex 1

  // A map pointing past the geometry packs nothing.
  kPartition.m_pusVertexMap[0] = 9;
  // The geometry has two vertices, so mapped index 9 is refused before anything is read from the
  // arrays.
  EXPECT_EQ(NiDX9VertexPacker::PackEntry(1, *spData, &kPartition, Decl::SHADERPARAM_NI_POSITION, kFloat3, 16,
                                         kOut.data(), 16),
            0u);
}

TEST(VertexPackerTest, AdditionalDataStreamsUseTheirOwnType) {
  NiPointer<NiTriShapeData> spData = TwoVertices();
  NiPointer<NiAdditionalGeometryData> spExtra = new NiAdditionalGeometryData(2);
  // Four signed bytes for each of two vertices. Packing to two shorts takes the first two of each
  // and widens them with their sign: -1, 5 and 2, 3.
  int8_t acBytes[8] = {-1, 5, 9, 9, 2, 3, 4, 5};
  ASSERT_TRUE(spExtra->SetDataBlockCount(1));
  ASSERT_TRUE(spExtra->SetDataBlock(0, reinterpret_cast<uint8_t*>(acBytes), 8, true));
  spExtra->SetDataStreamCount(1);
  ASSERT_TRUE(spExtra->SetDataStream(0, 0, 0, NiAdditionalGeometryData::AGD_NITYPE_BYTE4, 2, 4, 4));
  spData->SetAdditionalGeometryData(spExtra);
  std::vector<uint8_t> kOut(8);
  // Additional streams are addressed by the mask combined with the stream's index, here stream 0.
  const int32_t iExtra = static_cast<int32_t>(Decl::SHADERPARAM_EXTRA_DATA_MASK | 0);
  ASSERT_EQ(NiDX9VertexPacker::PackEntry(2, *spData, nullptr, iExtra, kShort2, 4, kOut.data(), 8), 8u);
  EXPECT_EQ(Values<int16_t>(kOut, 0, 4), (std::vector<int16_t>{-1, 5, 2, 3}));
  // A stream the data lack writes nothing and warns the application too.
  static std::vector<std::string> s_kMessages;
  // The list is static because a lambda that captures nothing is needed for a plain function
  // pointer. It outlives the test, so it is emptied first.
  s_kMessages.clear();
  const NiMessageCallback pfnBefore = NiGetMessageCallback();
  NiSetMessageCallback([](const char* pcText) { s_kMessages.emplace_back(pcText); });
  std::vector<uint8_t> kUntouched(8, 0xAB);
  const int32_t iMissing = static_cast<int32_t>(Decl::SHADERPARAM_EXTRA_DATA_MASK | 3);
  EXPECT_EQ(NiDX9VertexPacker::PackEntry(2, *spData, nullptr, iMissing, kShort2, 4, kUntouched.data(), 8), 0u);
  // Restored before the checks, so that their outcome cannot leave the lambda installed.
  NiSetMessageCallback(pfnBefore);
  EXPECT_EQ(kUntouched, std::vector<uint8_t>(8, 0xAB));
  EXPECT_EQ(s_kMessages, (std::vector<std::string>{
                             "WARNING> Attempting to pack additional per-vertex geometry data, but the "
                             "NiAdditionalGeometryData did not contain the DataStream.\n"}));
}

// Writes nothing and returns a count that the real packer cannot give for a 24-byte buffer, so the
// result shows which packer ran: 2 vertices give 2000.
uint32_t CountingPacker(const NiDX9VertexPacker::Parameters& kParams) { return kParams.usVertexCount * 1000; }

TEST(VertexPackerTest, PackersCanBeReplacedAndRestored) {
  NiPointer<NiTriShapeData> spData = TwoVertices();
  const NiDX9VertexPacker::Packer pfnDefault = NiDX9VertexPacker::GetPacker(kFloat3, 3);
  // SetPacker returns the packer it replaces. The table is shared by the process, so the default
  // must be back in place before the test ends.
  EXPECT_EQ(NiDX9VertexPacker::SetPacker(kFloat3, 3, &CountingPacker), pfnDefault);
  std::vector<uint8_t> kOut(24);
  EXPECT_EQ(NiDX9VertexPacker::PackEntry(2, *spData, nullptr, Decl::SHADERPARAM_NI_POSITION, kFloat3, 12,
                                         kOut.data(), 24),
            2000u);
  // Null stands for the built-in packer, not for an empty slot.
  NiDX9VertexPacker::SetPacker(kFloat3, 3, nullptr);
  EXPECT_EQ(NiDX9VertexPacker::GetPacker(kFloat3, 3), pfnDefault);
  // Installed once more so that ResetPackers has a replacement to undo.
  NiDX9VertexPacker::SetPacker(kFloat3, 3, &CountingPacker);
  NiDX9VertexPacker::ResetPackers();
  EXPECT_EQ(NiDX9VertexPacker::GetPacker(kFloat3, 3), pfnDefault);
  EXPECT_EQ(NiDX9VertexPacker::GetPacker(8, 3), nullptr);
}

// Declarations pack whole streams through the renderer's buffers.
class PackVerticesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_spRenderer = rendertest::CreateRenderer(16, 16);
    ASSERT_NE(m_spRenderer, nullptr);
    m_spDeclaration = NiDX9VertexDeclaration::Create(m_spRenderer, 2, 1);
    // A float3 position of 12 bytes followed by a 4-byte colour makes a 16-byte vertex, which the
    // offsets in the tests below rely on.
    m_spDeclaration->SetEntryByInput(0, 0, Decl::SHADERPARAM_NI_POSITION, kFloat3, 0);
    m_spDeclaration->SetEntryByInput(1, 0, Decl::SHADERPARAM_NI_COLOR, kColor, 0);
    m_spData = TwoVertices();
  }
  void TearDown() override {
    // The shape leaves its group while the renderer and its group manager still exist. Everything
    // else is released afterwards, the renderer last.
    m_spRenderer->GetGeometryGroupManager()->RemoveObjectFromGroup(m_spData);
    m_spData = nullptr;
    m_spDeclaration = nullptr;
    m_spRenderer = nullptr;
    NiDX9Renderer::ShutdownDirect3D();
  }
  // Must run before PackVertices, since joining a group gives the shape its buffer data. The
  // returned reference belongs to that shape and is valid only while it stays in the group.
  NiGeometryBufferData& Join(NiGeometryGroupManager::GroupKind eKind) {
    NiDX9GeometryGroupManager* pkGroups = m_spRenderer->GetGeometryGroupManager();
    pkGroups->AddObjectToGroup(pkGroups->CreateGroup(eKind), m_spData);
    return *static_cast<NiGeometryBufferData*>(m_spData->GetRendererData());
  }

  NiPointer<NiDX9Renderer> m_spRenderer;
  NiPointer<NiDX9VertexDeclaration> m_spDeclaration;
  NiPointer<NiTriShapeData> m_spData;
};

TEST_F(PackVerticesTest, ReusedRegionsRepackOnlyTheFlaggedInputs) {
  NiGeometryBufferData& kBuffer = Join(NiGeometryGroupManager::PRIVATE_GROUP);
  // With no earlier region to reuse, both inputs are packed even though no repack flag is given.
  NiDX9VertexRegion* pkRegion = m_spDeclaration->PackVertices(*m_spData, nullptr, nullptr, 0, nullptr, 0, nullptr);
  ASSERT_NE(pkRegion, nullptr);
  EXPECT_EQ(kBuffer.GetStride(0), 16u);
  EXPECT_NE(kBuffer.GetDeclaration(), nullptr);
  const uint8_t* pucBytes = pkRegion->pkBuffer->Data() + pkRegion->uiOffset;
  float fX = 0;
  // Vertex 1 begins one stride in, at byte 16, with its x of 4.
  std::memcpy(&fX, pucBytes + 16, 4);
  EXPECT_EQ(fX, 4.0f);

  // Both arrays change but only colours are flagged, so the buffer must keep the old x of 4 and
  // take the new colour.
  m_spData->GetVertices()[1].x = 40.0f;
  m_spData->GetColors()[0] = NiColorA(0, 0, 0, 0);
  ASSERT_EQ(m_spDeclaration->PackVertices(*m_spData, nullptr, nullptr, NiDX9VertexBufferManager::REPACK_COLORS,
                                          pkRegion, 0, nullptr),
            pkRegion);
  std::memcpy(&fX, pucBytes + 16, 4);
  EXPECT_EQ(fX, 4.0f);
  uint32_t uiColor = 1;
  // The colour of vertex 0 follows its 12-byte position. The variable starts at 1, so 0 can only
  // come from the buffer.
  std::memcpy(&uiColor, pucBytes + 12, 4);
  EXPECT_EQ(uiColor, 0u);
}

TEST_F(PackVerticesTest, VolatileDataAlwaysTakesANewRegion) {
  Join(NiGeometryGroupManager::RING_GROUP);
  NiDX9VertexRegion* pkFirst = m_spDeclaration->PackVertices(*m_spData, nullptr, nullptr, 0, nullptr, 0, nullptr);
  ASSERT_NE(pkFirst, nullptr);
  // Saved before the second call, which is handed the region and may change it.
  const uint32_t uiFirstOffset = pkFirst->uiOffset;
  NiDX9VertexRegion* pkSecond = m_spDeclaration->PackVertices(*m_spData, nullptr, nullptr, 0, pkFirst, 0, nullptr);
  ASSERT_NE(pkSecond, nullptr);
  // Two vertices of 16 bytes put the next region 32 bytes further on, even though the first region
  // was offered for reuse.
  EXPECT_EQ(pkSecond->uiOffset, uiFirstOffset + 32);
  float fX = 0;
  std::memcpy(&fX, pkSecond->pkBuffer->Data() + pkSecond->uiOffset, 4);
  // No repack flags were passed, yet the new region holds the vertices: fresh space has to be
  // filled completely.
  EXPECT_EQ(fX, 1.0f);
}

}  // namespace
