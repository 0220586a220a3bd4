#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/d3d9/D3D9CopyCache.h"
#include "platform/d3d9/IDirect3DIndexBuffer9.h"
#include "platform/d3d9/IDirect3DPixelShader9.h"
#include "platform/d3d9/IDirect3DTexture9.h"
#include "platform/d3d9/IDirect3DVertexBuffer9.h"
#include "platform/d3d9/IDirect3DVertexDeclaration9.h"
#include "platform/d3d9/IDirect3DVertexShader9.h"
#include "platform/d3d9/tests/D3D9TestDevice.h"

namespace {

// A device with one dynamic ring-style vertex buffer of 8 XYZ vertices and an
// index buffer, bound and ready to draw.
class DrawTest : public D3D9DeviceTest {
 protected:
  void SetUp() override {
    D3D9DeviceTest::SetUp();
    ASSERT_EQ(m_pkDevice->CreateVertexBuffer(8 * 12, D3DUSAGE_DYNAMIC | D3DUSAGE_WRITEONLY, D3DFVF_XYZ,
                                             D3DPOOL_DEFAULT, &m_pkVertices, nullptr),
              D3D_OK);
    ASSERT_EQ(m_pkDevice->CreateIndexBuffer(12, D3DUSAGE_WRITEONLY, D3DFMT_INDEX16, D3DPOOL_MANAGED, &m_pkIndices,
                                            nullptr),
              D3D_OK);
    WriteVertices(0, 8, 0x01, 0);
    SetIndices({0, 1, 2, 2, 1, 3});
    ASSERT_EQ(m_pkDevice->SetFVF(D3DFVF_XYZ), D3D_OK);
    ASSERT_EQ(m_pkDevice->SetStreamSource(0, m_pkVertices, 0, 12), D3D_OK);
    ASSERT_EQ(m_pkDevice->SetIndices(m_pkIndices), D3D_OK);
    ASSERT_EQ(m_pkDevice->BeginScene(), D3D_OK);
  }
  void TearDown() override {
    m_pkVertices->Release();
    m_pkIndices->Release();
    D3D9DeviceTest::TearDown();
  }

  HRESULT WriteVertices(uint32_t uiFirst, uint32_t uiCount, uint8_t ucFill, uint32_t uiFlags) {
    void* pvData = nullptr;
    const HRESULT hr = m_pkVertices->Lock(uiFirst * 12, uiCount * 12, &pvData, uiFlags);
    if (FAILED(hr)) return hr;
    std::memset(pvData, ucFill, uiCount * 12);
    return m_pkVertices->Unlock();
  }
  void SetIndices(const std::vector<uint16_t>& kIndices) {
    void* pvData = nullptr;
    ASSERT_EQ(m_pkIndices->Lock(0, 0, &pvData, 0), D3D_OK);
    std::memcpy(pvData, kIndices.data(), kIndices.size() * 2);
    ASSERT_EQ(m_pkIndices->Unlock(), D3D_OK);
  }

  IDirect3DVertexBuffer9* m_pkVertices = nullptr;
  IDirect3DIndexBuffer9* m_pkIndices = nullptr;
};

TEST_F(DrawTest, IndexedDrawChecksIndicesAgainstTheVertexRange) {
  EXPECT_EQ(m_pkDevice->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 0, 4, 0, 2), D3D_OK);
  // Index 3 lies outside 3 vertices.
  EXPECT_EQ(m_pkDevice->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 0, 3, 0, 2), D3DERR_INVALIDCALL);
  // Base 5 + index 3 reads vertex 8 of 8.
  EXPECT_EQ(m_pkDevice->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 5, 0, 4, 0, 2), D3DERR_INVALIDCALL);
  // Six indices fit; twelve do not.
  EXPECT_EQ(m_pkDevice->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 0, 4, 0, 4), D3DERR_INVALIDCALL);
  EXPECT_EQ(Log().Draws().size(), 1u);
}

