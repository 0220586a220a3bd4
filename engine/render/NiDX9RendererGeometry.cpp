/*
 * Draws scene geometry, screen rectangles, lines and points through Direct3D 9. A draw joins its
 * data to a geometry group, finds the buffer record, chooses a shader and takes that shader
 * through PreProcessPipeline, UpdatePipeline, a SetupPass with its object draws for each pass, and
 * PostProcessPipeline. PackGeometry and PackSkinPartition refill a mesh's buffers when its data or
 * bones changed, while lines, points and screen textures write their vertices just before drawing.
 * Batches gather nodes and draw them all inside each pass of one shared shader. Precaching
 * reserves buffer space first and fills it later, one vertex buffer lock at a time.
 */
#include "engine/render/NiDX9Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/render/NiD3DPixelShader.h"
#include "engine/render/NiD3DShader.h"
#include "engine/render/NiD3DShaderDeclaration.h"
#include "engine/render/NiD3DVertexShader.h"
#include "engine/render/NiDX9GeometryGroupManager.h"
#include "engine/render/NiDX9IndexBufferManager.h"
#include "engine/render/NiDX9StateCache.h"
#include "engine/render/NiDX9VertexBufferManager.h"
#include "engine/render/NiDX9VertexDeclaration.h"
#include "engine/render/NiDX9VertexRegion.h"
#include "engine/render/NiGeometryBufferData.h"
#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiLines.h"
#include "engine/scene/NiLinesData.h"
#include "engine/scene/NiParticles.h"
#include "engine/scene/NiParticlesData.h"
#include "engine/scene/NiPropertyState.h"
#include "engine/scene/NiRenderTargetGroup.h"
#include "engine/scene/NiScreenTexture.h"
#include "engine/scene/NiSkinData.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/scene/NiVertexColorProperty.h"
#include "engine/scene/NiZBufferProperty.h"
#include "engine/system/NiColorA.h"
#include "engine/system/NiPoint2.h"
#include "engine/scene/NiSkinInstance.h"
#include "engine/scene/NiSkinPartition.h"
#include "engine/scene/NiTriBasedGeom.h"
#include "engine/scene/NiTriShape.h"
#include "engine/scene/NiTriShapeData.h"
#include "engine/scene/NiTriStrips.h"
#include "engine/scene/NiTriStripsData.h"
#include "platform/d3d9/IDirect3DDevice9.h"
#include "platform/d3d9/IDirect3DIndexBuffer9.h"

// Drawing geometry: shader choice, the pass protocol, packing and the bone
// matrices of skinned geometry.

// ---- Geometry ----

NiD3DShader* NiDX9Renderer::GetDefaultShader() const { return m_spDefaultShader; }

NiD3DShader* NiDX9Renderer::GetErrorShader() const { return m_spErrorShader; }

// Prefers the shader the geometry already has active. Failing that, pkMaterial is made active for
// a moment and the geometry is asked again. Returns null if there is no material to try or if
// neither shader is a D3D shader interface.
NiD3DShaderInterface* NiDX9Renderer::FindShader(NiGeometry& kGeometry, NiMaterial* pkMaterial) {
  if (auto* pkShader = NiDynamicCast<NiD3DShaderInterface>(kGeometry.GetActiveShader())) return pkShader;
  if (!pkMaterial) return nullptr;
  // The material is tried on the geometry; its own choice stays active.
  const int32_t iActive = kGeometry.GetActiveMaterialIndex();
  // A negative index means no material is active; the restore further down then passes null with
  // extra data 0.
  NiMaterial* pkActive = iActive >= 0 ? kGeometry.GetMaterialSlot(iActive).GetMaterial() : nullptr;
  const uint32_t uiExtra = iActive >= 0 ? kGeometry.GetMaterialSlot(iActive).GetMaterialExtraData() : 0;
  kGeometry.SetActiveMaterial(pkMaterial);
  // Has to be read between the two SetActiveMaterial calls: after the second one the geometry
  // answers for its own material again.
  NiShader* pkShader = kGeometry.GetActiveShader();
  kGeometry.SetActiveMaterial(pkActive, uiExtra);
  return NiDynamicCast<NiD3DShaderInterface>(pkShader);
}

// Null geometry, which RenderScreenTexture leads to, goes straight to the default shader. A failed
// search is reported under the caller's name and answered with the error shader, so the object is
// still drawn in some form. Callers test the result because either member may be null.
NiD3DShaderInterface* NiDX9Renderer::ChooseShader(NiGeometry* pkGeometry, NiMaterial* pkMaterial,
                                                  const char* pcCaller) {
  if (!pkGeometry) return m_spDefaultShader;
  if (NiD3DShaderInterface* pkShader = FindShader(*pkGeometry, pkMaterial)) return pkShader;
  ReportError("%s> No shader found for object %s!\nUsing Error Shader!\n", pcCaller, NameOf(*pkGeometry));
  return m_spErrorShader;
}

// Turns an unset name into an empty string, so the %s in the error messages never receives a null
// pointer.
const char* NiDX9Renderer::NameOf(const NiObjectNET& kObject) {
  const NiFixedString& kName = kObject.GetName();
  return kName.Exists() ? static_cast<const char*>(kName) : "";
}

bool NiDX9Renderer::DrawTriShape(NiTriShape* pkShape) { return RenderShape(pkShape); }

bool NiDX9Renderer::DrawTriStrips(NiTriStrips* pkStrips) { return RenderShape(pkStrips); }

// Each draw holds the renderer lock: the records it reads (groups, materials,
// lights, skins) are released under it by threads that delete objects.
bool NiDX9Renderer::RenderShape(NiGeometry* pkGeometry) {
  const ScopedLock kLock(*this);
  NiGeometryData* pkData = pkGeometry ? pkGeometry->GetModelData() : nullptr;
  // Covers null geometry too, since pkData is null in that case. False tells the caller that
  // nothing was drawn.
  if (m_bDeviceLost || !pkData || pkData->GetVertexCount() == 0) return false;
  NiSkinInstance* pkSkin = pkGeometry->GetSkinInstance();
  // A hardware skin is drawn partition by partition, each from its own buffer record, so the skin
  // goes to the group along with the data. A skin blended on the processor falls through and is
  // drawn as one whole mesh.
  if (pkSkin && IsHardwareSkinned(pkGeometry)) {
    m_spGroups->AddObjectToGroup(GroupFor(*pkData, false), pkData, pkSkin, true);
    DrawSkinnedPrimitive(pkGeometry, pkData, pkSkin);
    return true;
  }
  // Comes before GetRendererData in the call below, which takes the buffer record the data has
  // once it is in a group.
  m_spGroups->AddObjectToGroup(GroupFor(*pkData, pkSkin != nullptr), pkData);
  DrawPrimitive(pkGeometry, pkData, pkSkin, pkGeometry->GetWorldTransform(), pkGeometry->GetWorldBound(),
                static_cast<NiGeometryBufferData*>(pkData->GetRendererData()));
  return true;
}

// Chooses the kind of buffer space by how often the data is rewritten. A STATIC mesh with a
// processor skin lands in the ring group, because its skinned vertices change each frame; the same
// mesh with a hardware skin stays in a private group, since callers pass false for it.
NiGeometryGroup* NiDX9Renderer::GroupFor(const NiGeometryData& kData, bool bSkinnedOnProcessor) const {
  // Data skinned on the processor is written again every frame.
  return m_spGroups->CreateGroup(bSkinnedOnProcessor || kData.GetConsistency() == NiGeometryData::VOLATILE
                                     ? NiGeometryGroupManager::RING_GROUP
                                     : NiGeometryGroupManager::PRIVATE_GROUP);
}

// The data parameter has no name because the passes work from the buffer record alone. pkGeometry
// may be null, and the default shader then draws the record.
void NiDX9Renderer::DrawPrimitive(NiGeometry* pkGeometry, NiGeometryData*, NiSkinInstance* pkSkin,
                                  const NiTransform& kWorld, const NiBound& kWorldBound,
                                  NiGeometryBufferData* pkBuffers) {
  NiD3DShaderInterface* pkShader = ChooseShader(pkGeometry, GetDefaultMaterial(), "DrawPrimitive");
  if (pkShader) RunPasses(*pkShader, pkGeometry, pkSkin, kWorld, kWorldBound, pkBuffers);
}

// Takes one object through the whole shader protocol. A nonzero result from PreProcessPipeline
// ends the draw at once, and PostProcessPipeline is then not called either. FirstPass and NextPass
// steer the loop: it goes on until one of them returns 0, so a shader that returns 0 from
// FirstPass draws nothing but still gets its post-processing call.
void NiDX9Renderer::RunPasses(NiD3DShaderInterface& kShader, NiGeometry* pkGeometry, NiSkinInstance* pkSkin,
                              const NiTransform& kWorld, const NiBound& kWorldBound,
                              NiGeometryBufferData* pkBuffers) {
  NiD3DShaderInterface* pkShader = &kShader;
  const NiPropertyState* pkState = GetPropertyState();
  const NiEffectState* pkEffects = GetEffectState();
  if (pkShader->PreProcessPipeline(pkGeometry, pkSkin, pkBuffers, pkState, pkEffects, kWorld, kWorldBound) != 0)
    return;
  pkShader->UpdatePipeline(pkGeometry, pkSkin, pkBuffers, pkState, pkEffects, kWorld, kWorldBound);
  uint32_t uiPasses = pkShader->FirstPass();
  while (uiPasses) {
    pkShader->SetupPass(pkGeometry, pkSkin, pkBuffers, pkState, pkEffects, kWorld, kWorldBound);
    // The null is the partition argument: this path draws the geometry as one piece, even if it
    // has a skin.
    DrawObject(*pkShader, pkGeometry, pkSkin, nullptr, pkBuffers, kWorld, kWorldBound);
    uiPasses = pkShader->NextPass();
  }
  pkShader->PostProcessPipeline(pkGeometry, pkSkin, pkBuffers, pkState, pkEffects, kWorld, kWorldBound);
}

