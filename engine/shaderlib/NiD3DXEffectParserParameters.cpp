// Effect parameters and techniques read into their description records.
#include <cstring>
#include <string>

#include "engine/scene/NiShaderFactory.h"
#include "engine/shaderlib/NiD3DXEffectParameterDesc.h"
#include "engine/shaderlib/NiD3DXEffectParser.h"
#include "engine/shaderlib/ShaderConstantMappings.h"
#include "engine/system/NiDebugOutput.h"
#include "engine/system/NiFile.h"
#include "engine/system/NiStricmp.h"
#include "platform/d3dx/ID3DXEffect.h"

namespace {

using ArrayDesc = NiD3DXEffectParameterArrayDesc;

// Letter case is ignored and a null name matches nothing, so the name of any description can be
// passed in unchecked.
bool Named(const char* name, const char* wanted) { return name && NiStricmp(name, wanted) == 0; }

// One annotation of an effect object: its name and typed reads.
struct Annotation {
  ID3DXBaseEffect* effect;
  // The handle of the annotation itself, not of the object it belongs to. D3DX reads annotations
  // through the same calls as parameters, so the typed reads below pass it to GetString, GetInt
  // and the like.
  D3DXHANDLE handle;
  D3DXPARAMETER_DESC desc;

  bool Is(const char* name) const { return Named(desc.Name, name); }
  // On a failed or null read the caller's text stays as it was, so a default set beforehand
  // survives.
  bool Text(std::string& text) const {
    const char* value = nullptr;
    if (effect->GetString(handle, &value) != D3D_OK || !value) return false;
    text = value;
    return true;
  }
  // An annotation that cannot be read as a string simply does not match, which lets callers try a
  // text first and a number afterwards.
  bool TextIs(const char* wanted) const {
    std::string text;
    return Text(text) && NiStricmp(text.c_str(), wanted) == 0;
  }
  bool Bool(bool& value) const { return effect->GetBool(handle, &value) == D3D_OK; }
  // Tries an integer first and then a float, which is cut toward zero: 3.7 becomes 3 and -3.7
  // becomes -3. When neither read works the result is false.
  bool Int(int32_t& value) const {
    if (effect->GetInt(handle, &value) == D3D_OK) return true;
    float number;
    if (effect->GetFloat(handle, &number) != D3D_OK) return false;
    value = static_cast<int32_t>(number);
    return true;
  }
  // The mirror of Int: a bound written as a whole number still serves a float parameter, so an
  // integer 2 arrives as 2.0.
  bool Float(float& value) const {
    if (effect->GetFloat(handle, &value) == D3D_OK) return true;
    int32_t number;
    if (effect->GetInt(handle, &number) != D3D_OK) return false;
    value = static_cast<float>(number);
    return true;
  }
};

// Visits the annotations in index order and passes over one whose description cannot be read. The
// visitor cannot end the walk, so a caller that wants the first match has to keep its own flag, as
// FindAnnotationText does.
template <class Visit>
void ForEachAnnotation(ID3DXBaseEffect* effect, D3DXHANDLE object, uint32_t count, Visit visit) {
  for (uint32_t i = 0; i < count; ++i) {
    Annotation annotation{effect, effect->GetAnnotation(object, i), {}};
    if (effect->GetParameterDesc(annotation.handle, &annotation.desc) == D3D_OK) visit(annotation);
  }
}

// "desc", "description", "uihelp", "hidden" and a "uiwidget" of "none".
template <class Desc>
bool ReadCommon(const Annotation& annotation, Desc& desc) {
  // True means that the annotation has been dealt with, even if its value could not be read, and
  // the visitors then skip their own tests.
  if (annotation.Is("desc") || annotation.Is("description") || annotation.Is("uihelp")) {
    annotation.Text(desc.description);
    return true;
  }
  if (annotation.Is("hidden")) {
    annotation.Bool(desc.hidden);
    return true;
  }
  // Any other uiwidget text falls through to false, because the array and vector visitors still
  // have to test it for "color" and "colorswatch".
  if (annotation.Is("uiwidget") && annotation.TextIs("none")) {
    desc.hidden = true;
    return true;
  }
  return false;
}

// Reads an array's values: scalars, four-wide vectors straight, narrower
// vectors through the scratch block. A failed read leaves zeros.
void ReadArrayValues(ID3DXBaseEffect* effect, D3DXHANDLE handle, const D3DXPARAMETER_DESC& parameter, ArrayDesc& desc,
                     float* values) {
  // The caller has to make sure that Elements fits the record, as ArrayDescription does. The
  // values block must be at least as large as desc.values, because a failed read clears that many
  // bytes whichever block was passed.
  bool read;
  if (parameter.Class == D3DXPC_SCALAR) {
    read = effect->GetFloatArray(handle, values, parameter.Elements) == D3D_OK;
  } else if (parameter.Rows == 1 && parameter.Columns == 4) {
    read = effect->GetVectorArray(handle, reinterpret_cast<D3DXVECTOR4*>(values), parameter.Elements) == D3D_OK;
  } else {
    // GetVectorArray writes four floats for each element whatever the width, so narrower vectors
    // land in the scratch block and are packed from there. For a float2 array, element 2, column 1
    // moves from scratch[9] to values[5].
    read = effect->GetVectorArray(handle, reinterpret_cast<D3DXVECTOR4*>(desc.scratch), parameter.Elements) == D3D_OK;
    for (uint32_t element = 0; read && element < parameter.Elements; ++element) {
      for (uint32_t column = 0; column < parameter.Columns; ++column) {
        values[element * parameter.Columns + column] = desc.scratch[element * 4 + column];
      }
    }
  }
  if (!read) std::memset(values, 0, sizeof(desc.values));
}

// Describes a float array of scalars or vectors, with its bounds and colour flag. It yields null
// only when the array is too long; unreadable values become zeros and bad bounds are reported and
// passed over.
NiD3DXEffectParameterDesc* ArrayDescription(ID3DXBaseEffect* effect, D3DXHANDLE handle,
                                            const D3DXPARAMETER_DESC& parameter) {
  // This test has to come before the reads, which write as many entries as the effect declares and
  // have no limit of their own.
  if (parameter.Elements > ArrayDesc::MAX_ROWS) {
    NiOutputDebugString(
        "Array has more than NiD3DXEffectParameterArrayDesc::MAX_ROWS worth of elements. Please use fewer "
        "elements.");
    return nullptr;
  }
  ArrayDesc& desc = NiD3DXEffectDescriptors::GetArrayDesc();
  desc.rows = parameter.Rows;
  desc.columns = parameter.Columns;
  desc.elements = parameter.Elements;
  bool fourWide = parameter.Rows == 1 && parameter.Columns == 4;
  // A colour needs four components in one row. For any other shape the request is only reported,
  // and the parameter is still described as a plain array.
  auto colour = [&]() {
    if (fourWide) desc.colour = true;
    else NiOutputDebugString("Annotation indicates \"color\", but the variable is not a float4. UI will not be a color.");
  };
  ForEachAnnotation(effect, handle, parameter.Annotations, [&](const Annotation& annotation) {
    if (ReadCommon(annotation, desc)) return;
    bool flag = false;
    // Only a true value counts here, so a "color" of false does not undo a colour that another
    // annotation has already asked for.
    if (annotation.Is("color") && annotation.Bool(flag) && flag) {
      colour();
    } else if ((annotation.Is("uiwidget") || annotation.Is("uitype")) &&
               (annotation.TextIs("color") || annotation.TextIs("colorswatch"))) {
      colour();
    } else if (annotation.Is("min") || annotation.Is("uimin") || annotation.Is("max") || annotation.Is("uimax")) {
      bool minimum = annotation.Is("min") || annotation.Is("uimin");
      const D3DXPARAMETER_DESC& bound = annotation.desc;
      // A bound is read with its own shape but used beside the parameter's values, so columns,
      // rows and elements must all agree. A float4[4] minimum on a float4[8] parameter is reported
      // and skipped; the return leaves this one annotation and the walk goes on.
      if (bound.Columns != parameter.Columns || bound.Rows != parameter.Rows || bound.Elements != parameter.Elements) {
        NiOutputDebugString(minimum ? "Array annotation \"min\" does not match parent in either number of columns, "
                                      "rows, or elements"
                                    : "Array annotation \"max\" does not match parent in either number of columns, "
                                      "rows, or elements");
        return;
      }
      ReadArrayValues(effect, annotation.handle, bound, desc, minimum ? desc.minimum : desc.maximum);
    }
  });
  // The bounds may have used the same scratch block, but each read packs its result before the
  // next one starts, so the parameter's own values can reuse it.
  ReadArrayValues(effect, handle, parameter, desc, desc.values);
  return &desc;
}

// Describes a float matrix of either storage order. Only the common annotations apply, since a
// matrix has no bounds or colour here.
NiD3DXEffectParameterDesc* MatrixDescription(ID3DXBaseEffect* effect, D3DXHANDLE handle,
                                             const D3DXPARAMETER_DESC& parameter) {
  NiD3DXEffectParameterMatrixDesc& desc = NiD3DXEffectDescriptors::GetMatrixDesc();
  desc.rows = parameter.Rows;
  desc.columns = parameter.Columns;
  ForEachAnnotation(effect, handle, parameter.Annotations, [&](const Annotation& a) { ReadCommon(a, desc); });
  D3DXMATRIX matrix;
  // The class decides the read: a column-major parameter is fetched as it is, a row-major one
  // through the transposing call. Swapping the two would transpose the default value in the
  // record.
  HRESULT read = parameter.Class == D3DXPC_MATRIX_COLUMNS ? effect->GetMatrix(handle, &matrix)
                                                          : effect->GetMatrixTranspose(handle, &matrix);
  if (read != D3D_OK) {
    // A matrix that cannot be read becomes the identity, not zeros, so it leaves whatever is
    // multiplied by it unchanged.
    std::memset(&matrix, 0, sizeof(matrix));
    for (int i = 0; i < 4; ++i) matrix.m[i][i] = 1.0f;
  }
  std::memcpy(desc.value, &matrix, sizeof(desc.value));
  return &desc;
}

NiD3DXEffectParameterDesc* VectorDescription(ID3DXBaseEffect* effect, D3DXHANDLE handle,
                                             const D3DXPARAMETER_DESC& parameter) {
  // The values travel through a D3DXVECTOR4, which has room for four components.
  if (parameter.Columns > 4) return nullptr;
  NiD3DXEffectParameterVectorDesc& desc = NiD3DXEffectDescriptors::GetVectorDesc();
  desc.rows = parameter.Rows;
  desc.columns = parameter.Columns;
  // For a vector this is the number of components, not an array length: a float3 gives 3.
  desc.elements = parameter.Columns;
  // Reads one bound. All four components are stored even for a narrower vector, and a failed read
  // leaves the bound as it was.
  auto vector = [&](const Annotation& annotation, float* out) {
    D3DXVECTOR4 value;
    if (effect->GetVector(annotation.handle, &value) == D3D_OK) {
      out[0] = value.x, out[1] = value.y, out[2] = value.z, out[3] = value.w;
    }
  };
  ForEachAnnotation(effect, handle, parameter.Annotations, [&](const Annotation& annotation) {
    if (ReadCommon(annotation, desc)) return;
    bool flag = false;
    // The value is assigned either way, so the later annotation decides: "color" of false after a
    // uiwidget of "color" turns the flag off again. ArrayDescription treats a false value
    // differently.
    if (annotation.Is("color") && annotation.Bool(flag)) desc.colour = flag;
    else if ((annotation.Is("uiwidget") || annotation.Is("uitype")) &&
             (annotation.TextIs("color") || annotation.TextIs("colorswatch"))) desc.colour = true;
    else if (annotation.Is("min") || annotation.Is("uimin")) vector(annotation, desc.minimum);
    else if (annotation.Is("max") || annotation.Is("uimax")) vector(annotation, desc.maximum);
  });
  D3DXVECTOR4 value{};
  if (effect->GetVector(handle, &value) == D3D_OK) {
    desc.value[0] = value.x, desc.value[1] = value.y, desc.value[2] = value.z, desc.value[3] = value.w;
  }
  return &desc;
}

// Picks the record by the parameter's type. Whatever is neither float nor integer is taken as a
// boolean, which holds because DescribeParameter lets only those three types through.
NiD3DXEffectParameterDesc* ScalarDescription(ID3DXBaseEffect* effect, D3DXHANDLE handle,
                                             const D3DXPARAMETER_DESC& parameter) {
  if (parameter.Type == D3DXPT_FLOAT) {
    NiD3DXEffectParameterFloatDesc& desc = NiD3DXEffectDescriptors::GetFloatDesc();
    ForEachAnnotation(effect, handle, parameter.Annotations, [&](const Annotation& annotation) {
      if (ReadCommon(annotation, desc)) return;
      // The bound goes through the converting read, so it may be declared as an integer although
      // the parameter is a float.
      if (annotation.Is("min") || annotation.Is("uimin")) annotation.Float(desc.minimum);
      else if (annotation.Is("max") || annotation.Is("uimax")) annotation.Float(desc.maximum);
    });
    if (effect->GetFloat(handle, &desc.value) != D3D_OK) desc.value = 0.0f;
    return &desc;
  }
  if (parameter.Type == D3DXPT_INT) {
    NiD3DXEffectParameterIntegerDesc& desc = NiD3DXEffectDescriptors::GetIntegerDesc();
    ForEachAnnotation(effect, handle, parameter.Annotations, [&](const Annotation& annotation) {
      if (ReadCommon(annotation, desc)) return;
      if (annotation.Is("min") || annotation.Is("uimin")) annotation.Int(desc.minimum);
      else if (annotation.Is("max") || annotation.Is("uimax")) annotation.Int(desc.maximum);
    });
    if (effect->GetInt(handle, &desc.value) != D3D_OK) desc.value = 0;
    return &desc;
  }
  NiD3DXEffectParameterBooleanDesc& desc = NiD3DXEffectDescriptors::GetBooleanDesc();
  ForEachAnnotation(effect, handle, parameter.Annotations, [&](const Annotation& a) { ReadCommon(a, desc); });
  if (effect->GetBool(handle, &desc.value) != D3D_OK) desc.value = false;
  return &desc;
}

// Describes where a texture comes from. A readable file comes first; failing that, a function or
// an object type is enough, and a texture with none of these becomes a shader map, numbered
// automatically if need be.
NiD3DXEffectParameterDesc* TextureDescription(ID3DXBaseEffect* effect, D3DXHANDLE handle,
                                              const D3DXPARAMETER_DESC& parameter) {
  NiD3DXEffectParameterTextureDesc& desc = NiD3DXEffectDescriptors::GetTextureDesc();
  // Here -1 means "not given". The automatic numbering at the end relies on it to tell a missing
  // NTMIndex from an index of 0.
  desc.width = desc.height = desc.depth = desc.mapIndex = -1;
  // Without annotations nothing can name another shape, so 2D is final. Otherwise the shape stays
  // open until the annotations have been read.
  desc.shape = parameter.Annotations == 0 ? NiD3DXEffectParameterTextureDesc::SHAPE_2D
                                          : NiD3DXEffectParameterTextureDesc::SHAPE_NONE;
  bool typeGiven = false;
  bool indexGiven = false;
  std::string objectName;
  ForEachAnnotation(effect, handle, parameter.Annotations, [&](const Annotation& annotation) {
    if (ReadCommon(annotation, desc)) return;
    if (annotation.Is("name")) annotation.Text(desc.file);
    else if (annotation.Is("function")) annotation.Text(desc.function);
    else if (annotation.Is("target")) annotation.Text(desc.target);
    else if (annotation.Is("width")) annotation.Int(desc.width);
    else if (annotation.Is("height")) annotation.Int(desc.height);
    else if (annotation.Is("depth")) annotation.Int(desc.depth);
    else if (annotation.Is("NTM")) annotation.Text(desc.map);
    else if (annotation.Is("NTMIndex")) annotation.Int(desc.mapIndex);
    else if (annotation.Is("Object")) annotation.Text(objectName);
    else if (annotation.Is("ObjectIndex")) {
      int32_t index = 0;
      // The flag is set only if the number could be read. Without it GetObjectType may replace the
      // index by the type's own counter.
      indexGiven = annotation.Int(index);
      desc.objectIndex = static_cast<uint32_t>(index);
    } else if (annotation.Is("type")) {
      typeGiven = true;
      if (annotation.TextIs("volume")) desc.shape = NiD3DXEffectParameterTextureDesc::SHAPE_VOLUME;
      else if (annotation.TextIs("cube")) desc.shape = NiD3DXEffectParameterTextureDesc::SHAPE_CUBE;
    }
  });
  // The 2D default applies only when no "type" annotation was present. A type text other than
  // "volume" or "cube" leaves SHAPE_NONE.
  if (parameter.Annotations != 0 && !typeGiven) desc.shape = NiD3DXEffectParameterTextureDesc::SHAPE_2D;
  // This waits until all annotations have been read, because "ObjectIndex" may stand before or
  // after "Object". A texture tied to a scene object drops its map name, so "NTM" has no effect on
  // it.
  if (!objectName.empty()) {
    desc.objectType = NiD3DXEffectParser::GetObjectType(objectName, desc.objectIndex, indexGiven);
    desc.map.clear();
  }
  effect->GetTexture(handle, &desc.texture);
  if (!desc.file.empty()) {
    // Returning here also keeps a file texture from using up an automatic shader-map index. If the
    // file cannot be opened for reading, its name is dropped and the texture is handled as though
    // none had been given.
    if (NiFile::Access(desc.file.c_str(), NiFile::READ_ONLY)) return &desc;
    desc.file.clear();
  }
  if (desc.function.empty() && desc.objectType == 0) {
    if (desc.map.empty()) desc.map = "shader";
    // Only a shader map without an index of its own draws from the counter. With one texture that
    // gives NTMIndex 2 between two that give none, the outer two get consecutive automatic indices
    // and the middle one keeps 2.
    if (desc.map == "shader" && desc.mapIndex == -1) {
      desc.mapIndex = static_cast<int32_t>(NiD3DXEffectParser::NextShaderMapIndex());
    }
  }
  return &desc;
}

// Tries to read the parameter as a property of a scene object, such as a light's position. Null
// means that it is not one, and DescribeParameter then goes on to the predefined mappings, even
// after the error reported below.
NiD3DXEffectParameterDesc* ObjectDescription(ID3DXBaseEffect* effect, D3DXHANDLE handle,
                                             const D3DXPARAMETER_DESC& parameter, const std::string& semantic) {
  std::string objectName;
  // The semantic serves as the property unless an "ObjectProperty" annotation replaces it, so an
  // "Object" annotation beside a known semantic is enough.
  std::string property = semantic;
  std::string usage, space, attenuation;
  int32_t index = 0;
  bool indexGiven = false;
  ForEachAnnotation(effect, handle, parameter.Annotations, [&](const Annotation& annotation) {
    if (annotation.Is("Object")) annotation.Text(objectName);
    else if (annotation.Is("ObjectProperty")) annotation.Text(property);
    else if (annotation.Is("ObjectIndex")) indexGiven = annotation.Int(index);
    else if (annotation.Is("Usage")) annotation.Text(usage);
    else if (annotation.Is("Space")) annotation.Text(space);
    else if (annotation.Is("Attenuation")) annotation.Text(attenuation);
  });
  if (objectName.empty() || property.empty()) return nullptr;
  uint32_t objectIndex = static_cast<uint32_t>(index);
  // May overwrite objectIndex with the type's counter when no index was given, so the record has
  // to take objectIndex and not the number read from the annotation.
  uint32_t type = NiD3DXEffectParser::GetObjectType(objectName, objectIndex, indexGiven);
  std::string mappingName = NiD3DXEffectParser::FindObjectMappingName(property);
  if (type == 0 || mappingName.empty()) return nullptr;
  uint32_t mapping = 0;
  // The type is checked against the unrefined mapping. Usage, space and attenuation choose a form
  // of that mapping only after this test has passed.
  if (!ShaderConstantMappings::LookUpObjectMapping(mappingName.c_str(), mapping) ||
      !ShaderConstantMappings::IsObjectTypeValidForMapping(type, mapping)) {
    NiShaderFactory::ReportError(
        1, false, "NiD3DXEffectParser Error: Semantic specified for incompatible object type on \"%s\" parameter\n",
        parameter.Name);
    return nullptr;
  }
  std::string refined = NiD3DXEffectParser::RefineObjectMappingName(mappingName, usage, space, attenuation);
  if (refined != mappingName) ShaderConstantMappings::LookUpObjectMapping(refined.c_str(), mapping);
  // The record is fetched only once every check has passed, so a rejected parameter leaves the
  // object record untouched.
  NiD3DXEffectParameterObjectDesc& desc = NiD3DXEffectDescriptors::GetObjectDesc();
  desc.mapping = mapping;
  desc.objectType = type;
  desc.objectIndex = objectIndex;
  return &desc;
}

// Tries the semantic as a predefined mapping, first as spelled and then in its normalized form. An
// exact name therefore always wins over a rewritten one.
NiD3DXEffectParameterDesc* PredefinedDescription(ID3DXBaseEffect* effect, D3DXHANDLE handle,
                                                 const D3DXPARAMETER_DESC& parameter, const std::string& semantic) {
  std::string name = semantic;
  uint32_t mapping = 0;
  if (!ShaderConstantMappings::LookUpPredefinedMapping(name.c_str(), mapping)) {
    name = NiD3DXEffectParser::NormalizePredefinedSemantic(semantic);
    if (!ShaderConstantMappings::LookUpPredefinedMapping(name.c_str(), mapping)) return nullptr;
  }
  NiD3DXEffectParameterPredefinedDesc& desc = NiD3DXEffectDescriptors::GetPredefinedDesc();
  desc.mapping = mapping;
  // The record keeps the spelling used in the effect, even when only the normalized name was
  // found. "WorldViewProjIT" stays as it is while the mapping is that of
  // "InvWorldViewProjTranspose".
  desc.semantic = semantic;
  // The test uses the name that matched, not the raw semantic. For a bone palette the count is the
  // array length, so a BoneMatrix3 array of 30 elements gives 30; everything else gives 1.
  bool palette = Named(name.c_str(), "BoneMatrix3") || Named(name.c_str(), "BoneMatrix4") ||
                 Named(name.c_str(), "SkinBoneMatrix3") || Named(name.c_str(), "SkinBoneMatrix4");
  desc.registerCount = palette ? parameter.Elements : 1;
  ForEachAnnotation(effect, handle, parameter.Annotations, [&](const Annotation& annotation) {
    if (annotation.Is("NTMIndex")) annotation.Int(desc.mapIndex);
  });
  return &desc;
}

bool IsTextureType(D3DXPARAMETER_TYPE type) {
  return type == D3DXPT_TEXTURE || type == D3DXPT_TEXTURE2D || type == D3DXPT_TEXTURE3D ||
         type == D3DXPT_TEXTURECUBE;
}

}  // namespace

