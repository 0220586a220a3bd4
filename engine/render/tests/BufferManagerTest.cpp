/*
 * Checks how index and vertex buffers are created, filled and reused, by running the managers on a
 * test Direct3D 9 device and reading the buffer memory back. The index tests build a manager of
 * their own, while the vertex tests share a fixture that can make a three-vertex shape, put it in
 * a geometry group and hand out its buffer data. Shapes and partitions join a group before they
 * are packed, and the packing calls return the region that the vertices went into. Expected values
 * are mostly strides, offsets and raw bytes, so a changed vertex layout shows up here as changed
 * numbers.
 */
#include <cstring>
#include <string>
#include <vector>

#include "engine/render/NiD3DUtility.h"
#include "engine/render/NiDX9GeometryGroupManager.h"
#include "engine/render/NiGeometryGroup.h"
#include "engine/render/NiDX9IndexBufferManager.h"
#include "engine/render/NiDX9VertexBufferManager.h"
#include "engine/render/NiDX9VertexRegion.h"
#include "engine/render/NiGeometryBufferData.h"
#include "engine/scene/NiTriShapeData.h"
#include "engine/system/NiPointer.h"
#include "platform/d3d9/IDirect3DIndexBuffer9.h"
#include "platform/d3d9/IDirect3DVertexBuffer9.h"
#include "platform/d3d9/tests/D3D9TestDevice.h"