// 32-bit indices are read whole: a high half set puts the index past the
// vertices even where its low half would fit.
TEST_F(DrawTest, WideIndicesAreReadWhole) {
  IDirect3DIndexBuffer9* pkWide = nullptr;
  ASSERT_EQ(m_pkDevice->CreateIndexBuffer(24, D3DUSAGE_WRITEONLY, D3DFMT_INDEX32, D3DPOOL_MANAGED, &pkWide, nullptr),
            D3D_OK);
  ASSERT_EQ(m_pkDevice->SetIndices(pkWide), D3D_OK);
  const struct {
    std::vector<uint32_t> kIndices;
    HRESULT hrDraw;
  } kCases[] = {
      {{0, 1, 2, 2, 1, 3}, D3D_OK},
      {{0, 1, 2, 2, 1, 0x10003}, D3DERR_INVALIDCALL},
      {{0x10000, 1, 2, 2, 1, 3}, D3DERR_INVALIDCALL},
  };
  for (const auto& kCase : kCases) {
    void* pvData = nullptr;
    ASSERT_EQ(pkWide->Lock(0, 0, &pvData, 0), D3D_OK);
    std::memcpy(pvData, kCase.kIndices.data(), kCase.kIndices.size() * 4);
    ASSERT_EQ(pkWide->Unlock(), D3D_OK);
    EXPECT_EQ(m_pkDevice->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 0, 4, 0, 2), kCase.hrDraw) << kCase.kIndices[0];
  }
  ASSERT_EQ(Log().Draws().size(), 1u);
  EXPECT_EQ(Log().Draws()[0].kIndices, (std::vector<uint32_t>{0, 1, 2, 2, 1, 3}));
  ASSERT_EQ(m_pkDevice->SetIndices(m_pkIndices), D3D_OK);
  pkWide->Release();
}

TEST_F(DrawTest, DrawChecksStrideRangeSceneAndLocks) {
  EXPECT_EQ(m_pkDevice->DrawPrimitive(D3DPT_TRIANGLESTRIP, 0, 6), D3D_OK);
  EXPECT_EQ(m_pkDevice->DrawPrimitive(D3DPT_TRIANGLESTRIP, 1, 6), D3DERR_INVALIDCALL);
  ASSERT_EQ(m_pkDevice->SetStreamSource(0, m_pkVertices, 0, 8), D3D_OK);
  EXPECT_EQ(m_pkDevice->DrawPrimitive(D3DPT_TRIANGLELIST, 0, 1), D3DERR_INVALIDCALL);
  ASSERT_EQ(m_pkDevice->SetStreamSource(0, m_pkVertices, 0, 12), D3D_OK);
  void* pvData = nullptr;
  ASSERT_EQ(m_pkVertices->Lock(0, 0, &pvData, D3DLOCK_DISCARD), D3D_OK);
  EXPECT_EQ(m_pkDevice->DrawPrimitive(D3DPT_TRIANGLELIST, 0, 1), D3DERR_INVALIDCALL);
  ASSERT_EQ(m_pkVertices->Unlock(), D3D_OK);
  ASSERT_EQ(m_pkDevice->EndScene(), D3D_OK);
  EXPECT_EQ(m_pkDevice->DrawPrimitive(D3DPT_TRIANGLELIST, 0, 1), D3DERR_INVALIDCALL);
}