// Describes one top-level parameter. Null means either that its description could not be read or
// that no kind of record fits it, and callers cannot tell the two apart.
NiD3DXEffectParameterDesc* NiD3DXEffectParser::ParseParameter(ID3DXBaseEffect* effect, uint32_t index) {
  if (!effect) return nullptr;
  D3DXHANDLE handle = effect->GetParameter(nullptr, index);
  D3DXPARAMETER_DESC parameter;
  if (effect->GetParameterDesc(handle, &parameter) != D3D_OK) return nullptr;
  NiD3DXEffectParameterDesc* desc = DescribeParameter(effect, handle, parameter);
  // The parameter's own name is only a fallback for a record that carries none.
  if (desc && desc->name.empty()) desc->name = parameter.Name ? parameter.Name : "";
  return desc;
}

// Decides what a parameter is bound to, in a fixed order: texture, scene object, predefined
// mapping, plain value. A semantic that matches nothing is no error; the parameter ends as a plain
// value described by its shape.
NiD3DXEffectParameterDesc* NiD3DXEffectParser::DescribeParameter(ID3DXBaseEffect* effect, D3DXHANDLE handle,
                                                                 const D3DXPARAMETER_DESC& parameter) {
  if (IsTextureType(parameter.Type)) return TextureDescription(effect, handle, parameter);
  if (parameter.Type != D3DXPT_BOOL && parameter.Type != D3DXPT_INT && parameter.Type != D3DXPT_FLOAT) return nullptr;
  std::string semantic = parameter.Semantic ? parameter.Semantic : "";
  if (semantic == "StandardsGlobal") return nullptr;

  bool attribute = false;
  bool global = false;
  std::string varType;
  D3DXHANDLE varTypeHandle = nullptr;
  ForEachAnnotation(effect, handle, parameter.Annotations, [&](const Annotation& annotation) {
    // The first "VarType" with a readable text wins. Its handle doubles as the sign that one was
    // found.
    if (!varTypeHandle && annotation.Is("VarType") && annotation.Text(varType)) varTypeHandle = annotation.handle;
  });
  if (varTypeHandle) {
    // A "VarType" settles the matter alone: a semantic of "ATTRIBUTE" or "GLOBAL" is then no
    // longer looked at. Its text may be in any letter case, whereas the semantics below must match
    // exactly.
    attribute = NiStricmp(varType.c_str(), "ATTRIBUTE") == 0;
    global = NiStricmp(varType.c_str(), "GLOBAL") == 0;
    std::string defined = FindAnnotationText(effect, handle, "DefinedMapping");
    // "DefinedMapping" takes the place of the semantic only under a "VarType" of "PREDEFINED";
    // with any other it is ignored.
    if (NiStricmp(varType.c_str(), "PREDEFINED") == 0 && !defined.empty()) semantic = defined;
  } else {
    attribute = semantic == "ATTRIBUTE";
    global = semantic == "GLOBAL";
  }

  // Attributes and globals skip both lookups, so they stay plain values even if an annotation or
  // semantic would match a mapping.
  if (!attribute && !global) {
    if (NiD3DXEffectParameterDesc* object = ObjectDescription(effect, handle, parameter, semantic)) return object;
    if (!semantic.empty()) {
      if (NiD3DXEffectParameterDesc* predefined = PredefinedDescription(effect, handle, parameter, semantic)) {
        return predefined;
      }
    }
  }

  D3DXPARAMETER_CLASS parameterClass = parameter.Class;
  bool matrix = parameterClass == D3DXPC_MATRIX_ROWS || parameterClass == D3DXPC_MATRIX_COLUMNS;
  // A float1 vector or a 1x1 matrix holds a single number and is treated as a scalar, so it gets a
  // scalar record with single-number bounds.
  if ((parameterClass == D3DXPC_VECTOR && parameter.Columns == 1) || (matrix && parameter.Rows * parameter.Columns == 1)) {
    parameterClass = D3DXPC_SCALAR;
    matrix = false;
  }
  NiD3DXEffectParameterDesc* desc = nullptr;
  // Arrays are tested first, since an array of floats or vectors would otherwise fall into the
  // single-value cases. Integer and boolean vectors and matrices match no case and give null: an
  // int4 has no description.
  if (parameter.Type == D3DXPT_FLOAT && parameter.Elements > 1 &&
      (parameterClass == D3DXPC_SCALAR || parameterClass == D3DXPC_VECTOR)) {
    // ArrayDescription chooses its read by the class, so it has to see the corrected one. The copy
    // leaves the caller's description unchanged.
    D3DXPARAMETER_DESC adjusted = parameter;
    adjusted.Class = parameterClass;
    desc = ArrayDescription(effect, handle, adjusted);
  } else if (matrix && parameter.Type == D3DXPT_FLOAT) {
    desc = MatrixDescription(effect, handle, parameter);
  } else if (parameterClass == D3DXPC_VECTOR && parameter.Type == D3DXPT_FLOAT) {
    desc = VectorDescription(effect, handle, parameter);
  } else if (parameterClass == D3DXPC_SCALAR) {
    desc = ScalarDescription(effect, handle, parameter);
  }
  // Only plain values reach this point, so object, predefined and texture records never have the
  // flag set here.
  if (desc) desc->global = global;
  return desc;
}

