/*
 * Holds a parsed effect and answers queries about its parameters, techniques, passes and
 * annotations, and reads and writes parameter values. A handle is the address of an item owned by
 * m_pkSource; the Find methods check it by searching the lists, so handles and the pointers handed
 * out in descriptions last no longer than the effect. Numeric values live in each item as 32-bit
 * words, which the typed getters and setters convert after FindNumeric has checked the type.
 * CompileSource produces the source that the constructor then takes over.
 */
#include "platform/d3dx/ID3DXBaseEffect.h"

#include <cstring>


// Takes ownership of source, which must not be null: the lookups use it unchecked.
ID3DXBaseEffect::ID3DXBaseEffect(std::unique_ptr<D3DXEffectSource> source, uint32_t flags)
    : m_pkSource(std::move(source)), m_uiFlags(flags) {}

// Parsing runs only if preprocessing succeeded. source is replaced by a new object in either case,
// so the caller has to go by the return value and not by whether source is set.
bool ID3DXBaseEffect::CompileSource(const std::string& text, const std::string& name, const D3DXMACRO* macros,
                                    D3DXPreprocessor::IncludeReader reader, std::unique_ptr<D3DXEffectSource>& source,
                                    std::string* errors) {
  std::string preprocessed;
  std::string messages;
  source = std::make_unique<D3DXEffectSource>();
  bool compiled = D3DXPreprocessor(reader).Run(text, name, macros, preprocessed, messages) &&
                  source->Parse(preprocessed, messages);
  // Written after success too, replacing whatever the string held.
  if (errors) *errors = messages;
  return compiled;
}

uint32_t ID3DXBaseEffect::Release() {
  // The count is kept in a local because the member is gone after delete this. The object must
  // therefore come from new, and must not be touched once 0 is returned.
  uint32_t left = --m_uiReferences;
  if (left == 0) delete this;
  return left;
}

HRESULT ID3DXBaseEffect::GetDesc(D3DXEFFECT_DESC* desc) const {
  if (!desc) return D3DERR_INVALIDCALL;
  desc->Creator = "vaelorn effects stand-in";
  desc->Parameters = static_cast<uint32_t>(m_pkSource->parameters.size());
  desc->Techniques = static_cast<uint32_t>(m_pkSource->techniques.size());
  desc->Functions = static_cast<uint32_t>(m_pkSource->functions.size());
  return D3D_OK;
}

// Compares addresses and does not dereference the handle, so a pointer that belongs to no
// parameter of this effect gives null.
D3DXEffectItem* ID3DXBaseEffect::FindParameter(D3DXHANDLE handle) const {
  for (const auto& parameter : m_pkSource->parameters) {
    if (parameter.get() == handle) return parameter.get();
  }
  return nullptr;
}

D3DXEffectItem* ID3DXBaseEffect::FindTechnique(D3DXHANDLE handle) const {
  for (const auto& technique : m_pkSource->techniques) {
    if (technique.get() == handle) return technique.get();
  }
  return nullptr;
}

// A pass handle does not tell its technique, so the passes of all techniques are searched.
D3DXEffectItem* ID3DXBaseEffect::FindPass(D3DXHANDLE handle) const {
  for (const auto& technique : m_pkSource->techniques) {
    for (const auto& pass : technique->passes) {
      if (pass.get() == handle) return pass.get();
    }
  }
  return nullptr;
}

// A parameter, technique, pass or annotation of any of them.
D3DXEffectItem* ID3DXBaseEffect::Find(D3DXHANDLE handle) const {
  // Null is the handle for "nothing found", so it is turned away before any search.
  if (!handle) return nullptr;
  if (D3DXEffectItem* item = FindParameter(handle)) return item;
  if (D3DXEffectItem* item = FindTechnique(handle)) return item;
  if (D3DXEffectItem* item = FindPass(handle)) return item;
  // Looks one level deep: annotations of annotations are not searched.
  auto inAnnotations = [handle](const D3DXEffectItem& owner) -> D3DXEffectItem* {
    for (const auto& annotation : owner.annotations) {
      if (annotation.get() == handle) return annotation.get();
    }
    return nullptr;
  };
  // Annotations come last, after the items themselves, which makes them the slowest handles to
  // resolve.
  for (const auto& parameter : m_pkSource->parameters) {
    if (D3DXEffectItem* item = inAnnotations(*parameter)) return item;
  }
  for (const auto& technique : m_pkSource->techniques) {
    if (D3DXEffectItem* item = inAnnotations(*technique)) return item;
    for (const auto& pass : technique->passes) {
      if (D3DXEffectItem* item = inAnnotations(*pass)) return item;
    }
  }
  return nullptr;
}