TEST_F(DrawTest, LockRulesForDiscardAndNoOverwrite) {
  IDirect3DVertexBuffer9* pkManaged = nullptr;
  ASSERT_EQ(m_pkDevice->CreateVertexBuffer(64, D3DUSAGE_WRITEONLY, 0, D3DPOOL_MANAGED, &pkManaged, nullptr), D3D_OK);
  void* pvData = nullptr;
  EXPECT_EQ(pkManaged->Lock(0, 0, &pvData, D3DLOCK_DISCARD), D3DERR_INVALIDCALL);
  EXPECT_EQ(pkManaged->Lock(0, 0, &pvData, D3DLOCK_NOOVERWRITE), D3DERR_INVALIDCALL);
  EXPECT_EQ(pkManaged->Lock(60, 8, &pvData, 0), D3DERR_INVALIDCALL);
  pkManaged->Release();

  ASSERT_EQ(m_pkDevice->DrawPrimitive(D3DPT_TRIANGLELIST, 0, 1), D3D_OK);  // vertices 0..2
  EXPECT_EQ(WriteVertices(2, 1, 0x02, D3DLOCK_NOOVERWRITE), D3DERR_INVALIDCALL);
  EXPECT_EQ(WriteVertices(3, 5, 0x02, D3DLOCK_NOOVERWRITE), D3D_OK);
  ASSERT_EQ(m_pkDevice->EndScene(), D3D_OK);
  ASSERT_EQ(m_pkDevice->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
  // A new frame may write over what the last one drew.
  EXPECT_EQ(WriteVertices(0, 3, 0x03, D3DLOCK_NOOVERWRITE), D3D_OK);
  EXPECT_EQ(WriteVertices(0, 8, 0x04, D3DLOCK_DISCARD), D3D_OK);
}

// A present forgets the drawn ranges of the buffers drawn since the last
// one; a buffer drawn and released before the present is not among them.
TEST_F(DrawTest, APresentForgetsWhatTheFrameDrewAndNoReleasedBuffer) {
  IDirect3DVertexBuffer9* pkOther = nullptr;
  ASSERT_EQ(m_pkDevice->CreateVertexBuffer(8 * 12, D3DUSAGE_DYNAMIC | D3DUSAGE_WRITEONLY, D3DFVF_XYZ, D3DPOOL_DEFAULT,
                                           &pkOther, nullptr),
            D3D_OK);
  ASSERT_EQ(m_pkDevice->SetStreamSource(0, pkOther, 0, 12), D3D_OK);
  ASSERT_EQ(m_pkDevice->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 0, 4, 0, 2), D3D_OK);
  ASSERT_EQ(m_pkDevice->SetStreamSource(0, m_pkVertices, 0, 12), D3D_OK);
  pkOther->Release();
  ASSERT_EQ(m_pkDevice->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 0, 4, 0, 2), D3D_OK);
  EXPECT_EQ(WriteVertices(0, 4, 0x02, D3DLOCK_NOOVERWRITE), D3DERR_INVALIDCALL);
  ASSERT_EQ(m_pkDevice->EndScene(), D3D_OK);
  ASSERT_EQ(m_pkDevice->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
  EXPECT_EQ(WriteVertices(0, 4, 0x03, D3DLOCK_NOOVERWRITE), D3D_OK);
  ASSERT_EQ(m_pkDevice->BeginScene(), D3D_OK);
  ASSERT_EQ(m_pkDevice->DrawPrimitive(D3DPT_TRIANGLELIST, 0, 1), D3D_OK);
  EXPECT_EQ(WriteVertices(0, 1, 0x04, D3DLOCK_NOOVERWRITE), D3DERR_INVALIDCALL) << "drawn again after the present";
}

TEST_F(DrawTest, RecordedDrawKeepsTheVerticesItRead) {
  ASSERT_EQ(m_pkDevice->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 0, 4, 0, 2), D3D_OK);
  ASSERT_EQ(WriteVertices(0, 8, 0x7F, D3DLOCK_DISCARD), D3D_OK);
  const D3D9RecordingBackend::Draw& kDraw = Log().Draws().at(0);
  EXPECT_EQ(kDraw.kIndices, (std::vector<uint32_t>{0, 1, 2, 2, 1, 3}));
  ASSERT_EQ(kDraw.kVertices.size(), 4u * 12u);
  EXPECT_EQ(kDraw.kVertices[0], 0x01);
  EXPECT_EQ(kDraw.uiFVF, D3DFVF_XYZ);
}