// Draws one record within the current pass. BindGeometryBuffers decides which record is really
// drawn, and the later steps get that one instead of pkBuffers. If it returns null the draw call
// is left out, but SetupShaderPrograms and PostRender still run, so a shader must cope with a null
// record there.
void NiDX9Renderer::DrawObject(NiD3DShaderInterface& kShader, NiGeometry* pkGeometry, NiSkinInstance* pkSkin,
                               const NiSkinPartition* pkPartitions, NiGeometryBufferData* pkBuffers,
                               const NiTransform& kWorld, const NiBound& kWorldBound) {
  const NiPropertyState* pkState = GetPropertyState();
  const NiEffectState* pkEffects = GetEffectState();
  kShader.SetupTransformations(pkGeometry, pkSkin, pkPartitions, pkBuffers, pkState, pkEffects, kWorld, kWorldBound);
  NiGeometryBufferData* pkDrawn = kShader.BindGeometryBuffers(pkGeometry, pkSkin, pkPartitions, pkBuffers);
  kShader.SetupShaderPrograms(pkGeometry, pkSkin, pkPartitions, pkDrawn, pkState, pkEffects, kWorld, kWorldBound);
  if (pkDrawn) DrawBuffers(*pkDrawn);
  kShader.PostRender(pkGeometry, pkSkin, pkPartitions, pkDrawn, pkState, pkEffects, kWorld, kWorldBound);
}

void NiDX9Renderer::DrawBuffers(const NiGeometryBufferData& kBuffers) {
  // The constants the programs wrote reach the device before it draws.
  m_spStateCache->GetConstantCache().Flush(m_spStateCache->IsSoftwareVertexProcessing());
  const uint32_t uiType = kBuffers.GetPrimitiveType();
  // The device adds this to each index, so index lists can count from 0 wherever the vertices lie
  // in a shared vertex buffer.
  const int32_t iBase = static_cast<int32_t>(kBuffers.GetBaseVertexIndex());
  const uint32_t uiVertices = kBuffers.GetVertexCount();
  if (!kBuffers.GetIndexBuffer()) {
    // The triangle count serves as the primitive count for other types as well: for a line list
    // Do_RenderLines stores the number of segments in it. A count of 0 is not sent to the device.
    if (kBuffers.GetTriangleCount()) m_pkDevice->DrawPrimitive(uiType, iBase, kBuffers.GetTriangleCount());
    return;
  }
  if (uiType != D3DPT_TRIANGLESTRIP) {
    if (kBuffers.GetTriangleCount())
      m_pkDevice->DrawIndexedPrimitive(uiType, iBase, 0, uiVertices, 0, kBuffers.GetTriangleCount());
    return;
  }
  // The strips lie end to end in one index buffer. Lengths 5, 2 and 4 give a draw of 3 triangles
  // at index 0, none for the second strip, and a draw of 2 triangles at index 7. The start moves
  // on for the skipped strip too, or the third would begin in the wrong place.
  uint32_t uiStart = 0;
  for (uint16_t usLength : kBuffers.GetSections()) {
    // A strip of fewer than three indices holds no triangle.
    if (usLength >= 3) m_pkDevice->DrawIndexedPrimitive(uiType, iBase, 0, uiVertices, uiStart, usLength - 2u);
    uiStart += usLength;
  }
}

namespace {

// Adds 16-bit lengths in 32 bits, so the total may pass 65535. With no sections the pointer is not
// read and the result is 0.
uint32_t SectionTotal(const uint16_t* pusSections, uint32_t uiSections) {
  uint32_t uiTotal = 0;
  for (uint32_t i = 0; i < uiSections; ++i) uiTotal += pusSections[i];
  return uiTotal;
}

}  // namespace

// Brings a record's primitive type, sections and index buffer in line with kList. The type and
// sections are updated on each call, but the indices are written only when the checks below find a
// need. False means that no index buffer could be had; an empty list counts as success.
bool NiDX9Renderer::FillIndices(NiGeometryBufferData& kBuffers, const IndexList& kList, uint32_t uiRepack) {
  kBuffers.SetPrimitiveType(kList.uiType);
  // Asking first avoids building a vector on each call for a strip layout the record already has.
  // The triangle count is part of the question, so a change in that alone also stores the sections
  // again.
  if (!kBuffers.HasSections(kList.pusSections, kList.uiSections, kList.uiTriangles))
    kBuffers.SetSections(std::vector<uint16_t>(kList.pusSections, kList.pusSections + kList.uiSections), kList.uiTriangles);
  // Either of these bits in uiRepack asks for the indices to be written again.
  constexpr uint32_t kIndexChanges = 0x10 | 0x20;
  const uint32_t uiCount = kList.uiCount;
  // A record without an index buffer is filled whatever the repack bits say; one that has a buffer
  // needs one of the index bits.
  if (uiCount == 0 || (kBuffers.GetIndexBuffer() && !(uiRepack & kIndexChanges))) return true;
  // Volatile data asks for every part each frame, though its indices seldom
  // change: a list the buffer already holds is not written again.
  if (kList.bVolatile && kBuffers.GetIndexBuffer() && kBuffers.HoldsIndices(kList.pusIndices, uiCount)) return true;
  // Direct3D wants buffers used with software vertex processing to be created with this flag, so
  // the choice follows the record's own setting.
  const uint32_t uiUsage = kBuffers.GetSoftwareVertexProcessing() ? D3DUSAGE_SOFTWAREPROCESSING : 0;
  uint32_t uiSize = 0;
  // The present buffer is offered to PackBuffer for reuse. The pointer is kept so that the code
  // can tell afterwards whether a different buffer came back.
  IDirect3DIndexBuffer9* pkOld = kBuffers.GetIndexBuffer();
  IDirect3DIndexBuffer9* pkIndices =
      m_spIndexBuffers->PackBuffer(kList.pusIndices, uiCount, uiCount, pkOld, uiSize, uiUsage, D3DPOOL_MANAGED);
  if (!pkIndices) return false;
  kBuffers.SetIndexBuffer(pkIndices, uiCount);
  // The copy kept here is what HoldsIndices compares with on later frames. Without it volatile
  // data would have its indices written again each time.
  if (kList.bVolatile) kBuffers.KeepIndices(kList.pusIndices, uiCount);
  // Releases only a buffer that PackBuffer returned in place of the old one, and only after the
  // record has been given it. A reused buffer must not be released here, since the record goes on
  // using it.
  if (pkIndices != pkOld) pkIndices->Release();
  return true;
}

// The repack bits for the data: its own changes, or everything when the
// buffers are new, the data volatile or the call forced.
uint32_t NiDX9Renderer::RepackFlags(const NiGeometryData& kData, bool bPacked, bool bForce) {
  if (bForce || !bPacked || kData.GetConsistency() == NiGeometryData::VOLATILE)
    return NiDX9VertexBufferManager::REPACK_ALL;
  // The data's dirty bits are returned as repack bits unchanged, so the two sets of constants have
  // to agree bit for bit.
  return kData.GetDirtyFlags() & NiGeometryData::DIRTY_MASK;
}

// Turns the region's byte offset into a vertex number: an offset of 720 with a stride of 36 gives
// base vertex 20. A stride of 0, or an offset that is no whole number of vertices, gives 0. Only
// stream 0 counts, so its stride must be set before this call.
void NiDX9Renderer::SetBaseVertex(NiGeometryBufferData& kBuffers, const NiDX9VertexRegion& kRegion,
                                  uint32_t uiVertices) {
  const uint32_t uiStride = kBuffers.GetStride(0);
  kBuffers.SetBaseVertexIndex(uiStride && kRegion.uiOffset % uiStride == 0 ? kRegion.uiOffset / uiStride : 0);
  kBuffers.SetVertexCount(uiVertices);
}

// Describes the data's indices for FillIndices. A shape supplies a plain triangle list, while
// strips supply their lengths as sections over one joined list. Data of neither kind leaves the
// list at its defaults apart from the volatile flag.
bool NiDX9Renderer::FillGeometryIndices(NiGeometryBufferData& kBuffers, const NiGeometryData& kData,
                                        uint32_t uiRepack) {
  IndexList kList;
  kList.bVolatile = kData.GetConsistency() == NiGeometryData::VOLATILE;
  if (auto* pkShape = NiDynamicCast<const NiTriShapeData>(&kData)) {
    kList.pusIndices = pkShape->GetTriList();
    // A missing list counts as empty whatever length the data states. A list of 12 indices makes 4
    // triangles.
    kList.uiCount = kList.pusIndices ? pkShape->GetTriListLength() : 0;
    kList.uiTriangles = kList.uiCount / 3;
  } else if (auto* pkStrips = NiDynamicCast<const NiTriStripsData>(&kData)) {
    if (pkStrips->GetStripLists() && pkStrips->GetStripLengths()) {
      kList.pusSections = pkStrips->GetStripLengths();
      kList.uiSections = pkStrips->GetStripCount();
      kList.pusIndices = pkStrips->GetStripLists();
      // The index count is derived from the strip lengths: strips of 5, 4 and 6 need 15 indices.
      kList.uiCount = SectionTotal(kList.pusSections, kList.uiSections);
    }
    kList.uiTriangles = pkStrips->GetTriangleCount();
    kList.uiType = D3DPT_TRIANGLESTRIP;
  }
  return FillIndices(kBuffers, kList, uiRepack);
}