// Only top-level parameters can be enumerated, so a parent other than null finds nothing. The
// order is that of the parsed source's list.
D3DXHANDLE ID3DXBaseEffect::GetParameter(D3DXHANDLE parent, uint32_t index) const {
  if (parent || index >= m_pkSource->parameters.size()) return nullptr;
  return m_pkSource->parameters[index].get();
}

D3DXHANDLE ID3DXBaseEffect::GetParameterByName(D3DXHANDLE parent, const char* name) const {
  if (parent || !name) return nullptr;
  for (const auto& parameter : m_pkSource->parameters) {
    // Parameter names must match in case, unlike semantics and annotation names. The first match
    // wins.
    if (parameter->name == name) return parameter.get();
  }
  return nullptr;
}

D3DXHANDLE ID3DXBaseEffect::GetParameterBySemantic(D3DXHANDLE parent, const char* semantic) const {
  if (parent || !semantic) return nullptr;
  for (const auto& parameter : m_pkSource->parameters) {
    // Semantics are compared without regard to case, so "WORLD" finds a parameter marked "World".
    if (strcasecmp(parameter->semantic.c_str(), semantic) == 0) return parameter.get();
  }
  return nullptr;
}

HRESULT ID3DXBaseEffect::GetParameterDesc(D3DXHANDLE parameter, D3DXPARAMETER_DESC* desc) const {
  const D3DXEffectItem* item = Find(parameter);
  // Find also accepts techniques and passes, which have no parameter description, so they are
  // excluded here. Parameters and annotations remain.
  if (!item || !desc || FindTechnique(parameter) || FindPass(parameter)) return D3DERR_INVALIDCALL;
  desc->Name = item->name.c_str();
  // A parameter without a semantic reports null, not an empty string.
  desc->Semantic = item->semantic.empty() ? nullptr : item->semantic.c_str();
  desc->Class = item->parameterClass;
  desc->Type = item->type;
  desc->Rows = item->rows;
  desc->Columns = item->columns;
  desc->Elements = item->elements;
  desc->Annotations = static_cast<uint32_t>(item->annotations.size());
  desc->StructMembers = 0;
  desc->Flags = 0;
  // Each word takes 4 bytes, so a parameter holding 16 words reports 64. The figure covers all
  // array elements.
  desc->Bytes = static_cast<uint32_t>(item->words.size() * 4);
  return D3D_OK;
}

// Works for every kind of object Find knows. An unknown handle and an index past the end both give
// null, so a caller can count up until null.
D3DXHANDLE ID3DXBaseEffect::GetAnnotation(D3DXHANDLE object, uint32_t index) const {
  const D3DXEffectItem* item = Find(object);
  if (!item || index >= item->annotations.size()) return nullptr;
  return item->annotations[index].get();
}

D3DXHANDLE ID3DXBaseEffect::GetAnnotationByName(D3DXHANDLE object, const char* name) const {
  const D3DXEffectItem* item = Find(object);
  if (!item || !name) return nullptr;
  for (const auto& annotation : item->annotations) {
    // Ignores case, while GetParameterByName does not.
    if (strcasecmp(annotation->name.c_str(), name) == 0) return annotation.get();
  }
  return nullptr;
}

D3DXHANDLE ID3DXBaseEffect::GetTechnique(uint32_t index) const {
  return index < m_pkSource->techniques.size() ? m_pkSource->techniques[index].get() : nullptr;
}

D3DXHANDLE ID3DXBaseEffect::GetTechniqueByName(const char* name) const {
  for (const auto& technique : m_pkSource->techniques) {
    // The null test comes first because comparing a std::string with a null pointer is undefined.
    if (name && technique->name == name) return technique.get();
  }
  return nullptr;
}

HRESULT ID3DXBaseEffect::GetTechniqueDesc(D3DXHANDLE technique, D3DXTECHNIQUE_DESC* desc) const {
  const D3DXEffectItem* item = FindTechnique(technique);
  if (!item || !desc) return D3DERR_INVALIDCALL;
  desc->Name = item->name.c_str();
  desc->Passes = static_cast<uint32_t>(item->passes.size());
  desc->Annotations = static_cast<uint32_t>(item->annotations.size());
  return D3D_OK;
}

