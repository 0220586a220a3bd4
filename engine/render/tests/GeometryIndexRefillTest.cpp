/*
 * Packs the same geometry through a renderer up to three times and uses the index buffer's version
 * number to tell whether a pack wrote to it. The contents are compared as well, so a skipped write
 * must still leave the right list in place.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/render/NiDX9GeometryGroupManager.h"
#include "engine/render/NiGeometryBufferData.h"
#include "engine/render/tests/RenderTestSupport.h"
#include "engine/scene/NiTriShapeData.h"
#include "platform/d3d9/IDirect3DIndexBuffer9.h"

namespace {

// Copies the first uiCount 16-bit indices out of the buffer's stored bytes; the buffer must hold
// at least that many. Six indices are 12 bytes.
std::vector<uint16_t> HeldIndices(const IDirect3DIndexBuffer9& kBuffer, uint32_t uiCount) {
  std::vector<uint16_t> kIndices(uiCount);
  std::memcpy(kIndices.data(), kBuffer.Data(), uiCount * sizeof(uint16_t));
  return kIndices;
}

// A triangle pair packed once, changed or not, and packed again as a frame
// packs it: the index buffer is written only when the list it must hold
// differs or the data says its indices changed.
TEST(GeometryIndexRefill, IndicesAreWrittenAgainOnlyWhenTheyChange) {
  struct Case {
    const char* pcName;
    NiGeometryData::Consistency eConsistency;
    bool bReplace;       // the triangles are replaced, with no change bit
    uint16_t usChanges;  // change bits the data reports
    bool bWritten;
  };
  // The second case changes the list without reporting it, so only a comparison of contents can
  // notice. The third reports a change while the list stays equal, and is written all the same.
  const Case akCases[] = {
      {"volatile, unchanged", NiGeometryData::VOLATILE, false, 0, false},
      {"volatile, new triangles", NiGeometryData::VOLATILE, true, 0, true},
      {"mutable, indices reported changed", NiGeometryData::MUTABLE, false, 0x10, true},
      {"mutable, positions reported changed", NiGeometryData::MUTABLE, false, 0x01, false},
  };
  NiPointer<NiDX9Renderer> spRenderer = rendertest::CreateRenderer(16, 16);
  ASSERT_NE(spRenderer, nullptr);
  for (const Case& kCase : akCases) {
    SCOPED_TRACE(kCase.pcName);
    NiPointer<NiTriShapeData> spData = new NiTriShapeData(4, new NiPoint3[4], nullptr, nullptr, nullptr, 0, 0, 2,
                                                          new uint16_t[6]{0, 1, 2, 2, 1, 3});
    spData->SetConsistency(kCase.eConsistency);
    NiGeometryGroupManager* pkGroups = spRenderer->GetGeometryGroupManager();
    pkGroups->AddObjectToGroup(pkGroups->CreateGroup(NiGeometryGroupManager::PRIVATE_GROUP), spData);
    ASSERT_TRUE(spRenderer->PackGeometry(spData, nullptr, nullptr, false));
    auto* pkBuffers = static_cast<NiGeometryBufferData*>(spData->GetRendererData());
    ASSERT_NE(pkBuffers->GetIndexBuffer(), nullptr);
    // Taken after the first pack, so that the initial fill does not count as a rewrite.
    const uint64_t uiFirst = pkBuffers->GetIndexBuffer()->Version();

    // The replacement also has two triangles, so the index count cannot give the change away.
    if (kCase.bReplace) spData->ReplaceTriangles(2, new uint16_t[6]{3, 2, 1, 1, 2, 0});
    spData->MarkAsChanged(kCase.usChanges);
    ASSERT_TRUE(spRenderer->PackGeometry(spData, nullptr, nullptr, false));
    ASSERT_NE(pkBuffers->GetIndexBuffer(), nullptr);
    EXPECT_EQ(pkBuffers->GetIndexBuffer()->Version() != uiFirst, kCase.bWritten);
    const std::vector<uint16_t> kExpected =
        kCase.bReplace ? std::vector<uint16_t>{3, 2, 1, 1, 2, 0} : std::vector<uint16_t>{0, 1, 2, 2, 1, 3};
    EXPECT_EQ(HeldIndices(*pkBuffers->GetIndexBuffer(), 6), kExpected);
    EXPECT_EQ(pkBuffers->GetIndexCount(), 6u);
    EXPECT_EQ(pkBuffers->GetTriangleCount(), 2u);

    // A frame after with nothing changed writes nothing.
    const uint64_t uiSecond = pkBuffers->GetIndexBuffer()->Version();
    // In the third case this also shows that a reported change is used up by the pack that handles
    // it.
    ASSERT_TRUE(spRenderer->PackGeometry(spData, nullptr, nullptr, false));
    EXPECT_EQ(pkBuffers->GetIndexBuffer()->Version(), uiSecond);
  }
  // The renderer must be released before Direct3D is shut down and the machine state it ran on is
  // reset.
  spRenderer = nullptr;
  NiDX9Renderer::ShutdownDirect3D();
  D3D9Machine::Get().Reset();
}

}  // namespace