// Packs each stream of a declaration in turn. Without a declaration of the DX9 kind, or with one
// that yields no streams, kDefault does the packing. Returns the region of stream 0, from which
// the callers take the base vertex, or null as soon as one stream fails; streams packed before the
// failure stay as they are.
template <typename DefaultPacking>
NiDX9VertexRegion* NiDX9Renderer::PackDeclared(NiD3DShaderDeclaration* pkDeclaration, NiGeometryBufferData& kBuffers,
                                               NiGeometryData& kData, NiSkinInstance* pkSkin,
                                               NiSkinPartition::Partition* pkPartition, uint32_t uiRepack,
                                               DefaultPacking kDefault) {
  auto* pkDeclared = dynamic_cast<NiDX9VertexDeclaration*>(pkDeclaration);
  IDirect3DVertexDeclaration9* pkHandle = nullptr;
  uint32_t uiStreams = 0;
  if (!pkDeclared || !pkDeclared->VertexDeclarationAndStreams(pkHandle, uiStreams) || uiStreams == 0) return kDefault();
  NiDX9VertexRegion* pkFirst = nullptr;
  for (uint32_t uiStream = 0; uiStream < uiStreams; ++uiStream) {
    // The record may have fewer streams than the declaration asks for; the extra ones are packed
    // with no current region to reuse.
    NiDX9VertexRegion* pkCurrent = uiStream < kBuffers.GetStreamCount() ? kBuffers.GetRegion(uiStream) : nullptr;
    // The last argument is null here, whereas PerformPrecache passes an address inside a buffer it
    // has already locked.
    NiDX9VertexRegion* pkRegion =
        pkDeclared->PackVertices(kData, pkSkin, pkPartition, uiRepack, pkCurrent, uiStream, nullptr);
    if (!pkRegion) return nullptr;
    if (uiStream == 0) pkFirst = pkRegion;
  }
  return pkFirst;
}

// Refreshes the buffers of a mesh that is drawn whole. Data that is STATIC and already packed is
// left alone unless the call is forced or its skin has a new frame. The change bits are cleared
// only after both vertices and indices went through, so a failure leaves them set for the next
// attempt. The data must already have a buffer record, or the result is false.
bool NiDX9Renderer::PackGeometry(NiGeometryData* pkData, NiSkinInstance* pkSkin, NiD3DShaderDeclaration* pkDeclaration,
                                 bool bForce) {
  auto* pkBuffers = pkData ? static_cast<NiGeometryBufferData*>(pkData->GetRendererData()) : nullptr;
  if (!pkBuffers) return false;
  // Read before packing starts, because RepackFlags needs to know whether the streams were filled
  // on entry.
  const bool bPacked = pkBuffers->StreamsReady();
  // A skin stamped with another frame is skinned again, whatever the
  // data's consistency: its bones have moved.
  uint32_t uiSkinned = 0;
  if (pkSkin && pkSkin->GetFrameID() != m_spVertexBuffers->GetFrameID()) {
    // Bones move positions and normals only, so colours and texture coordinates are not written
    // again on their account.
    uiSkinned = NiDX9VertexBufferManager::REPACK_POSITIONS | NiDX9VertexBufferManager::REPACK_NORMALS;
    // Stamped so that further calls within the same frame do not skin the vertices again.
    pkSkin->SetFrameID(m_spVertexBuffers->GetFrameID());
  }
  if (!bForce && bPacked && !uiSkinned && pkData->GetConsistency() == NiGeometryData::STATIC) return true;
  // The skinning bits are added to the data's own changes, since a moving skeleton leaves no dirty
  // bits on the data.
  const uint32_t uiRepack = RepackFlags(*pkData, bPacked, bForce) | uiSkinned;
  NiDX9VertexRegion* pkRegion =
      PackDeclared(pkDeclaration, *pkBuffers, *pkData, pkSkin, nullptr, uiRepack,
                   [&] { return m_spVertexBuffers->PackGeometryVertices(*pkData, *pkBuffers, uiRepack, nullptr, pkSkin); });
  if (!pkRegion) return false;
  SetBaseVertex(*pkBuffers, *pkRegion, pkData->GetVertexCount());

  if (!FillGeometryIndices(*pkBuffers, *pkData, uiRepack)) return false;
  pkData->ClearChanges();
  return true;
}

// ---- Bone matrices ----

namespace {

// The size of one shader constant register, four floats.
constexpr uint32_t kRegisterBytes = 16;
// A full matrix of four registers.
constexpr uint32_t kMatrixBytes = 64;

// Memory from posix_memalign goes back through std::free, which accepts null, so callers need no
// test of their own.
void FreeAligned(void* pvBlock) { std::free(pvBlock); }

// Returns a block aligned to 16 bytes, or null on failure. A request for 0 bytes is raised to 16,
// because posix_memalign may answer a zero size with a null pointer, which would look like a
// failure.
void* AllocateAligned(uint32_t uiBytes) {
  void* pvBlock = nullptr;
  return posix_memalign(&pvBlock, 16, uiBytes ? uiBytes : 16) == 0 ? pvBlock : nullptr;
}

}  // namespace

// Fills the skin's matrix block, uiRegisters registers for each bone, one bone after another. The
// world transform goes unused because the bones' own world transforms already place the skin. With
// 20 bones and 3 registers the block takes 20 * 3 * 16 = 960 bytes, and bone 5 starts at float 60.
void NiDX9Renderer::CalculateBoneMatrices(NiSkinInstance& kSkin, const NiTransform& /*kWorld*/, bool bTranspose,
                                          uint32_t uiRegisters, bool bWithSkinToWorld) {
  const uint32_t uiFrame = m_spVertexBuffers->GetFrameID();
  // One calculation serves the whole frame. A request for another register count still goes
  // through, since it changes the layout of the block.
  if (kSkin.GetFrameID() == uiFrame && kSkin.GetBoneMatrixRegisters() == uiRegisters) return;
  kSkin.SetFrameID(uiFrame);
  const NiSkinData* pkData = kSkin.GetSkinData();
  const uint32_t uiBones = kSkin.GetBoneCount();
  uiRegisters = std::min(uiRegisters, 4u);
  const uint32_t uiBytes = uiBones * uiRegisters * kRegisterBytes;
  auto* pfMatrices = static_cast<float*>(kSkin.GetBoneMatrices());
  // The block is reused as long as its size matches exactly; a change in bone or register count
  // replaces it.
  if (!pfMatrices || kSkin.GetBoneMatrixAllocSize() != uiBytes) {
    FreeAligned(pfMatrices);
    pfMatrices = static_cast<float*>(AllocateAligned(uiBytes));
    if (!pfMatrices) {
      // The old block has been freed by now, so the skin must not keep its address.
      kSkin.SetBoneMatrices(nullptr, 0, 0);
      return;
    }
  }
  kSkin.SetBoneMatrices(pfMatrices, uiBytes, uiRegisters);
  for (uint32_t uiBone = 0; uiBone < uiBones && pkData; ++uiBone) {
    const NiAVObject* pkBone = kSkin.GetBones()[uiBone];
    if (!pkBone) continue;
    // The right-hand factor is applied first: skin space to bone space, then bone space to world.
    const D3DMATRIX kM = WorldMatrix(pkBone->GetWorldTransform() * pkData->GetBoneData()[uiBone].m_kSkinToBone);
    float* pfOut = pfMatrices + uiBone * uiRegisters * 4;
    for (uint32_t uiRegister = 0; uiRegister < uiRegisters; ++uiRegister) {
      // Transposing stores columns as registers. Direct3D keeps the translation in row 3, so
      // transposed register 0 holds m[0][0], m[1][0], m[2][0] and m[3][0], and three such
      // registers carry a whole affine transform. Untransposed, the translation is only in the
      // fourth register.
      for (uint32_t c = 0; c < 4; ++c) pfOut[uiRegister * 4 + c] = bTranspose ? kM.m[c][uiRegister] : kM.m[uiRegister][c];
    }
  }
  if (bWithSkinToWorld) {
    void* pvRecord = kSkin.GetSkinToWorldWorldToSkin();
    // Allocated the first time it is asked for and reused after that. The pointer may still be
    // null if the allocation failed, hence the second test before the copy.
    if (!pvRecord) {
      pvRecord = AllocateAligned(kMatrixBytes);
      kSkin.SetSkinToWorldWorldToSkin(pvRecord, pvRecord ? kMatrixBytes : 0);
    }
    // The bones carry each vertex into world space already: what the
    // programs apply after them is the identity.
    static constexpr D3DMATRIX kIdentity = {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};
    if (pvRecord) std::memcpy(pvRecord, &kIdentity, kMatrixBytes);
  }
}

// Loads a partition's bones as the device's world matrices for fixed-function blending. The slot
// is the bone's place within the partition, while the source is its number in the skeleton: bones
// 7 and 2 go to world matrices 0 and 1. The stored bytes are used directly as D3DMATRIX, so
// CalculateBoneMatrices must have run with four registers and without transposing.
void NiDX9Renderer::SetSkinnedModelTransforms(const NiSkinInstance& kSkin, const NiSkinPartition::Partition& kPartition,
                                              const NiTransform& kWorld) {
  // Runs before the loop because the loop's first matrix goes to D3DTS_WORLD itself. A partition
  // without a bone list keeps just this transform.
  SetModelTransform(kWorld, false);
  if (!kPartition.m_pusBones) return;
  const auto* pucMatrices = static_cast<const uint8_t*>(kSkin.GetBoneMatrices());
  // Four registers give the 64 bytes a full matrix needs. With three the stride is 48 and the test
  // in the loop skips each bone.
  const uint32_t uiStride = kSkin.GetBoneMatrixRegisters() * kRegisterBytes;
  for (uint32_t i = 0; i < kPartition.m_usBones && pucMatrices; ++i) {
    const uint32_t uiOffset = kPartition.m_pusBones[i] * uiStride;
    // A bone index read from a file may lie past the matrices made.
    if (uiStride < kMatrixBytes || uiOffset + kMatrixBytes > kSkin.GetBoneMatrixAllocSize()) continue;
    D3DMATRIX kMatrix;
    std::memcpy(&kMatrix, pucMatrices + uiOffset, kMatrixBytes);
    m_pkDevice->SetTransform(D3DTS_WORLD + i, &kMatrix);
  }
}