// Draws share the copy of a range read before, until its buffer is locked
// again; another range of the same buffer is a copy of its own. Render
// states are recorded as they stood at each draw.
TEST_F(DrawTest, RecordedDrawsShareCopiesUntilTheBufferIsLocked) {
  ASSERT_EQ(WriteVertices(4, 4, 0x05, D3DLOCK_NOOVERWRITE), D3D_OK);
  ASSERT_EQ(m_pkDevice->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 0, 4, 0, 2), D3D_OK);
  ASSERT_EQ(m_pkDevice->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 0, 4, 0, 2), D3D_OK);
  ASSERT_EQ(m_pkDevice->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 4, 0, 4, 0, 2), D3D_OK);
  ASSERT_EQ(m_pkDevice->SetRenderState(D3DRS_ZENABLE, 0), D3D_OK);
  ASSERT_EQ(WriteVertices(0, 4, 0x22, 0), D3D_OK);
  SetIndices({3, 2, 1, 0, 1, 2});
  ASSERT_EQ(m_pkDevice->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 0, 4, 0, 2), D3D_OK);

  const auto& kDraws = Log().Draws();
  ASSERT_EQ(kDraws.size(), 4u);
  EXPECT_TRUE(kDraws[1].kVertices.SharesCopyWith(kDraws[0].kVertices));
  EXPECT_TRUE(kDraws[1].kIndices.SharesCopyWith(kDraws[0].kIndices));
  EXPECT_TRUE(kDraws[2].auiRenderStates.SharesCopyWith(kDraws[0].auiRenderStates));
  // Base vertex 4: the second half of the buffer.
  ASSERT_EQ(kDraws[2].kVertices.size(), 4u * 12u);
  EXPECT_EQ(kDraws[2].kVertices[0], 0x05);
  EXPECT_EQ(kDraws[2].kIndices, (std::vector<uint32_t>{0, 1, 2, 2, 1, 3}));
  // Both buffers written since: the last draw holds what they hold now, the
  // first still what they held then.
  EXPECT_EQ(kDraws[3].kVertices, std::vector<uint8_t>(4 * 12, 0x22));
  EXPECT_EQ(kDraws[3].kIndices, (std::vector<uint32_t>{3, 2, 1, 0, 1, 2}));
  EXPECT_EQ(kDraws[0].kVertices, std::vector<uint8_t>(4 * 12, 0x01));
  EXPECT_EQ(kDraws[0].kIndices, (std::vector<uint32_t>{0, 1, 2, 2, 1, 3}));
  EXPECT_EQ(kDraws[0].auiRenderStates.size(), 256u);
  EXPECT_EQ(kDraws[0].auiRenderStates[D3DRS_ZENABLE], 1u);
  EXPECT_EQ(kDraws[3].auiRenderStates[D3DRS_ZENABLE], 0u);
}

// Copies are held for the draws of the next frame as long as a draw of the
// last one read them.
TEST_F(DrawTest, ForgetLetsGoOfCopiesTheLastFrameDidNotRead) {
  ASSERT_EQ(m_pkDevice->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 0, 4, 0, 2), D3D_OK);
  EXPECT_EQ(Log().HeldCopies(), 2u);
  Log().Forget();
  EXPECT_TRUE(Log().Draws().empty());
  EXPECT_EQ(Log().HeldCopies(), 2u);
  ASSERT_EQ(m_pkDevice->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 0, 4, 0, 2), D3D_OK);
  Log().Forget();
  EXPECT_EQ(Log().HeldCopies(), 2u);
  Log().Forget();
  EXPECT_EQ(Log().HeldCopies(), 0u);
  ASSERT_EQ(m_pkDevice->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 0, 4, 0, 2), D3D_OK);
  EXPECT_EQ(Log().Draws().at(0).kVertices, std::vector<uint8_t>(4 * 12, 0x01));
}

// A range rewritten twice a frame, a render state changed and vertices drawn
// from memory each frame: every frame's draws read that frame's bytes while
// the copies the last frames let go lend their memory, and draws a test kept
// keep what they read.
TEST_F(DrawTest, DrawsOfEveryFrameReadThatFramesBytes) {
  std::vector<D3D9RecordingBackend::Draw> kKept;
  for (uint8_t ucFrame = 1; ucFrame <= 4; ++ucFrame) {
    const auto ucFirst = static_cast<uint8_t>(0x10 * ucFrame);
    ASSERT_EQ(m_pkDevice->SetStreamSource(0, m_pkVertices, 0, 12), D3D_OK);
    ASSERT_EQ(m_pkDevice->SetRenderState(D3DRS_ZENABLE, ucFrame % 2), D3D_OK);
    ASSERT_EQ(WriteVertices(0, 8, ucFirst, D3DLOCK_DISCARD), D3D_OK);
    ASSERT_EQ(m_pkDevice->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 0, 4, 0, 2), D3D_OK);
    ASSERT_EQ(WriteVertices(0, 8, ucFirst + 1, D3DLOCK_DISCARD), D3D_OK);
    ASSERT_EQ(m_pkDevice->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 0, 4, 0, 2), D3D_OK);
    const std::vector<uint8_t> kUser(36, static_cast<uint8_t>(ucFirst + 2));
    ASSERT_EQ(m_pkDevice->DrawPrimitiveUP(D3DPT_TRIANGLELIST, 1, kUser.data(), 12), D3D_OK);

    const auto& kDraws = Log().Draws();
    ASSERT_EQ(kDraws.size(), 3u);
    EXPECT_EQ(kDraws[0].kVertices, std::vector<uint8_t>(48, ucFirst)) << "frame " << int(ucFrame);
    EXPECT_EQ(kDraws[1].kVertices, std::vector<uint8_t>(48, ucFirst + 1)) << "frame " << int(ucFrame);
    EXPECT_EQ(kDraws[2].kVertices, kUser) << "frame " << int(ucFrame);
    EXPECT_EQ(kDraws[0].auiRenderStates[D3DRS_ZENABLE], ucFrame % 2u) << "frame " << int(ucFrame);
    if (ucFrame == 2) kKept = kDraws;
    Log().Forget();
  }
  ASSERT_EQ(kKept.size(), 3u);
  EXPECT_EQ(kKept[0].kVertices, std::vector<uint8_t>(48, 0x20));
  EXPECT_EQ(kKept[1].kVertices, std::vector<uint8_t>(48, 0x21));
  EXPECT_EQ(kKept[2].kVertices, std::vector<uint8_t>(36, 0x22));
  EXPECT_EQ(kKept[1].auiRenderStates[D3DRS_ZENABLE], 0u);
}

