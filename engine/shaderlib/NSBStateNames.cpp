/*
 * Turns the names of render states and of their values into the engine's number codes.
 * FindRenderState searches the supported names first and then the known but unsupported ones, so a
 * caller can tell an unsupported state from an unknown word. FindRenderStateValue goes from the
 * state code through KindOfState to a value kind, which picks the list of names to search. The
 * tables are constant and nothing is remembered between calls, but the state numbers in the name
 * table and in KindOfState must agree.
 */
#include "engine/shaderlib/NSBStateNames.h"

#include <cstring>
#include <string>

#include "engine/system/NiStricmp.h"

namespace {

struct StateName {
  const char* name;
  uint32_t state;
};

// These are not Direct3D numbers: ZENABLE is 0 here and 7 in D3DRENDERSTATETYPE. Two names may
// share a code, as SRCBLENDALPHA and SRCBLENDSEPARATEA do with 100, which suits a search from name
// to code. NSBStateGroup stores state codes in its binary form, so renumbering a row would change
// the meaning of saved data.
const StateName kRenderStates[] = {
    {"ZENABLE", 0}, {"FILLMODE", 1}, {"SHADEMODE", 2}, {"ZWRITEENABLE", 3}, {"ALPHATESTENABLE", 4},
    {"LASTPIXEL", 5}, {"SRCBLEND", 6}, {"DESTBLEND", 7}, {"CULLMODE", 8}, {"ZFUNC", 9}, {"ALPHAREF", 10},
    {"ALPHAFUNC", 11}, {"DITHERENABLE", 12}, {"ALPHABLENDENABLE", 13}, {"FOGENABLE", 14},
    {"SPECULARENABLE", 15}, {"FOGCOLOR", 16}, {"FOGTABLEMODE", 17}, {"FOGSTART", 18}, {"FOGEND", 19},
    {"FOGDENSITY", 20}, {"RANGEFOGENABLE", 21}, {"STENCILENABLE", 22}, {"STENCILFAIL", 23},
    {"STENCILZFAIL", 24}, {"STENCILPASS", 25}, {"STENCILFUNC", 26}, {"STENCILREF", 27}, {"STENCILMASK", 28},
    {"STENCILWRITEMASK", 29}, {"TEXTUREFACTOR", 30}, {"WRAP0", 31}, {"WRAP1", 32}, {"WRAP2", 33},
    {"WRAP3", 34}, {"WRAP4", 35}, {"WRAP5", 36}, {"WRAP6", 37}, {"WRAP7", 38}, {"CLIPPING", 39},
    {"LIGHTING", 40}, {"AMBIENT", 41}, {"FOGVERTEXMODE", 42}, {"COLORVERTEX", 43}, {"LOCALVIEWER", 44},
    {"NORMALIZENORMALS", 45}, {"DIFFUSEMATERIALSOURCE", 46}, {"SPECULARMATERIALSOURCE", 47},
    {"AMBIENTMATERIALSOURCE", 48}, {"EMISSIVEMATERIALSOURCE", 49}, {"VERTEXBLEND", 50},
    {"CLIPPLANEENABLE", 51}, {"POINTSIZE", 52}, {"POINTSIZE_MIN", 53}, {"POINTSPRITEENABLE", 54},
    {"POINTSCALEENABLE", 55}, {"POINTSCALE_A", 56}, {"POINTSCALE_B", 57}, {"POINTSCALE_C", 58},
    {"MULTISAMPLEANTIALIAS", 59}, {"MULTISAMPLEMASK", 60}, {"PATCHEDGESTYLE", 61}, {"DEBUGMONITORTOKEN", 62},
    {"POINTSIZE_MAX", 63}, {"INDEXEDVERTEXBLENDENABLE", 64}, {"COLORWRITEENABLE", 65}, {"TWEENFACTOR", 66},
    {"BLENDOP", 67}, {"POSITIONDEGREE", 68}, {"NORMALDEGREE", 69}, {"SCISSORTESTENABLE", 70},
    {"SLOPESCALEDEPTHBIAS", 71}, {"ANTIALIASEDLINEENABLE", 72}, {"MINTESSELLATIONLEVEL", 73},
    {"MAXTESSELLATIONLEVEL", 74}, {"ADAPTIVETESS_X", 75}, {"ADAPTIVETESS_Y", 76}, {"ADAPTIVETESS_Z", 77},
    {"ADAPTIVETESS_W", 78}, {"ENABLEADAPTIVETESSELATION", 79}, {"ENABLEADAPTIVETESSELLATION", 79},
    {"TWOSIDEDSTENCILMODE", 80}, {"CCW_STENCILFAIL", 81}, {"CCW_STENCILZFAIL", 82}, {"CCW_STENCILPASS", 83},
    {"CCW_STENCILFUNC", 84}, {"COLORWRITEENABLE1", 85}, {"COLORWRITEENABLE2", 86}, {"COLORWRITEENABLE3", 87},
    {"BLENDFACTOR", 88}, {"SRGBWRITEENABLE", 89}, {"DEPTHBIAS", 90}, {"WRAP8", 91}, {"WRAP9", 92},
    {"WRAP10", 93}, {"WRAP11", 94}, {"WRAP12", 95}, {"WRAP13", 96}, {"WRAP14", 97}, {"WRAP15", 98},
    {"SEPARATEALPHABLENDENABLE", 99}, {"SRCBLENDALPHA", 100}, {"SRCBLENDSEPARATEA", 100},
    {"DESTBLENDALPHA", 101}, {"DSTBLENDSEPARATEA", 101}, {"BLENDOPALPHA", 102},
    {"BLENDEQUATIONSEPARATEA", 102}, {"VIEWPORTENABLE", 103}, {"HIGHPRECISIONBLENDENABLE", 104},
    {"HIGHPRECISIONBLENDENABLE1", 105}, {"HIGHPRECISIONBLENDENABLE2", 106}, {"HIGHPRECISIONBLENDENABLE3", 107},
    {"TESSELLATIONMODE", 108}, {"COLORLOGICOPENABLE", 109}, {"CULLFACEENABLE", 110},
    {"MULTISAMPLEENABLE", 111}, {"POINTSMOOTHENABLE", 112}, {"POLYGONOFFSETFILLENABLE", 113},
    {"SAMPLEALPHATOCOVERAGEENABLE", 114}, {"SAMPLEALPHATOONEENABLE", 115}, {"SAMPLECOVERAGEENABLE", 116},
    {"VERTEXPROGRAMPOINTSIZEENABLE", 117}, {"BLENDCOLORR", 118}, {"BLENDCOLORG", 119}, {"BLENDCOLORB", 120},
    {"BLENDCOLORA", 121}, {"SRCBLENDSEPARATERGB", 122}, {"DSTBLENDSEPARATERGB", 123},
    {"BLENDEQUATIONSEPARATERGB", 124}, {"CULLFACE", 125}, {"COLORMASKR", 126}, {"COLORMASKG", 127},
    {"COLORMASKB", 128}, {"COLORMASKA", 129}, {"DEPTHRANGENEAR", 130}, {"DEPTHRANGEFAR", 131},
    {"FRONTFACE", 132}, {"LINEWIDTH", 133}, {"POINTSPRITECOORDREPLACE", 134}, {"POLYGONMODEFACE", 135},
    {"POLYGONOFFSETFACTOR", 136}, {"POLYGONOFFSETUNITS", 137}, {"SCISSORX", 138}, {"SCISSORY", 139},
    {"SCISSORWIDTH", 140}, {"SCISSORHEIGHT", 141},
};

// Names listed here are recognised but have no code. ZBIAS gives RENDER_STATE_UNSUPPORTED, while a
// misspelt word gives RENDER_STATE_INVALID. The list is consulted only after kRenderStates, so a
// name present in both would resolve to its code.
const char* const kUnsupportedStates[] = {
    "LINEPATTERN", "EDGEANTIALIAS", "ZBIAS", "SOFTWAREVERTEXPROCESSING", "PATCHSEGMENTS", "POSITIONORDER",
    "NORMALORDER", "BLENDCOLOR", "SWATHWIDTH", "POLYGONOFFSETZSLOPESCALE", "POLYGONOFFSETZOFFSET",
    "POINTOFFSETENABLE", "WIREFRAMEOFFSETENABLE", "SOLIDOFFSETENABLE", "DEPTHCLIPCONTROL", "STIPPLEENABLE",
    "BACKSPECULARMATERIALSOURCE", "BACKDIFFUSEMATERIALSOURCE", "BACKAMBIENTMATERIALSOURCE",
    "BACKEMISSIVEMATERIALSOURCE", "BACKAMBIENT", "SWAPFILTER", "PRESENTATIONINTERVAL", "BACKFILLMODE",
    "TWOSIDEDLIGHTING", "LOGICOP", "MULTISAMPLEMODE", "MULTISAMPLERENDERTARGETMODE", "SHADOWFUNC",
    "SAMPLEALPHA", "DXT1NOISEENABLE", "YUVENABLE", "OCCLUSIONCULLENABLE", "STENCILCULLENABLE",
    "ROPZCMPALWAYSREAD", "ROPZREAD", "DONOTCULLUNCOMPRESSED", "PSTEXTUREMODES", "PSFINALCOMBINERINPUTSABCD",
    "PSFINALCOMBINERINPUTSEFG", "PSCOMPAREMODE", "PSFINALCOMBINERCONSTANT0", "PSFINALCOMBINERCONSTANT1",
    "PSCOMBINERCOUNT", "PSDOTMAPPING", "PSINPUTTEXTURE",
};

// Unsupported families written with a digit 0 to 7 after the stem.
const char* const kUnsupportedNumberedStems[] = {
    "PSALPHAINPUTS", "PSCONSTANT0_", "PSCONSTANT1_", "PSALPHAOUTPUTS", "PSRGBINPUTS", "PSRGBOUTPUTS",
};

// A list of these ends with a null name. The search reaches a list through a bare pointer and has
// no length, so a list without that last row would be read past its end.
struct ValueName {
  const char* name;
  uint32_t code;
};

// The enumerators serve as indexes into kValueTables, so a new kind needs its table at the same
// position there.
enum ValueKind {
  KIND_NONE,
  KIND_DEPTH,
  KIND_FILL,
  KIND_SHADE,
  KIND_BLEND,
  KIND_CULL,
  KIND_COMPARE,
  KIND_FOG,
  KIND_STENCIL,
  KIND_WRAP,
  KIND_MATERIAL,
  KIND_VERTEXBLEND,
  KIND_PATCHEDGE,
  KIND_DEBUGTOKEN,
  KIND_BLENDOP,
  KIND_POSITIONDEGREE,
  KIND_NORMALDEGREE,
  KIND_TESSELLATION,
  KIND_FACE,
};

// As a value code this marks a name that is known but has no engine code. FindRenderStateValue
// still returns true for it, so the caller has to look at the code as well.
constexpr uint32_t kUnsupportedValue = NSBStateNames::RENDER_STATE_UNSUPPORTED;

const ValueName kDepthValues[] = {{"ZB_FALSE", 0}, {"ZB_TRUE", 1}, {"ZB_USEW", 2}, {nullptr, 0}};
// Codes count from 0 where Direct3D counts from 1: SOLID is 2 here and D3DFILL_SOLID is 3. They
// must be converted before they reach the device.
const ValueName kFillValues[] = {{"POINT", 0}, {"WIREFRAME", 1}, {"SOLID", 2}, {nullptr, 0}};
const ValueName kShadeValues[] = {{"FLAT", 0}, {"GOURAUD", 1}, {"PHONG", 2}, {nullptr, 0}};
// CONSTANTCOLOR and BLENDFACTOR are two spellings of code 13, and their inverses share 14. The
// constant alpha factors have codes of their own, 15 and 16.
const ValueName kBlendValues[] = {
    {"ZERO", 0}, {"ONE", 1}, {"SRCCOLOR", 2}, {"INVSRCCOLOR", 3}, {"SRCALPHA", 4}, {"INVSRCALPHA", 5},
    {"DESTALPHA", 6}, {"INVDESTALPHA", 7}, {"DESTCOLOR", 8}, {"INVDESTCOLOR", 9}, {"SRCALPHASAT", 10},
    {"BOTHSRCALPHA", 11}, {"BOTHINVSRCALPHA", 12}, {"CONSTANTCOLOR", 13}, {"BLENDFACTOR", 13},
    {"INVCONSTANTCOLOR", 14}, {"INVBLENDFACTOR", 14}, {"CONSTANTALPHA", 15}, {"INVCONSTANTALPHA", 16},
    {nullptr, 0}};
// CULLMODE and FRONTFACE both use this list, so NONE is accepted as a name for either.
const ValueName kCullValues[] = {{"NONE", 0}, {"CW", 1}, {"CCW", 2}, {nullptr, 0}};
// Each code is one below its D3DCMPFUNC value: LESSEQUAL is 3 here and 4 in Direct3D.
const ValueName kCompareValues[] = {{"NEVER", 0},   {"LESS", 1},     {"EQUAL", 2},        {"LESSEQUAL", 3},
                                    {"GREATER", 4}, {"NOTEQUAL", 5}, {"GREATEREQUAL", 6}, {"ALWAYS", 7},
                                    {nullptr, 0}};
const ValueName kFogValues[] = {{"NONE", 0}, {"EXP", 1}, {"EXP2", 2}, {"LINEAR", 3}, {nullptr, 0}};
const ValueName kStencilValues[] = {{"KEEP", 0},   {"ZERO", 1},   {"REPLACE", 2}, {"INCRSAT", 3}, {"DECRSAT", 4},
                                    {"INVERT", 5}, {"INCR", 6},   {"DECR", 7},    {nullptr, 0}};
// These codes are plain list positions, not bit masks. U is 1 and V is 2, but UV is 4, and
// combining 1 and 2 as bits would give 3, which is W. A combination therefore has to be given by
// its single name.
const ValueName kWrapValues[] = {{"DISABLED", 0}, {"U", 1},  {"V", 2},  {"W", 3},   {"UV", 4},
                                 {"UW", 5},       {"VW", 6}, {"UVW", 7}, {nullptr, 0}};
const ValueName kMaterialValues[] = {{"MATERIAL", 0}, {"COLOR1", 1}, {"COLOR2", 2}, {nullptr, 0}};
// The codes match the D3DVBF values only up to 3WEIGHTS; TWEENING is 4 here and 255 in Direct3D,
// and 0WEIGHTS is 5 here and 256 there. The three names that end in MATRICES are recognised but
// carry the unsupported code.
const ValueName kVertexBlendValues[] = {{"DISABLE", 0},
                                        {"1WEIGHTS", 1},
                                        {"2WEIGHTS", 2},
                                        {"3WEIGHTS", 3},
                                        {"TWEENING", 4},
                                        {"0WEIGHTS", 5},
                                        {"2WEIGHTS2MATRICES", kUnsupportedValue},
                                        {"3WEIGHTS3MATRICES", kUnsupportedValue},
                                        {"4WEIGHTS4MATRICES", kUnsupportedValue},
                                        {nullptr, 0}};
const ValueName kPatchEdgeValues[] = {{"DISCRETE", 0}, {"CONTINUOUS", 1}, {nullptr, 0}};
// ENABLE is 0 and DISABLE is 1, the reverse of an ordinary switch but the same as the Direct3D
// debug monitor tokens.
const ValueName kDebugTokenValues[] = {{"ENABLE", 0}, {"DISABLE", 1}, {nullptr, 0}};
const ValueName kBlendOpValues[] = {{"ADD", 0}, {"SUBTRACT", 1}, {"REVSUBTRACT", 2}, {"MIN", 3}, {"MAX", 4},
                                    {"ADDSIGNED", kUnsupportedValue}, {"REVSUBTRACTSIGNED", kUnsupportedValue},
                                    {nullptr, 0}};
// The code is the degree itself, so CUBIC is 3 and no name stands for 0. Positions accept LINEAR
// and CUBIC, while normals accept LINEAR and QUADRATIC, hence two lists.
const ValueName kPositionDegreeValues[] = {{"LINEAR", 1}, {"CUBIC", 3}, {nullptr, 0}};
const ValueName kNormalDegreeValues[] = {{"LINEAR", 1}, {"QUADRATIC", 2}, {nullptr, 0}};
const ValueName kTessellationValues[] = {{"DISCRETE", 0}, {"CONTINUOUS", 1}, {"PEREDGE", 2}, {nullptr, 0}};
const ValueName kFaceValues[] = {{"FRONT", 0}, {"BACK", 1}, {"FRONT_AND_BACK", 2}, {nullptr, 0}};

// The order follows ValueKind. The null at index 0 belongs to KIND_NONE and tells the search that
// the state has no named values.
const ValueName* const kValueTables[] = {
    nullptr,          kDepthValues,      kFillValues,          kShadeValues,         kBlendValues,
    kCullValues,      kCompareValues,    kFogValues,           kStencilValues,       kWrapValues,
    kMaterialValues,  kVertexBlendValues, kPatchEdgeValues,    kDebugTokenValues,    kBlendOpValues,
    kPositionDegreeValues, kNormalDegreeValues, kTessellationValues, kFaceValues,
};

// The case numbers are the codes from kRenderStates: 6 and 7 are SRCBLEND and DESTBLEND, and 100
// and 101 their alpha counterparts. A state without named values, such as FOGCOLOR with code 16,
// ends up as KIND_NONE.
ValueKind KindOfState(uint32_t state) {
  switch (state) {
    case 0: return KIND_DEPTH;
    case 1: return KIND_FILL;
    case 2: return KIND_SHADE;
    case 6: case 7: case 100: case 101: case 122: case 123: return KIND_BLEND;
    case 8: case 132: return KIND_CULL;
    case 9: case 11: case 26: case 84: return KIND_COMPARE;
    case 17: case 42: return KIND_FOG;
    case 23: case 24: case 25: case 81: case 82: case 83: return KIND_STENCIL;
    case 46: case 47: case 48: case 49: return KIND_MATERIAL;
    case 50: return KIND_VERTEXBLEND;
    case 61: return KIND_PATCHEDGE;
    case 62: return KIND_DEBUGTOKEN;
    case 67: case 102: case 124: return KIND_BLENDOP;
    case 68: return KIND_POSITIONDEGREE;
    case 69: return KIND_NORMALDEGREE;
    case 108: return KIND_TESSELLATION;
    case 125: case 135: return KIND_FACE;
    default: break;
  }
  // The wrap states lie in two separate runs: WRAP0 to WRAP7 are 31 to 38, and WRAP8 to WRAP15 are
  // 91 to 98.
  if ((state >= 31 && state <= 38) || (state >= 91 && state <= 98)) return KIND_WRAP;
  return KIND_NONE;
}

bool IsUnsupportedState(const char* name) {
  for (const char* unsupported : kUnsupportedStates) {
    if (NiStricmp(name, unsupported) == 0) return true;
  }
  for (const char* stem : kUnsupportedNumberedStems) {
    size_t length = std::strlen(stem);
    // The order of the tests keeps the reads inside the string: name[length] is read only after
    // the stem matched, and the character after it only once a digit was found. PSCONSTANT0_3
    // matches, but PSCONSTANT0_12 does not, because a second digit stands where the string should
    // end.
    if (NiStrnicmp(name, stem, length) == 0 && name[length] >= '0' && name[length] <= '7' &&
        name[length + 1] == '\0') {
      return true;
    }
  }
  return false;
}

}  // namespace