// Frees both blocks that CalculateBoneMatrices allocates and clears the skin's pointers with them,
// so that neither is read or freed again. Returns false only for a null skin.
bool NiDX9Renderer::PurgeSkinInstance(NiSkinInstance* pkSkin) {
  if (!pkSkin) return false;
  FreeAligned(pkSkin->GetBoneMatrices());
  pkSkin->SetBoneMatrices(nullptr, 0, 0);
  FreeAligned(pkSkin->GetSkinToWorldWorldToSkin());
  pkSkin->SetSkinToWorldWorldToSkin(nullptr, 0);
  // Made again at the next calculation.
  pkSkin->SetFrameID(0xFFFFFFFF);
  return true;
}

// ---- Registered shaders ----

void NiDX9Renderer::PurgeVertexShader(NiD3DVertexShader* pkProgram) {
  // Unsets the program only if it is the one now set in the state cache, so another program's
  // binding is left alone. The cache is tested as well, so the call does nothing when there is
  // none.
  if (pkProgram && m_spStateCache && m_spStateCache->GetVertexShader() == pkProgram->GetVertexShader()) {
    m_spStateCache->SetVertexShader(nullptr);
  }
}

// The pixel shader counterpart of PurgeVertexShader, with the same conditions.
void NiDX9Renderer::PurgePixelShader(NiD3DPixelShader* pkProgram) {
  if (pkProgram && m_spStateCache && m_spStateCache->GetPixelShader() == pkProgram->GetPixelShader()) {
    m_spStateCache->SetPixelShader(nullptr);
  }
}

// New shaders go to the front. Null and duplicates are ignored, so a shader registered twice is
// still taken out by one release.
void NiDX9Renderer::RegisterD3DShader(NiD3DShaderInterface* pkShader) {
  if (pkShader && !IsD3DShaderRegistered(pkShader)) m_kShaders.insert(m_kShaders.begin(), pkShader);
}

bool NiDX9Renderer::IsD3DShaderRegistered(const NiD3DShaderInterface* pkShader) const {
  return std::find(m_kShaders.begin(), m_kShaders.end(), pkShader) != m_kShaders.end();
}

// Takes the shader off the list and clears its link to this renderer. A shader that is not listed
// returns before it is dereferenced; this covers null, which RegisterD3DShader does not store.
void NiDX9Renderer::ReleaseD3DShader(NiD3DShaderInterface* pkShader) {
  auto kIt = std::find(m_kShaders.begin(), m_kShaders.end(), pkShader);
  if (kIt == m_kShaders.end()) return;
  m_kShaders.erase(kIt);
  pkShader->SetD3DRenderer(nullptr);
}

void NiDX9Renderer::PurgeD3DShader(NiD3DShaderInterface* pkShader) {
  if (!IsD3DShaderRegistered(pkShader)) return;
  // Called while the shader still has its renderer, because ReleaseD3DShader clears that link.
  pkShader->HandleLostDevice();
  ReleaseD3DShader(pkShader);
}

// Each purge erases the front entry, which is what ends the loop. Iterating over the list instead
// would run on iterators that the erase has made invalid.
void NiDX9Renderer::PurgeAllD3DShaders() {
  while (!m_kShaders.empty()) PurgeD3DShader(m_kShaders.front());
}

// ---- Skinned geometry ----

bool NiDX9Renderer::IsHardwareSkinned(NiGeometry* pkGeometry, NiD3DShaderInterface* pkShader) {
  NiGeometryData* pkData = pkGeometry ? pkGeometry->GetModelData() : nullptr;
  NiSkinInstance* pkSkin = pkGeometry ? pkGeometry->GetSkinInstance() : nullptr;
  // Data that has a buffer record of its own is already set up to be drawn whole, and it stays on
  // that path.
  if (!pkData || pkData->GetRendererData() || !pkSkin) return false;
  NiSkinPartition* pkPartitions = pkSkin->GetSkinPartition();
  if (!pkPartitions || pkPartitions->GetPartitionCount() == 0) return false;
  // A record on the first partition shows that this skin was set up for hardware before. The
  // answer then stays the same from frame to frame, without looking for a shader.
  if (pkPartitions->GetPartitions()[0].m_pkBuffData) return true;
  if (m_uiCapabilityFlags & CAPS_HARDWARESKINNING) return true;
  // Looked up only after the cheaper tests have failed to decide. A caller that already has a
  // shader, such as a batch, passes its own, so the answer fits the shader that will draw.
  if (!pkShader) pkShader = FindShader(*pkGeometry, GetDefaultMaterial());
  // A shader skins in hardware when its vertex programs do it; the
  // fixed-function default shader has none.
  auto* pkPasses = dynamic_cast<NiD3DShader*>(pkShader);
  if (!pkPasses) return false;
  // Direct3D vertex shader versions carry 0xFFFE in the high word, so version 2.0 reads
  // 0xFFFE0200. Anything above the bare prefix means that the device runs vertex programs.
  if (m_uiVertexShaderVersion > 0xFFFE0000 && pkPasses->AnyPassHasVertexShader()) return true;
  NiD3DShaderDeclaration* pkDeclaration = pkPasses->GetDeclaration();
  // With mixed vertex processing, a declaration that is processed in software can use the
  // partitions as well.
  return m_bMixedVertexProcessing && pkDeclaration && pkDeclaration->UsesSoftwareProcessing();
}

// Describes a partition's indices for FillIndices. m_pusTriList serves both layouts: m_usStrips
// decides whether it is read as joined strips or as a triangle list. The triangle count is taken
// from the partition and not worked out from the indices.
bool NiDX9Renderer::FillPartitionIndices(NiGeometryBufferData& kBuffers, const NiSkinPartition::Partition& kPartition,
                                         uint32_t uiRepack, bool bVolatile) {
  IndexList kList;
  kList.bVolatile = bVolatile;
  // A missing list counts as empty, and FillIndices then leaves the index buffer as it is and
  // reports success.
  kList.uiCount = kPartition.m_pusTriList ? kPartition.GetIndexCount() : 0;
  kList.pusIndices = kPartition.m_pusTriList;
  if (kPartition.m_usStrips && kPartition.m_pusStripLengths) {
    kList.pusSections = kPartition.m_pusStripLengths;
    kList.uiSections = kPartition.m_usStrips;
  }
  kList.uiTriangles = kPartition.m_usTriangles;
  kList.uiType = kPartition.m_usStrips ? D3DPT_TRIANGLESTRIP : D3DPT_TRIANGLELIST;
  return FillIndices(kBuffers, kList, uiRepack);
}

// Refreshes the buffers of one partition. Unlike PackGeometry it has no frame check, because bone
// movement reaches a partition through the matrices and not through its vertices. It also leaves
// the data's change bits set: the other partitions share the data and still have to see them.
bool NiDX9Renderer::PackSkinPartition(NiGeometryBufferData& kBuffers, NiGeometryData* pkData, NiSkinInstance* pkSkin,
                                      NiD3DShaderDeclaration* pkDeclaration, bool bForce) {
  auto* pkPartition = const_cast<NiSkinPartition::Partition*>(kBuffers.GetPartition());
  if (!pkPartition || !pkData) return false;
  const bool bPacked = kBuffers.StreamsReady();
  if (!bForce && bPacked && pkData->GetConsistency() == NiGeometryData::STATIC) return true;
  const uint32_t uiRepack = RepackFlags(*pkData, bPacked, bForce);
  NiDX9VertexRegion* pkRegion =
      PackDeclared(pkDeclaration, kBuffers, *pkData, pkSkin, pkPartition, uiRepack,
                   [&] { return m_spVertexBuffers->PackPartitionVertices(*pkData, *pkPartition, uiRepack); });
  if (!pkRegion) return false;
  // The count is the partition's own, not that of the whole mesh.
  SetBaseVertex(kBuffers, *pkRegion, pkPartition->m_usVertices);
  return FillPartitionIndices(kBuffers, *pkPartition, uiRepack,
                              pkData->GetConsistency() == NiGeometryData::VOLATILE);
}

// Follows the same protocol as RunPasses, but draws all partitions inside each pass. The first
// partition's record stands for the object in the pipeline and pass calls, while DrawObject gets
// each partition's own record. Without a shader or partitions nothing is drawn.
void NiDX9Renderer::DrawSkinnedPrimitive(NiGeometry* pkGeometry, NiGeometryData* pkData, NiSkinInstance* pkSkin) {
  NiD3DShaderInterface* pkShader = ChooseShader(pkGeometry, GetDefaultMaterial(), "DrawSkinnedPrimitive");
  NiSkinPartition* pkPartitions = pkSkin ? pkSkin->GetSkinPartition() : nullptr;
  if (!pkShader || !pkPartitions || pkPartitions->GetPartitionCount() == 0) return;
  NiSkinPartition::Partition* pkParts = pkPartitions->GetPartitions();
  const NiPropertyState* pkState = GetPropertyState();
  const NiEffectState* pkEffects = GetEffectState();
  const NiTransform& kWorld = pkGeometry->GetWorldTransform();
  const NiBound& kBound = pkGeometry->GetWorldBound();
  auto* pkFirst = static_cast<NiGeometryBufferData*>(pkParts[0].m_pkBuffData);
  if (pkShader->PreProcessPipeline(pkGeometry, pkSkin, pkFirst, pkState, pkEffects, kWorld, kBound) != 0) return;
  pkShader->UpdatePipeline(pkGeometry, pkSkin, pkFirst, pkState, pkEffects, kWorld, kBound);
  uint32_t uiPasses = pkShader->FirstPass();
  while (uiPasses) {
    pkShader->SetupPass(pkGeometry, pkSkin, pkFirst, pkState, pkEffects, kWorld, kBound);
    for (uint32_t i = 0; i < pkPartitions->GetPartitionCount(); ++i) {
      // The default shader blends with the device's world matrices, whose number is limited. A
      // partition over the limit is skipped with a warning and the others are still drawn. With a
      // limit of 4, a partition of 6 bones would be left out; other shaders are not held to this.
      if (pkShader == m_spDefaultShader && pkParts[i].m_usBones > m_uiMaxVertexBlendMatrices) {
        ReportWarning("DrawSkinnedPrimitive> Cannot render partition with %d bones without a shader!\n",
                      pkParts[i].m_usBones);
        continue;
      }
      auto* pkBuffers = static_cast<NiGeometryBufferData*>(pkParts[i].m_pkBuffData);
      if (pkBuffers) DrawObject(*pkShader, pkGeometry, pkSkin, pkPartitions, pkBuffers, kWorld, kBound);
    }
    // Cleared only after the partition loop. Done inside it, the first partition would take the
    // change bits away from the ones after it.
    pkData->ClearChanges();
    uiPasses = pkShader->NextPass();
  }
  pkShader->PostProcessPipeline(pkGeometry, pkSkin, pkFirst, pkState, pkEffects, kWorld, kBound);
}