// The device checks a range of indices by its lowest and highest, kept per
// range: the second half of the indices reaches vertex 3, the first not.
TEST_F(DrawTest, IndexBoundsAreKeptPerRange) {
  EXPECT_EQ(m_pkDevice->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 0, 3, 0, 1), D3D_OK);
  EXPECT_EQ(m_pkDevice->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 0, 3, 3, 1), D3DERR_INVALIDCALL);
  EXPECT_EQ(m_pkDevice->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 1, 3, 3, 1), D3D_OK);
  EXPECT_EQ(m_pkDevice->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 0, 3, 0, 1), D3D_OK);
  // Base -1 takes index 0 before the first vertex.
  EXPECT_EQ(m_pkDevice->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, -1, 0, 3, 0, 1), D3DERR_INVALIDCALL);
  EXPECT_EQ(m_pkDevice->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, -1, 1, 3, 3, 1), D3D_OK);
  ASSERT_EQ(Log().Draws().size(), 4u);
  EXPECT_EQ(Log().Draws()[1].kVertices, std::vector<uint8_t>(3 * 12, 0x01));
}

// A call recorded after Forget holds its own arguments, none of the longer
// call whose memory it took.
TEST(D3D9RecordingBackendTest, CallsAfterForgetHoldTheirOwnArguments) {
  D3D9RecordingBackend kLog;
  kLog.OnCall("CreateVolumeTexture", {1, 2, 3, 4, 5, 6, 7});
  kLog.OnCall("SetRenderState", {7, 1});
  kLog.Forget();
  kLog.OnCall("Clear", {9});
  kLog.OnCall("SetVertexShaderConstantF", {});
  ASSERT_EQ(kLog.Calls().size(), 2u);
  EXPECT_EQ(kLog.Calls()[0].kMethod, "Clear");
  EXPECT_EQ(kLog.Calls()[0].kArgs, (std::vector<uint32_t>{9}));
  EXPECT_EQ(kLog.Calls()[1].kMethod, "SetVertexShaderConstantF");
  EXPECT_TRUE(kLog.Calls()[1].kArgs.empty());
  EXPECT_EQ(kLog.Count("SetRenderState"), 0u);
}