// Works for parameters, techniques and passes alike, as the handle does not say which it is.
std::string NiD3DXEffectParser::FindAnnotationText(ID3DXBaseEffect* effect, D3DXHANDLE object, const char* name) {
  if (!effect || !name) return {};
  D3DXPARAMETER_DESC owner{};
  D3DXTECHNIQUE_DESC technique{};
  D3DXPASS_DESC pass{};
  uint32_t count = 0;
  // Each kind of description is tried in turn, and the first that succeeds supplies the annotation
  // count. If none does, the count stays 0 and the result is empty.
  if (effect->GetParameterDesc(object, &owner) == D3D_OK) count = owner.Annotations;
  else if (effect->GetTechniqueDesc(object, &technique) == D3D_OK) count = technique.Annotations;
  else if (effect->GetPassDesc(object, &pass) == D3D_OK) count = pass.Annotations;
  std::string text;
  bool found = false;
  ForEachAnnotation(effect, object, count, [&](const Annotation& annotation) {
    // An annotation of the right name whose text cannot be read does not count as found, so a
    // later one of that name can still supply it.
    if (!found && annotation.Is(name)) found = annotation.Text(text);
  });
  return found ? text : std::string();
}

// On failure both counts keep the values the caller gave them.
bool NiD3DXEffectParser::GetEffectCounts(ID3DXBaseEffect* effect, uint32_t& parameters, uint32_t& techniques) {
  D3DXEFFECT_DESC desc;
  if (!effect || effect->GetDesc(&desc) != D3D_OK) return false;
  parameters = desc.Parameters;
  techniques = desc.Techniques;
  return true;
}