// ---- Batches ----

void NiDX9Renderer::Do_BeginBatch(NiPropertyState* pkState, NiEffectState* pkEffects) {
  // Do_EndBatch makes these states current for the draw and then clears them. The shader is not
  // chosen here but by the geometry added first.
  m_pkBatchState = pkState;
  m_pkBatchEffects = pkEffects;
}

void NiDX9Renderer::Do_BatchRenderShape(NiTriShape* pkShape) { AddToBatch(pkShape); }

void NiDX9Renderer::Do_BatchRenderStrips(NiTriStrips* pkStrips) { AddToBatch(pkStrips); }

// Finds the shader the geometry would get if it carried the batch's states, which matters because
// materials choose by state. When the geometry already has those same states there is no need to
// swap.
NiD3DShaderInterface* NiDX9Renderer::FindBatchShader(NiGeometry& kGeometry) {
  if (kGeometry.GetStoredPropertyState() == m_pkBatchState && kGeometry.GetEffectState() == m_pkBatchEffects)
    return FindShader(kGeometry, GetDefaultMaterial());
  // The materials choose with the batch's states; the geometry's own come
  // back. The batch's caller keeps its states alive, the geometry its own.
  NiPropertyState* pkState = m_pkBatchState;
  NiEffectState* pkEffects = m_pkBatchEffects;
  kGeometry.SwapStoredStatesUncounted(pkState, pkEffects);
  NiD3DShaderInterface* pkShader = FindShader(kGeometry, GetDefaultMaterial());
  // The locals hold the geometry's own states after the first swap, so the same call puts them
  // back. Nothing may return between the two swaps, or the geometry would keep the batch's
  // pointers uncounted.
  kGeometry.SwapStoredStatesUncounted(pkState, pkEffects);
  return pkShader;
}

// Queues a geometry for Do_EndBatch. The first one that yields a shader settles it for the whole
// batch, even if it has no vertices and is not queued itself. Until a shader is found, each
// geometry is reported and dropped.
void NiDX9Renderer::AddToBatch(NiGeometry* pkGeometry) {
  if (!pkGeometry) return;
  if (!m_pkBatchShader) m_pkBatchShader = FindBatchShader(*pkGeometry);
  if (!m_pkBatchShader) {
    ReportError("AddToBatch> No shader found for object %s!\n", NameOf(*pkGeometry));
    return;
  }
  NiGeometryData* pkData = pkGeometry->GetModelData();
  if (!pkData || pkData->GetVertexCount() == 0) return;
  NiSkinInstance* pkSkin = pkGeometry->GetSkinInstance();
  // Judged with the batch's shader, not the geometry's own, because that is the shader that will
  // draw it.
  if (pkSkin && IsHardwareSkinned(pkGeometry, m_pkBatchShader)) {
    m_spGroups->AddObjectToGroup(GroupFor(*pkData, false), pkData, pkSkin, true);
    const NiSkinPartition& kPartitions = *pkSkin->GetSkinPartition();
    for (uint32_t i = 0; i < kPartitions.GetPartitionCount(); ++i) {
      auto* pkBuffers = static_cast<NiGeometryBufferData*>(kPartitions.GetPartitions()[i].m_pkBuffData);
      // The true marks the record as a partition's, which lets Do_EndBatch look up its bone count.
      // A mesh with three partitions adds up to three nodes; a partition without a record adds
      // none.
      if (pkBuffers) m_kBatch.push_back({pkGeometry, pkBuffers, true});
    }
    return;
  }
  m_spGroups->AddObjectToGroup(GroupFor(*pkData, pkSkin != nullptr), pkData);
  m_kBatch.push_back({pkGeometry, static_cast<NiGeometryBufferData*>(pkData->GetRendererData()), false});
}

// Draws the queued nodes with one shader, so pipeline and pass setup happen once for the batch
// instead of once per object. The first node's geometry, skin and bounds stand for the batch in
// those calls, while DrawObject gets each node's own. An empty batch, a lost device or a missing
// shader skips the drawing.
void NiDX9Renderer::Do_EndBatch() {
  NiD3DShaderInterface* pkShader = m_pkBatchShader;
  if (!m_kBatch.empty() && !m_bDeviceLost && pkShader) {
    NiPropertyState* pkOldState = GetPropertyState();
    NiEffectState* pkOldEffects = GetEffectState();
    // DrawObject reads the states from the renderer and not from its arguments, so the batch's
    // states must be current while it runs. The old ones come back after the draw.
    SetPropertyState(m_pkBatchState);
    SetEffectState(m_pkBatchEffects);
    const BatchNode& kFirst = m_kBatch.front();
    NiGeometry* pkFirst = kFirst.pkGeometry;
    const NiTransform& kWorld = pkFirst->GetWorldTransform();
    const NiBound& kBound = pkFirst->GetWorldBound();
    if (pkShader->PreProcessPipeline(pkFirst, pkFirst->GetSkinInstance(), kFirst.pkBuffers, m_pkBatchState,
                                     m_pkBatchEffects, kWorld, kBound) == 0) {
      pkShader->UpdatePipeline(pkFirst, pkFirst->GetSkinInstance(), kFirst.pkBuffers, m_pkBatchState,
                               m_pkBatchEffects, kWorld, kBound);
      uint32_t uiPasses = pkShader->FirstPass();
      while (uiPasses) {
        pkShader->SetupPass(pkFirst, pkFirst->GetSkinInstance(), kFirst.pkBuffers, m_pkBatchState, m_pkBatchEffects,
                            kWorld, kBound);
        for (const BatchNode& kNode : m_kBatch) {
          NiSkinInstance* pkSkin = kNode.pkGeometry->GetSkinInstance();
          // Only nodes flagged as partitions have a bone count to hold against the blend limit;
          // for the others the check below does not apply.
          const NiSkinPartition::Partition* pkPart = kNode.bPartition ? kNode.pkBuffers->GetPartition() : nullptr;
          if (pkShader == m_spDefaultShader && pkPart && pkPart->m_usBones > m_uiMaxVertexBlendMatrices) {
            ReportWarning("EndBatch> Cannot render partition with %d bones without a shader!\n", pkPart->m_usBones);
            continue;
          }
          DrawObject(*pkShader, kNode.pkGeometry, pkSkin, pkSkin ? pkSkin->GetSkinPartition() : nullptr,
                     kNode.pkBuffers, kNode.pkGeometry->GetWorldTransform(), kNode.pkGeometry->GetWorldBound());
        }
        uiPasses = pkShader->NextPass();
      }
      // Done after the last pass, so each pass still sees the change bits. A mesh with several
      // partitions is cleared once for each of its nodes, which does no harm.
      for (const BatchNode& kNode : m_kBatch) kNode.pkGeometry->GetModelData()->ClearChanges();
      pkShader->PostProcessPipeline(pkFirst, pkFirst->GetSkinInstance(), kFirst.pkBuffers, m_pkBatchState,
                                    m_pkBatchEffects, kWorld, kBound);
    }
    SetPropertyState(pkOldState);
    SetEffectState(pkOldEffects);
  }
  // Reached on each path, so nodes that could not be drawn are dropped and do not turn up in the
  // next batch.
  EmptyBatch();
  m_pkBatchState = nullptr;
  m_pkBatchEffects = nullptr;
  m_pkBatchShader = nullptr;
}

// ---- Screen textures ----

