/*
 * Keeps the named constants of one shader program as a list of entries and, for a draw, turns them
 * into 32-bit register lanes that it hands to the program. Registration builds an entry of one
 * kind and puts it in a slot of m_kEntries, whose index is also how operator entries name their
 * operands. SetShaderConstants walks the slots in order, SetEntry picks the setter for the kind,
 * and the setters shape their data with ConvertData or Repack before Send or SendArray passes it
 * on. Two kinds of state live on the geometry: a cache of extra data lookups, read by position and
 * so dependent on a repeated walk order, and a saved block of vertex constants that later draws
 * can restore. Failures travel back as result codes and become messages in ReportFailure.
 */
#include "engine/render/NiD3DShaderConstantMap.h"

#include <algorithm>
#include <cstring>
#include <strings.h>

#include "engine/render/NiD3DShaderProgram.h"
#include "engine/render/NiDX9ConstantCache.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/render/NiDX9StateCache.h"
#include "engine/scene/NiBooleanExtraData.h"
#include "engine/scene/NiColorExtraData.h"
#include "engine/scene/NiFloatExtraData.h"
#include "engine/scene/NiFloatsExtraData.h"
#include "engine/scene/NiGeometry.h"
#include "engine/scene/NiGlobalConstantEntry.h"
#include "engine/scene/NiIntegerExtraData.h"
#include "engine/scene/NiSCMExtraData.h"
#include "engine/scene/NiShaderFactory.h"
#include "engine/system/NiMemcpy.h"
#include "platform/d3d9/IDirect3DDevice9.h"
#include "platform/d3dx/D3DXMath.h"

// While this is off, a constant with RESULT_NO_EFFECT still makes SetShaderConstants return false,
// but no message is written.
bool NiD3DShaderConstantMap::ms_bReportMissingEffects = false;

namespace {

using Entry = NiConstantMapEntry;

// The operation sits in the top four bits of an operator entry's extra value, the two operand
// slots in bits 0 to 11 and 12 to 23, and the modifiers in bits 24 and 25. For example, 0x11002001
// multiplies slot 1 by slot 2 and inverts the product.
constexpr uint32_t kOperatorMultiply = 0x1;
constexpr uint32_t kOperatorDivide = 0x2;
constexpr uint32_t kOperatorAdd = 0x3;
constexpr uint32_t kOperatorSubtract = 0x4;
constexpr uint32_t kOperatorInvert = 1u << 24;
constexpr uint32_t kOperatorTranspose = 1u << 25;

bool IsMatrixType(uint32_t uiType) { return uiType == Entry::ATTRIB_MATRIX3 || uiType == Entry::ATTRIB_MATRIX4; }
// OperatorConstant handles a type that is neither matrix nor scalar as a plain vector of four
// lanes.
bool IsScalarType(uint32_t uiType) { return uiType == Entry::ATTRIB_UNSIGNEDINT || uiType == Entry::ATTRIB_FLOAT; }

// The vector as a row times the matrix.
void ConstantVectorTransform(const float* pfVector, const float* pfMatrix, float* pfOut) {
  // pfOut must not overlap pfVector, which is still being read while results are written. With an
  // identity matrix whose element 12 is 5, the vector (1, 2, 3, 1) becomes (6, 2, 3, 1).
  for (int iColumn = 0; iColumn < 4; ++iColumn) {
    float fSum = 0.0f;
    for (int iRow = 0; iRow < 4; ++iRow) fSum += pfVector[iRow] * pfMatrix[iRow * 4 + iColumn];
    pfOut[iColumn] = fSum;
  }
}

// One 32-bit lane as it is: integer registers keep the bits.
float ConstantLane(const void* pvData, uint32_t uiIndex, uint32_t uiStride) {
  // memcpy puts no alignment demand on the data. Four bytes are read whatever the stride is, so
  // callers must rule out strides below 4, as ConvertData does.
  float fLane;
  std::memcpy(&fLane, static_cast<const uint8_t*>(pvData) + static_cast<size_t>(uiIndex) * uiStride, 4);
  return fLane;
}

}  // namespace

void NiD3DShaderConstantMap::MatrixProduct(const float* pfA, const float* pfB, float* pfOut) {
  // The local copies let pfOut be the same array as pfA or pfB.
  D3DXMATRIX kA, kB, kOut;
  std::memcpy(&kA, pfA, sizeof(kA));
  std::memcpy(&kB, pfB, sizeof(kB));
  D3DXMatrixMultiply(&kOut, &kA, &kB);
  std::memcpy(pfOut, &kOut, sizeof(kOut));
}

void NiD3DShaderConstantMap::MatrixInvertTranspose(float* pfMatrix, bool bInvert, bool bTranspose) {
  D3DXMATRIX kMatrix, kOut;
  std::memcpy(&kMatrix, pfMatrix, sizeof(kMatrix));
  // D3DXMatrixInverse returns null for a matrix without an inverse. The matrix then stays as it
  // was, and a requested transpose is still applied to it.
  if (bInvert && D3DXMatrixInverse(&kOut, nullptr, &kMatrix)) kMatrix = kOut;
  if (bTranspose) {
    D3DXMatrixTranspose(&kOut, &kMatrix);
    kMatrix = kOut;
  }
  std::memcpy(pfMatrix, &kMatrix, sizeof(kMatrix));
}

NiD3DShaderConstantMap::NiD3DShaderConstantMap(NiDX9Renderer* pkRenderer, uint32_t uiProgramType)
    : NiConstantMap(uiProgramType), m_pkRenderer(pkRenderer) {
  // Without a renderer the device and state pointers stay null. Entries can still be registered
  // and found, and SetShaderConstants then skips the saved vertex block.
  if (!pkRenderer) return;
  m_pkDevice = pkRenderer->GetD3DDevice();
  // This reference keeps the device alive until the destructor releases it; the renderer and its
  // state cache are held without one.
  if (m_pkDevice) m_pkDevice->AddRef();
  m_pkRenderState = pkRenderer->GetRenderState();
}

