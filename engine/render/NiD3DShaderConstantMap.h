#pragma once
// Binds named constants to the registers of one vertex or pixel program and,
// once per draw of a pass, computes each value and hands it to the program:
// literal data, engine-computed (predefined) values, the drawn geometry's
// extra data, shader-system globals, combinations of two entries, and values
// of a light or other dynamic effect.
#include <cstdint>
#include <vector>

#include "engine/material/NiConstantMap.h"
#include "engine/render/NiConstantMapEntry.h"
#include "engine/system/NiPointer.h"

class IDirect3DDevice9;
class NiD3DShaderProgram;
class NiDX9Renderer;
class NiDX9StateCache;
class NiEffectState;
class NiGeometry;
class NiGeometryBufferData;
class NiPropertyState;
class NiExtraData;
class NiSCMExtraData;
class NiSkinInstance;
class NiSkinPartition;
class NiBound;
class NiTransform;

class NiD3DShaderConstantMap : public NiConstantMap {
 public:
  enum Result : uint32_t {
    RESULT_OK = 0,
    RESULT_NOTHING = 1,
    RESULT_UNKNOWN_ENTRY = 16,
    RESULT_ENTRY_PRESENT = 32,
    RESULT_NULL_ENTRY = 48,
    RESULT_INVALID_MAPPING = 64,
    RESULT_REFUSED = 80,
    RESULT_NO_EFFECT = 96,
  };
  static constexpr uint32_t NOT_FOUND = 0xFFFFFFFF;

  // What one draw gives the constants.
  struct DrawContext {
    NiGeometry* pkGeometry = nullptr;
    const NiSkinInstance* pkSkin = nullptr;
    const NiSkinPartition* pkPartition = nullptr;
    const NiPropertyState* pkState = nullptr;
    const NiEffectState* pkEffects = nullptr;
    const NiTransform* pkWorld = nullptr;
    const NiBound* pkWorldBound = nullptr;
    // The drawn buffers; their skin partition chooses the bone palette.
    const NiGeometryBufferData* pkBuffers = nullptr;
    uint32_t uiPass = 0;
    // Set for the shader-wide maps: their cached lookups are tagged apart
    // from every pass.
    bool bShaderWide = false;
    // The geometry's cache of attribute lookups, found once per draw.
    NiSCMExtraData* pkLookupCache = nullptr;
  };

  NiD3DShaderConstantMap(NiDX9Renderer* pkRenderer, uint32_t uiProgramType);
  // Global entries give back their global value first.
  ~NiD3DShaderConstantMap() override;

  // Dispatches on the mapping kind of the flags; the same key, flags and
  // extra again give RESULT_ENTRY_PRESENT.
  uint32_t RegisterEntry(const NiFixedString& kKey, uint32_t uiFlags, uint32_t uiExtra, uint32_t uiRegister,
                         uint32_t uiRegisterCount, const NiFixedString& kVariable, uint32_t uiDataSize,
                         uint32_t uiDataStride, const void* pvData, bool bCopyData);
  uint32_t RegisterPredefined(const NiFixedString& kKey, uint32_t uiExtra, uint32_t uiRegister,
                              const NiFixedString& kVariable);
  uint32_t RegisterAttribute(const NiFixedString& kKey, uint32_t uiFlags, uint32_t uiExtra, uint32_t uiRegister,
                             uint32_t uiRegisterCount, const NiFixedString& kVariable, uint32_t uiDataSize,
                             uint32_t uiDataStride, const void* pvData, bool bCopyData);
  // The attribute type follows the data size (8 point2 ... 64 matrix4).
  uint32_t RegisterLiteral(const NiFixedString& kKey, uint32_t uiFlags, uint32_t uiExtra, uint32_t uiRegister,
                           uint32_t uiRegisterCount, const NiFixedString& kVariable, uint32_t uiDataSize,
                           uint32_t uiDataStride, const void* pvData, bool bCopyData);
  // Also registers the value as a shader-system global of the key.
  uint32_t RegisterGlobal(const NiFixedString& kKey, uint32_t uiFlags, uint32_t uiExtra, uint32_t uiRegister,
                          uint32_t uiRegisterCount, const NiFixedString& kVariable, uint32_t uiDataSize,
                          uint32_t uiDataStride, const void* pvData, bool bCopyData);
  uint32_t RegisterOperator(const NiFixedString& kKey, uint32_t uiFlags, uint32_t uiExtra, uint32_t uiRegister,
                            uint32_t uiRegisterCount, const NiFixedString& kVariable);
  uint32_t RegisterObject(const NiFixedString& kKey, uint32_t uiRegister, const NiFixedString& kVariable,
                          uint32_t uiExtra, uint32_t uiObjectType);
  uint32_t DropEntry(const NiFixedString& kKey);
  // Keys compare ignoring case; the first match wins.
  NiConstantMapEntry* FindEntry(const NiFixedString& kKey) const;
  uint32_t FindEntryIndex(const NiFixedString& kKey) const;
  // Null past the used slots.
  NiConstantMapEntry* EntryAt(uint32_t uiIndex) const;
  uint32_t GetEntryCount() const { return static_cast<uint32_t>(m_kEntries.size()); }
  uint32_t StoreEntry(NiConstantMapEntry* pkEntry);
  uint32_t GetLastResult() const { return m_uiLastResult; }

  // Sets every entry for one draw; false when any failed (each reported).
  bool SetShaderConstants(NiD3DShaderProgram* pkProgram, const DrawContext& kContext);

