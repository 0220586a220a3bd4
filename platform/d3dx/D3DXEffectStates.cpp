/*
 * Translates the state names and values written in effect text into Direct3D 9 numbers.
 * D3DXLookUpState finds a name and fills a D3DXStateInfo with its kind, its number and the family
 * of value names it accepts. D3DXStateValue then takes that info with the value's text and uses
 * the family only when the text is neither a boolean nor a number. The tables are constant and the
 * functions keep no state between calls. Names are compared without regard to case.
 */
#include "platform/d3dx/D3DXEffectStates.h"

#include <strings.h>

#include <cstdlib>
#include <cstring>

namespace {

using Info = D3DXStateInfo;

// One row ties a state's name to its number and to the family of names its value may use. NUMBER
// marks states that have no value names, so they take only numbers and true or false.
struct StateName {
  const char* name;
  uint32_t state;
  Info::Values values;
};

// The numbers are those of D3DRENDERSTATETYPE and go to the device as they are, so gaps such as 9
// to 14 belong to the enumeration. Rows may stand in any order, because the search compares names
// one by one.
const StateName kRenderStates[] = {
    {"ZEnable", 7, Info::ZBUFFER}, {"FillMode", 8, Info::FILL}, {"ShadeMode", 9, Info::SHADE},
    {"ZWriteEnable", 14, Info::NUMBER}, {"AlphaTestEnable", 15, Info::NUMBER}, {"LastPixel", 16, Info::NUMBER},
    {"SrcBlend", 19, Info::BLEND}, {"DestBlend", 20, Info::BLEND}, {"CullMode", 22, Info::CULL},
    {"ZFunc", 23, Info::COMPARE}, {"AlphaRef", 24, Info::NUMBER}, {"AlphaFunc", 25, Info::COMPARE},
    {"DitherEnable", 26, Info::NUMBER}, {"AlphaBlendEnable", 27, Info::NUMBER}, {"FogEnable", 28, Info::NUMBER},
    {"SpecularEnable", 29, Info::NUMBER}, {"FogColor", 34, Info::NUMBER}, {"FogTableMode", 35, Info::FOG},
    {"FogStart", 36, Info::NUMBER}, {"FogEnd", 37, Info::NUMBER}, {"FogDensity", 38, Info::NUMBER},
    {"RangeFogEnable", 48, Info::NUMBER}, {"StencilEnable", 52, Info::NUMBER}, {"StencilFail", 53, Info::STENCIL_OP},
    {"StencilZFail", 54, Info::STENCIL_OP}, {"StencilPass", 55, Info::STENCIL_OP}, {"StencilFunc", 56, Info::COMPARE},
    {"StencilRef", 57, Info::NUMBER}, {"StencilMask", 58, Info::NUMBER}, {"StencilWriteMask", 59, Info::NUMBER},
    {"TextureFactor", 60, Info::NUMBER}, {"Wrap0", 128, Info::NUMBER}, {"Wrap1", 129, Info::NUMBER},
    {"Wrap2", 130, Info::NUMBER}, {"Wrap3", 131, Info::NUMBER}, {"Wrap4", 132, Info::NUMBER},
    {"Wrap5", 133, Info::NUMBER}, {"Wrap6", 134, Info::NUMBER}, {"Wrap7", 135, Info::NUMBER},
    {"Clipping", 136, Info::NUMBER}, {"Lighting", 137, Info::NUMBER}, {"Ambient", 139, Info::NUMBER},
    {"FogVertexMode", 140, Info::FOG}, {"ColorVertex", 141, Info::NUMBER}, {"LocalViewer", 142, Info::NUMBER},
    {"NormalizeNormals", 143, Info::NUMBER}, {"DiffuseMaterialSource", 145, Info::NUMBER},
    {"SpecularMaterialSource", 146, Info::NUMBER}, {"AmbientMaterialSource", 147, Info::NUMBER},
    {"EmissiveMaterialSource", 148, Info::NUMBER}, {"VertexBlend", 151, Info::NUMBER},
    {"ClipPlaneEnable", 152, Info::NUMBER}, {"PointSize", 154, Info::NUMBER}, {"PointSize_Min", 155, Info::NUMBER},
    {"PointSpriteEnable", 156, Info::NUMBER}, {"PointScaleEnable", 157, Info::NUMBER},
    {"PointScale_A", 158, Info::NUMBER}, {"PointScale_B", 159, Info::NUMBER}, {"PointScale_C", 160, Info::NUMBER},
    {"MultiSampleAntialias", 161, Info::NUMBER}, {"MultiSampleMask", 162, Info::NUMBER},
    {"PatchEdgeStyle", 163, Info::NUMBER}, {"DebugMonitorToken", 165, Info::NUMBER},
    {"PointSize_Max", 166, Info::NUMBER}, {"IndexedVertexBlendEnable", 167, Info::NUMBER},
    {"ColorWriteEnable", 168, Info::NUMBER}, {"TweenFactor", 170, Info::NUMBER}, {"BlendOp", 171, Info::BLEND_OP},
    {"PositionDegree", 172, Info::NUMBER}, {"NormalDegree", 173, Info::NUMBER},
    {"ScissorTestEnable", 174, Info::NUMBER}, {"SlopeScaleDepthBias", 175, Info::NUMBER},
    {"AntialiasedLineEnable", 176, Info::NUMBER}, {"MinTessellationLevel", 178, Info::NUMBER},
    {"MaxTessellationLevel", 179, Info::NUMBER}, {"AdaptiveTess_X", 180, Info::NUMBER},
    {"AdaptiveTess_Y", 181, Info::NUMBER}, {"AdaptiveTess_Z", 182, Info::NUMBER},
    {"AdaptiveTess_W", 183, Info::NUMBER}, {"EnableAdaptiveTessellation", 184, Info::NUMBER},
    {"TwoSidedStencilMode", 185, Info::NUMBER}, {"CCW_StencilFail", 186, Info::STENCIL_OP},
    {"CCW_StencilZFail", 187, Info::STENCIL_OP}, {"CCW_StencilPass", 188, Info::STENCIL_OP},
    {"CCW_StencilFunc", 189, Info::COMPARE}, {"ColorWriteEnable1", 190, Info::NUMBER},
    {"ColorWriteEnable2", 191, Info::NUMBER}, {"ColorWriteEnable3", 192, Info::NUMBER},
    {"BlendFactor", 193, Info::NUMBER}, {"SRGBWriteEnable", 194, Info::NUMBER}, {"DepthBias", 195, Info::NUMBER},
    {"Wrap8", 198, Info::NUMBER}, {"Wrap9", 199, Info::NUMBER}, {"Wrap10", 200, Info::NUMBER},
    {"Wrap11", 201, Info::NUMBER}, {"Wrap12", 202, Info::NUMBER}, {"Wrap13", 203, Info::NUMBER},
    {"Wrap14", 204, Info::NUMBER}, {"Wrap15", 205, Info::NUMBER}, {"SeparateAlphaBlendEnable", 206, Info::NUMBER},
    {"SrcBlendAlpha", 207, Info::BLEND}, {"DestBlendAlpha", 208, Info::BLEND}, {"BlendOpAlpha", 209, Info::BLEND_OP},
};

// Numbers of D3DTEXTURESTAGESTATETYPE. They overlap with the other tables: 7 is ZEnable among
// render states, BumpEnvMat00 here and MipFilter among sampler states. A number therefore means
// something only together with the kind stored beside it.
const StateName kStageStates[] = {
    {"ColorOp", 1, Info::TEXTURE_OP},        {"ColorArg1", 2, Info::TEXTURE_ARG},
    {"ColorArg2", 3, Info::TEXTURE_ARG},     {"AlphaOp", 4, Info::TEXTURE_OP},
    {"AlphaArg1", 5, Info::TEXTURE_ARG},     {"AlphaArg2", 6, Info::TEXTURE_ARG},
    {"BumpEnvMat00", 7, Info::NUMBER},       {"BumpEnvMat01", 8, Info::NUMBER},
    {"BumpEnvMat10", 9, Info::NUMBER},       {"BumpEnvMat11", 10, Info::NUMBER},
    {"TexCoordIndex", 11, Info::NUMBER},     {"BumpEnvLScale", 22, Info::NUMBER},
    {"BumpEnvLOffset", 23, Info::NUMBER},    {"TextureTransformFlags", 24, Info::NUMBER},
    {"ColorArg0", 26, Info::TEXTURE_ARG},    {"AlphaArg0", 27, Info::TEXTURE_ARG},
    {"ResultArg", 28, Info::TEXTURE_ARG},
};

// Numbers of D3DSAMPLERSTATETYPE. These names and "Texture" are the ones a sampler_state block
// accepts.
const StateName kSamplerStates[] = {
    {"AddressU", 1, Info::ADDRESS},    {"AddressV", 2, Info::ADDRESS},     {"AddressW", 3, Info::ADDRESS},
    {"BorderColor", 4, Info::NUMBER},  {"MagFilter", 5, Info::FILTER},     {"MinFilter", 6, Info::FILTER},
    {"MipFilter", 7, Info::FILTER},    {"MipMapLodBias", 8, Info::NUMBER}, {"MaxMipLevel", 9, Info::NUMBER},
    {"MaxAnisotropy", 10, Info::NUMBER}, {"SRGBTexture", 11, Info::NUMBER}, {"ElementIndex", 12, Info::NUMBER},
    {"DMapOffset", 13, Info::NUMBER},
};

// A value name and its number. Each table of these ends in a row with a null name, because
// ValueTable hands out a bare pointer and the length is lost; without that row the search would
// run past the array.
struct ValueName {
  const char* name;
  uint32_t value;
};

// "False" and "True" are already handled before the table is searched, with the same results 0 and
// 1, so UseW is the name that needs this table.
const ValueName kZBuffer[] = {{"False", 0}, {"True", 1}, {"UseW", 2}, {nullptr, 0}};
const ValueName kFill[] = {{"Point", 1}, {"Wireframe", 2}, {"Solid", 3}, {nullptr, 0}};
const ValueName kShade[] = {{"Flat", 1}, {"Gouraud", 2}, {"Phong", 3}, {nullptr, 0}};
const ValueName kBlend[] = {{"Zero", 1},         {"One", 2},           {"SrcColor", 3},      {"InvSrcColor", 4},
                            {"SrcAlpha", 5},     {"InvSrcAlpha", 6},   {"DestAlpha", 7},     {"InvDestAlpha", 8},
                            {"DestColor", 9},    {"InvDestColor", 10}, {"SrcAlphaSat", 11},  {"BothSrcAlpha", 12},
                            {"BothInvSrcAlpha", 13}, {"BlendFactor", 14}, {"InvBlendFactor", 15}, {nullptr, 0}};
// Value names repeat across families with different numbers: "None" is 1 here but 0 for fog and
// filters. This is why each state carries its own family instead of sharing one list.
const ValueName kCull[] = {{"None", 1}, {"CW", 2}, {"CCW", 3}, {nullptr, 0}};
const ValueName kCompare[] = {{"Never", 1},   {"Less", 2},     {"Equal", 3},        {"LessEqual", 4},
                              {"Greater", 5}, {"NotEqual", 6}, {"GreaterEqual", 7}, {"Always", 8},
                              {nullptr, 0}};
const ValueName kFog[] = {{"None", 0}, {"Exp", 1}, {"Exp2", 2}, {"Linear", 3}, {nullptr, 0}};
// "Zero" is 2 here and 1 among the blend factors.
const ValueName kStencilOp[] = {{"Keep", 1},    {"Zero", 2}, {"Replace", 3}, {"IncrSat", 4}, {"DecrSat", 5},
                                {"Invert", 6}, {"Incr", 7}, {"Decr", 8},    {nullptr, 0}};
const ValueName kBlendOp[] = {{"Add", 1}, {"Subtract", 2}, {"RevSubtract", 3}, {"Min", 4}, {"Max", 5}, {nullptr, 0}};
const ValueName kTextureOp[] = {
    {"Disable", 1},    {"SelectArg1", 2},       {"SelectArg2", 3},         {"Modulate", 4},
    {"Modulate2x", 5}, {"Modulate4x", 6},       {"Add", 7},                {"AddSigned", 8},
    {"AddSigned2x", 9}, {"Subtract", 10},       {"AddSmooth", 11},         {"BlendDiffuseAlpha", 12},
    {"BlendTextureAlpha", 13}, {"BlendFactorAlpha", 14}, {"BlendTextureAlphaPM", 15}, {"BlendCurrentAlpha", 16},
    {"PreModulate", 17}, {"ModulateAlpha_AddColor", 18}, {"ModulateColor_AddAlpha", 19},
    {"ModulateInvAlpha_AddColor", 20}, {"ModulateInvColor_AddAlpha", 21}, {"BumpEnvMap", 22},
    {"BumpEnvMapLuminance", 23}, {"DotProduct3", 24}, {"MultiplyAdd", 25}, {"Lerp", 26}, {nullptr, 0}};
const ValueName kTextureArg[] = {{"Diffuse", 0}, {"Current", 1}, {"Texture", 2}, {"TFactor", 3}, {"Specular", 4},
                                 {"Temp", 5},    {"Constant", 6}, {nullptr, 0}};
const ValueName kAddress[] = {{"Wrap", 1}, {"Mirror", 2}, {"Clamp", 3}, {"Border", 4}, {"MirrorOnce", 5},
                              {nullptr, 0}};
// "Linear" is 2 for a filter but 3 for fog. The step from 3 to 6 follows D3DTEXTUREFILTERTYPE.
const ValueName kFilter[] = {{"None", 0}, {"Point", 1}, {"Linear", 2}, {"Anisotropic", 3}, {"PyramidalQuad", 6},
                             {"GaussianQuad", 7}, {nullptr, 0}};

// Gives null for NUMBER and for any family without a case here. A new family needs a case, or its
// names will not be found.
const ValueName* ValueTable(Info::Values values) {
  switch (values) {
    case Info::ZBUFFER: return kZBuffer;
    case Info::FILL: return kFill;
    case Info::SHADE: return kShade;
    case Info::BLEND: return kBlend;
    case Info::CULL: return kCull;
    case Info::COMPARE: return kCompare;
    case Info::FOG: return kFog;
    case Info::STENCIL_OP: return kStencilOp;
    case Info::BLEND_OP: return kBlendOp;
    case Info::TEXTURE_OP: return kTextureOp;
    case Info::TEXTURE_ARG: return kTextureArg;
    case Info::ADDRESS: return kAddress;
    case Info::FILTER: return kFilter;
    default: return nullptr;
  }
}

// The array is taken by reference so that its length is part of the type, which is why the state
// tables need no closing row. On a miss info is left untouched, so the next table can be tried
// with the same object.
template <size_t N>
bool Find(const StateName (&table)[N], const std::string& name, Info::Kind kind, Info& info) {
  for (const StateName& entry : table) {
    if (strcasecmp(entry.name, name.c_str()) == 0) {
      info.kind = kind;
      info.state = entry.state;
      info.values = entry.values;
      return true;
    }
  }
  return false;
}

}  // namespace