NiD3DShaderConstantMap::~NiD3DShaderConstantMap() {
  // RegisterGlobal handed out a pointer to the entry's data, so the global is withdrawn while the
  // entry still exists.
  for (const NiPointer<Entry>& spEntry : m_kEntries) {
    if (spEntry && spEntry->GetKind() == Entry::GLOBAL) NiShaderFactory::UnregisterGlobalValue(spEntry->GetKey());
  }
  m_kEntries.clear();
  if (m_pkDevice) m_pkDevice->Release();
}

uint32_t NiD3DShaderConstantMap::RegisterEntry(const NiFixedString& kKey, uint32_t uiFlags, uint32_t uiExtra,
                                               uint32_t uiRegister, uint32_t uiRegisterCount,
                                               const NiFixedString& kVariable, uint32_t uiDataSize,
                                               uint32_t uiDataStride, const void* pvData, bool bCopyData) {
  m_uiLastResult = RESULT_OK;
  // Key, flags and extra must all match, so one key can have several entries that differ in the
  // other two, and a lookup by key then finds the first. The check is made here alone: calling a
  // kind's own Register method directly, or StoreEntry, accepts duplicates.
  for (const NiPointer<Entry>& spEntry : m_kEntries) {
    if (spEntry && spEntry->GetKey() == kKey && spEntry->GetFlags() == uiFlags && spEntry->GetExtra() == uiExtra) {
      return m_uiLastResult = RESULT_ENTRY_PRESENT;
    }
  }
  switch (uiFlags & Entry::KIND_MASK) {
    case Entry::LITERAL:
      m_uiLastResult = RegisterLiteral(kKey, uiFlags, uiExtra, uiRegister, uiRegisterCount, kVariable, uiDataSize,
                                       uiDataStride, pvData, bCopyData);
      break;
    case Entry::PREDEFINED:
      m_uiLastResult = RegisterPredefined(kKey, uiExtra, uiRegister, kVariable);
      break;
    case Entry::ATTRIBUTE:
      m_uiLastResult = RegisterAttribute(kKey, uiFlags, uiExtra, uiRegister, uiRegisterCount, kVariable, uiDataSize,
                                         uiDataStride, pvData, bCopyData);
      break;
    case Entry::GLOBAL:
      m_uiLastResult = RegisterGlobal(kKey, uiFlags, uiExtra, uiRegister, uiRegisterCount, kVariable, uiDataSize,
                                      uiDataStride, pvData, bCopyData);
      break;
    case Entry::OPERATOR:
      m_uiLastResult = RegisterOperator(kKey, uiFlags, uiExtra, uiRegister, uiRegisterCount, kVariable);
      break;
    case Entry::OBJECT:
      // The object type travels in bits 8 to 15 of the flags: a value of 0x300 there means type 3.
      // RegisterObject packs it back into the same bits.
      m_uiLastResult = RegisterObject(kKey, uiRegister, kVariable, uiExtra, (uiFlags >> 8) & 0xFF);
      break;
    default:
      m_uiLastResult = RESULT_INVALID_MAPPING;
  }
  return m_uiLastResult;
}

uint32_t NiD3DShaderConstantMap::RegisterPredefined(const NiFixedString& kKey, uint32_t uiExtra, uint32_t uiRegister,
                                                    const NiFixedString& kVariable) {
  NiPointer<Entry> spEntry = new Entry(kKey);
  spEntry->SetFlags(Entry::PREDEFINED);
  spEntry->SetExtra(uiExtra);
  spEntry->SetShaderRegister(uiRegister);
  spEntry->SetVariableName(kVariable);
  // The entry joins the list after it has been prepared. If that fails, the smart pointer drops it
  // and the list is unchanged.
  uint32_t uiResult = PreparePredefined(spEntry);
  return uiResult == RESULT_OK ? StoreEntry(spEntry) : uiResult;
}

uint32_t NiD3DShaderConstantMap::RegisterAttribute(const NiFixedString& kKey, uint32_t uiFlags, uint32_t uiExtra,
                                                   uint32_t uiRegister, uint32_t uiRegisterCount,
                                                   const NiFixedString& kVariable, uint32_t uiDataSize,
                                                   uint32_t uiDataStride, const void* pvData, bool bCopyData) {
  NiPointer<Entry> spEntry = new Entry(kKey);
  spEntry->SetFlags((uiFlags & ~Entry::KIND_MASK) | Entry::ATTRIBUTE);
  spEntry->SetExtra(uiExtra);
  spEntry->SetShaderRegister(uiRegister);
  spEntry->SetRegisterCount(uiRegisterCount);
  spEntry->SetVariableName(kVariable);
  // The data is optional here and serves as a default: SetAttributeValue sends it when the
  // geometry has no extra data under this key.
  if (pvData) spEntry->StoreData(uiDataSize, uiDataStride, pvData, bCopyData);
  return StoreEntry(spEntry);
}

uint32_t NiD3DShaderConstantMap::RegisterLiteral(const NiFixedString& kKey, uint32_t uiFlags, uint32_t uiExtra,
                                                 uint32_t uiRegister, uint32_t uiRegisterCount,
                                                 const NiFixedString& kVariable, uint32_t uiDataSize,
                                                 uint32_t uiDataStride, const void* pvData, bool bCopyData) {
  // A size listed below overrides the type in the caller's flags; with other sizes, such as 4, the
  // caller's type stands. Sizes 32 and 48 are two and three rows of four floats, and at a stride
  // of 4 ConvertData leaves the missing rows of the matrix zero.
  uint32_t uiType = uiFlags & 0xFF;
  switch (uiDataSize) {
    case 8: uiType = Entry::ATTRIB_POINT2; break;
    case 12: uiType = Entry::ATTRIB_POINT3; break;
    case 16: uiType = Entry::ATTRIB_POINT4; break;
    case 36: uiType = Entry::ATTRIB_MATRIX3; break;
    case 32: case 48: case 64: uiType = Entry::ATTRIB_MATRIX4; break;
    default: break;
  }
  NiPointer<Entry> spEntry = new Entry(kKey);
  // The mask clears the caller's type byte and top four bits, so neither mixes with the kind and
  // the derived type that are ORed in.
  spEntry->SetFlags((uiFlags & 0x0FFFFF00) | Entry::LITERAL | uiType);
  spEntry->SetExtra(uiExtra);
  spEntry->SetShaderRegister(uiRegister);
  spEntry->SetRegisterCount(uiRegisterCount);
  spEntry->SetVariableName(kVariable);
  spEntry->StoreData(uiDataSize, uiDataStride, pvData, bCopyData);
  return StoreEntry(spEntry);
}