void NiDX9Renderer::RenderScreenTexture(NiScreenTexture* pkScreenTexture) {
  if (m_bDeviceLost || !pkScreenTexture || pkScreenTexture->GetNumScreenRects() == 0) return;
  const ScopedLock kLock(*this);
  // The fixed part of the state is built at first use and kept. Later calls change nothing but the
  // texturing property.
  if (!m_spScreenTextureState) {
    m_spScreenTextureState = new NiPropertyState;
    // The vertex colours feed the emissive term, so a rectangle shows its own colour without any
    // light on it; the effect state is set to null for the draw.
    auto* pkColours = new NiVertexColorProperty;
    pkColours->SetSourceMode(NiVertexColorProperty::SOURCE_EMISSIVE);
    pkColours->SetLightingMode(NiVertexColorProperty::LIGHTING_E_A_D);
    m_spScreenTextureState->SetProperty(pkColours);
    auto* pkAlpha = new NiAlphaProperty;
    // Ordinary blending over the target: a pixel with alpha 0.25 takes a quarter of its own colour
    // and three quarters of what is already there.
    pkAlpha->SetAlphaBlending(true);
    pkAlpha->SetSrcBlendMode(NiAlphaProperty::ALPHA_SRCALPHA);
    pkAlpha->SetDestBlendMode(NiAlphaProperty::ALPHA_INVSRCALPHA);
    pkAlpha->SetTestRef(0);
    m_spScreenTextureState->SetProperty(pkAlpha);
    // Depth is neither tested nor written, so rectangles cover the scene, and each other, in the
    // order they are drawn.
    auto* pkDepth = new NiZBufferProperty;
    pkDepth->SetZBufferTest(false);
    pkDepth->SetZBufferWrite(false);
    pkDepth->SetTestFunction(NiAlphaProperty::TEST_LESSEQUAL);
    m_spScreenTextureState->SetProperty(pkDepth);
  }
  m_spScreenTextureState->SetProperty(pkScreenTexture->GetTexturingProperty());
  NiPropertyState* pkOldState = GetPropertyState();
  NiEffectState* pkOldEffects = GetEffectState();
  SetPropertyState(m_spScreenTextureState);
  SetEffectState(nullptr);
  // Has to be read before the texture joins a group and gets its record. A new record holds no
  // vertices, so all parts are packed whatever the change flags say.
  const bool bNew = pkScreenTexture->GetRendererData() == nullptr;
  m_spGroups->AddObjectToGroup(m_spGroups->CreateGroup(NiGeometryGroupManager::PRIVATE_GROUP), pkScreenTexture);
  PackScreenTexture(*pkScreenTexture, bNew ? uint32_t{NiScreenTexture::EVERYTHING_MASK} : uint32_t{pkScreenTexture->GetChangeFlags()});
  pkScreenTexture->ClearChangeFlags();
  // The positions are already pixels of the render target, so no transform is wanted.
  NiTransform kIdentity;
  kIdentity.MakeIdentity();
  DrawPrimitive(nullptr, nullptr, nullptr, kIdentity, NiBound(),
                static_cast<NiGeometryBufferData*>(pkScreenTexture->GetRendererData()));
  SetPropertyState(pkOldState);
  SetEffectState(pkOldEffects);
  // Puts the default texturing property back, so the shared state does not go on referring to this
  // texture's property between calls.
  m_spScreenTextureState->SetProperty(NiProperty::GetDefault(NiProperty::TEXTURING));
}

namespace {

// A pixel position brought into 0..size the way the target wraps it.
float WrapPixel(int32_t iPosition, uint32_t uiSize) {
  // One wrap in either direction. With a size of 640, -10 becomes 630, 650 becomes 10, and 640
  // stays as it is. A size of 0, passed when there is no target, leaves the position unchanged.
  const auto iSize = static_cast<int32_t>(uiSize);
  if (iPosition < 0) iPosition += iSize;
  if (iPosition > iSize) iPosition -= iSize;
  return static_cast<float>(iPosition);
}

}  // namespace

// Turns each rectangle into four vertices and packs the parts that changed. Positions, colours and
// texture coordinates are all worked out on each call; uiChangeFlags only decides which of them
// are written to the buffer. Needs the texture's buffer record, and does nothing without one.
void NiDX9Renderer::PackScreenTexture(NiScreenTexture& kScreenTexture, uint32_t uiChangeFlags) {
  auto* pkBuffers = static_cast<NiGeometryBufferData*>(kScreenTexture.GetRendererData());
  const uint32_t uiRects = kScreenTexture.GetNumScreenRects();
  if (!pkBuffers || uiRects == 0) return;
  // Rectangles are placed on the group being rendered to, or on the default group when none is
  // set.
  NiRenderTargetGroup* pkGroup = m_pkCurrentGroup ? m_pkCurrentGroup : static_cast<NiRenderTargetGroup*>(m_spDefaultGroup);
  const uint32_t uiTargetWidth = pkGroup ? pkGroup->GetWidth(0) : 0;
  const uint32_t uiTargetHeight = pkGroup ? pkGroup->GetHeight(0) : 0;
  NiTexturingProperty* pkTexturing = kScreenTexture.GetTexturingProperty();
  const NiTexturingProperty::Map* pkBase = pkTexturing ? pkTexturing->GetBaseMap() : nullptr;
  const NiTexture* pkTexture = pkBase ? pkBase->GetTexture() : nullptr;
  // Falls back to 1 without a texture or with a width of 0, which keeps the divisions below from
  // dividing by zero.
  const float fTextureWidth = pkTexture && pkTexture->GetWidth() ? float(pkTexture->GetWidth()) : 1.0f;
  const float fTextureHeight = pkTexture && pkTexture->GetHeight() ? float(pkTexture->GetHeight()) : 1.0f;

  const uint32_t uiVertices = uiRects * 4;
  std::vector<NiPoint2> kPositions(uiVertices);
  std::vector<NiColorA> kColours(uiVertices);
  std::vector<NiPoint2> kTextures(uiVertices);
  for (uint32_t i = 0; i < uiRects; ++i) {
    const NiScreenTexture::ScreenRect& kRect = kScreenTexture.GetScreenRect(i);
    // Direct3D 9 puts pixel centres at whole coordinates, so half a pixel is taken off to line
    // texels up with pixels. A rectangle at 100 with a width of 64 runs from 99.5 to 163.5.
    const float fLeft = WrapPixel(kRect.m_sPixLeft, uiTargetWidth) - 0.5f;
    const float fTop = WrapPixel(kRect.m_sPixTop, uiTargetHeight) - 0.5f;
    const float fRight = fLeft + kRect.m_usPixWidth;
    const float fBottom = fTop + kRect.m_usPixHeight;
    // The texture area has the rectangle's pixel size, so one texel covers one pixel. A left edge
    // of 32 and a width of 64 in a texture 256 wide give U from 0.125 to 0.375.
    const float fU0 = kRect.m_usTexLeft / fTextureWidth;
    const float fV0 = kRect.m_usTexTop / fTextureHeight;
    const float fU1 = (kRect.m_usTexLeft + kRect.m_usPixWidth) / fTextureWidth;
    const float fV1 = (kRect.m_usTexTop + kRect.m_usPixHeight) / fTextureHeight;
    NiPoint2* pkCorner = &kPositions[i * 4];
    // The order is top left, bottom left, top right, bottom right. The texture coordinates below
    // and the index pattern 0 1 2, 2 1 3 both depend on it.
    pkCorner[0] = NiPoint2(fLeft, fTop);
    pkCorner[1] = NiPoint2(fLeft, fBottom);
    pkCorner[2] = NiPoint2(fRight, fTop);
    pkCorner[3] = NiPoint2(fRight, fBottom);
    NiPoint2* pkUV = &kTextures[i * 4];
    pkUV[0] = NiPoint2(fU0, fV0);
    pkUV[1] = NiPoint2(fU0, fV1);
    pkUV[2] = NiPoint2(fU1, fV0);
    pkUV[3] = NiPoint2(fU1, fV1);
    for (uint32_t c = 0; c < 4; ++c) kColours[i * 4 + c] = kRect.m_kColor;
  }
  uint32_t uiRepack = 0;
  if (uiChangeFlags & NiScreenTexture::VERTEX_MASK) uiRepack |= NiDX9VertexBufferManager::REPACK_POSITIONS;
  if (uiChangeFlags & NiScreenTexture::COLOR_MASK) uiRepack |= NiDX9VertexBufferManager::REPACK_COLORS;
  // A changed texture counts as changed coordinates, because they were divided by the texture's
  // size.
  if (uiChangeFlags & (NiScreenTexture::UV_MASK | NiScreenTexture::TEXTURE_MASK))
    uiRepack |= NiDX9VertexBufferManager::REPACK_TEXTURES;
  NiDX9VertexRegion* pkRegion = m_spVertexBuffers->PackScreenVertices(*pkBuffers, uiVertices, kPositions.data(),
                                                                      kColours.data(), kTextures.data(), uiRepack);
  if (!pkRegion) return;
  SetBaseVertex(*pkBuffers, *pkRegion, uiVertices);
  // The index list grows to the largest count seen and is shared.
  for (uint32_t i = static_cast<uint32_t>(m_kScreenIndices.size() / 6); i < uiRects; ++i) {
    // Continues where the list stopped growing. The rectangle at index 3 starts at vertex 12 and
    // adds the indices 12, 13, 14, 14, 13, 15.
    const auto usFirst = static_cast<uint16_t>(i * 4);
    for (uint16_t usOffset : {0, 1, 2, 2, 1, 3}) m_kScreenIndices.push_back(static_cast<uint16_t>(usFirst + usOffset));
  }
  constexpr uint32_t kIndicesChanged = 0x10;
  // A rectangle's indices never depend on its contents, so they are written only when the buffer
  // holds too few. Going from 5 rectangles to 3 keeps the 30 indices and just lowers the triangle
  // count to 6.
  const bool bMoreIndices = pkBuffers->GetIndexCount() < uiRects * 6;
  IndexList kList;
  kList.pusIndices = m_kScreenIndices.data();
  kList.uiCount = uiRects * 6;
  kList.uiTriangles = uiRects * 2;
  FillIndices(*pkBuffers, kList, bMoreIndices ? kIndicesChanged : 0);
}

// ---- Lines ----

