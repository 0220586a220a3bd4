/*
 * Checks how a geometry group manager hands out vertex buffer space, and how its private, block
 * and ring groups differ in placing, reusing and freeing it. A typical test makes geometry data,
 * adds it to a group, which gives it buffer data, sets the stream strides there and asks the group
 * for a region per stream. Offsets, lock flags, buffer sizes and pool counts are then compared
 * with numbers worked out by hand. The order matters: buffer data exists only after the add, and a
 * region's length is vertex count times stride. The block group's record pools outlive a single
 * test, so a manager must be deleted before the next test counts them.
 */
#include <vector>

#include "engine/render/NiDX9BlockGeometryGroup.h"
#include "engine/render/NiDX9GeometryGroupManager.h"
#include "engine/render/NiDX9PrivateGeometryGroup.h"
#include "engine/render/NiDX9RingGeometryGroup.h"
#include "engine/render/NiDX9VertexRegion.h"
#include "engine/render/NiGeometryBufferData.h"
#include "engine/scene/NiTriShapeData.h"
#include "engine/scene/NiTriStripsData.h"
#include "engine/system/NiPointer.h"
#include "platform/d3d9/IDirect3DVertexBuffer9.h"
#include "platform/d3d9/IDirect3DVertexDeclaration9.h"
#include "platform/d3d9/tests/D3D9TestDevice.h"

namespace {

// Groups come from a manager on the test device.
class GeometryGroupTest : public D3D9DeviceTest {
 protected:
  void SetUp() override {
    // The base fixture goes first because the manager is built on the device it provides.
    D3D9DeviceTest::SetUp();
    m_pkManager = new NiDX9GeometryGroupManager(m_pkDevice);
  }
  // Undoes SetUp in reverse: geometry leaves its groups while the manager still exists, and the
  // manager goes before the device it was built on. Tests may already have removed some of the
  // data; RemoveObjectFromGroup then merely returns false.
  void TearDown() override {
    // Without a renderer, geometry data does not drop its buffer data itself.
    for (NiGeometryData* pkData : m_kData) m_pkManager->RemoveObjectFromGroup(pkData);
    m_kData.clear();
    delete m_pkManager;
    D3D9DeviceTest::TearDown();
  }

  // Geometry data of n vertices with normals and two texture sets.
  NiTriShapeData* Shape(uint16_t usVertices) {
    // The local smart pointer and the entry in m_kData both hold a reference, so the raw pointer
    // returned stays valid after this function ends, until m_kData is cleared. The colour array is
    // null and there are no triangles; the texture array has usVertices * 2 entries, one run per
    // set.
    NiPointer<NiTriShapeData> spData = new NiTriShapeData(usVertices, new NiPoint3[usVertices],
                                                          new NiPoint3[usVertices], nullptr,
                                                          new NiPoint2[usVertices * 2], 2, 0, 0, nullptr);
    m_kData.push_back(NiPointer<NiGeometryData>(static_cast<NiTriShapeData*>(spData)));
    return spData;
  }
  // Buffer data of the geometry with one stream per stride.
  NiGeometryBufferData& Prepare(NiGeometryData* pkData, std::vector<uint32_t> kStrides, uint32_t uiFVF = D3DFVF_XYZ) {
    // The data must already be in a group, since that is what gives it renderer data; otherwise
    // this dereferences null. The reference returned is good until the data is removed from its
    // group.
    auto& kBuffer = *static_cast<NiGeometryBufferData*>(pkData->GetRendererData());
    kBuffer.UseVertexFormat(uiFVF);
    kBuffer.SetVertexCount(pkData->GetVertexCount());
    // The streams must exist before their strides are set. Vertex count and stride together fix
    // the region size: 10 vertices with a stride of 12 ask for 120 bytes.
    kBuffer.ResizeStreams(static_cast<uint32_t>(kStrides.size()));
    for (uint32_t i = 0; i < kStrides.size(); ++i) kBuffer.SetStride(i, kStrides[i]);
    return kBuffer;
  }
  NiGeometryBufferData& Add(NiGeometryGroup* pkGroup, uint16_t usVertices, std::vector<uint32_t> kStrides,
                            uint32_t uiFVF = D3DFVF_XYZ) {
    NiTriShapeData* pkData = Shape(usVertices);
    // An EXPECT is used because the ASSERT macros return void and cannot stand in a function that
    // returns a reference.
    EXPECT_TRUE(m_pkManager->AddObjectToGroup(pkGroup, pkData));
    return Prepare(pkData, kStrides, uiFVF);
  }