uint32_t NiD3DShaderConstantMap::RegisterGlobal(const NiFixedString& kKey, uint32_t uiFlags, uint32_t uiExtra,
                                                uint32_t uiRegister, uint32_t uiRegisterCount,
                                                const NiFixedString& kVariable, uint32_t uiDataSize,
                                                uint32_t uiDataStride, const void* pvData, bool bCopyData) {
  NiPointer<Entry> spEntry = new Entry(kKey);
  spEntry->SetFlags((uiFlags & ~Entry::KIND_MASK) | Entry::GLOBAL);
  spEntry->SetExtra(uiExtra);
  spEntry->SetShaderRegister(uiRegister);
  spEntry->SetRegisterCount(uiRegisterCount);
  spEntry->SetVariableName(kVariable);
  spEntry->StoreData(uiDataSize, uiDataStride, pvData, bCopyData);
  uint32_t uiResult = StoreEntry(spEntry);
  if (uiResult == RESULT_OK) {
    // The global is published after the entry has a slot, and with the entry's own data source
    // instead of pvData, so both refer to the same storage.
    NiShaderFactory::RegisterGlobalValue(kKey, spEntry->GetAttributeType(), uiDataSize, spEntry->GetDataSource());
  }
  return uiResult;
}

uint32_t NiD3DShaderConstantMap::RegisterOperator(const NiFixedString& kKey, uint32_t uiFlags, uint32_t uiExtra,
                                                  uint32_t uiRegister, uint32_t uiRegisterCount,
                                                  const NiFixedString& kVariable) {
  NiPointer<Entry> spEntry = new Entry(kKey);
  spEntry->SetFlags((uiFlags & ~Entry::KIND_MASK) | Entry::OPERATOR);
  // The operand slots inside uiExtra are not checked here. They are resolved at each draw, so an
  // operator may be registered before its operands.
  spEntry->SetExtra(uiExtra);
  spEntry->SetShaderRegister(uiRegister);
  spEntry->SetRegisterCount(uiRegisterCount);
  spEntry->SetVariableName(kVariable);
  return StoreEntry(spEntry);
}

uint32_t NiD3DShaderConstantMap::RegisterObject(const NiFixedString& kKey, uint32_t uiRegister,
                                                const NiFixedString& kVariable, uint32_t uiExtra,
                                                uint32_t uiObjectType) {
  NiPointer<Entry> spEntry = new Entry(kKey);
  spEntry->SetFlags(Entry::OBJECT + ((uiObjectType & 0xFF) << 8));
  spEntry->SetExtra(uiExtra);
  spEntry->SetShaderRegister(uiRegister);
  spEntry->SetVariableName(kVariable);
  // As with predefined entries, a mapping that cannot be prepared never reaches the list.
  uint32_t uiResult = PrepareObject(spEntry);
  return uiResult == RESULT_OK ? StoreEntry(spEntry) : uiResult;
}

uint32_t NiD3DShaderConstantMap::DropEntry(const NiFixedString& kKey) {
  uint32_t uiIndex = FindEntryIndex(kKey);
  if (uiIndex == NOT_FOUND) return RESULT_UNKNOWN_ENTRY;
  if (m_kEntries[uiIndex]->GetKind() == Entry::GLOBAL) NiShaderFactory::UnregisterGlobalValue(kKey);
  // The slot is emptied, not erased. Erasing would shift the later entries and make operator
  // entries point at the wrong operands.
  m_kEntries[uiIndex] = nullptr;
  return m_uiLastResult;
}

NiConstantMapEntry* NiD3DShaderConstantMap::FindEntry(const NiFixedString& kKey) const {
  uint32_t uiIndex = FindEntryIndex(kKey);
  return uiIndex == NOT_FOUND ? nullptr : m_kEntries[uiIndex];
}

uint32_t NiD3DShaderConstantMap::FindEntryIndex(const NiFixedString& kKey) const {
  const char* pcKey = kKey;
  if (!pcKey) return NOT_FOUND;
  for (uint32_t i = 0; i < m_kEntries.size(); ++i) {
    // Emptied slots and entries without a key are passed over, because strcasecmp cannot take a
    // null pointer.
    const char* pcListed = m_kEntries[i] ? static_cast<const char*>(m_kEntries[i]->GetKey()) : nullptr;
    if (pcListed && strcasecmp(pcListed, pcKey) == 0) return i;
  }
  return NOT_FOUND;
}

NiConstantMapEntry* NiD3DShaderConstantMap::EntryAt(uint32_t uiIndex) const {
  // A slot within range can be null too, after DropEntry, so callers have to test the result in
  // either case.
  return uiIndex < m_kEntries.size() ? m_kEntries[uiIndex] : nullptr;
}

uint32_t NiD3DShaderConstantMap::StoreEntry(NiConstantMapEntry* pkEntry) {
  if (!pkEntry) return RESULT_NULL_ENTRY;
  // The first emptied slot is filled before the list grows. If slot 1 of three was dropped, the
  // next entry gets index 1, and an operator that names slot 1 reads the new entry from then on.
  for (NiPointer<Entry>& spSlot : m_kEntries) {
    if (!spSlot) {
      spSlot = pkEntry;
      return RESULT_OK;
    }
  }
  m_kEntries.push_back(pkEntry);
  return RESULT_OK;
}

const char* const NiD3DShaderConstantMap::LOOKUP_CACHE_NAME = "__RUR_SCMData";