bool D3DXLookUpState(const std::string& name, D3DXStateInfo& info) {
  // Resetting first means that a failed lookup, or one of the three names below, leaves no number
  // or family from an earlier call.
  info = D3DXStateInfo();
  // Texture and the two shader states are told apart by kind alone. They have no row in the tables
  // and keep the default number.
  if (strcasecmp(name.c_str(), "Texture") == 0) {
    info.kind = Info::TEXTURE;
    return true;
  }
  if (strcasecmp(name.c_str(), "VertexShader") == 0) {
    info.kind = Info::VERTEX_SHADER;
    return true;
  }
  if (strcasecmp(name.c_str(), "PixelShader") == 0) {
    info.kind = Info::PIXEL_SHADER;
    return true;
  }
  // The search stops at the first table that holds the name. "MinFilter" misses in the render and
  // stage tables and is found in the last one, giving kind SAMPLER, number 6 and family FILTER.
  return Find(kRenderStates, name, Info::RENDER, info) || Find(kStageStates, name, Info::TEXTURE_STAGE, info) ||
         Find(kSamplerStates, name, Info::SAMPLER, info);
}

// The forms are tried in a fixed order: boolean, number with a point, integer, then value name.
// Numbers come before names, so "2" is accepted for CullMode just as "CW" is. When the result is
// false, value has not been written.
bool D3DXStateValue(const D3DXStateInfo& info, const std::string& text, uint32_t& value) {
  if (text.empty()) return false;
  if (strcasecmp(text.c_str(), "true") == 0 || strcasecmp(text.c_str(), "false") == 0) {
    value = strcasecmp(text.c_str(), "true") == 0 ? 1 : 0;
    return true;
  }
  const char* begin = text.c_str();
  char* end = nullptr;
  // A point marks the text as a float, whose bits are passed on in the 32-bit value: "0.5" gives
  // 0x3F000000. No value name contains a point, so a failure here can return at once.
  if (text.find('.') != std::string::npos) {
    float number = std::strtof(begin, &end);
    // The whole text must be used up, apart from one closing "f" as in "1.0f". "1.0x" is refused.
    if (*end != '\0' && !(end[0] == 'f' && end[1] == '\0')) return false;
    std::memcpy(&value, &number, sizeof(value));
    return true;
  }
  // Base 0 accepts "0x" for hexadecimal and a leading 0 for octal, so "0x10" is 16 and "010" is 8.
  // The 64-bit type lets a full 32-bit colour such as 0xFF00FF00 through on platforms where long
  // has 32 bits.
  long long number = std::strtoll(begin, &end, 0);
  // Without the first test, text with no digits could not be told from a real 0; the second
  // refuses leftovers such as "3abc". Both cases go on to the names.
  if (end != begin && *end == '\0') {
    // The cast keeps the low 32 bits, so "-1" becomes 0xFFFFFFFF.
    value = static_cast<uint32_t>(number);
    return true;
  }
  const ValueName* table = ValueTable(info.values);
  // A null table skips the loop, so a word given to a NUMBER state ends in false.
  for (; table && table->name; ++table) {
    if (strcasecmp(table->name, text.c_str()) == 0) {
      value = table->value;
      return true;
    }
  }
  return false;
}