  // The geometry's cache of the extra data its attribute entries read:
  // one list for pixel maps, one for vertex maps; entries are tagged by pass
  // (255 for the shader-wide maps) and register.
  static const char* const LOOKUP_CACHE_NAME;
  uint32_t CountAttributeEntries() const;
  // Looks up every attribute entry once, appending to the geometry's cache.
  void FillLookupCache(NiGeometry* pkGeometry, NiSCMExtraData* pkCache, uint32_t uiPass, bool bShaderWide);

  // The switch the effect libraries share: report constants whose effect is
  // missing.
  static void SetReportMissingEffects(bool bReport) { ms_bReportMissingEffects = bReport; }
  static bool GetReportMissingEffects() { return ms_bReportMissingEffects; }

  // The fixed data of the Taylor series entries, kept bit for bit.
  static const float TAYLOR_SIN[4];
  static const float TAYLOR_COS[4];

  // Predefined values: the direct form fills afOut (false for no value);
  // uiResult carries RESULT_UNKNOWN_ENTRY when the value is missing. uiExtra
  // is the entry's map index (shader and decal maps).
  bool PredefinedValue(uint32_t uiId, uint32_t uiExtra, const DrawContext& kContext, bool bOperand,
                       float afOut[16], uint32_t& uiResult);
  // The value of an object mapping for the index-th effect of the object
  // type; false (the mapping's defaults in afOut) when that effect is missing.
  bool ObjectValue(uint32_t uiMapping, uint32_t uiObjectType, uint32_t uiIndex, const DrawContext& kContext,
                   float afOut[16]) const;

 private:
  // A value built for one entry: up to a 4x4 matrix of 32-bit lanes.
  struct Operand {
    float afVector[4] = {0, 0, 0, 0};
    float afMatrix[16] = {};
    uint32_t uiType = 0;
  };

  uint32_t PreparePredefined(NiConstantMapEntry* pkEntry);
  uint32_t PrepareObject(NiConstantMapEntry* pkEntry);
  // What a geometry that reuses its saved constants still sets each draw:
  // the transforms, a few dark-map values and the texture-effect projections.
  static bool ChangesBetweenDraws(const NiConstantMapEntry& kEntry);
  uint32_t SetEntry(NiD3DShaderProgram* pkProgram, NiConstantMapEntry* pkEntry, const DrawContext& kContext);
  uint32_t SetLiteralValue(NiD3DShaderProgram* pkProgram, NiConstantMapEntry* pkEntry);
  uint32_t SetAttributeValue(NiD3DShaderProgram* pkProgram, NiConstantMapEntry* pkEntry, const DrawContext& kContext);
  uint32_t SetGlobalValue(NiD3DShaderProgram* pkProgram, NiConstantMapEntry* pkEntry);
  uint32_t OperatorConstant(NiD3DShaderProgram* pkProgram, NiConstantMapEntry* pkEntry, const DrawContext& kContext);
  uint32_t SetPredefinedValue(NiD3DShaderProgram* pkProgram, NiConstantMapEntry* pkEntry, const DrawContext& kContext);
  uint32_t SetObjectValue(NiD3DShaderProgram* pkProgram, NiConstantMapEntry* pkEntry, const DrawContext& kContext);
  // Data of an entry's type converted to registers; false when it has no
  // value of that shape.
  bool ConvertData(uint32_t uiType, const void* pvData, uint32_t uiSize, uint32_t uiStride, float afOut[16]);
  // Elements of the stride repacked into whole registers.
  bool Repack(const void* pvData, uint32_t uiSize, uint32_t uiStride, uint32_t& uiRegistersPerElement);
  uint32_t SendArray(NiD3DShaderProgram* pkProgram, NiConstantMapEntry* pkEntry, const void* pvData,
                     uint32_t uiSize, uint32_t uiStride);
  uint32_t Send(NiD3DShaderProgram* pkProgram, NiConstantMapEntry* pkEntry, const float* pfValue);
  // The extra data of the entry's key, through the lookup cache when there
  // is one; its cursor advances past a hit or a newly written entry.
  NiExtraData* LookUpAttribute(const NiConstantMapEntry& kEntry, NiGeometry* pkGeometry, NiSCMExtraData* pkCache,
                               uint32_t uiPass, bool bShaderWide) const;
  bool EvaluateOperand(NiConstantMapEntry* pkEntry, const DrawContext& kContext, Operand& kOperand);
  // The skin's bone matrices of the drawn partition, as an array.
  uint32_t SetBonePalette(NiD3DShaderProgram* pkProgram, NiConstantMapEntry* pkEntry, const DrawContext& kContext);
  void ReportFailure(NiConstantMapEntry* pkEntry, uint32_t uiResult) const;
  // 4x4 row-major matrices for row vectors: A then B; inverse, then
  // transpose, as asked.
  static void MatrixProduct(const float* pfA, const float* pfB, float* pfOut);
  static void MatrixInvertTranspose(float* pfMatrix, bool bInvert, bool bTranspose);

  static bool ms_bReportMissingEffects;

  std::vector<NiPointer<NiConstantMapEntry>> m_kEntries;
  NiD3DShaderProgram* m_pkCurrentProgram = nullptr;
  uint32_t m_uiLastResult = RESULT_OK;
  IDirect3DDevice9* m_pkDevice = nullptr;
  NiDX9Renderer* m_pkRenderer = nullptr;
  NiDX9StateCache* m_pkRenderState = nullptr;
  std::vector<float> m_kPacked;
};

using NiD3DShaderConstantMapPtr = NiPointer<NiD3DShaderConstantMap>;