// A failing entry does not stop the walk, so the constants after it are still set. Once the
// geometry's saved block has been restored, the walk is limited to the entries that
// ChangesBetweenDraws picks out.
bool NiD3DShaderConstantMap::SetShaderConstants(NiD3DShaderProgram* pkProgram, const DrawContext& kContext) {
  m_pkCurrentProgram = pkProgram;
  NiGeometry* pkGeometry = kContext.pkGeometry;
  // Only the first pass's own vertex map keeps the geometry's saved block:
  // a later map of the same draw would find the dirty flag already cleared
  // and skip constants the block does not hold.
  const bool bCaching = pkGeometry && pkGeometry->GetShaderCacheEnabled() && pkProgram &&
                        pkProgram->GetProgramType() == NiGPUProgram::PROGRAM_VERTEX && kContext.uiPass == 0 &&
                        !kContext.bShaderWide && m_pkRenderState;
  NiDX9ConstantCache::VertexBlock kBlock;
  bool bReuse = false;
  if (bCaching) {
    kBlock = {static_cast<float*>(pkGeometry->GetShaderCacheBlock()),
              static_cast<int32_t>(pkGeometry->GetShaderCacheSize())};
    // Only a restored block is reused: none was saved when no constant was
    // set last time.
    bReuse = !pkGeometry->GetShaderCacheStale() && m_pkRenderState->GetConstantCache().RestoreVertexBlock(kBlock);
    // The flag is cleared even when the restore failed, because in that case the loop below sets
    // the full list and the block is saved anew.
    pkGeometry->SetShaderCacheStale(false);
  }
  bool bAllSet = true;
  for (uint32_t i = 0; i < m_kEntries.size(); ++i) {
    // The counted copy keeps the entry alive while it is being set, even if its slot is emptied
    // meanwhile.
    NiPointer<Entry> spEntry = m_kEntries[i];
    if (!spEntry) continue;
    if (bReuse && !ChangesBetweenDraws(*spEntry)) continue;
    // With neither a register nor a variable name there is nowhere to send the value. Such an
    // entry is still useful as an operand, since EvaluateOperand reads it straight from its slot.
    if (spEntry->GetShaderRegister() == Entry::NO_REGISTER && !spEntry->GetVariableName().Exists()) continue;
    uint32_t uiResult = SetEntry(pkProgram, spEntry, kContext);
    if (uiResult == RESULT_OK) continue;
    ReportFailure(spEntry, uiResult);
    bAllSet = false;
  }
  const bool bSoftware = m_pkRenderer && m_pkRenderer->IsSoftwareVertexProcessing();
  // Saving has to wait until the loop has sent this draw's constants, and is pointless after a
  // reuse. The pointer and count then go back to the geometry, where the next draw reads them for
  // its restore.
  if (bCaching && !bReuse && m_pkRenderState->GetConstantCache().SaveVertexBlock(kBlock, bSoftware)) {
    pkGeometry->SetShaderCacheBlock(kBlock.pfData, static_cast<uint32_t>(kBlock.iCount));
  }
  return bAllSet;
}

uint32_t NiD3DShaderConstantMap::CountAttributeEntries() const {
  // Entries without register and variable name are counted as well, although FillLookupCache skips
  // them, so the count is an upper bound on what one fill appends.
  auto IsAttribute = [](const NiPointer<Entry>& spEntry) { return spEntry && spEntry->GetKind() == Entry::ATTRIBUTE; };
  return static_cast<uint32_t>(std::count_if(m_kEntries.begin(), m_kEntries.end(), IsAttribute));
}

void NiD3DShaderConstantMap::FillLookupCache(NiGeometry* pkGeometry, NiSCMExtraData* pkCache, uint32_t uiPass,
                                             bool bShaderWide) {
  // The order and the skip test must stay the same as in SetShaderConstants, because cached
  // lookups are matched by their position in the walk. The returned extra data is ignored; filling
  // the cache is the purpose of the call.
  for (const NiPointer<Entry>& spEntry : m_kEntries) {
    if (!spEntry || spEntry->GetKind() != Entry::ATTRIBUTE) continue;
    if (spEntry->GetShaderRegister() == Entry::NO_REGISTER && !spEntry->GetVariableName().Exists()) continue;
    LookUpAttribute(*spEntry, pkGeometry, pkCache, uiPass, bShaderWide);
  }
}

namespace {

// The cached extra data may have left the geometry since it was cached.
bool ConstantMapStillAttached(const NiGeometry& kGeometry, const NiExtraData* pkExtra) {
  // Only addresses are compared, so pkExtra is not dereferenced here. LookUpAttribute relies on
  // that and runs this test before it reads the cached object's name.
  for (uint16_t i = 0; i < kGeometry.GetExtraDataSize(); ++i) {
    if (kGeometry.GetExtraDataAt(i) == pkExtra) return true;
  }
  return false;
}

}  // namespace

NiExtraData* NiD3DShaderConstantMap::LookUpAttribute(const NiConstantMapEntry& kEntry, NiGeometry* pkGeometry,
                                                      NiSCMExtraData* pkCache, uint32_t uiPass,
                                                      bool bShaderWide) const {
  if (!pkCache) return pkGeometry->GetExtraData(kEntry.GetKey());
  const uint32_t uiList = GetProgramType() == NiGPUProgram::PROGRAM_PIXEL ? 0 : 1;
  // The pass fills the upper half and the register the lower: pass 2 with register 5 gives
  // 0x00020005, and the shader-wide map gives 0x00FF0005.
  const uint32_t uiTag = ((bShaderWide ? 255u : uiPass) << 16) | (kEntry.GetShaderRegister() & 0xFFFF);
  // The list is not searched; just the slot at the cursor is tried. The cursor only moves forward
  // here, so it must be set back before a repeated walk can hit the same slots.
  const uint32_t uiCursor = pkCache->GetFillCount(uiList);
  // A full list is left alone and the lookup goes directly to the geometry, so nothing is written
  // past the capacity.
  if (uiCursor >= pkCache->GetCapacity(uiList)) return pkGeometry->GetExtraData(kEntry.GetKey());
  NiSCMExtraData::Entry& kSlot = pkCache->GetEntries(uiList)[uiCursor];
  // The tag alone is not enough for a hit: the object must still be on the geometry and carry the
  // entry's key, as another constant can share the same pass and register.
  if (kSlot.m_uiTag == uiTag && kSlot.m_pkExtraData && ConstantMapStillAttached(*pkGeometry, kSlot.m_pkExtraData) &&
      kSlot.m_pkExtraData->GetName() == kEntry.GetKey()) {
    pkCache->SetFillCount(uiList, uiCursor + 1);
    return kSlot.m_pkExtraData;
  }
  NiExtraData* pkExtra = pkGeometry->GetExtraData(kEntry.GetKey());
  // A miss overwrites the slot in place. When the geometry has no such data the cursor stays put,
  // and the next entry uses this slot, so absent attributes take no room and do not disturb the
  // order on the next walk.
  if (pkExtra) {
    kSlot = {uiTag, pkExtra};
    pkCache->SetFillCount(uiList, uiCursor + 1);
  }
  return pkExtra;
}