namespace NSBStateNames {

uint32_t FindRenderState(const char* name) {
  // Null and empty names count as invalid here, before the string comparisons.
  if (!name || !*name) return RENDER_STATE_INVALID;
  for (const StateName& state : kRenderStates) {
    if (NiStricmp(name, state.name) == 0) return state.state;
  }
  return IsUnsupportedState(name) ? RENDER_STATE_UNSUPPORTED : RENDER_STATE_INVALID;
}

bool FindRenderStateValue(uint32_t state, const char* name, uint32_t& code) {
  // The code is cleared up front so that a failed call leaves 0 in it. Since 0 is also a real
  // code, such as ZERO for a blend state, only the return value tells success from failure.
  code = 0;
  if (!name || !*name) return false;
  // The state has to be known because the same word differs by kind: LINEAR is 3 for a fog mode
  // and 1 for a degree. For state 9, ZFUNC, the kind is KIND_COMPARE, index 6 picks
  // kCompareValues, and LESSEQUAL gives 3.
  const ValueName* table = kValueTables[KindOfState(state)];
  // False covers both a state that has no named values and, further down, a name missing from the
  // list; the caller cannot tell the two apart.
  if (!table) return false;
  for (; table->name; ++table) {
    if (NiStricmp(name, table->name) == 0) {
      code = table->code;
      return true;
    }
  }
  return false;
}

}  // namespace NSBStateNames