// Each frame's log holds that frame's calls alone, whether it is shorter or
// longer than the frame before; counts see no forgotten call.
TEST(D3D9RecordingBackendTest, EachFrameReadsItsOwnCalls) {
  struct Frame {
    std::vector<std::pair<const char*, std::vector<uint32_t>>> kCalls;
  };
  const Frame akFrames[] = {
      {{{"SetRenderState", {7, 1}}, {"SetTexture", {0, 5}}, {"SetRenderState", {8, 2}}}},
      {{{"Clear", {9}}}},
      {{{"Present", {}}, {"SetRenderState", {7, 0}}, {"Clear", {1, 2}}, {"SetTexture", {1, 6}}}},
  };
  D3D9RecordingBackend kLog;
  for (const Frame& kFrame : akFrames) {
    kLog.Forget();
    EXPECT_TRUE(kLog.Calls().empty());
    for (const auto& kCall : kFrame.kCalls) {
      if (kCall.second.size() == 2) kLog.OnCall(kCall.first, {kCall.second[0], kCall.second[1]});
      if (kCall.second.size() == 1) kLog.OnCall(kCall.first, {kCall.second[0]});
      if (kCall.second.empty()) kLog.OnCall(kCall.first, {});
    }
    ASSERT_EQ(kLog.Calls().size(), kFrame.kCalls.size());
    uint32_t uiStates = 0;
    for (size_t i = 0; i < kFrame.kCalls.size(); ++i) {
      EXPECT_EQ(kLog.Calls()[i].kMethod, kFrame.kCalls[i].first);
      EXPECT_EQ(kLog.Calls()[i].kArgs, kFrame.kCalls[i].second);
      uiStates += std::string(kFrame.kCalls[i].first) == "SetRenderState" ? 1 : 0;
    }
    EXPECT_EQ(kLog.Calls().back().kMethod, kFrame.kCalls.back().first);
    EXPECT_EQ(kLog.Count("SetRenderState"), uiStates);
    EXPECT_EQ(kLog.Count("SetRenderState", 8), kFrame.kCalls.size() == 3 ? 1u : 0u);
  }
}

// A range is copied on its first find and after a prune that let it go,
// never while it is held; reused entries answer for their own key.
TEST(D3D9CopyCacheTest, AnswersAcrossMissesAndPrunes) {
  D3D9CopyCache<uint32_t> kCache;
  uint32_t uiFills = 0;
  auto Find = [&](uint64_t uiVersion, uint32_t uiBegin, uint32_t uiEnd) {
    const D3D9RecordedArray<uint32_t>& kCopy = kCache.Find(uiVersion, uiBegin, uiEnd, [&](std::vector<uint32_t>& k) {
      ++uiFills;
      k.assign({static_cast<uint32_t>(uiVersion), uiBegin, uiEnd});
    });
    return std::vector<uint32_t>(kCopy.begin(), kCopy.end());
  };
  struct Step {
    uint64_t uiVersion;
    uint32_t uiBegin, uiEnd;
    bool bPruneFirst;
    uint32_t uiFillsAfter;
    size_t uiSizeAfter;
  };
  const Step akSteps[] = {
      {1, 0, 4, false, 1, 1},  // miss
      {1, 0, 4, false, 1, 1},  // hit
      {1, 0, 5, false, 2, 2},  // another range of the version
      {2, 0, 4, false, 3, 3},  // another version
      {1, 0, 4, true, 3, 3},   // held across a prune: still a hit
      {3, 4, 8, true, 4, 2},   // the two not used since are let go
      {1, 0, 5, false, 5, 3},  // let go, so copied anew, in a reused node
      {2, 0, 4, false, 6, 4},
      {3, 4, 8, false, 6, 4},
  };
  for (const Step& kStep : akSteps) {
    if (kStep.bPruneFirst) kCache.Prune();
    EXPECT_EQ(Find(kStep.uiVersion, kStep.uiBegin, kStep.uiEnd),
              (std::vector<uint32_t>{static_cast<uint32_t>(kStep.uiVersion), kStep.uiBegin, kStep.uiEnd}));
    EXPECT_EQ(uiFills, kStep.uiFillsAfter) << kStep.uiVersion << " " << kStep.uiBegin << " " << kStep.uiEnd;
    EXPECT_EQ(kCache.Size(), kStep.uiSizeAfter);
  }
  kCache.Prune();
  kCache.Prune();
  EXPECT_EQ(kCache.Size(), 0u);
  EXPECT_EQ(Find(2, 0, 4), (std::vector<uint32_t>{2, 0, 4}));
  EXPECT_EQ(uiFills, 7u);
}

TEST_F(DrawTest, UserPointerDrawUnbindsStreamZero) {
  const float afVertices[9] = {};
  EXPECT_EQ(m_pkDevice->DrawPrimitiveUP(D3DPT_TRIANGLELIST, 1, afVertices, 8), D3DERR_INVALIDCALL);
  ASSERT_EQ(m_pkDevice->DrawPrimitiveUP(D3DPT_TRIANGLELIST, 1, afVertices, 12), D3D_OK);
  EXPECT_EQ(m_pkDevice->State().akStreams[0].pkBuffer, nullptr);
  EXPECT_EQ(Log().Draws().back().kVertices.size(), 36u);
}