uint32_t NiD3DShaderConstantMap::SetEntry(NiD3DShaderProgram* pkProgram, NiConstantMapEntry* pkEntry,
                                          const DrawContext& kContext) {
  switch (pkEntry->GetKind()) {
    case Entry::LITERAL: return SetLiteralValue(pkProgram, pkEntry);
    case Entry::PREDEFINED: return SetPredefinedValue(pkProgram, pkEntry, kContext);
    case Entry::ATTRIBUTE: return SetAttributeValue(pkProgram, pkEntry, kContext);
    case Entry::GLOBAL: return SetGlobalValue(pkProgram, pkEntry);
    case Entry::OPERATOR: return OperatorConstant(pkProgram, pkEntry, kContext);
    case Entry::OBJECT: return SetObjectValue(pkProgram, pkEntry, kContext);
    default: return RESULT_INVALID_MAPPING;
  }
}

void NiD3DShaderConstantMap::ReportFailure(NiConstantMapEntry* pkEntry, uint32_t uiResult) const {
  const char* pcKey = pkEntry->GetKey();
  // The key is printed with %s, which needs a real string.
  if (!pcKey) pcKey = "";
  switch (uiResult) {
    case RESULT_UNKNOWN_ENTRY:
      NiRenderer::ReportError("NiD3DShaderConstantMap::SetShaderConstants - Constant %s has unknown entry 0x%8x\n",
                              pcKey, pkEntry->GetInternal());
      break;
    case RESULT_INVALID_MAPPING:
      NiRenderer::ReportError("NiD3DShaderConstantMap::SetShaderConstants - Constant %s has invalid mapping 0x%8x\n",
                              pcKey, pkEntry->GetKind());
      break;
    case RESULT_REFUSED:
      NiRenderer::ReportError("NiD3DShaderConstantMap::SetShaderConstants - Constant %s failed to be set\n", pcKey);
      break;
    case RESULT_NO_EFFECT:
      if (ms_bReportMissingEffects) {
        NiRenderer::ReportWarning(
            "NiD3DShaderConstantMap::SetShaderConstants - Constant %s references a nonexistent NiDynamicEffect "
            "object. Default values used.\n",
            pcKey);
      }
      break;
    // RESULT_NOTHING has no case of its own, so a literal whose data cannot be converted, for
    // instance, is reported here.
    default:
      NiRenderer::ReportError(
          "NiD3DShaderConstantMap::SetShaderConstants - Constant %s failed to be set with unknown error\n", pcKey);
  }
}

uint32_t NiD3DShaderConstantMap::Send(NiD3DShaderProgram* pkProgram, NiConstantMapEntry* pkEntry,
                                      const float* pfValue) {
  const uint32_t uiType = pkEntry->GetAttributeType();
  // Zero rows marks a value that is not a matrix. A matrix3 is expected with four lanes to a row,
  // the layout ConvertData produces. A null program ends in RESULT_REFUSED.
  const uint32_t uiRows = uiType == Entry::ATTRIB_MATRIX3 ? 3 : uiType == Entry::ATTRIB_MATRIX4 ? 4 : 0;
  return pkProgram && pkProgram->SetShaderConstant(pkEntry, pfValue, uiRows) ? RESULT_OK : RESULT_REFUSED;
}

bool NiD3DShaderConstantMap::ConvertData(uint32_t uiType, const void* pvData, uint32_t uiSize, uint32_t uiStride,
                                         float afOut[16]) {
  // Clearing first means the output is defined even when the result is false, and lanes that no
  // data reaches read as zero.
  std::fill(afOut, afOut + 16, 0.0f);
  if (!pvData || uiSize == 0) return false;
  if (uiStride == 0) uiStride = uiSize;
  // Apart from bool, the number of lanes and not the type picks the layout: 12 bytes at a stride
  // of 4 are three lanes, 36 bytes are nine. A zero stride has made the whole data count as one
  // element.
  const uint32_t uiCount = uiSize / uiStride;
  const bool bUnsigned = uiType == Entry::ATTRIB_UNSIGNEDINT;
  // A bool is a single byte, widened to an integer whose bits go into the first lane. It is
  // handled before the stride test, which would turn away one-byte data.
  if (uiType == Entry::ATTRIB_BOOL) {
    int32_t iValue = *static_cast<const uint8_t*>(pvData);
    std::memcpy(afOut, &iValue, 4);
    return true;
  }
  if (uiStride < 4) return false;
  auto Lane = [&](uint32_t i) { return ConstantLane(pvData, i, uiStride); };
  float fOne = 1.0f;
  // The filler for a missing fourth lane must match the register type: unsigned data needs the
  // bits of integer 1, which differ from those of 1.0f.
  if (bUnsigned) {
    uint32_t uiOne = 1;
    std::memcpy(&fOne, &uiOne, 4);
  }
  switch (uiCount) {
    // A single value is repeated in the four lanes and a pair is repeated once, so (3, 7) becomes
    // (3, 7, 3, 7).
    case 1: std::fill(afOut, afOut + 4, Lane(0)); return true;
    case 2: afOut[0] = afOut[2] = Lane(0); afOut[1] = afOut[3] = Lane(1); return true;
    case 3: afOut[0] = Lane(0); afOut[1] = Lane(1); afOut[2] = Lane(2); afOut[3] = fOne; return true;
    case 4: case 8: case 12: case 16:
      for (uint32_t i = 0; i < uiCount; ++i) afOut[i] = Lane(i);
      return true;
    case 9:
      // Nine tightly packed lanes are spread to rows of four: lane 5, in row 1 and column 2, lands
      // in afOut[6]. The fourth column and row stay zero.
      for (uint32_t uiRow = 0; uiRow < 3; ++uiRow) {
        for (uint32_t uiColumn = 0; uiColumn < 3; ++uiColumn) afOut[uiRow * 4 + uiColumn] = Lane(uiRow * 3 + uiColumn);
      }
      return true;
    default:
      return false;
  }
}