bool NiD3DXEffectParser::IsParameterUsedByTechnique(ID3DXBaseEffect* effect, const char* parameter,
                                                    const char* technique) {
  // A compiler (no device effect) cannot tell: every parameter counts as used.
  ID3DXEffect* deviceEffect = effect ? effect->AsEffect() : nullptr;
  if (!deviceEffect) return true;
  return deviceEffect->IsParameterUsed(effect->GetParameterByName(nullptr, parameter),
                                       effect->GetTechniqueByName(technique));
}

NiD3DXEffectTechniqueDesc* NiD3DXEffectParser::ParseTechnique(ID3DXBaseEffect* effect, uint32_t index) {
  return effect ? ParseTechniqueByHandle(effect, effect->GetTechnique(index)) : nullptr;
}

// Collects what a technique's annotations ask for, then the highest shader versions among its
// passes. An annotation with an unknown name is ignored.
NiD3DXEffectTechniqueDesc* NiD3DXEffectParser::ParseTechniqueByHandle(ID3DXBaseEffect* effect, D3DXHANDLE technique) {
  D3DXTECHNIQUE_DESC techniqueDesc;
  if (!effect || effect->GetTechniqueDesc(technique, &techniqueDesc) != D3D_OK) return nullptr;
  NiD3DXEffectTechniqueDesc& desc = NiD3DXEffectDescriptors::GetTechniqueDesc();
  desc.techniqueName = techniqueDesc.Name;
  // Limits the deprecation warning to one for each technique, even if the annotation is repeated.
  bool warned = false;
  ForEachAnnotation(effect, technique, techniqueDesc.Annotations, [&](const Annotation& annotation) {
    int32_t number = 0;
    std::string text;
    if (annotation.Is("desc") || annotation.Is("description") || annotation.Is("uihelp")) {
      annotation.Text(desc.description);
    } else if (annotation.Is("shadername")) {
      annotation.Text(desc.shaderName);
    } else if (annotation.Is("implementation") && annotation.Int(number)) {
      desc.implementation = static_cast<uint32_t>(number);
    } else if (annotation.Is("userversion") && annotation.Int(number)) {
      desc.userVersion = static_cast<uint32_t>(number);
    } else if (annotation.Is("bonesperpartition") && annotation.Int(number)) {
      desc.bonesPerPartition = static_cast<uint32_t>(number);
    } else if (annotation.Is("nbtmethod") && annotation.Text(text)) {
      // "MAX" is still accepted and gives the same value as "RUR"; any other text leaves the
      // method as it was.
      if (NiStricmp(text.c_str(), "RUR") == 0) desc.nbtMethod = 0x1000;
      else if (NiStricmp(text.c_str(), "ATI") == 0) desc.nbtMethod = 0x3000;
      else if (NiStricmp(text.c_str(), "MAX") == 0) {
        desc.nbtMethod = 0x1000;
        if (!warned) {
          NiShaderFactory::ReportError(1, true,
                                       "NiD3DXEffectParser Warning: deprecated \"MAX\" value assigned to the "
                                       "\"NBTMethod\" annotation specified on \"%s\" technique",
                                       techniqueDesc.Name);
          warned = true;
        }
      }
    } else if (annotation.Is("nbtsourceuv")) {
      // The annotation may hold a word or a number, so the text is tried first and the integer
      // read only when it does not match.
      if (annotation.TextIs("nbtuvdefault")) desc.nbtSourceUV = 0xFFFF;
      else if (annotation.Int(number)) desc.nbtSourceUV = static_cast<uint32_t>(number);
    } else if (annotation.Is("usesnirenderstate")) {
      annotation.Bool(desc.usesNiRenderState);
    } else if (annotation.Is("usesnilightstate")) {
      annotation.Bool(desc.usesNiLightState);
    } else if (annotation.Is("softwarevprequired")) {
      annotation.Bool(desc.softwareVPRequired);
    } else if (annotation.Is("softwarevpfallback")) {
      annotation.Bool(desc.softwareVPFallback);
    }
  });
  // This has to follow the annotations, which may name a shader that differs from the technique.
  if (desc.shaderName.empty()) desc.shaderName = desc.techniqueName;
  for (uint32_t i = 0; i < techniqueDesc.Passes; ++i) {
    D3DXPASS_DESC pass;
    if (effect->GetPassDesc(effect->GetPass(technique, i), &pass) != D3D_OK) continue;
    uint32_t vertex = D3DXGetShaderVersion(pass.pVertexShaderFunction);
    uint32_t pixel = D3DXGetShaderVersion(pass.pPixelShaderFunction);
    // Versions of one shader kind grow with the model number, so the larger value is the higher
    // model: passes using vs_2_0 and vs_3_0 record vs_3_0. A pass whose description cannot be read
    // is left out.
    if (vertex > desc.vertexShaderVersion) desc.vertexShaderVersion = vertex;
    if (pixel > desc.pixelShaderVersion) desc.pixelShaderVersion = pixel;
  }
  return &desc;
}