TEST_F(DrawTest, ScissorStateAndRectAreAccepted) {
  EXPECT_EQ(m_pkDevice->SetRenderState(D3DRS_SCISSORTESTENABLE, 1), D3D_OK);
  const RECT kRect = {1, 2, 30, 20};
  EXPECT_EQ(m_pkDevice->SetScissorRect(&kRect), D3D_OK);
  const RECT kInverted = {30, 2, 1, 20};
  EXPECT_EQ(m_pkDevice->SetScissorRect(&kInverted), D3DERR_INVALIDCALL);
  EXPECT_EQ(Log().Count("SetRenderState", D3DRS_SCISSORTESTENABLE), 1u);
}

TEST_F(DrawTest, DeclarationStridesAreCheckedPerStream) {
  const D3DVERTEXELEMENT9 akElements[] = {
      {0, 0, D3DDECLTYPE_FLOAT3, 0, 0, 0}, {1, 0, D3DDECLTYPE_FLOAT2, 0, 5, 0}, D3DDECL_END};
  IDirect3DVertexDeclaration9* pkDeclaration = nullptr;
  ASSERT_EQ(m_pkDevice->CreateVertexDeclaration(akElements, &pkDeclaration), D3D_OK);
  ASSERT_EQ(m_pkDevice->SetVertexDeclaration(pkDeclaration), D3D_OK);
  EXPECT_EQ(m_pkDevice->DrawPrimitive(D3DPT_TRIANGLELIST, 0, 1), D3DERR_INVALIDCALL);  // stream 1 unbound
  ASSERT_EQ(m_pkDevice->SetStreamSource(1, m_pkVertices, 0, 4), D3D_OK);
  EXPECT_EQ(m_pkDevice->DrawPrimitive(D3DPT_TRIANGLELIST, 0, 1), D3DERR_INVALIDCALL);  // stride 4 < 8
  ASSERT_EQ(m_pkDevice->SetStreamSource(1, m_pkVertices, 0, 8), D3D_OK);
  EXPECT_EQ(m_pkDevice->DrawPrimitive(D3DPT_TRIANGLELIST, 0, 1), D3D_OK);
  EXPECT_TRUE(Log().Draws().back().bDeclaration);
  pkDeclaration->Release();
}

TEST_F(D3D9DeviceTest, BadDeclarationsAreRefused) {
  std::vector<D3DVERTEXELEMENT9> kNoEnd(70, D3DVERTEXELEMENT9{0, 0, D3DDECLTYPE_FLOAT1, 0, 0, 0});
  for (uint8_t i = 0; i < 70; ++i) kNoEnd[i].UsageIndex = i;
  const D3DVERTEXELEMENT9 akDuplicate[] = {
      {0, 0, D3DDECLTYPE_FLOAT3, 0, 0, 0}, {0, 12, D3DDECLTYPE_FLOAT3, 0, 0, 0}, D3DDECL_END};
  const D3DVERTEXELEMENT9 akStream[] = {{16, 0, D3DDECLTYPE_FLOAT3, 0, 0, 0}, D3DDECL_END};
  const D3DVERTEXELEMENT9 akType[] = {{0, 0, 40, 0, 0, 0}, D3DDECL_END};
  const D3DVERTEXELEMENT9* apkCases[] = {kNoEnd.data(), akDuplicate, akStream, akType};
  for (const D3DVERTEXELEMENT9* pkElements : apkCases) {
    IDirect3DVertexDeclaration9* pkDeclaration = nullptr;
    EXPECT_EQ(m_pkDevice->CreateVertexDeclaration(pkElements, &pkDeclaration), D3DERR_INVALIDCALL);
    EXPECT_EQ(pkDeclaration, nullptr);
  }
}

