#include "platform/d3d9/D3D9RecordingBackend.h"

#include <algorithm>
#include <cstring>

#include "platform/d3d9/D3D9DeviceState.h"
#include "platform/d3d9/D3D9Fvf.h"
#include "platform/d3d9/IDirect3DIndexBuffer9.h"
#include "platform/d3d9/IDirect3DVertexBuffer9.h"
#include "platform/d3d9/IDirect3DVertexDeclaration9.h"

void D3D9RecordingBackend::OnCall(const char* pcMethod, std::initializer_list<uint32_t> kArgs) {
  m_kCalls.push_back(Call{pcMethod, std::vector<uint32_t>(kArgs)});
}

void D3D9RecordingBackend::OnDraw(const D3D9DrawCall& kDraw) {
  const D3D9DeviceState& kState = *kDraw.pkState;
  Draw kRecord = {};
  kRecord.uiPrimitiveType = kDraw.uiPrimitiveType;
  kRecord.uiPrimitiveCount = kDraw.uiPrimitiveCount;
  kRecord.bIndexed = kDraw.bIndexed;
  kRecord.iBaseVertex = kDraw.iBaseVertex;
  kRecord.uiMinIndex = kDraw.uiMinIndex;
  kRecord.uiNumVertices = kDraw.uiNumVertices;
  kRecord.uiStartIndex = kDraw.uiStartIndex;
  kRecord.uiStartVertex = kDraw.uiStartVertex;
  kRecord.uiFVF = kState.uiFVF;
  kRecord.bDeclaration = kState.pkDeclaration != nullptr;
  kRecord.bVertexShader = kState.pkVertexShader != nullptr;
  kRecord.bPixelShader = kState.pkPixelShader != nullptr;
  for (uint32_t i = 0; i < D3D9DeviceState::kStages; ++i) {
    if (kState.apkTextures[i]) kRecord.uiTextures |= 1u << i;
  }
  kRecord.uiEnabledLights = static_cast<uint32_t>(kState.kEnabledLights.size());
  std::memcpy(kRecord.auiRenderStates, kState.auiRenderStates, sizeof(kRecord.auiRenderStates));

  const uint32_t uiCount = D3D9PrimitiveVertexCount(kDraw.uiPrimitiveType, kDraw.uiPrimitiveCount);
  uint32_t uiFirstVertex = kDraw.uiStartVertex;
  uint32_t uiVertexCount = uiCount;
  if (kDraw.bIndexed) {
    const IDirect3DIndexBuffer9& kIndices = *kState.pkIndices;
    const uint32_t uiBytes = kIndices.Format() == D3DFMT_INDEX32 ? 4 : 2;
    for (uint32_t i = 0; i < uiCount; ++i) {
      uint32_t uiIndex = 0;
      std::memcpy(&uiIndex, kIndices.Data() + static_cast<size_t>(kDraw.uiStartIndex + i) * uiBytes, uiBytes);
      kRecord.kIndices.push_back(uiIndex);
    }
    uiFirstVertex = static_cast<uint32_t>(kDraw.iBaseVertex + static_cast<int32_t>(kDraw.uiMinIndex));
    uiVertexCount = kDraw.uiNumVertices;
  }
  if (kDraw.pvUserVertices) {
    kRecord.uiStride = kDraw.uiUserStride;
    const auto* pucFrom = static_cast<const uint8_t*>(kDraw.pvUserVertices);
    kRecord.kVertices.assign(pucFrom, pucFrom + static_cast<size_t>(uiCount) * kDraw.uiUserStride);
  } else if (const IDirect3DVertexBuffer9* pkBuffer = kState.akStreams[0].pkBuffer) {
    const D3D9StreamSource& kStream = kState.akStreams[0];
    kRecord.uiStride = kStream.uiStride;
    const size_t uiBegin = kStream.uiOffset + static_cast<size_t>(uiFirstVertex) * kStream.uiStride;
    const size_t uiEnd = std::min<size_t>(pkBuffer->Size(), uiBegin + static_cast<size_t>(uiVertexCount) * kStream.uiStride);
    if (uiBegin < uiEnd) kRecord.kVertices.assign(pkBuffer->Data() + uiBegin, pkBuffer->Data() + uiEnd);
  }
  m_kDraws.push_back(std::move(kRecord));
}

void D3D9RecordingBackend::OnClear(const D3D9DeviceState&, uint32_t, const D3DRECT*, uint32_t, D3DCOLOR, float,
                                   uint32_t) {}

void D3D9RecordingBackend::OnPresent(const IDirect3DSurface9&) { ++m_uiPresents; }

uint32_t D3D9RecordingBackend::Count(const std::string& kMethod) const {
  uint32_t uiCount = 0;
  for (const Call& kCall : m_kCalls) uiCount += kCall.kMethod == kMethod ? 1 : 0;
  return uiCount;
}

uint32_t D3D9RecordingBackend::Count(const std::string& kMethod, uint32_t uiFirst) const {
  uint32_t uiCount = 0;
  for (const Call& kCall : m_kCalls)
    uiCount += kCall.kMethod == kMethod && !kCall.kArgs.empty() && kCall.kArgs[0] == uiFirst ? 1 : 0;
  return uiCount;
}

void D3D9RecordingBackend::Forget() {
  m_kCalls.clear();
  m_kDraws.clear();
  m_uiPresents = 0;
}
