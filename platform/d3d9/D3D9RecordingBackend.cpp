/*
 * Notes down what a device does so that it can be examined afterwards, without drawing anything.
 * OnCall logs method names with their arguments, and OnDraw snapshots the state together with the
 * indices and vertices the draw reads. Since buffers and states may change after the draw, the
 * data is copied, but equal ranges of an unchanged buffer and unchanged render states share one
 * copy. Forget empties the record and hands the copies' memory back for reuse.
 */
#include "platform/d3d9/D3D9RecordingBackend.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/d3d9/D3D9DeviceState.h"
#include "platform/d3d9/D3D9Fvf.h"
#include "platform/d3d9/IDirect3DIndexBuffer9.h"
#include "platform/d3d9/IDirect3DVertexBuffer9.h"
#include "platform/d3d9/IDirect3DVertexDeclaration9.h"

void D3D9RecordingBackend::OnCall(const char* pcMethod, std::initializer_list<uint32_t> kArgs) {
  // m_uiCalls counts the entries in use at the front of m_kCalls, which can be longer after
  // Forget. The list grows only when every entry is in use.
  if (m_uiCalls == m_kCalls.size()) {
    m_kCalls.push_back(Call{pcMethod, std::vector<uint32_t>(kArgs)});
    ++m_uiCalls;
    return;
  }
  // A forgotten call's memory, where it suffices, takes the new one.
  Call& kCall = m_kCalls[m_uiCalls++];
  kCall.kMethod.assign(pcMethod);
  kCall.kArgs.assign(kArgs);
}

namespace {

template <typename Index>
void WidenIndices(const uint8_t* pucFrom, uint32_t uiCount, std::vector<uint32_t>& kIndices) {
  kIndices.resize(uiCount);
  for (uint32_t i = 0; i < uiCount; ++i) {
    Index uiIndex = 0;
    // Copied through memcpy because the source is a plain byte pointer; 16-bit indices are
    // extended with zeros.
    std::memcpy(&uiIndex, pucFrom + static_cast<size_t>(i) * sizeof(Index), sizeof(Index));
    kIndices[i] = uiIndex;
  }
}

}  // namespace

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
    // Bit i is set when stage i has a texture: stages 0 and 2 give 0x5.
    if (kState.apkTextures[i]) kRecord.uiTextures |= 1u << i;
  }
  kRecord.uiEnabledLights = static_cast<uint32_t>(kState.kEnabledLights.size());
  RecordRenderStates(kState.auiRenderStates, kRecord);

  const uint32_t uiCount = D3D9PrimitiveVertexCount(kDraw.uiPrimitiveType, kDraw.uiPrimitiveCount);
  uint32_t uiFirstVertex = kDraw.uiStartVertex;
  uint32_t uiVertexCount = uiCount;
  if (kDraw.bIndexed) {
    RecordIndices(kDraw, uiCount, kRecord);
    // The base may be negative, so the sum is made in signed numbers: base -10 with lowest index
    // 12 starts at vertex 2. The indices themselves are recorded without the base added.
    uiFirstVertex = static_cast<uint32_t>(kDraw.iBaseVertex + static_cast<int32_t>(kDraw.uiMinIndex));
    uiVertexCount = kDraw.uiNumVertices;
  }
  RecordVertices(kDraw, uiFirstVertex, uiVertexCount, kRecord);
  m_kDraws.push_back(std::move(kRecord));
}

void D3D9RecordingBackend::RecordIndices(const D3D9DrawCall& kDraw, uint32_t uiCount, Draw& kRecord) {
  const IDirect3DIndexBuffer9& kIndices = *kDraw.pkState->pkIndices;
  const bool bWide = kIndices.Format() == D3DFMT_INDEX32;
  const uint8_t* pucFrom = kIndices.Data() + static_cast<size_t>(kDraw.uiStartIndex) * (bWide ? 4 : 2);
  // The buffer's version is part of the key, so a range is not mistaken for the same range with
  // other contents. The range counts indices here, while RecordVertices counts bytes.
  kRecord.kIndices = m_kIndexCopies.Find(kIndices.Version(), kDraw.uiStartIndex, kDraw.uiStartIndex + uiCount,
                                         [&](std::vector<uint32_t>& kInto) {
                                           if (bWide)
                                             WidenIndices<uint32_t>(pucFrom, uiCount, kInto);
                                           else
                                             WidenIndices<uint16_t>(pucFrom, uiCount, kInto);
                                         });
}