void NiDX9Renderer::Do_RenderLines(NiLines* pkLines) {
  auto* pkData = pkLines ? static_cast<NiLinesData*>(pkLines->GetModelData()) : nullptr;
  const uint32_t uiVertices = pkData ? pkData->GetVertexCount() : 0;
  // uiVertices is 0 when pkData is null, so GetVertices is reached only with real data.
  if (m_bDeviceLost || uiVertices == 0 || !pkData->GetVertices()) return;
  const ScopedLock kLock(*this);
  // Lines are written again on each call, so their vertices go to the ring group.
  m_spGroups->AddObjectToGroup(m_spGroups->CreateGroup(NiGeometryGroupManager::RING_GROUP), pkData);
  auto* pkBuffers = static_cast<NiGeometryBufferData*>(pkData->GetRendererData());
  if (!pkBuffers) return;
  // Lines without connection flags give no indices and draw nothing.
  uint32_t uiIndices = 0;
  IDirect3DIndexBuffer9* pkIndices =
      m_spIndexBuffers->ResizeTempLineConnectivity(uiVertices, pkData->GetFlags(), uiIndices, 0, D3DPOOL_MANAGED);
  if (!pkIndices || uiIndices == 0) return;

  const NiColorA* pkColours = pkData->GetColors();
  const NiPoint2* pkTextures = pkData->GetTextures();
  // The stride grows with the format: 12 bytes of position, 4 for a packed colour and 8 for one
  // texture set. With both extras it is 24. The write loop below must keep this order, which is
  // the order Direct3D expects for these format bits.
  uint32_t uiFVF = D3DFVF_XYZ, uiStride = 12;
  uint32_t uiFlags = 0;
  if (pkColours) {
    uiFVF |= D3DFVF_DIFFUSE;
    uiStride += 4;
    uiFlags |= NiGeometryBufferData::HAS_COLORS;
  }
  if (pkTextures) {
    uiFVF |= 1u << D3DFVF_TEXCOUNT_SHIFT;
    uiStride += 8;
    uiFlags |= 1u << NiGeometryBufferData::TEXTURE_SET_SHIFT;
  }
  pkBuffers->UseVertexFormat(uiFVF);
  pkBuffers->ResizeStreams(1);
  pkBuffers->SetStride(0, uiStride);
  // Set before RenewStreamRegion, which is given only the record and a stream number to go by.
  pkBuffers->SetVertexCount(uiVertices);
  pkBuffers->SetVertexFlags(uiFlags);
  if (!NiDX9VertexBufferManager::RenewStreamRegion(*pkBuffers, 0)) return;
  NiDX9VertexRegion& kRegion = *pkBuffers->GetRegion(0);
  uint8_t* pucOut = m_spVertexBuffers->BeginWrite(kRegion.pkBuffer, kRegion.uiOffset, uiVertices * uiStride,
                                                  kRegion.uiLockFlags);
  // Without a write address nothing was locked, so there is no EndWrite to make up for.
  if (!pucOut) return;
  for (uint32_t i = 0; i < uiVertices; ++i) {
    uint8_t* pucVertex = pucOut + i * uiStride;
    std::memcpy(pucVertex, &pkData->GetVertices()[i], 12);
    uint32_t uiOffset = 12;
    if (pkColours) {
      const uint32_t uiColour = NiDX9VertexBufferManager::PackColor(pkColours[i]);
      std::memcpy(pucVertex + uiOffset, &uiColour, 4);
      uiOffset += 4;
    }
    if (pkTextures) std::memcpy(pucVertex + uiOffset, &pkTextures[i], 8);
  }
  m_spVertexBuffers->EndWrite(kRegion.pkBuffer);
  SetBaseVertex(*pkBuffers, kRegion, uiVertices);
  pkBuffers->SetIndexBuffer(pkIndices, uiIndices);
  pkBuffers->SetPrimitiveType(D3DPT_LINELIST);
  // A line list takes two indices for each segment, so 8 indices make 4 lines. The empty sections
  // clear any strip layout in the record.
  pkBuffers->SetSections({}, uiIndices / 2);
  // The lines are used to find the shader, but the passes below get null geometry and work from
  // the record.
  NiD3DShaderInterface* pkShader = ChooseShader(pkLines, m_spDefaultShaderMaterial, "Do_RenderLines");
  // Already packed: the shader only binds and draws it.
  if (pkShader) RunPasses(*pkShader, nullptr, nullptr, pkLines->GetWorldTransform(), pkLines->GetWorldBound(), pkBuffers);
}

// ---- Points ----

void NiDX9Renderer::Do_RenderPoints(NiParticles* pkPoints) {
  auto* pkData = pkPoints ? NiDynamicCast<NiParticlesData>(pkPoints->GetModelData()) : nullptr;
  uint32_t uiPoints = pkData ? pkData->GetActiveVertexCount() : 0;
  if (m_bDeviceLost || uiPoints == 0 || !pkData->GetVertices()) return;
  const ScopedLock kLock(*this);
  // Points past what the shared index buffer can address are not drawn.
  uiPoints = std::min(uiPoints, NiDX9IndexBufferManager::MAX_POINTS);
  m_spGroups->AddObjectToGroup(m_spGroups->CreateGroup(NiGeometryGroupManager::RING_GROUP), pkData);
  auto* pkBuffers = static_cast<NiGeometryBufferData*>(pkData->GetRendererData());
  if (!pkBuffers) return;
  constexpr uint32_t kFVF = D3DFVF_XYZ | D3DFVF_NORMAL | D3DFVF_DIFFUSE | (1u << D3DFVF_TEXCOUNT_SHIFT);
  // 12 bytes of position, 12 of normal, 4 of colour and 8 of texture coordinates. The offsets 12,
  // 24 and 28 in the write loop follow from this.
  constexpr uint32_t kStride = 36;
  // Each point becomes a quad of four vertices that faces the camera.
  const uint32_t uiVertices = uiPoints * 4;
  pkBuffers->UseVertexFormat(kFVF);
  pkBuffers->ResizeStreams(1);
  pkBuffers->SetStride(0, kStride);
  pkBuffers->SetVertexFlags(NiGeometryBufferData::HAS_COLORS | NiGeometryBufferData::HAS_NORMALS |
                            1u << NiGeometryBufferData::TEXTURE_SET_SHIFT);
  IDirect3DIndexBuffer9* pkIndices = m_spIndexBuffers->ResizeTempPointConnectivity(uiPoints, false, 0, D3DPOOL_MANAGED);
  if (!pkIndices || !NiDX9VertexBufferManager::RenewStreamRegion(*pkBuffers, 0)) return;
  // The camera's right and up in the points' model space.
  SetModelTransform(pkPoints->GetWorldTransform(), false);
  // The SetModelTransform call above has to come first: it brings these two vectors into the
  // points' space.
  const NiPoint3 kRight(m_afModelRight[0], m_afModelRight[1], m_afModelRight[2]);
  const NiPoint3 kUp(m_afModelUp[0], m_afModelUp[1], m_afModelUp[2]);
  // All the quads lie parallel to the same plane, so a single normal serves every vertex.
  const NiPoint3 kFacing = kRight.Cross(kUp);
  NiDX9VertexRegion& kRegion = *pkBuffers->GetRegion(0);
  uint8_t* pucOut =
      m_spVertexBuffers->BeginWrite(kRegion.pkBuffer, kRegion.uiOffset, uiVertices * kStride, kRegion.uiLockFlags);
  if (!pucOut) return;
  static const NiPoint2 kCorners[4] = {NiPoint2(0, 1), NiPoint2(1, 1), NiPoint2(1, 0), NiPoint2(0, 0)};
  const float* pfRadii = pkData->GetRadii();
  const float* pfSizes = pkData->GetSizes();
  const float* pfAngles = pkData->GetRotationAngles();
  const NiColorA* pkColours = pkData->GetColors();
  for (uint32_t p = 0; p < uiPoints; ++p) {
    // Missing radii or sizes count as 1. A radius of 2 and a size of 0.5 give 1, which is half the
    // quad's edge, so the quad measures 2 across.
    const float fSize = (pfRadii ? pfRadii[p] : 1.0f) * (pfSizes ? pfSizes[p] : 1.0f);
    NiPoint3 kPointRight = kRight * fSize;
    NiPoint3 kPointUp = kUp * fSize;
    if (pfAngles) {
      const float fCos = std::cos(pfAngles[p]), fSin = std::sin(pfAngles[p]);
      // Kept in a temporary because the next line still needs the unturned right vector. At a
      // quarter turn, right becomes the old up, and up becomes the old right negated.
      const NiPoint3 kTurnedRight = kPointRight * fCos + kPointUp * fSin;
      kPointUp = kPointUp * fCos - kPointRight * fSin;
      kPointRight = kTurnedRight;
    }
    const NiPoint3& kCentre = pkData->GetVertices()[p];
    // Points without colours are drawn in opaque white.
    const uint32_t uiColour = pkColours ? NiDX9VertexBufferManager::PackColor(pkColours[p]) : 0xFFFFFFFF;
    for (uint32_t c = 0; c < 4; ++c) {
      const NiPoint2& kUV = kCorners[c];
      // Maps 0..1 texture coordinates to -1..1 offsets, with V running downwards. Corner (0, 1)
      // gives -1 and -1, the lower left; corner (1, 0) gives 1 and 1, the upper right.
      const NiPoint3 kCorner = kCentre + kPointRight * (kUV.x * 2.0f - 1.0f) + kPointUp * (1.0f - kUV.y * 2.0f);
      uint8_t* pucVertex = pucOut + (p * 4 + c) * kStride;
      std::memcpy(pucVertex, &kCorner, 12);
      std::memcpy(pucVertex + 12, &kFacing, 12);
      std::memcpy(pucVertex + 24, &uiColour, 4);
      std::memcpy(pucVertex + 28, &kUV, 8);
    }
  }
  m_spVertexBuffers->EndWrite(kRegion.pkBuffer);
  SetBaseVertex(*pkBuffers, kRegion, uiVertices);
  pkBuffers->SetIndexBuffer(pkIndices, uiPoints * 6);
  pkBuffers->SetPrimitiveType(D3DPT_TRIANGLELIST);
  pkBuffers->SetSections({}, uiPoints * 2);
  // The quads carry no blend weights, so the blend state is set for none, whatever an earlier
  // skinned draw left behind.
  m_spStateCache->SetRenderState(D3DRS_VERTEXBLEND, NiDX9StateCache::VertexBlendFor(0));
  NiD3DShaderInterface* pkShader = ChooseShader(pkPoints, m_spDefaultShaderMaterial, "Do_RenderPoints");
  if (pkShader)
    RunPasses(*pkShader, nullptr, nullptr, pkPoints->GetWorldTransform(), pkPoints->GetWorldBound(), pkBuffers);
}

// ---- Precache ----

void NiDX9Renderer::LockPrecache() {
  // The renderer lock is taken first and the precache lock second. Code that took them in the
  // opposite order could deadlock with this.
  LockRenderer();
  GetPrecacheLock().Lock();
}