bool NiD3DShaderConstantMap::Repack(const void* pvData, uint32_t uiSize, uint32_t uiStride,
                                    uint32_t& uiRegistersPerElement) {
  uint32_t uiFloats = 1;
  bool bKnown = true;
  // The stride decides how many registers an element takes and how many floats each receives. An
  // element of 36 bytes becomes three registers of three floats, so 72 bytes fill six registers. A
  // stride not listed makes the result false.
  switch (uiStride) {
    case 4: case 8: case 12: case 16: uiRegistersPerElement = 1; uiFloats = uiStride / 4; break;
    case 32: uiRegistersPerElement = 2; uiFloats = 4; break;
    case 36: uiRegistersPerElement = 3; uiFloats = 3; break;
    case 48: uiRegistersPerElement = 3; uiFloats = 4; break;
    case 64: uiRegistersPerElement = 4; uiFloats = 4; break;
    default: uiRegistersPerElement = 1; uiFloats = 1; bKnown = false; break;
  }
  // Bytes after the last whole element are dropped: 40 bytes at a stride of 16 give two elements.
  const uint32_t uiElements = uiStride ? uiSize / uiStride : 0;
  // m_kPacked is scratch space shared by the array setters, and its content lasts until the next
  // call. The zero fill supplies the lanes an element does not cover, such as the fourth one of a
  // 12-byte element.
  m_kPacked.assign(static_cast<size_t>(uiElements) * uiRegistersPerElement * 4, 0.0f);
  const auto* pucData = static_cast<const uint8_t*>(pvData);
  // Null data copies nothing and leaves the registers zero, without making the stride count as
  // unknown.
  for (uint32_t uiElement = 0; uiElement < uiElements && pucData; ++uiElement) {
    for (uint32_t uiRegister = 0; uiRegister < uiRegistersPerElement; ++uiRegister) {
      const size_t stSource = static_cast<size_t>(uiElement) * uiStride + uiRegister * uiFloats * 4;
      // The copy is cut to what remains of the element, so with an unlisted stride of 2 two bytes
      // are copied, not four.
      const size_t stBytes = std::min<size_t>(uiFloats * 4, uiStride - std::min<size_t>(uiStride, uiRegister * uiFloats * 4));
      // A register holds four floats; a copy that fails leaves it zero.
      if (NiMemcpy(&m_kPacked[(static_cast<size_t>(uiElement) * uiRegistersPerElement + uiRegister) * 4],
                   4 * sizeof(float), pucData + stSource, stBytes) != 0)
        bKnown = false;
    }
  }
  return bKnown;
}

uint32_t NiD3DShaderConstantMap::SendArray(NiD3DShaderProgram* pkProgram, NiConstantMapEntry* pkEntry,
                                           const void* pvData, uint32_t uiSize, uint32_t uiStride) {
  uint32_t uiRegistersPerElement = 1;
  // An unlisted stride ends here, before the program is asked to set anything.
  if (!Repack(pvData, uiSize, uiStride, uiRegistersPerElement)) return RESULT_NOTHING;
  const uint32_t uiElements = uiStride ? uiSize / uiStride : 0;
  bool bSet = pkProgram && pkProgram->SetShaderConstantArray(pkEntry, m_kPacked.data(), uiElements,
                                                              uiRegistersPerElement, nullptr);
  return bSet ? RESULT_OK : RESULT_REFUSED;
}

uint32_t NiD3DShaderConstantMap::SetLiteralValue(NiD3DShaderProgram* pkProgram, NiConstantMapEntry* pkEntry) {
  // Arrays can have many elements and go out through Repack; other literals have to fit the 16
  // lanes of ConvertData.
  if (pkEntry->GetAttributeType() == Entry::ATTRIB_ARRAY) {
    return SendArray(pkProgram, pkEntry, pkEntry->GetDataSource(), pkEntry->GetDataSize(), pkEntry->GetDataStride());
  }
  float afValue[16];
  if (!ConvertData(pkEntry->GetAttributeType(), pkEntry->GetDataSource(), pkEntry->GetDataSize(),
                   pkEntry->GetDataStride(), afValue)) {
    return RESULT_NOTHING;
  }
  return Send(pkProgram, pkEntry, afValue);
}

uint32_t NiD3DShaderConstantMap::SetGlobalValue(NiD3DShaderProgram* pkProgram, NiConstantMapEntry* pkEntry) {
  // The global's current value: effects change it between draws.
  const void* pvData = pkEntry->GetDataSource();
  uint32_t uiSize = pkEntry->GetDataSize();
  // The entry's own data is the fallback when no global is registered under the key. Data and size
  // come from the global, while type and stride remain the entry's.
  if (NiGlobalConstantEntry* pkGlobal = NiShaderFactory::FindGlobalValue(pkEntry->GetKey())) {
    pvData = pkGlobal->GetData();
    uiSize = pkGlobal->GetDataSize();
  }
  const uint32_t uiType = pkEntry->GetAttributeType();
  if (uiType == Entry::ATTRIB_ARRAY) return SendArray(pkProgram, pkEntry, pvData, uiSize, pkEntry->GetDataStride());
  // A type outside this range is passed over as a success, so nothing is sent or reported and the
  // registers keep what they held. The same goes for a failed conversion below.
  if (uiType != Entry::ATTRIB_BOOL && (uiType < Entry::ATTRIB_UNSIGNEDINT || uiType > Entry::ATTRIB_COLOR)) {
    return RESULT_OK;
  }
  float afValue[16];
  if (!ConvertData(uiType, pvData, uiSize, pkEntry->GetDataStride() ? pkEntry->GetDataStride() : 4, afValue)) {
    return RESULT_OK;
  }
  return Send(pkProgram, pkEntry, afValue);
}