  // Some tests delete this manager and store a new one here, so TearDown deletes whichever is
  // current.
  NiDX9GeometryGroupManager* m_pkManager = nullptr;
  // Keeps the geometry alive for the whole test and is the list TearDown removes from the groups.
  // Its last entry is the newest shape, which tests use to reach the data behind the latest Add.
  std::vector<NiPointer<NiGeometryData>> m_kData;
};

// Follows one piece of buffer data from no streams to two and back, then switches its vertex
// layout. What it reports as present comes from the arrays Shape filled in: normals and texture
// coordinates, but no colours or tangents.
TEST_F(GeometryGroupTest, BufferDataComponentsAndStreams) {
  NiGeometryGroup* pkGroup = m_pkManager->CreateGroup(NiGeometryGroupManager::PRIVATE_GROUP);
  NiGeometryBufferData& kBuffer = Add(pkGroup, 4, {});
  EXPECT_EQ(kBuffer.GetPrimitiveType(), D3DPT_TRIANGLELIST);
  EXPECT_TRUE(kBuffer.ContainsVertexData(NiGeometryData::SEMANTIC_NORMAL));
  EXPECT_FALSE(kBuffer.ContainsVertexData(NiGeometryData::SEMANTIC_COLOR));
  EXPECT_TRUE(kBuffer.ContainsVertexData(6));
  EXPECT_FALSE(kBuffer.ContainsVertexData(7));
  EXPECT_FALSE(kBuffer.ContainsVertexData(NiGeometryData::SEMANTIC_TANGENT));
  // With no streams at all the data does not count as ready.
  EXPECT_FALSE(kBuffer.StreamsReady());

  kBuffer.ResizeStreams(2);
  kBuffer.SetStride(0, 12);
  kBuffer.SetStride(1, 8);
  ASSERT_TRUE(pkGroup->CreateRegion(kBuffer, 0));
  // One region out of two is not enough: readiness needs a region for both streams.
  EXPECT_FALSE(kBuffer.StreamsReady());
  ASSERT_TRUE(pkGroup->CreateRegion(kBuffer, 1));
  EXPECT_TRUE(kBuffer.StreamsReady());
  // 4 vertices x 8 bytes of stride 1.
  EXPECT_EQ(kBuffer.GetRegion(1)->uiLength, 32u);
  kBuffer.ResizeStreams(0);
  EXPECT_EQ(kBuffer.GetStreamCount(), 0u);
  // The private group made a vertex buffer of its own for either region, and shrinking to no
  // streams created nothing more.
  EXPECT_EQ(Log().Count("CreateVertexBuffer"), 2u);

  const D3DVERTEXELEMENT9 akElements[] = {{0, 0, D3DDECLTYPE_FLOAT3, 0, 0, 0}, D3DDECL_END};
  IDirect3DVertexDeclaration9* pkDeclaration = nullptr;
  ASSERT_EQ(m_pkDevice->CreateVertexDeclaration(akElements, &pkDeclaration), D3D_OK);
  // A declaration and a vertex format code exclude each other: setting one clears the other,
  // checked here in both directions.
  kBuffer.UseDeclaration(pkDeclaration);
  EXPECT_EQ(kBuffer.GetVertexFormat(), 0u);
  kBuffer.UseVertexFormat(D3DFVF_XYZ);
  EXPECT_EQ(kBuffer.GetDeclaration(), nullptr);
  // Gives back the reference from CreateVertexDeclaration, once the buffer data no longer names
  // the declaration.
  pkDeclaration->Release();
}

// The primitive type follows the kind of geometry added, with no stream or region needed: strips
// data reports a strip where the shapes above report a list.
TEST_F(GeometryGroupTest, StripsDataDrawsAsStrips) {
  NiGeometryGroup* pkGroup = m_pkManager->CreateGroup(NiGeometryGroupManager::PRIVATE_GROUP);
  NiPointer<NiTriStripsData> spStrips = new NiTriStripsData;
  m_kData.push_back(NiPointer<NiGeometryData>(static_cast<NiTriStripsData*>(spStrips)));
  ASSERT_TRUE(m_pkManager->AddObjectToGroup(pkGroup, spStrips));
  EXPECT_EQ(static_cast<NiGeometryBufferData*>(spStrips->GetRendererData())->GetPrimitiveType(),
            D3DPT_TRIANGLESTRIP);
}

// Regions of one vertex format are laid end to end in a shared block. Here they take 120, 240 and
// 60 bytes, so they start at 0, 120 and 360 and the used part ends at 420.
TEST_F(GeometryGroupTest, BlockGroupSharesBlocksAndFreesThemFromTheEnd) {
  NiGeometryGroup* pkGroup = m_pkManager->CreateGroup(NiGeometryGroupManager::BLOCK_GROUP);
  auto* pkBlocks = static_cast<NiDX9BlockGeometryGroup*>(pkGroup);
  NiGeometryBufferData& kFirst = Add(pkGroup, 10, {12});
  NiGeometryBufferData& kSecond = Add(pkGroup, 20, {12});
  NiGeometryBufferData& kThird = Add(pkGroup, 5, {12});
  ASSERT_TRUE(pkGroup->CreateRegion(kFirst, 0));
  ASSERT_TRUE(pkGroup->CreateRegion(kSecond, 0));
  ASSERT_TRUE(pkGroup->CreateRegion(kThird, 0));
  EXPECT_EQ(kFirst.GetRegion(0)->pkBuffer, kSecond.GetRegion(0)->pkBuffer);
  EXPECT_EQ(kSecond.GetRegion(0)->uiOffset, 120u);
  // The base vertex is the byte offset divided by the stride: 120 / 12 = 10.
  EXPECT_EQ(kSecond.GetBaseVertexIndex(), 10u);
  EXPECT_EQ(pkBlocks->GetBlockCount(D3DFVF_XYZ), 1u);

  // A region larger than a block gets a block of exactly its size.
  NiGeometryBufferData& kLarge = Add(pkGroup, 6000, {12});
  ASSERT_TRUE(pkGroup->CreateRegion(kLarge, 0));
  D3DVERTEXBUFFER_DESC kDesc;
  kLarge.GetRegion(0)->pkBuffer->GetDesc(&kDesc);
  // 6000 vertices x 12 bytes = 72000.
  EXPECT_EQ(kDesc.Size, 72000u);
  EXPECT_EQ(kDesc.Pool, D3DPOOL_MANAGED);

  // Freeing a middle region leaves the end; freeing the rest frees the block.
  pkGroup->ReleaseRegion(kSecond, 0);
  NiGeometryBufferData& kFourth = Add(pkGroup, 1, {12});
  ASSERT_TRUE(pkGroup->CreateRegion(kFourth, 0));
  // The new 12-byte region goes to the end at 360 + 60 = 420, although the released second region
  // left 240 bytes free at 120. Holes in the middle are not refilled while later regions remain.
  EXPECT_EQ(kFourth.GetRegion(0)->uiOffset, 420u);
  // Released from the end backwards, the first block empties and disappears, which leaves just the
  // block of the large region in the count.
  pkGroup->ReleaseRegion(kFourth, 0);
  pkGroup->ReleaseRegion(kThird, 0);
  pkGroup->ReleaseRegion(kFirst, 0);
  EXPECT_EQ(pkBlocks->GetBlockCount(D3DFVF_XYZ), 1u);  // the large one
  pkGroup->ReleaseRegion(kLarge, 0);
  EXPECT_EQ(pkBlocks->GetBlockCount(D3DFVF_XYZ), 0u);
}

// Region records and blocks come from process-wide pools that grow 32 at a
// time, come back cleared, and are freed with the manager.
TEST_F(GeometryGroupTest, BlockRecordsComeFromPoolsFreedWithTheManager) {
  using Blocks = NiDX9BlockGeometryGroup;
  // The pools are shared by the whole process, so this holds only if managers used earlier have
  // been deleted and took their records with them.
  ASSERT_EQ(Blocks::GetRegionRecordCapacity(), 0u);
  NiGeometryGroup* pkGroup = m_pkManager->CreateGroup(NiGeometryGroupManager::BLOCK_GROUP);
  std::vector<NiGeometryBufferData*> kBuffers;
  // 33 regions are one more than a pool step of 32, which forces the region pool to grow a second
  // time.
  for (int i = 0; i < 33; ++i) {
    kBuffers.push_back(&Add(pkGroup, 1, {12}));
    ASSERT_TRUE(pkGroup->CreateRegion(*kBuffers.back(), 0));
    if (i == 0) {
      EXPECT_EQ(Blocks::GetRegionRecordCapacity(), 32u);
      // One of the 32 records is in use.
      EXPECT_EQ(Blocks::GetFreeRegionRecords(), 31u);
      EXPECT_EQ(Blocks::GetBlockRecordCapacity(), 32u);
    }
  }
  EXPECT_EQ(Blocks::GetRegionRecordCapacity(), 64u);
  // 64 records less the 33 in use.
  EXPECT_EQ(Blocks::GetFreeRegionRecords(), 31u);
  // A record given back is taken again, cleared, by the next region.
  NiDX9VertexRegion* pkLast = kBuffers.back()->GetRegion(0);
  pkGroup->ReleaseRegion(*kBuffers.back(), 0);
  EXPECT_EQ(Blocks::GetFreeRegionRecords(), 32u);
  // The data is still in the group, so its stream can be set up anew. The stride changes from 12
  // to 24 so that a length left over from the record's earlier use would show.
  NiGeometryBufferData& kAgain = Prepare(m_kData.back(), {24});
  ASSERT_TRUE(pkGroup->CreateRegion(kAgain, 0));
  EXPECT_EQ(kAgain.GetRegion(0), pkLast);
  EXPECT_EQ(kAgain.GetRegion(0)->uiLength, 24u);
  // Records still out keep the pools; the manager frees them once all are
  // back.
  NiDX9BlockGeometryGroup::ReleaseRecordPools();
  // With 33 records still held by regions the call must leave the pool alone; freeing it would
  // leave the buffer data pointing at released memory.
  EXPECT_EQ(Blocks::GetRegionRecordCapacity(), 64u);
  // Removing the geometry gives back its regions, which brings the free count to the full 64. From
  // here on the pointers in kBuffers must not be used.
  for (NiGeometryData* pkData : m_kData) m_pkManager->RemoveObjectFromGroup(pkData);
  m_kData.clear();
  EXPECT_EQ(Blocks::GetFreeRegionRecords(), 64u);
  delete m_pkManager;
  // TearDown deletes m_pkManager, so the deleted one has to be replaced even though the test needs
  // no further group.
  m_pkManager = new NiDX9GeometryGroupManager(m_pkDevice);
  EXPECT_EQ(Blocks::GetRegionRecordCapacity(), 0u);
  EXPECT_EQ(Blocks::GetBlockRecordCapacity(), 0u);
}

// Purge takes the buffers away while the buffer data still refers to its region. A later
// ReleaseRegion must accept such a region and clear the stream's entry.
TEST_F(GeometryGroupTest, PurgedBlockRegionsAreGivenBackSafely) {
  NiGeometryGroup* pkGroup = m_pkManager->CreateGroup(NiGeometryGroupManager::BLOCK_GROUP);
  NiGeometryBufferData& kBuffer = Add(pkGroup, 10, {12});
  ASSERT_TRUE(pkGroup->CreateRegion(kBuffer, 0));
  pkGroup->Purge();
  EXPECT_FALSE(kBuffer.StreamsReady());
  pkGroup->ReleaseRegion(kBuffer, 0);
  EXPECT_EQ(kBuffer.GetRegion(0), nullptr);
}

// A single stream writes through a ring of 2048 bytes: it appends with NOOVERWRITE while the
// request fits and starts again at 0 with DISCARD when it does not. Appending promises the driver
// that data already written stays untouched, so offsets may not overlap before a discard.
TEST_F(GeometryGroupTest, RingsWriteBehindAndDiscardWhenFull) {
  NiGeometryGroup* pkGroup = m_pkManager->CreateGroup(NiGeometryGroupManager::RING_GROUP);
  ASSERT_TRUE(pkGroup->IsRingGroup());
  NiGeometryBufferData& kBig = Add(pkGroup, 100, {20});      // 2000 bytes
  NiGeometryBufferData& kSmall = Add(pkGroup, 5, {20});      // 100 bytes
  struct Step {
    NiGeometryBufferData* pkBuffer;
    uint32_t uiOffset, uiFlags;
  } const akSteps[] = {{&kBig, 0, D3DLOCK_DISCARD},
                       {&kSmall, 0, D3DLOCK_DISCARD},  // 2000 + 100 does not fit 2048
                       {&kSmall, 100, D3DLOCK_NOOVERWRITE},
                       {&kSmall, 200, D3DLOCK_NOOVERWRITE}};
  for (const Step& kStep : akSteps) {
    ASSERT_TRUE(pkGroup->CreateRegion(*kStep.pkBuffer, 0));
    EXPECT_EQ(kStep.pkBuffer->GetRegion(0)->uiOffset, kStep.uiOffset);
    EXPECT_EQ(kStep.pkBuffer->GetRegion(0)->uiLockFlags, kStep.uiFlags);
  }
  // The last region starts at byte 200, and 200 / 20 = 10.
  EXPECT_EQ(kSmall.GetBaseVertexIndex(), 10u);
  D3DVERTEXBUFFER_DESC kDesc;
  kSmall.GetRegion(0)->pkBuffer->GetDesc(&kDesc);
  EXPECT_EQ(kDesc.Usage, D3DUSAGE_DYNAMIC | D3DUSAGE_WRITEONLY);
  EXPECT_EQ(kDesc.Pool, D3DPOOL_DEFAULT);
}

// A ring is at least 2048 bytes, and larger requests are rounded up to a multiple of 32. 2049
// bytes become 65 x 32 = 2080, 1024 x 4 = 4096 is already a multiple, and 10 x 12 = 120 gets the
// minimum. The cases differ in vertex format, and the last still reports 2048 after a ring of 4096
// was made.
TEST_F(GeometryGroupTest, RingsGrowToTheRequest) {
  NiGeometryGroup* pkGroup = m_pkManager->CreateGroup(NiGeometryGroupManager::RING_GROUP);
  struct Case {
    uint16_t usVertices;
    uint32_t uiStride, uiFVF, uiCapacity;
  } const akCases[] = {{2049, 1, D3DFVF_XYZRHW, 2080}, {1024, 4, D3DFVF_XYZW, 4096}, {10, 12, D3DFVF_XYZ, 2048}};
  for (const Case& kCase : akCases) {
    NiGeometryBufferData& kBuffer = Add(pkGroup, kCase.usVertices, {kCase.uiStride}, kCase.uiFVF);
    ASSERT_TRUE(pkGroup->CreateRegion(kBuffer, 0));
    D3DVERTEXBUFFER_DESC kDesc;
    kBuffer.GetRegion(0)->pkBuffer->GetDesc(&kDesc);
    EXPECT_EQ(kDesc.Size, kCase.uiCapacity);
  }
}

// With more than one stream the regions are not appended, although 48 and 32 bytes would easily
// fit. Both streams start at 0 with DISCARD, in the second frame as in the first, and have
// separate region records so that neither overwrites the other's.
TEST_F(GeometryGroupTest, SeveralStreamsAlternateSlotsWithDiscard) {
  NiGeometryGroup* pkGroup = m_pkManager->CreateGroup(NiGeometryGroupManager::RING_GROUP);
  NiGeometryBufferData& kBuffer = Add(pkGroup, 4, {12, 8});
  for (int iFrame = 0; iFrame < 2; ++iFrame) {
    ASSERT_TRUE(pkGroup->CreateRegion(kBuffer, 0));
    ASSERT_TRUE(pkGroup->CreateRegion(kBuffer, 1));
    EXPECT_NE(kBuffer.GetRegion(0), kBuffer.GetRegion(1));
    for (uint32_t i = 0; i < 2; ++i) {
      EXPECT_EQ(kBuffer.GetRegion(i)->uiOffset, 0u);
      EXPECT_EQ(kBuffer.GetRegion(i)->uiLockFlags, D3DLOCK_DISCARD);
    }
  }
}

// A group lives as long as it has members. Asking for the private kind again returns the existing
// group and leaves the count at 1.
TEST_F(GeometryGroupTest, ManagerDestroysGroupsThatBecomeEmpty) {
  NiGeometryGroup* pkPrivate = m_pkManager->CreateGroup(NiGeometryGroupManager::PRIVATE_GROUP);
  EXPECT_EQ(m_pkManager->CreateGroup(NiGeometryGroupManager::PRIVATE_GROUP), pkPrivate);
  EXPECT_EQ(m_pkManager->GetGroupCount(), 1u);
  // A value outside the three kinds gives null instead of a group.
  EXPECT_EQ(m_pkManager->CreateGroup(static_cast<NiGeometryGroupManager::GroupKind>(3)), nullptr);

  NiTriShapeData* pkData = Shape(3);
  ASSERT_TRUE(m_pkManager->AddObjectToGroup(pkPrivate, pkData));
  // Adding the same data twice is refused and does not raise the member count, so one removal is
  // enough to empty the group.
  EXPECT_FALSE(m_pkManager->AddObjectToGroup(pkPrivate, pkData));
  EXPECT_EQ(pkPrivate->GetMemberCount(), 1u);
  // A group with members cannot be destroyed on request.
  EXPECT_FALSE(m_pkManager->DestroyGroup(pkPrivate));
  EXPECT_EQ(m_pkManager->GetGroupCount(), 1u);
  // Removing the last object of the private group destroys it; the next
  // request makes a new one.
  ASSERT_TRUE(m_pkManager->RemoveObjectFromGroup(pkData));
  EXPECT_EQ(pkData->GetRendererData(), nullptr);
  EXPECT_EQ(m_pkManager->GetGroupCount(), 0u);
  pkPrivate = m_pkManager->CreateGroup(NiGeometryGroupManager::PRIVATE_GROUP);
  ASSERT_NE(pkPrivate, nullptr);
  EXPECT_TRUE(pkPrivate->IsEmpty());
  EXPECT_EQ(m_pkManager->GetGroupCount(), 1u);
  // The data is no longer in a group, so there is nothing to remove; the new empty group is left
  // as it is.
  EXPECT_FALSE(m_pkManager->RemoveObjectFromGroup(pkData));

  NiGeometryGroup* pkBlocks = m_pkManager->CreateGroup(NiGeometryGroupManager::BLOCK_GROUP);
  ASSERT_TRUE(m_pkManager->AddObjectToGroup(pkBlocks, pkData));
  EXPECT_EQ(m_pkManager->GetGroupCount(), 2u);
  ASSERT_TRUE(m_pkManager->RemoveObjectFromGroup(pkData));
  // The block group went with its last member; the empty private group, which had no member to
  // lose, remains.
  EXPECT_EQ(m_pkManager->GetGroupCount(), 1u);
}

// An empty process-wide group is destroyed on request like any other, and
// the next request for its kind makes a new, empty one.
TEST_F(GeometryGroupTest, EmptyProcessWideGroupsAreDestroyedAndMadeAgain) {
  for (auto eKind : {NiGeometryGroupManager::PRIVATE_GROUP, NiGeometryGroupManager::RING_GROUP}) {
    NiGeometryGroup* pkGroup = m_pkManager->CreateGroup(eKind);
    ASSERT_NE(pkGroup, nullptr);
    ASSERT_TRUE(m_pkManager->IsGroupEmpty(pkGroup));
    EXPECT_TRUE(m_pkManager->DestroyGroup(pkGroup)) << eKind;
    EXPECT_EQ(m_pkManager->GetGroupCount(), 0u);
    pkGroup = m_pkManager->CreateGroup(eKind);
    ASSERT_NE(pkGroup, nullptr);
    NiTriShapeData* pkData = Shape(3);
    EXPECT_TRUE(m_pkManager->AddObjectToGroup(pkGroup, pkData));
    EXPECT_NE(pkData->GetRendererData(), nullptr);
    EXPECT_TRUE(m_pkManager->RemoveObjectFromGroup(pkData));
    // The removal emptied the group and so destroyed it, which lets the next kind start from a
    // count of 0.
    EXPECT_EQ(m_pkManager->GetGroupCount(), 0u);
  }
  NiGeometryGroup* pkBlocks = m_pkManager->CreateGroup(NiGeometryGroupManager::BLOCK_GROUP);
  EXPECT_TRUE(m_pkManager->DestroyGroup(pkBlocks));
  EXPECT_EQ(m_pkManager->GetGroupCount(), 0u);
}

// The manager goes with its renderer while geometry keeps its buffer data:
// the groups give their regions back and leave the data without a group;
// the next manager drops such data, or gives the geometry data of its own.
TEST_F(GeometryGroupTest, BufferDataOutlivingItsManagerIsDroppedByTheNext) {
  for (auto eKind : {NiGeometryGroupManager::BLOCK_GROUP, NiGeometryGroupManager::PRIVATE_GROUP,
                     NiGeometryGroupManager::RING_GROUP}) {
    NiGeometryGroup* pkGroup = m_pkManager->CreateGroup(eKind);
    NiGeometryData* apkData[2] = {};
    for (NiGeometryData*& pkData : apkData) {
      NiGeometryBufferData& kBuffer = Add(pkGroup, 4, {12});
      ASSERT_TRUE(pkGroup->CreateRegion(kBuffer, 0)) << eKind;
      // Add returns buffer data, so the geometry it made is fetched from the end of m_kData.
      pkData = m_kData.back();
    }
    // The manager is deleted with both shapes still in the group and their regions in use.
    delete m_pkManager;
    m_pkManager = new NiDX9GeometryGroupManager(m_pkDevice);
    for (NiGeometryData* pkData : apkData) {
      auto* pkBuffer = static_cast<NiGeometryBufferData*>(pkData->GetRendererData());
      ASSERT_NE(pkBuffer, nullptr) << eKind;
      // A group pointer left here would point at a deleted group, and a stream left here at a
      // region already given back.
      EXPECT_EQ(pkBuffer->GetGroup(), nullptr) << eKind;
      EXPECT_EQ(pkBuffer->GetStreamCount(), 0u) << eKind;
    }
    // The new manager never had this data in a group, yet removal succeeds and clears the renderer
    // data.
    EXPECT_TRUE(m_pkManager->RemoveObjectFromGroup(apkData[0])) << eKind;
    EXPECT_EQ(apkData[0]->GetRendererData(), nullptr) << eKind;
    NiGeometryGroup* pkNext = m_pkManager->CreateGroup(eKind);
    ASSERT_TRUE(m_pkManager->AddObjectToGroup(pkNext, apkData[1])) << eKind;
    auto* pkBuffer = static_cast<NiGeometryBufferData*>(apkData[1]->GetRendererData());
    ASSERT_NE(pkBuffer, nullptr) << eKind;
    // The second shape is added without being removed first. It must end up tied to the new group
    // and be counted there once.
    EXPECT_EQ(pkBuffer->GetGroup(), pkNext) << eKind;
    EXPECT_EQ(pkNext->GetMemberCount(), 1u) << eKind;
  }
}

// Joining a ring changes the geometry data itself: ring space is overwritten after a discard, so
// its contents cannot be relied on to persist between frames.
TEST_F(GeometryGroupTest, RingMembersBecomeVolatile) {
  NiGeometryGroup* pkRing = m_pkManager->CreateGroup(NiGeometryGroupManager::RING_GROUP);
  NiTriShapeData* pkData = Shape(3);
  ASSERT_TRUE(m_pkManager->AddObjectToGroup(pkRing, pkData));
  EXPECT_EQ(pkData->GetConsistency(), NiGeometryData::VOLATILE);
}

}  // namespace
