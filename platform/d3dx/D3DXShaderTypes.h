#pragma once
// The records of the shader compiler: constant descriptions, register sets
// and the input semantics of compiled code, with Direct3D's numbering.
#include <cstdint>

#include "platform/d3dx/D3DXEffectTypes.h"

enum D3DXREGISTER_SET : uint32_t {
  D3DXRS_BOOL = 0,
  D3DXRS_INT4 = 1,
  D3DXRS_FLOAT4 = 2,
  D3DXRS_SAMPLER = 3,
};

struct D3DXCONSTANT_DESC {
  const char* Name;
  D3DXREGISTER_SET RegisterSet;
  uint32_t RegisterIndex;
  uint32_t RegisterCount;
  D3DXPARAMETER_CLASS Class;
  D3DXPARAMETER_TYPE Type;
  uint32_t Rows;
  uint32_t Columns;
  uint32_t Elements;
  uint32_t StructMembers;
  uint32_t Bytes;
  const void* DefaultValue;
};

struct D3DXCONSTANTTABLE_DESC {
  const char* Creator;
  uint32_t Version;
  uint32_t Constants;
};

// Declaration usages of vertex inputs.
enum D3DDECLUSAGE : uint32_t {
  D3DDECLUSAGE_POSITION = 0,
  D3DDECLUSAGE_BLENDWEIGHT = 1,
  D3DDECLUSAGE_BLENDINDICES = 2,
  D3DDECLUSAGE_NORMAL = 3,
  D3DDECLUSAGE_PSIZE = 4,
  D3DDECLUSAGE_TEXCOORD = 5,
  D3DDECLUSAGE_TANGENT = 6,
  D3DDECLUSAGE_BINORMAL = 7,
  D3DDECLUSAGE_TESSFACTOR = 8,
  D3DDECLUSAGE_POSITIONT = 9,
  D3DDECLUSAGE_COLOR = 10,
  D3DDECLUSAGE_FOG = 11,
  D3DDECLUSAGE_DEPTH = 12,
  D3DDECLUSAGE_SAMPLE = 13,
};

struct D3DXSEMANTIC {
  uint32_t Usage;
  uint32_t UsageIndex;
};

// Compile flags the callers pass (the stand-in keeps them in the record).
constexpr uint32_t D3DXSHADER_DEBUG = 0x1;
constexpr uint32_t D3DXSHADER_SKIPVALIDATION = 0x2;
constexpr uint32_t D3DXSHADER_PACKMATRIX_ROWMAJOR = 0x8;
constexpr uint32_t D3DXSHADER_PACKMATRIX_COLUMNMAJOR = 0x10;

