#pragma once
// The backend tests read: a log of every call with its arguments, counts by
// method, and each draw with copies of the vertices and indices it read
// (so that later writes to the buffers do not change what was recorded).
// A range of a buffer not locked since an earlier draw read it, and render
// states unchanged since the last draw, share that draw's copy: a frame
// redraws mostly what the last one drew.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/d3d9/D3D9Backend.h"
#include "platform/d3d9/D3D9CopyCache.h"
#include "platform/d3d9/D3D9CopyPool.h"
#include "platform/d3d9/D3D9RecordedArray.h"

class D3D9RecordingBackend : public D3D9Backend {
 public:
  struct Call {
    std::string kMethod;
    std::vector<uint32_t> kArgs;
  };
  // The calls since the last Forget, read like a vector of them.
  class CallLog {
   public:
    CallLog(const Call* pkBegin, size_t uiSize) : m_pkBegin(pkBegin), m_uiSize(uiSize) {}
    const Call* begin() const { return m_pkBegin; }
    const Call* end() const { return m_pkBegin + m_uiSize; }
    size_t size() const { return m_uiSize; }
    bool empty() const { return m_uiSize == 0; }
    const Call& operator[](size_t i) const { return m_pkBegin[i]; }
    const Call& front() const { return m_pkBegin[0]; }
    const Call& back() const { return m_pkBegin[m_uiSize - 1]; }

   private:
    const Call* m_pkBegin;
    size_t m_uiSize;
  };
  struct Draw {
    uint32_t uiPrimitiveType;
    uint32_t uiPrimitiveCount;
    bool bIndexed;
    int32_t iBaseVertex;
    uint32_t uiMinIndex, uiNumVertices, uiStartIndex, uiStartVertex;
    uint32_t uiFVF;
    bool bDeclaration;
    bool bVertexShader, bPixelShader;
    uint32_t uiTextures;  // bit per bound stage
    uint32_t uiEnabledLights;
    // Stream 0's (or the user vertices') bytes from the first vertex read.
    D3D9RecordedArray<uint8_t> kVertices;
    uint32_t uiStride;
    // The indices read, widened.
    D3D9RecordedArray<uint32_t> kIndices;
    // All 256, by state number.
    D3D9RecordedArray<uint32_t> auiRenderStates;
  };

  void OnCall(const char* pcMethod, std::initializer_list<uint32_t> kArgs) override;
  void OnDraw(const D3D9DrawCall& kDraw) override;
  void OnClear(const D3D9DeviceState& kState, uint32_t uiCount, const D3DRECT* pkRects, uint32_t uiFlags,
               D3DCOLOR uiColour, float fZ, uint32_t uiStencil) override;
  void OnPresent(const IDirect3DSurface9& kBackBuffer) override;

  CallLog Calls() const { return CallLog(m_kCalls.data(), m_uiCalls); }
  const std::vector<Draw>& Draws() const { return m_kDraws; }
  uint32_t Count(const std::string& kMethod) const;
  // Calls of the method whose first argument is uiFirst.
  uint32_t Count(const std::string& kMethod, uint32_t uiFirst) const;
  uint32_t Presents() const { return m_uiPresents; }
  // Forgets the calls and draws; copies of buffer ranges no draw read since
  // the last Forget are let go.
  void Forget();
  // Buffer ranges held for draws to come.
  size_t HeldCopies() const { return m_kVertexCopies.Size() + m_kIndexCopies.Size(); }

 private:
  void RecordIndices(const D3D9DrawCall& kDraw, uint32_t uiCount, Draw& kRecord);
  void RecordVertices(const D3D9DrawCall& kDraw, uint32_t uiFirstVertex, uint32_t uiVertexCount, Draw& kRecord);
  void RecordRenderStates(const uint32_t* puiStates, Draw& kRecord);

  // The first m_uiCalls are the log; the rest are forgotten calls whose
  // memory the next ones reuse in place: a frame makes hundreds.
  std::vector<Call> m_kCalls;
  size_t m_uiCalls = 0;
  std::vector<Draw> m_kDraws;
  D3D9CopyCache<uint8_t> m_kVertexCopies;
  D3D9CopyCache<uint32_t> m_kIndexCopies;
  D3D9RecordedArray<uint32_t> m_kLastRenderStates;
  D3D9CopyPool<uint32_t> m_kStatePool;
  // Copies made since the last Forget outside the caches.
  std::vector<D3D9RecordedArray<uint32_t>> m_kStateCopies;
  std::vector<D3D9RecordedArray<uint8_t>> m_kUserVertexCopies;
  uint32_t m_uiPresents = 0;
};