namespace {

// Copies the first uiCount 16-bit indices out of the buffer's memory. The count is not checked
// against the buffer's size, so callers pass one that the buffer is known to hold.
std::vector<uint16_t> Indices(const IDirect3DIndexBuffer9& kBuffer, uint32_t uiCount) {
  std::vector<uint16_t> kIndices(uiCount);
  // An empty vector may return a null data pointer, which memcpy must not be given even for zero
  // bytes.
  if (uiCount > 0) std::memcpy(kIndices.data(), kBuffer.Data(), uiCount * 2);
  return kIndices;
}

using IndexBufferManagerTest = D3D9DeviceTest;

// A set flag joins its vertex to the next one, and the last vertex wraps round to vertex 0. Flags
// 1, 0, 1, 0 therefore give the pairs (0, 1) and (2, 3), while four set flags close the loop with
// (3, 0).
TEST_F(IndexBufferManagerTest, LineConnectivityJoinsFlaggedNeighbours) {
  NiDX9IndexBufferManager kManager(m_pkDevice);
  struct Case {
    std::vector<uint8_t> kFlags;
    std::vector<uint16_t> kIndices;
  } const akCases[] = {
      {{1, 1, 1, 1}, {0, 1, 1, 2, 2, 3, 3, 0}},
      {{1, 0, 1, 0}, {0, 1, 2, 3}},
      {{0, 0, 0, 0}, {}},
  };
  for (const Case& kCase : akCases) {
    // Starts at a value that no case expects, so the call has to write the count itself. With no
    // flag set it must write 0 and still return a buffer.
    uint32_t uiCount = 99;
    IDirect3DIndexBuffer9* pkBuffer = kManager.ResizeTempLineConnectivity(
        static_cast<uint32_t>(kCase.kFlags.size()), kCase.kFlags.data(), uiCount, D3DUSAGE_WRITEONLY,
        D3DPOOL_MANAGED);
    ASSERT_NE(pkBuffer, nullptr);
    EXPECT_EQ(Indices(*pkBuffer, uiCount), kCase.kIndices);
  }
}

// Each point becomes a quad of four vertices and two triangles, six indices in all. Point 1 starts
// at vertex 4 and gives 4, 5, 6 and 4, 6, 7.
TEST_F(IndexBufferManagerTest, PointQuadsAreReusedAndCapped) {
  NiDX9IndexBufferManager kManager(m_pkDevice);
  IDirect3DIndexBuffer9* pkBuffer = kManager.ResizeTempPointConnectivity(2, false, 0, D3DPOOL_MANAGED);
  ASSERT_NE(pkBuffer, nullptr);
  EXPECT_EQ(Indices(*pkBuffer, 12), (std::vector<uint16_t>{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}));
  void* pvData = nullptr;
  // Overwrites the first index with a marker, which shows whether a later request fills the buffer
  // again. The same request leaves 0x7777 in place; passing true as the second argument writes the
  // indices anew and brings back 0.
  ASSERT_EQ(pkBuffer->Lock(0, 2, &pvData, 0), D3D_OK);
  std::memset(pvData, 0x77, 2);
  pkBuffer->Unlock();
  EXPECT_EQ(kManager.ResizeTempPointConnectivity(2, false, 0, D3DPOOL_MANAGED), pkBuffer);
  EXPECT_EQ(Indices(*pkBuffer, 1)[0], 0x7777);
  kManager.ResizeTempPointConnectivity(2, true, 0, D3DPOOL_MANAGED);
  EXPECT_EQ(Indices(*pkBuffer, 1)[0], 0);

  // More points than 16-bit indices reach are cut, not wrapped.
  pkBuffer = kManager.ResizeTempPointConnectivity(20000, false, 0, D3DPOOL_MANAGED);
  ASSERT_NE(pkBuffer, nullptr);
  D3DINDEXBUFFER_DESC kDesc;
  pkBuffer->GetDesc(&kDesc);
  // Six indices of two bytes make 12 bytes a point.
  EXPECT_EQ(kDesc.Size, NiDX9IndexBufferManager::MAX_POINTS * 12);
  // The last index of n points is 4n - 1. For it to be 65535 the cap has to be 16384 points; 20000
  // points would need index 79999.
  EXPECT_EQ(Indices(*pkBuffer, NiDX9IndexBufferManager::MAX_POINTS * 6).back(), 65535);
}

// Five buffers are handed out in turn, so the sixth request gets the first one back. Whoever
// acquires a buffer must be done with it before five more requests have been made.
TEST_F(IndexBufferManagerTest, AcquiredBuffersCycleThroughFive) {
  NiDX9IndexBufferManager kManager(m_pkDevice);
  std::vector<IDirect3DIndexBuffer9*> kSeen;
  for (int i = 0; i < 6; ++i)
    kSeen.push_back(kManager.AcquireIndexBuffer(64, D3DUSAGE_DYNAMIC, D3DFMT_INDEX16, D3DPOOL_DEFAULT));
  EXPECT_EQ(kSeen[5], kSeen[0]);
  EXPECT_NE(kSeen[1], kSeen[0]);
  // A pool value the manager does not accept gives null instead of a buffer.
  EXPECT_EQ(kManager.AcquireIndexBuffer(64, 0, D3DFMT_INDEX16, 3), nullptr);
  // Default-pool buffers go before a reset.
  EXPECT_EQ(m_pkDevice->Reset(&m_kParams), D3DERR_INVALIDCALL);
  // The device refuses a reset while default-pool buffers exist. After this call the pointers in
  // kSeen must not be used any more.
  kManager.ReleaseDefaultPool();
  EXPECT_EQ(m_pkDevice->Reset(&m_kParams), D3D_OK);
}

// The third argument is the number of indices the buffer must have room for, which may exceed the
// number copied. Six indices need 12 bytes, the size that comes back in uiSize.
TEST_F(IndexBufferManagerTest, PackBufferReusesASuitableBuffer) {
  NiDX9IndexBufferManager kManager(m_pkDevice);
  const uint16_t ausIndices[3] = {2, 1, 0};
  uint32_t uiSize = 0;
  IDirect3DIndexBuffer9* pkFirst = kManager.PackBuffer(ausIndices, 3, 6, nullptr, uiSize, 0, D3DPOOL_MANAGED);
  ASSERT_NE(pkFirst, nullptr);
  EXPECT_EQ(uiSize, 12u);
  EXPECT_EQ(kManager.PackBuffer(ausIndices, 3, 6, pkFirst, uiSize, 0, D3DPOOL_MANAGED), pkFirst);
  // Seven indices need 14 bytes, more than the 12 of pkFirst, so another buffer is made. The old
  // one is not released by the call, which is why both are released at the end.
  IDirect3DIndexBuffer9* pkLarger = kManager.PackBuffer(ausIndices, 3, 7, pkFirst, uiSize, 0, D3DPOOL_MANAGED);
  EXPECT_NE(pkLarger, pkFirst);
  EXPECT_EQ(Indices(*pkLarger, 3), (std::vector<uint16_t>{2, 1, 0}));
  // Four source indices do not fit into room for three, and the call returns null.
  EXPECT_EQ(kManager.PackBuffer(ausIndices, 4, 3, nullptr, uiSize, 0, D3DPOOL_MANAGED), nullptr);
  pkFirst->Release();
  pkLarger->Release();
}

// Gives each test its own group manager and vertex buffer manager on the test device. The shape
// data is made on demand by Data(), so tests that need no geometry leave m_spData null.
class VertexBufferManagerTest : public D3D9DeviceTest {
 protected:
  void SetUp() override {
    D3D9DeviceTest::SetUp();
    m_pkGroups = new NiDX9GeometryGroupManager(m_pkDevice);
    // The number limits the texture sets in a vertex: with 8 both sets of the shape fit, while a
    // manager made with 1 keeps a single set.
    m_pkManager = new NiDX9VertexBufferManager(m_pkDevice, 8);
  }
  void TearDown() override {
    // The data has to leave its group while the group manager still exists, and both managers have
    // to go before the base class takes the device down.
    if (m_spData) m_pkGroups->RemoveObjectFromGroup(m_spData);
    m_spData = nullptr;
    delete m_pkManager;
    delete m_pkGroups;
    D3D9DeviceTest::TearDown();
  }
  // Three vertices with normals, colours and two texture sets.
  NiGeometryBufferData& Data(NiGeometryGroupManager::GroupKind eKind) {
    // The arrays pass to the shape data and are not deleted here. The texture array holds the sets
    // one after the other: set s of vertex v is element 3 * s + v.
    auto* pkPositions = new NiPoint3[3]{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
    auto* pkColors = new NiColorA[3]{{1, 0.5f, 0, 1}, {1.2f, 0, 0, -1}, {0, 0, 1, 1}};
    m_spData = new NiTriShapeData(3, pkPositions, new NiPoint3[3], pkColors, new NiPoint2[6], 2, 0, 0, nullptr);
    // Joining the group comes before the renderer data is read, because the reference returned
    // below is to the buffer data the shape has as a group member.
    m_pkGroups->AddObjectToGroup(m_pkGroups->CreateGroup(eKind), m_spData);
    return *static_cast<NiGeometryBufferData*>(m_spData->GetRendererData());
  }

  NiDX9GeometryGroupManager* m_pkGroups = nullptr;
  NiDX9VertexBufferManager* m_pkManager = nullptr;
  NiPointer<NiTriShapeData> m_spData;
};

// Channels are not clamped: one outside 0..1 spills into its neighbours.
TEST_F(VertexBufferManagerTest, ColoursPackAsUnclampedArgb) {
  // A channel is scaled by 255 and rounded: 0.5 gives 127.5 and packs as 0x80, not 0x7F.
  struct Case {
    NiColorA kColor;
    uint32_t uiPacked;
  } const akCases[] = {
      {NiColorA(1.0f, 0.5f, 0.0f, 1.0f), 0xFFFF8000u},
      // Alpha 1.2 is 306 (0x132): its top bit leaves the word.
      {NiColorA(1.0f, 0.5f, 0.0f, 1.2f), 0x32FF8000u},
      // Red 1.2 reaches into the alpha byte: 0xFF000000 | 0x01320000.
      {NiColorA(1.2f, 0.0f, 0.0f, 1.0f), 0xFF320000u},
      // Blue -1 is -255: its bits fill every byte above it.
      {NiColorA(0.0f, 0.0f, -1.0f, 0.0f), 0xFFFFFF01u},
  };
  for (const Case& kCase : akCases) {
    EXPECT_EQ(NiDX9VertexBufferManager::PackColor(kCase.kColor), kCase.uiPacked) << std::hex << kCase.uiPacked;
  }
}

TEST_F(VertexBufferManagerTest, LayoutFollowsTheData) {
  Data(NiGeometryGroupManager::PRIVATE_GROUP);
  const NiDX9VertexBufferManager::Layout kLayout = m_pkManager->GetVertexLayout(*m_spData, nullptr);
  // The 0x200 is the texture count, two sets, in the bits from D3DFVF_TEXCOUNT_SHIFT upwards.
  EXPECT_EQ(kLayout.uiFVF, D3DFVF_XYZ | D3DFVF_NORMAL | D3DFVF_DIFFUSE | 0x200u);
  // 12 bytes of position, 12 of normal, 4 of colour and two sets of 8 make 44, which also puts the
  // colour at 24 and the first set at 28.
  EXPECT_EQ(kLayout.uiStride, 44u);
  EXPECT_EQ(kLayout.uiColorOffset, 24u);
  EXPECT_EQ(kLayout.uiTextureOffset, 28u);
  NiDX9VertexBufferManager kOneStage(m_pkDevice, 1);
  // One set fewer: 28 + 8.
  EXPECT_EQ(kOneStage.GetVertexLayout(*m_spData, nullptr).uiStride, 36u);
}

TEST_F(VertexBufferManagerTest, GeometryPacksIntoItsRegionAndRepacksOnlyWhatChanged) {
  NiGeometryBufferData& kBuffer = Data(NiGeometryGroupManager::PRIVATE_GROUP);
  NiDX9VertexRegion* pkRegion = m_pkManager->PackGeometryVertices(*m_spData, kBuffer, 0);
  ASSERT_NE(pkRegion, nullptr);
  const uint8_t* pucBytes = pkRegion->pkBuffer->Data();
  float afPosition[3];
  // Byte 44 is the start of vertex 1. The reads go from the start of the buffer, which relies on a
  // private region beginning at offset 0.
  std::memcpy(afPosition, pucBytes + 44, 12);
  EXPECT_EQ(afPosition[0], 4.0f);
  uint32_t uiColor = 0;
  std::memcpy(&uiColor, pucBytes + 24, 4);
  EXPECT_EQ(uiColor, 0xFFFF8000u);

  // Both a position and a colour change, but only the colours are asked for. The buffer must
  // therefore still hold x = 4 from the first packing, although the data now says 40.
  m_spData->GetVertices()[1] = NiPoint3(40, 50, 60);
  m_spData->GetColors()[0] = NiColorA(0, 0, 0, 0);
  // The same region has to come back, since pucBytes still points into its buffer.
  ASSERT_EQ(m_pkManager->PackGeometryVertices(*m_spData, kBuffer, NiDX9VertexBufferManager::REPACK_COLORS), pkRegion);
  std::memcpy(afPosition, pucBytes + 44, 12);
  EXPECT_EQ(afPosition[0], 4.0f);
  std::memcpy(&uiColor, pucBytes + 24, 4);
  EXPECT_EQ(uiColor, 0u);
  EXPECT_EQ(Log().Count("CreateVertexBuffer"), 1u);
}

TEST_F(VertexBufferManagerTest, VolatileDataTakesANewRingRegionEachTime) {
  NiGeometryBufferData& kBuffer = Data(NiGeometryGroupManager::RING_GROUP);
  NiDX9VertexRegion* pkFirst = m_pkManager->PackGeometryVertices(*m_spData, kBuffer, 0);
  ASSERT_NE(pkFirst, nullptr);
  // Saved before the second packing, because the ring may hand out the same region object with a
  // new offset.
  const uint32_t uiFirstOffset = pkFirst->uiOffset;
  NiDX9VertexRegion* pkSecond = m_pkManager->PackGeometryVertices(*m_spData, kBuffer, 0);
  ASSERT_NE(pkSecond, nullptr);
  EXPECT_EQ(pkSecond->uiOffset, uiFirstOffset + 3 * 44);
  // The second region lies behind the first in the same buffer, and this flag promises the driver
  // that vertices already written there are left alone.
  EXPECT_EQ(pkSecond->uiLockFlags, D3DLOCK_NOOVERWRITE);
}

TEST_F(VertexBufferManagerTest, ScreenVerticesArePreTransformed) {
  NiGeometryBufferData& kBuffer = Data(NiGeometryGroupManager::PRIVATE_GROUP);
  const NiPoint2 akPositions[2] = {{10, 20}, {30, 40}};
  const NiColorA akColors[2] = {{1, 1, 1, 1}, {0, 0, 0, 1}};
  const NiPoint2 akTextures[2] = {{0, 0}, {1, 1}};
  NiDX9VertexRegion* pkRegion = m_pkManager->PackScreenVertices(kBuffer, 2, akPositions, akColors, akTextures, 0);
  ASSERT_NE(pkRegion, nullptr);
  // 0x144 is D3DFVF_XYZRHW, D3DFVF_DIFFUSE and one texture set: 16 + 4 + 8 = 28 bytes. The fourth
  // position float is the reciprocal w, expected to be 1.
  EXPECT_EQ(kBuffer.GetVertexFormat(), 0x144u);
  EXPECT_EQ(kBuffer.GetStride(0), 28u);
  float afVertex[4];
  std::memcpy(afVertex, pkRegion->pkBuffer->Data() + 28, 16);
  EXPECT_EQ(afVertex[0], 30.0f);
  EXPECT_EQ(afVertex[3], 1.0f);
  // Zero vertices do not count as a failure: the region already held comes back, and the null
  // arrays do no harm.
  EXPECT_EQ(m_pkManager->PackScreenVertices(kBuffer, 0, akPositions, nullptr, nullptr, 0), pkRegion);
}

// Collects the log text. The log callback below captures nothing, so it can reach only a variable
// outside the test.
std::string g_kReported;

TEST_F(VertexBufferManagerTest, PartitionsPackTheirVerticesAndCheckWeights) {
  Data(NiGeometryGroupManager::PRIVATE_GROUP);
  NiSkinPartition::Partition kPartition;
  kPartition.m_usVertices = 2;
  kPartition.m_usBonesPerVertex = 4;
  kPartition.m_pusVertexMap = new uint16_t[2]{2, 0};
  // Four weights for each of two vertices. The first four add up to 1; the second four add up to
  // 0.9, which is reported with the missing 0.1 but does not stop the packing.
  kPartition.m_pfWeights = new float[8]{0.5f, 0.5f, 0.0f, 0.0f, 0.5f, 0.4f, 0.0f, 0.0f};
  NiGeometryBufferData kBuffer;
  kPartition.m_pkBuffData = &kBuffer;
  m_pkGroups->CreateGroup(NiGeometryGroupManager::PRIVATE_GROUP)->Join(kBuffer);

  g_kReported.clear();
  NiD3DUtility::SetLogCallback([](const char* pcText) { g_kReported += pcText; });
  NiDX9VertexRegion* pkRegion = m_pkManager->PackPartitionVertices(*m_spData, kPartition, 0);
  // Taken off before the assertion, which could leave the test early with the callback still set.
  NiD3DUtility::SetLogCallback(nullptr);
  ASSERT_NE(pkRegion, nullptr);
  // Four bones need three stored weights, since the fourth is what remains to 1.
  EXPECT_EQ(kBuffer.GetVertexFormat() & D3DFVF_POSITION_MASK, D3DFVF_XYZB3);
  const uint32_t uiStride = kBuffer.GetStride(0);
  EXPECT_EQ(uiStride, 12u + 12u + 12u + 4u + 16u);
  float afVertex[6];
  std::memcpy(afVertex, pkRegion->pkBuffer->Data(), sizeof(afVertex));
  EXPECT_EQ(afVertex[0], 7.0f);  // partition vertex 0 is data vertex 2
  EXPECT_EQ(afVertex[3], 0.5f);
  EXPECT_EQ(afVertex[4], 0.5f);
  EXPECT_EQ(g_kReported, "ILLEGAL WEIGHTS! Vertex    1 - Weight Sum  0.90000  ( 0.10000)\n");

  kPartition.m_pusVertexMap[0] = 3;  // past the data's three vertices
  // A map entry past the end of the data makes the whole packing fail with null, so no vertex is
  // read from outside the arrays.
  EXPECT_EQ(m_pkManager->PackPartitionVertices(*m_spData, kPartition, 0), nullptr);
  // The buffer data is a local variable, so it must leave its group before it goes out of scope.
  kBuffer.GetGroup()->Leave(kBuffer);
}

// Every entry of a partition vertex comes from the data vertex its map
// names: the position, three weights, the normal, the colour and both
// texture sets, each at its offset in the 56-byte vertex.
TEST_F(VertexBufferManagerTest, PartitionVerticesTakeEveryEntryOfTheirDataVertex) {
  Data(NiGeometryGroupManager::PRIVATE_GROUP);
  // Gives each vertex and set values of its own, so an entry taken from the wrong vertex or offset
  // cannot match. Vertex 2 gets the normal (2.25, -3, 1) and, in set 1, the coordinates (12, 102).
  for (int v = 0; v < 3; ++v) {
    m_spData->GetNormals()[v] = NiPoint3(0.25f + v, -1.0f - v, 0.5f * v);
    for (int s = 0; s < 2; ++s) m_spData->GetTextures()[3 * s + v] = NiPoint2(10.0f * s + v, 100.0f + v);
  }
  NiSkinPartition::Partition kPartition;
  kPartition.m_usVertices = 2;
  kPartition.m_usBonesPerVertex = 4;
  kPartition.m_pusVertexMap = new uint16_t[2]{2, 0};
  kPartition.m_pfWeights = new float[8]{0.5f, 0.25f, 0.125f, 0.125f, 0.75f, 0.25f, 0.0f, 0.0f};
  NiGeometryBufferData kBuffer;
  kPartition.m_pkBuffData = &kBuffer;
  m_pkGroups->CreateGroup(NiGeometryGroupManager::PRIVATE_GROUP)->Join(kBuffer);
  NiDX9VertexRegion* pkRegion = m_pkManager->PackPartitionVertices(*m_spData, kPartition, 0);
  ASSERT_NE(pkRegion, nullptr);
  ASSERT_EQ(kBuffer.GetStride(0), 56u);
  // Mirrors the packed vertex. All members are made of four-byte values, so no padding comes
  // between them and the bytes can be copied straight in.
  struct Vertex {
    float afPosition[3], afWeights[3], afNormal[3];
    uint32_t uiColor;
    float afTextures[2][2];
  };
  static_assert(sizeof(Vertex) == 56, "the packed vertex");
  Vertex akVertices[2];
  std::memcpy(akVertices, pkRegion->pkBuffer->Data() + pkRegion->uiOffset, sizeof(akVertices));
  // Follows the map {2, 0}: data vertex 2 comes first, with its blue colour, then data vertex 0.
  // The fourth weight, 0.125 for the first vertex, appears nowhere.
  const Vertex akExpected[2] = {
      {{7, 8, 9}, {0.5f, 0.25f, 0.125f}, {2.25f, -3.0f, 1.0f}, 0xFF0000FFu, {{2, 102}, {12, 102}}},
      {{1, 2, 3}, {0.75f, 0.25f, 0.0f}, {0.25f, -1.0f, 0.0f}, 0xFFFF8000u, {{0, 100}, {10, 100}}}};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const Vertex& kGot = akVertices[i];
    const Vertex& kWant = akExpected[i];
    // Wrapped in vectors because plain arrays would be compared by address.
    EXPECT_EQ(std::vector<float>(kGot.afPosition, kGot.afPosition + 3),
              std::vector<float>(kWant.afPosition, kWant.afPosition + 3));
    EXPECT_EQ(std::vector<float>(kGot.afWeights, kGot.afWeights + 3),
              std::vector<float>(kWant.afWeights, kWant.afWeights + 3));
    EXPECT_EQ(std::vector<float>(kGot.afNormal, kGot.afNormal + 3),
              std::vector<float>(kWant.afNormal, kWant.afNormal + 3));
    EXPECT_EQ(kGot.uiColor, kWant.uiColor);
    EXPECT_EQ(std::vector<float>(&kGot.afTextures[0][0], &kGot.afTextures[0][0] + 4),
              std::vector<float>(&kWant.afTextures[0][0], &kWant.afTextures[0][0] + 4));
  }
  kBuffer.GetGroup()->Leave(kBuffer);
}

// BeginWrite locks the buffer and returns memory to fill; EndWrite copies it over and unlocks.
// Ending with null must drop the data and still unlock, or the buffer could not be written again.
TEST_F(VertexBufferManagerTest, EndWriteWithoutABufferStillUnlocks) {
  IDirect3DVertexBuffer9* pkBuffer = m_pkManager->CreateVertexBuffer(64, 0, 0, D3DPOOL_MANAGED);
  ASSERT_NE(pkBuffer, nullptr);
  uint8_t* pucStaging = m_pkManager->BeginWrite(pkBuffer, 0, 16, 0);
  ASSERT_NE(pucStaging, nullptr);
  pucStaging[0] = 9;
  EXPECT_FALSE(m_pkManager->EndWrite(nullptr));
  EXPECT_FALSE(pkBuffer->IsLocked());
  // The 9 written above never reached the buffer.
  EXPECT_EQ(pkBuffer->Data()[0], 0);
  ASSERT_NE(m_pkManager->BeginWrite(pkBuffer, 0, 16, 0), nullptr);
  EXPECT_TRUE(m_pkManager->EndWrite(pkBuffer));
  // A buffer of zero bytes is refused with null.
  EXPECT_EQ(m_pkManager->CreateVertexBuffer(0, 0, 0, D3DPOOL_MANAGED), nullptr);
  pkBuffer->Release();
}

}  // namespace