// Indices count within the given technique, starting at 0 for each one.
D3DXHANDLE ID3DXBaseEffect::GetPass(D3DXHANDLE technique, uint32_t index) const {
  const D3DXEffectItem* item = FindTechnique(technique);
  if (!item || index >= item->passes.size()) return nullptr;
  return item->passes[index].get();
}

HRESULT ID3DXBaseEffect::GetPassDesc(D3DXHANDLE pass, D3DXPASS_DESC* desc) const {
  const D3DXEffectItem* item = FindPass(pass);
  if (!item || !desc) return D3DERR_INVALIDCALL;
  desc->Name = item->name.c_str();
  desc->Annotations = static_cast<uint32_t>(item->annotations.size());
  // A pass without a shader of this kind reports null. Otherwise the pointer leads into the item's
  // own storage and must not be freed by the caller.
  desc->pVertexShaderFunction = item->vertexShader.empty() ? nullptr : item->vertexShader.data();
  desc->pPixelShaderFunction = item->pixelShader.empty() ? nullptr : item->pixelShader.data();
  return D3D_OK;
}

// The gate for the numeric getters and setters. The type must match exactly, so GetFloat on an int
// parameter fails instead of converting. Since it goes through Find, annotations are accepted as
// well as parameters.
D3DXEffectItem* ID3DXBaseEffect::FindNumeric(D3DXHANDLE handle, D3DXPARAMETER_TYPE type) const {
  D3DXEffectItem* item = Find(handle);
  if (!item || item->parameterClass == D3DXPC_OBJECT || item->type != type) return nullptr;
  return item;
}

HRESULT ID3DXBaseEffect::GetBool(D3DXHANDLE parameter, bool* value) const {
  const D3DXEffectItem* item = FindNumeric(parameter, D3DXPT_BOOL);
  // The test for empty words protects the access to words[0] below; an array parameter yields its
  // first value.
  if (!item || !value || item->words.empty()) return D3DERR_INVALIDCALL;
  *value = item->words[0] != 0;
  return D3D_OK;
}

HRESULT ID3DXBaseEffect::GetInt(D3DXHANDLE parameter, int32_t* value) const {
  const D3DXEffectItem* item = FindNumeric(parameter, D3DXPT_INT);
  if (!item || !value || item->words.empty()) return D3DERR_INVALIDCALL;
  *value = static_cast<int32_t>(item->words[0]);
  return D3D_OK;
}

HRESULT ID3DXBaseEffect::GetFloat(D3DXHANDLE parameter, float* value) const {
  const D3DXEffectItem* item = FindNumeric(parameter, D3DXPT_FLOAT);
  if (!item || !value || item->words.empty()) return D3DERR_INVALIDCALL;
  *value = D3DXWordFloat(item->words[0]);
  return D3D_OK;
}

HRESULT ID3DXBaseEffect::GetVector(D3DXHANDLE parameter, D3DXVECTOR4* value) const {
  const D3DXEffectItem* item = FindNumeric(parameter, D3DXPT_FLOAT);
  if (!item || !value) return D3DERR_INVALIDCALL;
  float out[4] = {};
  // Stops at the end of the first element, so an array does not spill its second element into the
  // result. Components the parameter lacks stay 0: a float3 of 1, 2, 3 reads as (1, 2, 3, 0).
  for (size_t i = 0; i < 4 && i < item->words.size() && i < item->ElementWords(); ++i) out[i] = D3DXWordFloat(item->words[i]);
  *value = {out[0], out[1], out[2], out[3]};
  return D3D_OK;
}

// Shared by both matrix getters; for an array it reads the first element only.
HRESULT ID3DXBaseEffect::GetRows(D3DXHANDLE parameter, D3DXMATRIX* value, bool transpose) const {
  const D3DXEffectItem* item = FindNumeric(parameter, D3DXPT_FLOAT);
  if (!item || !value || item->words.size() < item->ElementWords()) return D3DERR_INVALIDCALL;
  // Cells outside the parameter's rows and columns stay 0; they are not filled up from the
  // identity.
  std::memset(value, 0, sizeof(*value));
  for (uint32_t row = 0; row < item->rows && row < 4; ++row) {
    for (uint32_t column = 0; column < item->columns && column < 4; ++column) {
      // Words are stored row by row without padding. With 3 columns, row 2 and column 1 is word 2
      // * 3 + 1 = 7, which goes to m[2][1], or to m[1][2] when transposed.
      float number = D3DXWordFloat(item->words[row * item->columns + column]);
      if (transpose) value->m[column][row] = number;
      else value->m[row][column] = number;
    }
  }
  return D3D_OK;
}