void D3D9RecordingBackend::RecordVertices(const D3D9DrawCall& kDraw, uint32_t uiFirstVertex, uint32_t uiVertexCount,
                                          Draw& kRecord) {
  const D3D9DeviceState& kState = *kDraw.pkState;
  // The caller's own memory has no version to tell whether it changed, so each such draw gets a
  // fresh copy. It is listed in m_kUserVertexCopies for Forget to give back.
  if (kDraw.pvUserVertices) {
    kRecord.uiStride = kDraw.uiUserStride;
    const auto* pucFrom = static_cast<const uint8_t*>(kDraw.pvUserVertices);
    const size_t uiCount = D3D9PrimitiveVertexCount(kDraw.uiPrimitiveType, kDraw.uiPrimitiveCount);
    kRecord.kVertices = m_kVertexCopies.Pool().Make(
        [&](std::vector<uint8_t>& kInto) { kInto.assign(pucFrom, pucFrom + uiCount * kDraw.uiUserStride); });
    m_kUserVertexCopies.push_back(kRecord.kVertices);
  } else if (const IDirect3DVertexBuffer9* pkBuffer = kState.akStreams[0].pkBuffer) {
    // Only stream 0 is recorded; vertex data in other streams leaves no trace in the record.
    const D3D9StreamSource& kStream = kState.akStreams[0];
    kRecord.uiStride = kStream.uiStride;
    const size_t uiBegin = kStream.uiOffset + static_cast<size_t>(uiFirstVertex) * kStream.uiStride;
    // The range is cut at the buffer's end. With offset 64, stride 32, first vertex 2 and 4
    // vertices it is bytes 128 to 256, or 128 to 200 in a buffer of 200 bytes. If nothing is left,
    // the record keeps its stride but has no vertices.
    const size_t uiEnd = std::min<size_t>(pkBuffer->Size(), uiBegin + static_cast<size_t>(uiVertexCount) * kStream.uiStride);
    if (uiBegin >= uiEnd) return;
    const uint8_t* pucData = pkBuffer->Data();
    kRecord.kVertices = m_kVertexCopies.Find(pkBuffer->Version(), static_cast<uint32_t>(uiBegin),
                                             static_cast<uint32_t>(uiEnd), [&](std::vector<uint8_t>& kInto) {
                                               kInto.assign(pucData + uiBegin, pucData + uiEnd);
                                             });
  }
}

void D3D9RecordingBackend::RecordRenderStates(const uint32_t* puiStates, Draw& kRecord) {
  // The whole state array is compared with the last copy, so a run of draws with the same states
  // holds a single array. Going back to an earlier set of states makes a new copy, because only
  // the latest one is compared.
  if (m_kLastRenderStates.empty() ||
      std::memcmp(m_kLastRenderStates.data(), puiStates, D3DRS_COUNT * sizeof(uint32_t)) != 0) {
    m_kLastRenderStates = m_kStatePool.Make(
        [&](std::vector<uint32_t>& kInto) { kInto.assign(puiStates, puiStates + D3DRS_COUNT); });
    m_kStateCopies.push_back(m_kLastRenderStates);
  }
  kRecord.auiRenderStates = m_kLastRenderStates;
}

// Clears leave nothing in the record here.
void D3D9RecordingBackend::OnClear(const D3D9DeviceState&, uint32_t, const D3DRECT*, uint32_t, D3DCOLOR, float,
                                   uint32_t) {}

void D3D9RecordingBackend::OnPresent(const IDirect3DSurface9&) { ++m_uiPresents; }

uint32_t D3D9RecordingBackend::Count(const std::string& kMethod) const {
  uint32_t uiCount = 0;
  for (const Call& kCall : Calls()) uiCount += kCall.kMethod == kMethod ? 1 : 0;
  return uiCount;
}

uint32_t D3D9RecordingBackend::Count(const std::string& kMethod, uint32_t uiFirst) const {
  uint32_t uiCount = 0;
  for (const Call& kCall : Calls())
    uiCount += kCall.kMethod == kMethod && !kCall.kArgs.empty() && kCall.kArgs[0] == uiFirst ? 1 : 0;
  return uiCount;
}

void D3D9RecordingBackend::Forget() {
  // Only the count goes back to 0; the entries stay so that OnCall can refill their strings and
  // vectors.
  m_uiCalls = 0;
  // The draws go first because they hold shares of the copies, which could not be reused while a
  // record still held them.
  m_kDraws.clear();
  m_uiPresents = 0;
  m_kVertexCopies.Prune();
  m_kIndexCopies.Prune();
  // Copies made outside the caches go back once no record holds them; the
  // last render states stay for the next draw's comparison.
  for (D3D9RecordedArray<uint8_t>& kCopy : m_kUserVertexCopies) m_kVertexCopies.Pool().GiveBack(std::move(kCopy));
  m_kUserVertexCopies.clear();
  for (D3D9RecordedArray<uint32_t>& kCopy : m_kStateCopies) m_kStatePool.GiveBack(std::move(kCopy));
  m_kStateCopies.clear();
  // The last states are still held and the list was just emptied, so they are listed again and get
  // offered to the pool at the next Forget.
  if (!m_kLastRenderStates.empty()) m_kStateCopies.push_back(m_kLastRenderStates);
}
