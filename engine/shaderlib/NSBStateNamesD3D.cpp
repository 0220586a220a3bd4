// Engine state and value codes turned into Direct3D 9 codes.
#include "engine/shaderlib/NSBStateNames.h"

#include <initializer_list>

namespace {

// The Direct3D 9 render states in ascending order: engine index i is the
// i-th of them.
const uint32_t kD3DRenderStates[] = {
    7,   8,   9,   14,  15,  16,  19,  20,  22,  23,  24,  25,  26,  27,  28,  29,  34,  35,  36,  37,  38,
    48,  52,  53,  54,  55,  56,  57,  58,  59,  60,  128, 129, 130, 131, 132, 133, 134, 135, 136, 137, 139,
    140, 141, 142, 143, 145, 146, 147, 148, 151, 152, 154, 155, 156, 157, 158, 159, 160, 161, 162, 163, 165,
    166, 167, 168, 170, 171, 172, 173, 174, 175, 176, 178, 179, 180, 181, 182, 183, 184, 185, 186, 187, 188,
    189, 190, 191, 192, 193, 194, 195, 198, 199, 200, 201, 202, 203, 204, 205, 206, 207, 208, 209,
};
// Adding or dropping one entry shifts the engine index of each entry after it, and the literal
// indices tested in ToD3DRenderStateValue would then pick the wrong converters. The count check
// catches a changed length but not a changed order.
static_assert(sizeof(kD3DRenderStates) / sizeof(kD3DRenderStates[0]) == 103, "103 Direct3D 9 render states");

// Indexed by engine stage state. The order differs from the device's: the third argument of the
// colour and alpha operations (26 and 27) sits beside its operation, so engine index 1 gives 26
// and index 15 gives 11.
const uint32_t kD3DStageStates[] = {1, 26, 2, 3, 4, 27, 5, 6, 28, 7, 8, 9, 10, 22, 23, 11, 24};

// Accepts 0 to last inclusive and shifts by add; a refused value leaves out untouched. With last
// 14 and add 1, engine code 14 becomes 15 and 15 is refused.
bool InRange(uint32_t value, uint32_t last, uint32_t add, uint32_t& out) {
  if (value > last) return false;
  out = value + add;
  return true;
}

// A linear search, meant for the short literal lists written at the call sites.
bool IsOneOf(uint32_t state, std::initializer_list<uint32_t> states) {
  for (uint32_t s : states) {
    if (s == state) return true;
  }
  return false;
}

}  // namespace