HRESULT ID3DXBaseEffect::GetMatrix(D3DXHANDLE parameter, D3DXMATRIX* value) const {
  return GetRows(parameter, value, false);
}

HRESULT ID3DXBaseEffect::GetMatrixTranspose(D3DXHANDLE parameter, D3DXMATRIX* value) const {
  return GetRows(parameter, value, true);
}

HRESULT ID3DXBaseEffect::GetFloatArray(D3DXHANDLE parameter, float* values, uint32_t count) const {
  const D3DXEffectItem* item = FindNumeric(parameter, D3DXPT_FLOAT);
  if (!item || (!values && count)) return D3DERR_INVALIDCALL;
  // Asking for more values than are stored is no error: the rest is filled with 0. SetFloatArray,
  // by contrast, refuses a count that is too large.
  for (uint32_t i = 0; i < count; ++i) values[i] = i < item->words.size() ? D3DXWordFloat(item->words[i]) : 0.0f;
  return D3D_OK;
}

HRESULT ID3DXBaseEffect::GetVectorArray(D3DXHANDLE parameter, D3DXVECTOR4* values, uint32_t count) const {
  const D3DXEffectItem* item = FindNumeric(parameter, D3DXPT_FLOAT);
  // Scalars and matrices are refused even when they hold floats. A null array is accepted if count
  // is 0.
  if (!item || (!values && count) || item->parameterClass != D3DXPC_VECTOR) return D3DERR_INVALIDCALL;
  uint32_t columns = item->columns;
  for (uint32_t element = 0; element < count; ++element) {
    float out[4] = {};
    for (uint32_t c = 0; c < columns && c < 4; ++c) {
      // Elements are packed by their column count, not padded to four. For a float3 array,
      // component 1 of element 2 is word 2 * 3 + 1 = 7. Widening before the multiplication keeps a
      // large element index from wrapping where size_t is 64 bits. Words past the end read as 0.
      size_t at = static_cast<size_t>(element) * columns + c;
      if (at < item->words.size()) out[c] = D3DXWordFloat(item->words[at]);
    }
    values[element] = {out[0], out[1], out[2], out[3]};
  }
  return D3D_OK;
}

// Hands out the item's own characters, not a copy, so the caller must not free them. String
// annotations work too, as the handle goes through Find.
HRESULT ID3DXBaseEffect::GetString(D3DXHANDLE parameter, const char** value) const {
  const D3DXEffectItem* item = Find(parameter);
  if (!item || !value || item->type != D3DXPT_STRING) return D3DERR_INVALIDCALL;
  *value = item->text.c_str();
  return D3D_OK;
}

HRESULT ID3DXBaseEffect::GetTexture(D3DXHANDLE parameter, void** texture) const {
  const D3DXEffectItem* item = FindParameter(parameter);
  // The range test relies on the texture types being numbered consecutively from D3DXPT_TEXTURE to
  // D3DXPT_TEXTURECUBE. Textures are looked up among parameters only, not annotations.
  if (!item || !texture || item->type < D3DXPT_TEXTURE || item->type > D3DXPT_TEXTURECUBE) return D3DERR_INVALIDCALL;
  *texture = item->texture;
  return D3D_OK;
}

HRESULT ID3DXBaseEffect::SetBool(D3DXHANDLE parameter, bool value) {
  D3DXEffectItem* item = FindNumeric(parameter, D3DXPT_BOOL);
  if (!item || item->words.empty()) return D3DERR_INVALIDCALL;
  // Stored as exactly 1 or 0, in the first word only.
  item->words[0] = value ? 1 : 0;
  return D3D_OK;
}

HRESULT ID3DXBaseEffect::SetInt(D3DXHANDLE parameter, int32_t value) {
  D3DXEffectItem* item = FindNumeric(parameter, D3DXPT_INT);
  if (!item || item->words.empty()) return D3DERR_INVALIDCALL;
  item->words[0] = static_cast<uint32_t>(value);
  return D3D_OK;
}

// Sets the first value only; further components or elements keep theirs.
HRESULT ID3DXBaseEffect::SetFloat(D3DXHANDLE parameter, float value) { return SetFloatArray(parameter, &value, 1); }

HRESULT ID3DXBaseEffect::SetVector(D3DXHANDLE parameter, const D3DXVECTOR4* value) {
  if (!value) return D3DERR_INVALIDCALL;
  const float values[4] = {value->x, value->y, value->z, value->w};
  const D3DXEffectItem* item = FindNumeric(parameter, D3DXPT_FLOAT);
  // Limits the write to one element, so a float3 takes x, y and z and drops w. For an unusable
  // handle the count is 0, and SetFloatArray then repeats the lookup and returns the error.
  uint32_t count = item ? std::min<uint32_t>(4, item->ElementWords()) : 0;
  return SetFloatArray(parameter, values, count);
}

