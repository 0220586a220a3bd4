#pragma once
// What the effect library learns of one effect parameter or technique
// before it turns it into an attribute, a global constant or a shader
// implementation. One record of each kind exists for the whole process:
// asking for a kind clears its record and hands it out again, so a record
// is read before the next one of its kind is asked for.
#include <cstdint>
#include <string>

struct NiD3DXEffectParameterDesc {
  enum Kind : uint32_t {
    KIND_MATRIX = 1,
    KIND_VECTOR = 2,
    KIND_FLOAT = 3,
    KIND_BOOLEAN = 4,
    KIND_INTEGER = 5,
    KIND_TEXTURE = 6,
    KIND_PREDEFINED = 7,
    KIND_OBJECT = 8,
    KIND_ARRAY = 9,
  };

  uint32_t kind = 0;
  bool global = false;
  std::string name;
  std::string description;
};

struct NiD3DXEffectParameterMatrixDesc : NiD3DXEffectParameterDesc {
  float value[16] = {};
  uint32_t rows = 0;
  uint32_t columns = 0;
  bool hidden = false;
};

struct NiD3DXEffectParameterVectorDesc : NiD3DXEffectParameterDesc {
  // 0 point2, 1 point3, 2 point4.
  uint32_t GetVectorKind() const;

  float value[4] = {};
  float maximum[4] = {};
  float minimum[4] = {};
  uint32_t rows = 0;
  uint32_t columns = 0;
  uint32_t elements = 0;
  bool hidden = false;
  bool colour = false;
};

struct NiD3DXEffectParameterFloatDesc : NiD3DXEffectParameterDesc {
  float value = 0.0f;
  float maximum = 0.0f;
  float minimum = 0.0f;
  bool hidden = false;
};

struct NiD3DXEffectParameterBooleanDesc : NiD3DXEffectParameterDesc {
  bool value = false;
  bool hidden = false;
};

struct NiD3DXEffectParameterIntegerDesc : NiD3DXEffectParameterDesc {
  int32_t value = 0;
  int32_t maximum = 0;
  int32_t minimum = 0;
  bool hidden = false;
};

struct NiD3DXEffectParameterTextureDesc : NiD3DXEffectParameterDesc {
  enum Shape : uint32_t { SHAPE_NONE = 0, SHAPE_2D = 1, SHAPE_VOLUME = 2, SHAPE_CUBE = 3 };

  // The texture the effect holds on the parameter.
  void* texture = nullptr;
  bool hidden = false;
  uint32_t shape = SHAPE_NONE;
  std::string file;
  std::string function;
  std::string target;
  int32_t width = 0;
  int32_t height = 0;
  int32_t depth = 0;
  std::string map;
  int32_t mapIndex = 0;
  uint32_t objectType = 0;
  uint32_t objectIndex = 0;
};

struct NiD3DXEffectParameterPredefinedDesc : NiD3DXEffectParameterDesc {
  std::string semantic;
  uint32_t mapping = 0;
  uint32_t registerCount = 0;
  int32_t mapIndex = 0;
};

struct NiD3DXEffectParameterObjectDesc : NiD3DXEffectParameterDesc {
  uint32_t mapping = 0;
  uint32_t objectType = 0;
  uint32_t objectIndex = 0;
};

struct NiD3DXEffectParameterArrayDesc : NiD3DXEffectParameterDesc {
  // Elements an array may have: 256 rows of four floats.
  static constexpr uint32_t MAX_ROWS = 256;
  static constexpr uint32_t MAX_FLOATS = MAX_ROWS * 4;

  // 0 float, 1 point2, 2 point3, 3 point4, 4 colour.
  uint32_t GetElementKind() const;
  uint32_t GetElementSize() const;

  float values[MAX_FLOATS] = {};
  float maximum[MAX_FLOATS] = {};
  float minimum[MAX_FLOATS] = {};
  // Four-wide vectors are read here before they are packed.
  float scratch[MAX_FLOATS] = {};
  uint32_t rows = 0;
  uint32_t columns = 0;
  uint32_t elements = 0;
  bool hidden = false;
  bool colour = false;
};

struct NiD3DXEffectTechniqueDesc {
  std::string shaderName;
  std::string techniqueName;
  std::string description;
  uint32_t implementation = 0;
  uint32_t pixelShaderVersion = 0;
  uint32_t vertexShaderVersion = 0;
  uint32_t userVersion = 0;
  uint32_t bonesPerPartition = 0;
  uint32_t nbtMethod = 0;
  uint32_t nbtSourceUV = 0;
  bool usesNiRenderState = false;
  bool usesNiLightState = false;
  bool softwareVPRequired = false;
  bool softwareVPFallback = false;
};

// The process-wide records, each cleared (with its kind code set) on
// request.
namespace NiD3DXEffectDescriptors {
NiD3DXEffectParameterMatrixDesc& GetMatrixDesc();
NiD3DXEffectParameterVectorDesc& GetVectorDesc();
NiD3DXEffectParameterFloatDesc& GetFloatDesc();
NiD3DXEffectParameterBooleanDesc& GetBooleanDesc();
NiD3DXEffectParameterIntegerDesc& GetIntegerDesc();
NiD3DXEffectParameterTextureDesc& GetTextureDesc();
NiD3DXEffectParameterPredefinedDesc& GetPredefinedDesc();
NiD3DXEffectParameterObjectDesc& GetObjectDesc();
NiD3DXEffectParameterArrayDesc& GetArrayDesc();
// The technique record; its normal/binormal/tangent source starts at
// 0xFFFF.
NiD3DXEffectTechniqueDesc& GetTechniqueDesc();

// Copies `count` vectors of 2 or 3 floats into rows of four, the missing
// components 0. False (the destination untouched) for a kind flag other
// than 1 or another component count.
bool WidenArrayValues(uint32_t kindFlag, uint32_t components, uint32_t count, const float* source,
                      float* destination);
}  // namespace NiD3DXEffectDescriptors