namespace NSBStateNames {

bool ToD3DRenderState(uint32_t state, uint32_t& d3dState) {
  // The bound comes from the table itself, so 102 is the last index accepted and gives 209.
  if (state >= sizeof(kD3DRenderStates) / sizeof(kD3DRenderStates[0])) return false;
  d3dState = kD3DRenderStates[state];
  return true;
}

bool ToD3DDepthBuffer(uint32_t value, uint32_t& d3dValue) { return InRange(value, 2, 0, d3dValue); }
bool ToD3DMaterialSource(uint32_t value, uint32_t& d3dValue) { return InRange(value, 2, 0, d3dValue); }
bool ToD3DFill(uint32_t value, uint32_t& d3dValue) { return InRange(value, 2, 1, d3dValue); }
bool ToD3DShade(uint32_t value, uint32_t& d3dValue) { return InRange(value, 2, 1, d3dValue); }
bool ToD3DCull(uint32_t value, uint32_t& d3dValue) { return InRange(value, 2, 1, d3dValue); }
// The enumerations that Direct3D starts at 1 need an add of 1, while those with a meaningful 0,
// such as the fog modes, keep their numbers.
bool ToD3DBlendFactor(uint32_t value, uint32_t& d3dValue) { return InRange(value, 14, 1, d3dValue); }
bool ToD3DComparison(uint32_t value, uint32_t& d3dValue) { return InRange(value, 7, 1, d3dValue); }
bool ToD3DStencilOperation(uint32_t value, uint32_t& d3dValue) { return InRange(value, 7, 1, d3dValue); }
bool ToD3DFogMode(uint32_t value, uint32_t& d3dValue) { return InRange(value, 3, 0, d3dValue); }

bool ToD3DWrap(uint32_t value, uint32_t& d3dValue) {
  if (value > 7) return false;
  // Codes 3 and 4 trade places: engine 3 becomes D3DWRAP_W (4), and engine 4 becomes 3, the U and
  // V bits together. The other codes already match the device's bits.
  d3dValue = value == 3 ? 4 : value == 4 ? 3 : value;
  return true;
}

bool ToD3DVertexBlend(uint32_t value, uint32_t& d3dValue) {
  if (value > 5) return false;
  // Codes 0 to 3 match the device. The last two jump to D3DVBF_TWEENING (255) and D3DVBF_0WEIGHTS
  // (256), which do not follow on from 3.
  d3dValue = value == 4 ? 255 : value == 5 ? 256 : value;
  return true;
}

bool ToD3DPatchEdgeStyle(uint32_t value, uint32_t& d3dValue) { return InRange(value, 1, 0, d3dValue); }
bool ToD3DDebugMonitorToken(uint32_t value, uint32_t& d3dValue) { return InRange(value, 1, 0, d3dValue); }
bool ToD3DBlendOperation(uint32_t value, uint32_t& d3dValue) { return InRange(value, 4, 1, d3dValue); }

bool ToD3DDegree(uint32_t value, uint32_t& d3dValue) {
  // The device's degrees are linear, quadratic, cubic and quintic, numbered by degree, so 0 and 4
  // are refused although they lie near valid values.
  if (!IsOneOf(value, {1, 2, 3, 5})) return false;
  d3dValue = value;
  return true;
}

bool ToD3DUnsupported(uint32_t, uint32_t&) { return false; }

bool ToD3DRenderStateValue(uint32_t state, uint32_t value, uint32_t& d3dValue) {
  // The literals are engine indices into kD3DRenderStates, not device codes: index 0 is device
  // state 7, and indices 31 to 38 and 91 to 98 are the two runs of wrap states, 128 to 135 and 198
  // to 205.
  if (state == 0) return ToD3DDepthBuffer(value, d3dValue);
  if (IsOneOf(state, {46, 47, 48, 49})) return ToD3DMaterialSource(value, d3dValue);
  if (state == 1) return ToD3DFill(value, d3dValue);
  if (state == 2) return ToD3DShade(value, d3dValue);
  if (state == 8) return ToD3DCull(value, d3dValue);
  if (IsOneOf(state, {6, 7, 100, 101})) return ToD3DBlendFactor(value, d3dValue);
  if (IsOneOf(state, {9, 11, 26, 84})) return ToD3DComparison(value, d3dValue);
  if (IsOneOf(state, {23, 24, 25, 81, 82, 83})) return ToD3DStencilOperation(value, d3dValue);
  if (IsOneOf(state, {17, 42})) return ToD3DFogMode(value, d3dValue);
  if ((state >= 31 && state <= 38) || (state >= 91 && state <= 98)) return ToD3DWrap(value, d3dValue);
  if (state == 50) return ToD3DVertexBlend(value, d3dValue);
  if (state == 61) return ToD3DPatchEdgeStyle(value, d3dValue);
  if (state == 62) return ToD3DDebugMonitorToken(value, d3dValue);
  if (state == 67 || state == 102) return ToD3DBlendOperation(value, d3dValue);
  if (state == 68 || state == 69) return ToD3DDegree(value, d3dValue);
  // Index 108 lies past the 103 table entries, so ToD3DRenderState refuses it as well.
  if (state == 108) return ToD3DUnsupported(value, d3dValue);
  // States with plain numbers, switches or colours need no translation; the fog colour at index
  // 16, for example, keeps its bits.
  d3dValue = value;
  return true;
}

bool ToD3DStageState(uint32_t state, uint32_t& d3dState) {
  if (state > 16) return false;
  d3dState = kD3DStageStates[state];
  return true;
}

bool ToD3DTextureOp(uint32_t value, uint32_t& d3dValue) { return InRange(value, 25, 1, d3dValue); }

bool ToD3DTextureArg(uint32_t value, uint32_t& d3dValue) {
  static const uint32_t arguments[] = {1, 0, 15, 4, 5, 2, 3};
  if (value == 0x7FFFFFFF) return false;
  // The low 28 bits select the argument and the top bits carry modifiers, so they must be masked
  // off before the range check and lookup. 0x40000005 selects entry 5, which is 2, and gains 0x20
  // (alpha replicate), giving 0x22; with 0x80000000 instead it gains 0x10 (complement), giving
  // 0x12.
  uint32_t argument = value & 0x0FFFFFFF;
  if (argument > 6) return false;
  d3dValue = arguments[argument] | ((value & 0x40000000) ? 0x20 : 0) | ((value & 0x80000000) ? 0x10 : 0);
  return true;
}

bool ToD3DStageStateValue(uint32_t state, uint32_t value, uint32_t& d3dValue) {
  if (state > 16) return false;
  if (state == 0 || state == 4) return ToD3DTextureOp(value, d3dValue);
  // Indices 9 to 14 are the bump-mapping matrix, scale and offset states, whose values are floats
  // carried as raw bits.
  if (state >= 9 && state <= 14) {
    d3dValue = value;
    return true;
  }
  if (state == 15) return ToD3DTexCoordIndex(value, d3dValue);
  if (state == 16) return ToD3DTextureTransformFlags(value, d3dValue);
  // What remains are the argument states, indices 1 to 3 and 5 to 8.
  return ToD3DTextureArg(value, d3dValue);
}

bool ToD3DTexCoordIndex(uint32_t value, uint32_t& d3dValue) {
  const uint32_t mode = value >> 28;
  // The generation mode moves from the top four bits to bit 16 upward, where Direct3D keeps its
  // D3DTSS_TCI flags: 0x20000001 becomes 0x00020001. A mode above 4 is dropped and the index kept,
  // so this conversion does not fail.
  d3dValue = (value & 0x0FFFFFFF) | (mode >= 1 && mode <= 4 ? mode << 16 : 0);
  return true;
}

bool ToD3DTextureTransformFlags(uint32_t value, uint32_t& d3dValue) {
  // Bit 0x100 is the projected flag; clearing it leaves the coordinate count. 0x103 gives count 3
  // and the result 259, while 0x200 leaves a count above 4 and is refused.
  const uint32_t count = value & ~0x100u;
  if (count > 4) return false;
  d3dValue = (value & 0x100) ? 256 + count : count;
  return true;
}

bool ToD3DTextureAddress(uint32_t value, uint32_t& d3dValue) { return InRange(value, 4, 1, d3dValue); }

bool ToD3DTextureFilter(uint32_t value, uint32_t& d3dValue) {
  // The device numbers its filters 0 to 3, then 6 and 7, so the last two engine codes skip the
  // gap.
  if (value <= 3) d3dValue = value;
  else if (value == 4) d3dValue = 6;
  else if (value == 5) d3dValue = 7;
  else return false;
  return true;
}

bool ToD3DSamplerState(uint32_t state, uint32_t& d3dState) { return InRange(state, 12, 1, d3dState); }

bool ToD3DSamplerStateValue(uint32_t state, uint32_t value, uint32_t& d3dValue) {
  if (state > 12) return false;
  // Engine sampler indices are one below the device's: 0 to 2 are the U, V and W address modes,
  // and 4 to 6 the magnification, minification and mip filters. Index 3, the border colour, passes
  // through.
  if (state <= 2) return ToD3DTextureAddress(value, d3dValue);
  if (state >= 4 && state <= 6) return ToD3DTextureFilter(value, d3dValue);
  d3dValue = value;
  return true;
}

}  // namespace NSBStateNames