HRESULT ID3DXBaseEffect::SetMatrix(D3DXHANDLE parameter, const D3DXMATRIX* value) {
  return SetRows(parameter, value, 1, false);
}

HRESULT ID3DXBaseEffect::SetMatrixTranspose(D3DXHANDLE parameter, const D3DXMATRIX* value) {
  return SetRows(parameter, value, 1, true);
}

HRESULT ID3DXBaseEffect::SetMatrixTransposeArray(D3DXHANDLE parameter, const D3DXMATRIX* values, uint32_t count) {
  return SetRows(parameter, values, count, true);
}

// Does the work of the matrix setters, which differ only in count and transposition. Elements
// beyond count keep their values.
HRESULT ID3DXBaseEffect::SetRows(D3DXHANDLE parameter, const D3DXMATRIX* values, uint32_t count, bool transpose) {
  D3DXEffectItem* item = FindNumeric(parameter, D3DXPT_FLOAT);
  const uint32_t words = item ? item->ElementWords() : 0;
  // The whole size is checked before the first write, so a failed call changes nothing. The
  // product is taken in size_t so that a large count does not wrap at 32 bits where size_t is
  // wider. A count of 0 is an error here, while SetVectorArray accepts it.
  if (!item || !values || count == 0 || item->words.size() < static_cast<size_t>(words) * count) {
    return D3DERR_INVALIDCALL;
  }
  for (uint32_t element = 0; element < count; ++element) {
    const D3DXMATRIX& value = values[element];
    for (uint32_t row = 0; row < item->rows && row < 4; ++row) {
      for (uint32_t column = 0; column < item->columns && column < 4; ++column) {
        // A transposed write reads the source with its indices swapped; the stored layout stays
        // row by row, matching GetRows.
        const float number = transpose ? value.m[column][row] : value.m[row][column];
        // With 12 words per element and 3 columns, row 2 and column 1 of element 1 lands in word
        // 12 + 6 + 1 = 19.
        item->words[element * words + row * item->columns + column] = D3DXFloatWord(number);
      }
    }
  }
  return D3D_OK;
}

HRESULT ID3DXBaseEffect::SetVectorArray(D3DXHANDLE parameter, const D3DXVECTOR4* values, uint32_t count) {
  D3DXEffectItem* item = FindNumeric(parameter, D3DXPT_FLOAT);
  // At most four words are written per element, the size of the source vector.
  const uint32_t words = item ? std::min<uint32_t>(4, item->ElementWords()) : 0;
  if (!item || (!values && count) || item->words.size() < static_cast<size_t>(item->ElementWords()) * count) {
    return D3DERR_INVALIDCALL;
  }
  for (uint32_t element = 0; element < count; ++element) {
    const float vector[4] = {values[element].x, values[element].y, values[element].z, values[element].w};
    // The step between elements is the full element size, not the number of words copied. With
    // float3 elements, element 2 starts at word 6 and the source's w is dropped.
    for (uint32_t i = 0; i < words; ++i) item->words[element * item->ElementWords() + i] = D3DXFloatWord(vector[i]);
  }
  return D3D_OK;
}

// More values than the parameter holds fail.
HRESULT ID3DXBaseEffect::SetFloatArray(D3DXHANDLE parameter, const float* values, uint32_t count) {
  D3DXEffectItem* item = FindNumeric(parameter, D3DXPT_FLOAT);
  // Checked before writing, so a count that is too large leaves the parameter as it was. The limit
  // is the whole parameter, so the values may run across array elements.
  if (!item || (!values && count) || count > item->words.size()) return D3DERR_INVALIDCALL;
  for (uint32_t i = 0; i < count; ++i) item->words[i] = D3DXFloatWord(values[i]);
  return D3D_OK;
}

HRESULT ID3DXBaseEffect::SetTexture(D3DXHANDLE parameter, void* texture) {
  D3DXEffectItem* item = FindParameter(parameter);
  if (!item || item->type < D3DXPT_TEXTURE || item->type > D3DXPT_TEXTURECUBE) return D3DERR_INVALIDCALL;
  // Only the pointer is stored and no reference is taken, so the texture's lifetime stays with the
  // caller. Null is accepted and clears the parameter.
  item->texture = texture;
  return D3D_OK;
}