uint32_t NiD3DShaderConstantMap::SetAttributeValue(NiD3DShaderProgram* pkProgram, NiConstantMapEntry* pkEntry,
                                                   const DrawContext& kContext) {
  if (!kContext.pkGeometry) return RESULT_NOTHING;
  // The lookup comes before the type is examined, so that the cache cursor moves past this entry
  // just as it did in FillLookupCache, even if no value is sent.
  NiExtraData* pkExtra =
      LookUpAttribute(*pkEntry, kContext.pkGeometry, kContext.pkLookupCache, kContext.uiPass, kContext.bShaderWide);
  const uint32_t uiType = pkEntry->GetAttributeType();
  auto* pkFloats = NiDynamicCast<NiFloatsExtraData>(pkExtra);
  if (uiType == Entry::ATTRIB_ARRAY) {
    if (pkFloats) {
      // Without a stride of its own the array is taken as full registers of 16 bytes: eight floats
      // make two elements.
      return SendArray(pkProgram, pkEntry, pkFloats->GetValues(), pkFloats->GetSize() * 4,
                       pkEntry->GetDataStride() ? pkEntry->GetDataStride() : 16);
    }
    return SendArray(pkProgram, pkEntry, pkEntry->GetDataSource(), pkEntry->GetDataSize(), pkEntry->GetDataStride());
  }
  // String attributes are not sent to a register, so both outcomes count as failures.
  if (uiType == Entry::ATTRIB_STRING) return pkExtra ? RESULT_INVALID_MAPPING : RESULT_UNKNOWN_ENTRY;
  if (uiType != Entry::ATTRIB_BOOL && (uiType < Entry::ATTRIB_UNSIGNEDINT || uiType > Entry::ATTRIB_COLOR)) {
    return RESULT_OK;
  }
  float afValue[16] = {};
  if (!pkExtra) {
    // Without extra data the entry's registered default is sent. If there is none that converts,
    // the constant counts as unknown.
    if (!ConvertData(uiType, pkEntry->GetDataSource(), pkEntry->GetDataSize(), pkEntry->GetDataStride(), afValue)) {
      return RESULT_UNKNOWN_ENTRY;
    }
    return Send(pkProgram, pkEntry, afValue);
  }
  // From here the class of the extra data decides how the lanes are filled, not the entry's
  // declared type. A bool puts integer bits in the first lane, an integer puts its bits in four
  // lanes, and a float is repeated as a number.
  if (auto* pkBool = NiDynamicCast<NiBooleanExtraData>(pkExtra)) {
    int32_t iValue = pkBool->GetValue() ? 1 : 0;
    std::memcpy(afValue, &iValue, 4);
  } else if (auto* pkInteger = NiDynamicCast<NiIntegerExtraData>(pkExtra)) {
    int32_t iValue = pkInteger->GetValue();
    for (int i = 0; i < 4; ++i) std::memcpy(&afValue[i], &iValue, 4);
  } else if (auto* pkFloat = NiDynamicCast<NiFloatExtraData>(pkExtra)) {
    std::fill(afValue, afValue + 4, pkFloat->GetValue());
  } else if (auto* pkColor = NiDynamicCast<NiColorExtraData>(pkExtra)) {
    const NiColorA& kColor = pkColor->GetValue();
    afValue[0] = kColor.r, afValue[1] = kColor.g, afValue[2] = kColor.b, afValue[3] = kColor.a;
  } else if (pkFloats) {
    // The number of floats picks the shape: three get 1.0 as a fourth lane, and sixteen fill a
    // whole matrix.
    if (!ConvertData(uiType, pkFloats->GetValues(), pkFloats->GetSize() * 4, 4, afValue)) return RESULT_NOTHING;
  } else {
    return RESULT_INVALID_MAPPING;
  }
  return Send(pkProgram, pkEntry, afValue);
}

bool NiD3DShaderConstantMap::EvaluateOperand(NiConstantMapEntry* pkEntry, const DrawContext& kContext,
                                             Operand& kOperand) {
  // The type is set first because the early returns below also give true: an operand without a
  // value keeps its zeros and takes part as zero. A type of 0 is what makes OperatorConstant give
  // up.
  kOperand.uiType = pkEntry->GetAttributeType();
  float afValue[16];
  const void* pvData = pkEntry->GetDataSource();
  uint32_t uiSize = pkEntry->GetDataSize();
  uint32_t uiStride = pkEntry->GetDataStride();
  switch (pkEntry->GetKind()) {
    case Entry::PREDEFINED: {
      // For a predefined entry the type follows from its mapping id and register count, not from
      // the flags.
      kOperand.uiType = GetPredefinedMappingType(pkEntry->GetInternal(), pkEntry->GetRegisterCount());
      uint32_t uiResult = RESULT_OK;
      if (!PredefinedValue(pkEntry->GetInternal(), pkEntry->GetExtra(), kContext, true, afValue, uiResult)) return true;
      break;
    }
    case Entry::ATTRIBUTE: {
      // The lookup cache is bypassed on purpose of order: its cursor stands at the entry the walk
      // has reached, and an extra lookup for an operand would move it out of step.
      NiExtraData* pkExtra = kContext.pkGeometry ? kContext.pkGeometry->GetExtraData(pkEntry->GetKey()) : nullptr;
      if (auto* pkFloats = NiDynamicCast<NiFloatsExtraData>(pkExtra)) {
        pvData = pkFloats->GetValues(), uiSize = pkFloats->GetSize() * 4, uiStride = 4;
      } else if (auto* pkFloat = NiDynamicCast<NiFloatExtraData>(pkExtra)) {
        std::fill(kOperand.afVector, kOperand.afVector + 4, pkFloat->GetValue());
        return true;
      } else if (auto* pkInteger = NiDynamicCast<NiIntegerExtraData>(pkExtra)) {
        // Arithmetic needs the number and not the bits, so 3 becomes 3.0f here, whereas
        // SetAttributeValue sends the integer's bits unchanged.
        std::fill(kOperand.afVector, kOperand.afVector + 4, static_cast<float>(pkInteger->GetValue()));
        return true;
      } else if (!pkExtra) {
        return true;
      }
      if (!ConvertData(Entry::ATTRIB_FLOAT, pvData, uiSize, uiStride, afValue)) return true;
      break;
    }
    default:
      if (!ConvertData(kOperand.uiType == Entry::ATTRIB_UNSIGNEDINT ? Entry::ATTRIB_FLOAT : kOperand.uiType, pvData,
                       uiSize, uiStride ? uiStride : 4, afValue)) {
        return true;
      }
      // The float conversion above carried over raw bits. They are replaced by the numeric value,
      // so a stored 2 becomes 2.0f in the four lanes.
      if (kOperand.uiType == Entry::ATTRIB_UNSIGNEDINT && pvData) {
        uint32_t uiValue;
        std::memcpy(&uiValue, pvData, 4);
        std::fill(afValue, afValue + 4, static_cast<float>(uiValue));
      }
  }
  if (IsMatrixType(kOperand.uiType)) {
    std::copy(afValue, afValue + 16, kOperand.afMatrix);
    // The conversion left the fourth row and column zero, which would make the matrix singular and
    // a later inverse fail. A corner of 1 makes it a proper 4x4 matrix.
    if (kOperand.uiType == Entry::ATTRIB_MATRIX3) kOperand.afMatrix[15] = 1.0f;
  } else {
    std::copy(afValue, afValue + 4, kOperand.afVector);
  }
  return true;
}

