/*
 * Keeps one process-wide record for each parameter kind and one for techniques, and resets a
 * record whenever it is asked for. A kind's record is created on its first request and keeps its
 * address, so a reference from an earlier request sees its fields wiped by the next one of the
 * same kind, while other kinds are untouched. The shape queries sort vectors and arrays by rows
 * and columns, and the widening helper spreads packed vectors into rows of four floats.
 */
#include "engine/shaderlib/NiD3DXEffectParameterDesc.h"

#include <memory>

namespace {

// Cleared to its defaults, with the kind code set.
template <class Desc>
Desc& Fresh(std::unique_ptr<Desc>& record, uint32_t kind) {
  if (!record) record = std::make_unique<Desc>();
  *record = Desc();
  // The assignment above puts the kind back to 0, so the code has to be written after it.
  record->kind = kind;
  return *record;
}

std::unique_ptr<NiD3DXEffectParameterMatrixDesc> g_pkMatrix;
std::unique_ptr<NiD3DXEffectParameterVectorDesc> g_pkVector;
std::unique_ptr<NiD3DXEffectParameterFloatDesc> g_pkFloat;
std::unique_ptr<NiD3DXEffectParameterBooleanDesc> g_pkBoolean;
std::unique_ptr<NiD3DXEffectParameterIntegerDesc> g_pkInteger;
std::unique_ptr<NiD3DXEffectParameterTextureDesc> g_pkTexture;
std::unique_ptr<NiD3DXEffectParameterPredefinedDesc> g_pkPredefined;
std::unique_ptr<NiD3DXEffectParameterObjectDesc> g_pkObject;
std::unique_ptr<NiD3DXEffectParameterArrayDesc> g_pkArray;
NiD3DXEffectTechniqueDesc g_kTechnique;

}  // namespace

// Columns and elements must agree for the narrow kinds: 1 row, 3 columns and 3 elements give 1,
// but 3 columns with 4 elements fall through to 2.
uint32_t NiD3DXEffectParameterVectorDesc::GetVectorKind() const {
  if (rows != 1) return 2;
  if (columns == 2 && elements == 2) return 0;
  if (columns == 3 && elements == 3) return 1;
  return 2;
}

// The colour flag counts only for a single row of four columns; several rows give 3 whatever the
// flag says.
uint32_t NiD3DXEffectParameterArrayDesc::GetElementKind() const {
  if (rows != 1) return 3;
  switch (columns) {
    case 1: return 0;
    case 2: return 1;
    case 3: return 2;
    case 4: return colour ? 4 : 3;
    default: return 3;
  }
}

// Size in bytes, four per column: 3 columns give 12. Several rows, or a column count outside 1 to
// 4, give 16.
uint32_t NiD3DXEffectParameterArrayDesc::GetElementSize() const {
  if (rows != 1) return 16;
  switch (columns) {
    case 1: return 4;
    case 2: return 8;
    case 3: return 12;
    default: return 16;
  }
}

namespace NiD3DXEffectDescriptors {

NiD3DXEffectParameterMatrixDesc& GetMatrixDesc() {
  return Fresh(g_pkMatrix, NiD3DXEffectParameterDesc::KIND_MATRIX);
}
NiD3DXEffectParameterVectorDesc& GetVectorDesc() {
  return Fresh(g_pkVector, NiD3DXEffectParameterDesc::KIND_VECTOR);
}
NiD3DXEffectParameterFloatDesc& GetFloatDesc() { return Fresh(g_pkFloat, NiD3DXEffectParameterDesc::KIND_FLOAT); }
NiD3DXEffectParameterBooleanDesc& GetBooleanDesc() {
  return Fresh(g_pkBoolean, NiD3DXEffectParameterDesc::KIND_BOOLEAN);
}
NiD3DXEffectParameterIntegerDesc& GetIntegerDesc() {
  return Fresh(g_pkInteger, NiD3DXEffectParameterDesc::KIND_INTEGER);
}
NiD3DXEffectParameterTextureDesc& GetTextureDesc() {
  return Fresh(g_pkTexture, NiD3DXEffectParameterDesc::KIND_TEXTURE);
}
NiD3DXEffectParameterPredefinedDesc& GetPredefinedDesc() {
  return Fresh(g_pkPredefined, NiD3DXEffectParameterDesc::KIND_PREDEFINED);
}
NiD3DXEffectParameterObjectDesc& GetObjectDesc() {
  return Fresh(g_pkObject, NiD3DXEffectParameterDesc::KIND_OBJECT);
}
NiD3DXEffectParameterArrayDesc& GetArrayDesc() { return Fresh(g_pkArray, NiD3DXEffectParameterDesc::KIND_ARRAY); }

NiD3DXEffectTechniqueDesc& GetTechniqueDesc() {
  g_kTechnique = NiD3DXEffectTechniqueDesc();
  // The struct's own default is 0, so this mark must follow the reset.
  g_kTechnique.nbtSourceUV = 0xFFFF;
  return g_kTechnique;
}

bool WidenArrayValues(uint32_t kindFlag, uint32_t components, uint32_t count, const float* source,
                      float* destination) {
  if (kindFlag != 1 || (components != 2 && components != 3) || !source || !destination) return false;
  for (uint32_t element = 0; element < count; ++element) {
    for (uint32_t component = 0; component < 4; ++component) {
      // With 2 components, element 1 reads source[2] and source[3] and fills destination[4] to
      // destination[7]. The destination needs count * 4 floats and must not overlap the source:
      // element 0 already zeroes destination[2], which would destroy element 1 before it is read.
      destination[element * 4 + component] = component < components ? source[element * components + component] : 0.0f;
    }
  }
  return true;
}

}  // namespace NiD3DXEffectDescriptors