void NiDX9Renderer::UnlockPrecache() {
  GetPrecacheLock().Unlock();
  UnlockRenderer();
}

// Counts streams, not objects: a mesh whose declaration has two streams adds two entries.
uint32_t NiDX9Renderer::GetPrecacheQueueSize() const {
  uint32_t uiEntries = 0;
  for (const auto& kKey : m_kPrecache) uiEntries += static_cast<uint32_t>(kKey.second.size());
  return uiEntries;
}

// Gives a record its format, strides, vertex count and buffer regions without writing a single
// vertex; PerformPrecache fills them in later. A usable declaration sets the layout, otherwise a
// single fixed-function stream does. Returns false when a region cannot be had or the partition
// has too many bones for that stream.
bool NiDX9Renderer::PrepareForPrecache(NiGeometryBufferData& kBuffers, const NiGeometryData& kData,
                                       NiDX9VertexDeclaration* pkDeclaration) {
  const NiSkinPartition::Partition* pkPartition = kBuffers.GetPartition();
  IDirect3DVertexDeclaration9* pkHandle = nullptr;
  uint32_t uiStreams = 0;
  if (pkDeclaration && pkDeclaration->VertexDeclarationAndStreams(pkHandle, uiStreams) && uiStreams > 0) {
    kBuffers.UseDeclaration(pkHandle);
    kBuffers.ResizeStreams(uiStreams);
    // A record that belongs to a partition is sized for the partition's vertices, not for the
    // whole mesh.
    kBuffers.SetVertexCount(pkPartition ? pkPartition->m_usVertices : kData.GetVertexCount());
    for (uint32_t uiStream = 0; uiStream < uiStreams; ++uiStream) {
      kBuffers.SetStride(uiStream, pkDeclaration->StreamStride(uiStream));
      if (!NiDX9VertexBufferManager::RenewStreamRegion(kBuffers, uiStream)) return false;
    }
    return true;
  }
  // Four matrices at most blend a vertex without a vertex program.
  if (pkPartition && pkPartition->m_usBones > 4) return false;
  const NiDX9VertexBufferManager::Layout kLayout = m_spVertexBuffers->GetVertexLayout(kData, pkPartition);
  kBuffers.UseVertexFormat(kLayout.uiFVF);
  kBuffers.ResizeStreams(1);
  kBuffers.SetStride(0, kLayout.uiStride);
  kBuffers.SetVertexCount(pkPartition ? pkPartition->m_usVertices : kData.GetVertexCount());
  return NiDX9VertexBufferManager::RenewStreamRegion(kBuffers, 0);
}

// Reserves buffer space for a mesh and queues its streams for PerformPrecache. Volatile data
// returns true with nothing queued, as it is packed again anyway. False means that the object is
// of the wrong kind, has no shader or data, or has a record that could not be prepared; its other
// records are queued all the same.
bool NiDX9Renderer::PrecacheGeometry(NiGeometry* pkGeometry, uint32_t uiOptionA, uint32_t uiOptionB) {
  if (!NiIsKindOf(&NiTriBasedGeom::ms_kTypeRecord, pkGeometry)) return false;
  NiGeometryData* pkData = pkGeometry->GetModelData();
  NiD3DShaderInterface* pkChosen = FindShader(*pkGeometry, GetDefaultMaterial());
  if (!pkChosen || !pkData) {
    ReportError("PrecacheGeometry> No shader found for object %s!\n", NameOf(*pkGeometry));
    return false;
  }
  NiSkinInstance* pkSkin = pkGeometry->GetSkinInstance();
  const bool bHardware = pkSkin && IsHardwareSkinned(pkGeometry, pkChosen);
  // Skinning on the processor makes new vertices each frame, so the data is marked volatile from
  // here on, and the next line then leaves.
  if (pkSkin && !bHardware) pkData->SetConsistency(NiGeometryData::VOLATILE);
  if (pkData->GetConsistency() == NiGeometryData::VOLATILE) return true;
  auto* pkShader = dynamic_cast<NiD3DShader*>(pkChosen);
  NiDX9VertexDeclaration* pkDeclaration =
      pkShader ? dynamic_cast<NiDX9VertexDeclaration*>(pkShader->GetDeclaration()) : nullptr;
  // Locked only after the early exits. Anything added between here and UnlockPrecache must not
  // return, or both locks would stay held.
  LockPrecache();
  m_spGroups->AddObjectToGroup(m_spGroups->CreateGroup(NiGeometryGroupManager::PRIVATE_GROUP), pkData, pkSkin,
                               bHardware);
  std::vector<NiGeometryBufferData*> kBuffers;
  if (bHardware) {
    const NiSkinPartition& kPartitions = *pkSkin->GetSkinPartition();
    for (uint32_t i = 0; i < kPartitions.GetPartitionCount(); ++i)
      kBuffers.push_back(static_cast<NiGeometryBufferData*>(kPartitions.GetPartitions()[i].m_pkBuffData));
  } else {
    kBuffers.push_back(static_cast<NiGeometryBufferData*>(pkData->GetRendererData()));
  }
  bool bQueued = true;
  for (NiGeometryBufferData* pkBuffers : kBuffers) {
    if (!pkBuffers || !PrepareForPrecache(*pkBuffers, *pkData, pkDeclaration)) {
      bQueued = false;
      continue;
    }
    // One entry per stream, under the vertex buffer that holds it.
    for (uint32_t uiStream = 0; uiStream < pkBuffers->GetStreamCount(); ++uiStream) {
      // PrepareForPrecache has just renewed a region for each stream, so the region is used
      // without a null test.
      m_kPrecache[pkBuffers->GetRegion(uiStream)->pkBuffer].push_back(
          {pkData, pkBuffers, uiOptionA, uiOptionB, pkSkin, uiStream, pkDeclaration});
    }
  }
  UnlockPrecache();
  return bQueued;
}

// Fills the queued streams, with one lock on each vertex buffer however many entries it holds.
// After that it releases source arrays that static data no longer needs and empties the queue.
void NiDX9Renderer::PerformPrecache() {
  LockPrecache();
  std::vector<const PrecacheEntry*> kPacked;
  for (auto& kKey : m_kPrecache) {
    std::vector<PrecacheEntry>& kEntries = kKey.second;
    if (kEntries.empty()) continue;
    // The lock spans from the lowest start to the highest end of the queued regions. Regions of
    // 720 bytes at 1440 and 360 bytes at 2880 give one lock of 1800 bytes at 1440.
    uint32_t uiStart = UINT32_MAX, uiEnd = 0;
    for (const PrecacheEntry& kEntry : kEntries) {
      const NiDX9VertexRegion& kRegion = *kEntry.pkBuffers->GetRegion(kEntry.uiStream);
      uiStart = std::min(uiStart, kRegion.uiOffset);
      uiEnd = std::max(uiEnd, kRegion.uiOffset + kRegion.uiLength);
    }
    uint8_t* pucLocked = m_spVertexBuffers->BeginWrite(kKey.first, uiStart, uiEnd - uiStart, 0);
    // Entries under a buffer that cannot be locked are passed over. They do not reach kPacked, so
    // they give no cause to release source arrays.
    if (!pucLocked) continue;
    for (const PrecacheEntry& kEntry : kEntries) {
      NiGeometryBufferData& kBuffers = *kEntry.pkBuffers;
      NiDX9VertexRegion& kRegion = *kBuffers.GetRegion(kEntry.uiStream);
      // The lock begins at uiStart and not at the buffer's start, so a region at 2880 in a lock
      // from 1440 is written 1440 bytes in.
      uint8_t* pucTarget = pucLocked + (kRegion.uiOffset - uiStart);
      auto* pkPartition = const_cast<NiSkinPartition::Partition*>(kBuffers.GetPartition());
      constexpr uint32_t kAll = NiDX9VertexBufferManager::REPACK_ALL;
      if (kEntry.spDeclaration) {
        kEntry.spDeclaration->PackVertices(*kEntry.spData, kEntry.spSkin, pkPartition, kAll, &kRegion, kEntry.uiStream,
                                           pucTarget);
      } else if (pkPartition) {
        m_spVertexBuffers->PackPartitionVertices(*kEntry.spData, *pkPartition, kAll, pucTarget);
      } else {
        m_spVertexBuffers->PackGeometryVertices(*kEntry.spData, kBuffers, kAll, pucTarget);
      }
      // Points into the queue's own vectors, which stay unchanged until the clear at the end.
      kPacked.push_back(&kEntry);
      // Indices and base vertex belong to the record as a whole, so they are set once, along with
      // stream 0.
      if (kEntry.uiStream != 0) continue;
      if (pkPartition)
        FillPartitionIndices(kBuffers, *pkPartition, kAll, false);
      else
        FillGeometryIndices(kBuffers, *kEntry.spData, kAll);
      SetBaseVertex(kBuffers, kRegion, kBuffers.GetVertexCount());
    }
    m_spVertexBuffers->EndWrite(kKey.first);
  }
  // Static data lives in its buffers now: what the keep flags do not keep goes.
  for (const PrecacheEntry* pkEntry : kPacked) {
    NiGeometryData& kData = *pkEntry->spData;
    // Data that may still change keeps its arrays, since packing it again reads from them.
    if (kData.GetConsistency() != NiGeometryData::STATIC) continue;
    kData.ClearChanges();
    kData.ReleaseUnkeptArrays();
    NiSkinData* pkSkinData = pkEntry->spSkin ? pkEntry->spSkin->GetSkinData() : nullptr;
    // The per-vertex bone data goes as well, unless the keep flags ask for it.
    if (pkSkinData && !(kData.GetKeepFlags() & NiGeometryData::KEEP_BONE_DATA)) pkSkinData->FreeBoneVertexData();
  }
  m_kPrecache.clear();
  UnlockPrecache();
}