uint32_t NiD3DShaderConstantMap::OperatorConstant(NiD3DShaderProgram* pkProgram, NiConstantMapEntry* pkEntry,
                                                  const DrawContext& kContext) {
  const uint32_t uiExtra = pkEntry->GetExtra();
  // Operand indices come from shader files: out-of-range ones find nothing.
  NiConstantMapEntry* pkFirst = EntryAt(uiExtra & 0xFFF);
  // Each index has 12 bits, so operands must sit in slots 0 to 4095. Operators do not nest: one
  // used as an operand is not computed, since EvaluateOperand just looks for stored data.
  NiConstantMapEntry* pkSecond = EntryAt((uiExtra >> 12) & 0xFFF);
  if (!pkFirst || !pkSecond) {
    NiShaderFactory::ReportError(NiShaderFactory::ERROR_UNKNOWN, false, "Invalid entries in OperatorConstant\n");
    return RESULT_NOTHING;
  }
  Operand kA, kB;
  EvaluateOperand(pkFirst, kContext, kA);
  EvaluateOperand(pkSecond, kContext, kB);
  if (kA.uiType == 0 || kB.uiType == 0) {
    NiShaderFactory::ReportError(NiShaderFactory::ERROR_UNKNOWN, false, "Invalid operands in OperatorConstant\n");
    return RESULT_NOTHING;
  }
  const bool bMatrixA = IsMatrixType(kA.uiType), bMatrixB = IsMatrixType(kB.uiType);
  const bool bScalarA = IsScalarType(kA.uiType), bScalarB = IsScalarType(kB.uiType);
  float afResult[16] = {};
  bool bMatrixResult = false;
  switch (uiExtra >> 28) {
    case kOperatorMultiply:
      if (bMatrixA && bMatrixB) {
        // The order matters: with row vectors the first operand is applied before the second.
        MatrixProduct(kA.afMatrix, kB.afMatrix, afResult);
        bMatrixResult = true;
      } else if (bMatrixA && bScalarB) {
        for (int i = 0; i < 16; ++i) afResult[i] = kA.afMatrix[i] * kB.afVector[0];
        bMatrixResult = true;
      } else if (bScalarA && bMatrixB) {
        // Only a matrix on the left scales by a scalar.
        return RESULT_NOTHING;
      } else if (bMatrixA) {
        // The vector is used as a row on the left even when it was the second operand, so both
        // orders of vector and matrix compute the same product.
        ConstantVectorTransform(kB.afVector, kA.afMatrix, afResult);
      } else if (bMatrixB) {
        ConstantVectorTransform(kA.afVector, kB.afMatrix, afResult);
      } else {
        // Lanes are multiplied one by one. A scalar repeated over its lanes therefore scales a
        // vector: 2 times (1, 3, 5, 1) is (2, 6, 10, 2).
        for (int i = 0; i < 4; ++i) afResult[i] = kA.afVector[i] * kB.afVector[i];
      }
      break;
    case kOperatorDivide:
      if (bMatrixA && bScalarB) {
        // The scalar's first lane divides the whole matrix through its reciprocal, so 4 scales
        // each element by 0.25.
        for (int i = 0; i < 16; ++i) afResult[i] = kA.afMatrix[i] * (1.0f / kB.afVector[0]);
        bMatrixResult = true;
      } else if (!bMatrixA && !bMatrixB) {
        for (int i = 0; i < 4; ++i) afResult[i] = kA.afVector[i] / kB.afVector[i];
      } else {
        return RESULT_NOTHING;
      }
      break;
    case kOperatorAdd:
    case kOperatorSubtract:
      // Sums and differences are defined for vectors and scalars; one matrix operand is enough to
      // refuse them.
      if (bMatrixA || bMatrixB) return RESULT_NOTHING;
      for (int i = 0; i < 4; ++i) {
        afResult[i] = (uiExtra >> 28) == kOperatorAdd ? kA.afVector[i] + kB.afVector[i] : kA.afVector[i] - kB.afVector[i];
      }
      break;
    default:
      return RESULT_NOTHING;
  }
  // The modifiers act on the finished product, not on the operands, and have no effect on a vector
  // result.
  if (bMatrixResult) {
    MatrixInvertTranspose(afResult, (uiExtra & kOperatorInvert) != 0, (uiExtra & kOperatorTranspose) != 0);
  }
  // Send takes the row count from the operator entry's own type, not from the operands, so the
  // flags it was registered with must name a matrix type for a matrix result to go out as rows.
  return Send(pkProgram, pkEntry, afResult);
}