TEST_F(D3D9DeviceTest, ShaderCodeIsChecked) {
  struct Case {
    std::vector<uint32_t> kCode;
    bool bVertex;
    HRESULT hr;
  };
  const Case akCases[] = {
      {{0xFFFE0200, 0x0000FFFF}, true, D3D_OK},
      {{0xFFFF0200, 0x0000FFFF}, false, D3D_OK},
      // A comment that holds the end token does not end the code.
      {{0xFFFE0200, 0x0001FFFE, 0x0000FFFF, 0x0000FFFF}, true, D3D_OK},
      {{0xFFFF0200, 0x0000FFFF}, true, D3DERR_INVALIDCALL},   // pixel code as vertex shader
      {{0x12345678, 0x0000FFFF}, true, D3DERR_INVALIDCALL},   // no version token
      {{0xFFFE0300, 0x0000FFFF}, true, D3DERR_INVALIDCALL},   // above the device's 2.0
      {{0xFFFE0200, 0x01000001, 0x00000000}, true, D3DERR_INVALIDCALL},  // no end within the buffer
  };
  for (const Case& kCase : akCases) {
    const uint32_t uiLimit = static_cast<uint32_t>(kCase.kCode.size());
    if (kCase.bVertex) {
      IDirect3DVertexShader9* pkShader = nullptr;
      EXPECT_EQ(m_pkDevice->CreateVertexShader(kCase.kCode.data(), &pkShader, uiLimit), kCase.hr);
      if (pkShader) pkShader->Release();
    } else {
      IDirect3DPixelShader9* pkShader = nullptr;
      EXPECT_EQ(m_pkDevice->CreatePixelShader(kCase.kCode.data(), &pkShader, uiLimit), kCase.hr);
      if (pkShader) pkShader->Release();
    }
  }
}

TEST_F(D3D9DeviceTest, ArmedFailuresHitTheChosenCall) {
  D3D9Machine::Get().m_kFaults.Arm(D3D9Call::CreateVertexBuffer, 1, 1, E_OUTOFMEMORY);
  IDirect3DVertexBuffer9* apkBuffers[3] = {};
  EXPECT_EQ(m_pkDevice->CreateVertexBuffer(16, 0, 0, D3DPOOL_MANAGED, &apkBuffers[0], nullptr), D3D_OK);
  EXPECT_EQ(m_pkDevice->CreateVertexBuffer(16, 0, 0, D3DPOOL_MANAGED, &apkBuffers[1], nullptr), E_OUTOFMEMORY);
  EXPECT_EQ(m_pkDevice->CreateVertexBuffer(16, 0, 0, D3DPOOL_MANAGED, &apkBuffers[2], nullptr), D3D_OK);
  EXPECT_EQ(apkBuffers[1], nullptr);
  apkBuffers[0]->Release();
  apkBuffers[2]->Release();

  D3D9Machine::Get().m_kFaults.Arm(D3D9Call::BeginScene);
  EXPECT_EQ(m_pkDevice->BeginScene(), E_FAIL);
  EXPECT_EQ(m_pkDevice->BeginScene(), D3D_OK);
}

TEST_F(D3D9DeviceTest, TextureRequestsFollowTheCaps) {
  IDirect3DTexture9* pkTexture = nullptr;
  // Dynamic textures may not be managed; render targets live in the default pool.
  EXPECT_EQ(m_pkDevice->CreateTexture(8, 8, 1, D3DUSAGE_DYNAMIC, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &pkTexture, nullptr),
            D3DERR_INVALIDCALL);
  EXPECT_EQ(m_pkDevice->CreateTexture(8, 8, 1, D3DUSAGE_RENDERTARGET, D3DFMT_A8R8G8B8, D3DPOOL_SYSTEMMEM, &pkTexture,
                                      nullptr),
            D3DERR_INVALIDCALL);
  // A full chain of 256x128 has 9 levels.
  ASSERT_EQ(m_pkDevice->CreateTexture(256, 128, 0, 0, D3DFMT_DXT1, D3DPOOL_MANAGED, &pkTexture, nullptr), D3D_OK);
  EXPECT_EQ(pkTexture->GetLevelCount(), 9u);
  D3DLOCKED_RECT kLocked = {};
  EXPECT_EQ(pkTexture->LockRect(0, &kLocked, nullptr, D3DLOCK_DISCARD), D3DERR_INVALIDCALL);
  ASSERT_EQ(pkTexture->LockRect(0, &kLocked, nullptr, 0), D3D_OK);
  EXPECT_EQ(kLocked.Pitch, 64 * 8);
  EXPECT_EQ(pkTexture->UnlockRect(0), D3D_OK);
  pkTexture->Release();
}

}  // namespace
