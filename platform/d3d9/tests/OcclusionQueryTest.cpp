// Occlusion queries: only that kind is made, each read takes the next
// scripted answer, a lost device answers DEVICELOST, and a creation can be
// failed.
#include <gtest/gtest.h>

#include "platform/d3d9/IDirect3DQuery9.h"
#include "platform/d3d9/tests/D3D9TestDevice.h"

namespace {

class OcclusionQueryTest : public D3D9DeviceTest {};

TEST_F(OcclusionQueryTest, OnlyOcclusionQueriesAreMadeAndCreationCanFail) {
  // A null out pointer only asks whether the kind is supported. Nothing is made, so there is
  // nothing to release.
  EXPECT_EQ(m_pkDevice->CreateQuery(D3DQUERYTYPE_OCCLUSION, nullptr), D3D_OK);
  IDirect3DQuery9* pkQuery = nullptr;
  EXPECT_EQ(m_pkDevice->CreateQuery(8, &pkQuery), D3DERR_NOTAVAILABLE);
  EXPECT_EQ(pkQuery, nullptr);
  D3D9Machine::Get().m_kFaults.Arm(D3D9Call::CreateQuery);
  // The kind is a supported one, so E_FAIL comes from the fault. It lasts for one call, and the
  // creation below goes through.
  EXPECT_EQ(m_pkDevice->CreateQuery(D3DQUERYTYPE_OCCLUSION, &pkQuery), E_FAIL);
  EXPECT_EQ(pkQuery, nullptr);
  ASSERT_EQ(m_pkDevice->CreateQuery(D3DQUERYTYPE_OCCLUSION, &pkQuery), D3D_OK);
  EXPECT_EQ(pkQuery->GetType(), D3DQUERYTYPE_OCCLUSION);
  EXPECT_EQ(pkQuery->Issue(7), D3DERR_INVALIDCALL);
  pkQuery->Release();
}

TEST_F(OcclusionQueryTest, ReadsTakeTheScriptedAnswersInOrder) {
  IDirect3DQuery9* pkQuery = nullptr;
  ASSERT_EQ(m_pkDevice->CreateQuery(D3DQUERYTYPE_OCCLUSION, &pkQuery), D3D_OK);
  EXPECT_EQ(pkQuery->Issue(D3DISSUE_BEGIN), D3D_OK);
  EXPECT_EQ(pkQuery->Issue(D3DISSUE_END), D3D_OK);
  // Queues two answers for the reads to come: first not ready yet, then done with 12 pixels.
  m_pkDevice->ScriptQueryAnswers({{S_FALSE, 0}, {D3D_OK, 12}});
  uint32_t uiPixels = 99;
  // Two bytes cannot hold the 32-bit count. The refusal takes no answer from the script, as the
  // next read still gets the first one, S_FALSE.
  EXPECT_EQ(pkQuery->GetData(&uiPixels, 2, D3DGETDATA_FLUSH), D3DERR_INVALIDCALL);
  EXPECT_EQ(pkQuery->GetData(&uiPixels, sizeof uiPixels, D3DGETDATA_FLUSH), S_FALSE);
  EXPECT_EQ(pkQuery->GetData(&uiPixels, sizeof uiPixels, D3DGETDATA_FLUSH), D3D_OK);
  EXPECT_EQ(uiPixels, 12u);
  // Unscripted: done, no pixels.
  EXPECT_EQ(pkQuery->GetData(&uiPixels, sizeof uiPixels, 0), D3D_OK);
  EXPECT_EQ(uiPixels, 0u);
  // From here a read answers DEVICELOST, although the same read succeeded a moment ago with the
  // script already empty.
  m_pkDevice->LoseDevice(1);
  EXPECT_EQ(pkQuery->GetData(&uiPixels, sizeof uiPixels, 0), D3DERR_DEVICELOST);
  // The cast is unchecked and holds only while the fixture's device runs on a recording backend.
  auto& kLog = static_cast<D3D9RecordingBackend&>(m_pkDevice->Backend());
  EXPECT_EQ(kLog.Count("Issue"), 2u);
  // Five reads were made above, but only four are in the log.
  EXPECT_EQ(kLog.Count("GetData"), 4u);
  pkQuery->Release();
}

TEST_F(OcclusionQueryTest, UnfilterableFormatsAreRefusedToTheFilterQuery) {
  EXPECT_EQ(m_pkD3D->CheckDeviceFormat(0, D3DDEVTYPE_HAL, D3DFMT_X8R8G8B8, D3DUSAGE_QUERY_FILTER, D3DRTYPE_TEXTURE,
                                       D3DFMT_A16B16G16R16F),
            D3D_OK);
  // Marks the format as one that can be sampled but not filtered. Only the question with
  // D3DUSAGE_QUERY_FILTER changes its answer; the plain texture question still gets D3D_OK.
  D3D9Machine::Get().m_kUnfilterableFormats.insert(D3DFMT_A16B16G16R16F);
  EXPECT_EQ(m_pkD3D->CheckDeviceFormat(0, D3DDEVTYPE_HAL, D3DFMT_X8R8G8B8, D3DUSAGE_QUERY_FILTER, D3DRTYPE_TEXTURE,
                                       D3DFMT_A16B16G16R16F),
            D3DERR_NOTAVAILABLE);
  EXPECT_EQ(m_pkD3D->CheckDeviceFormat(0, D3DDEVTYPE_HAL, D3DFMT_X8R8G8B8, 0, D3DRTYPE_TEXTURE, D3DFMT_A16B16G16R16F),
            D3D_OK);
}

}  // namespace
