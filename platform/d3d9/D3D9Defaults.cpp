/*
 * Supplies the starting values of render, texture stage and sampler states. Render states come
 * from one table, which serves both the list of state numbers and the lookup of values, so the two
 * cannot drift apart. Stage and sampler states are few enough for a switch each, with 0 for types
 * not named there.
 */
#include "platform/d3d9/D3D9Defaults.h"

namespace {

// Float states hold the bits of their float (1.0 is 0x3F800000).
struct StateDefault {
  uint32_t uiState;
  uint32_t uiValue;
};

// Pairs of state number and value in rising order, with gaps where numbers are unused. The lookup
// scans the whole table and does not need the order, but the list hands it on to callers.
// 0x42800000, for example, is 64.0.
const StateDefault kRenderStates[] = {
    {7, 1},            {8, 3},           {9, 2},           {14, 1},           {15, 0},           {16, 1},
    {19, 2},           {20, 1},          {22, 3},          {23, 4},           {24, 0},           {25, 8},
    {26, 0},           {27, 0},          {28, 0},          {29, 0},           {34, 0},           {35, 0},
    {36, 0},           {37, 0x3F800000}, {38, 0x3F800000}, {48, 0},           {52, 0},           {53, 1},
    {54, 1},           {55, 1},          {56, 8},          {57, 0},           {58, 0xFFFFFFFF},  {59, 0xFFFFFFFF},
    {60, 0xFFFFFFFF},  {128, 0},         {129, 0},         {130, 0},          {131, 0},          {132, 0},
    {133, 0},          {134, 0},         {135, 0},         {136, 1},          {137, 1},          {139, 0},
    {140, 0},          {141, 1},         {142, 1},         {143, 0},          {145, 1},          {146, 2},
    {147, 0},          {148, 0},         {151, 0},         {152, 0},          {154, 0x3F800000}, {155, 0x3F800000},
    {156, 0},          {157, 0},         {158, 0x3F800000}, {159, 0},         {160, 0},          {161, 1},
    {162, 0xFFFFFFFF}, {163, 0},         {165, 0},         {166, 0x42800000}, {167, 0},          {168, 0xF},
    {170, 0},          {171, 1},         {172, 3},         {173, 1},          {174, 0},          {175, 0},
    {176, 0},          {178, 0x3F800000}, {179, 0x3F800000}, {180, 0},        {181, 0},          {182, 0x3F800000},
    {183, 0},          {184, 0},         {185, 0},         {186, 1},          {187, 1},          {188, 1},
    {189, 8},          {190, 0xF},       {191, 0xF},       {192, 0xF},        {193, 0xFFFFFFFF}, {194, 0},
    {195, 0},          {198, 0},         {199, 0},         {200, 0},          {201, 0},          {202, 0},
    {203, 0},          {204, 0},         {205, 0},         {206, 0},          {207, 2},          {208, 1},
    {209, 1},
};
constexpr uint32_t kRenderStateCount = sizeof(kRenderStates) / sizeof(kRenderStates[0]);
// Stops the build when a row is lost or added by mistake.
static_assert(kRenderStateCount == 103);

// Holds the state numbers alone, so callers can walk a plain array without seeing the table's
// pairs.
struct StateList {
  uint32_t auiStates[kRenderStateCount];
  StateList() {
    for (uint32_t i = 0; i < kRenderStateCount; ++i) auiStates[i] = kRenderStates[i].uiState;
  }
};

}  // namespace

const uint32_t* D3D9RenderStateList(uint32_t& uiCount) {
  // Built once, on the first call, and kept until the program ends, so the returned pointer stays
  // valid.
  static const StateList kList;
  uiCount = kRenderStateCount;
  return kList.auiStates;
}

uint32_t D3D9DefaultRenderState(uint32_t uiState, bool bHasDepthBuffer) {
  // State 7 is answered before the table is searched. Its row there is still needed to put the
  // number in the list.
  if (uiState == 7) return bHasDepthBuffer ? 1 : 0;
  for (const StateDefault& kEntry : kRenderStates) {
    if (kEntry.uiState == uiState) return kEntry.uiValue;
  }
  // Many listed states also start at 0, so the result does not tell a caller whether the number is
  // known.
  return 0;
}

uint32_t D3D9DefaultStageState(uint32_t uiStage, uint32_t uiType) {
  // Operations and arguments are numbered separately, which is why kDisable and kCurrent can both
  // be 1.
  constexpr uint32_t kDisable = 1, kSelectArg1 = 2, kModulate = 4, kCurrent = 1, kTexture = 2;
  switch (uiType) {
    case 1:  // COLOROP
      // Only stage 0 starts active, multiplying texture and current colour; the later stages are
      // off.
      return uiStage == 0 ? kModulate : kDisable;
    case 4:  // ALPHAOP
      return uiStage == 0 ? kSelectArg1 : kDisable;
    case 2:  // COLORARG1
    case 5:  // ALPHAARG1
      return kTexture;
    case 3:   // COLORARG2
    case 6:   // ALPHAARG2
    case 26:  // COLORARG0
    case 27:  // ALPHAARG0
    case 28:  // RESULTARG
      return kCurrent;
    case 11:  // TEXCOORDINDEX
      // Each stage starts with the coordinate set of its own number: stage 3 reads set 3.
      return uiStage;
    default:
      return 0;
  }
}

uint32_t D3D9DefaultSamplerState(uint32_t uiType) {
  switch (uiType) {
    case 1:  // ADDRESSU, V, W: wrap
    case 2:
    case 3:
      return 1;
    case 5:  // MAGFILTER, MINFILTER: point
    case 6:
      return 1;
    case 10:  // MAXANISOTROPY
      return 1;
    case 13:  // DMAPOFFSET
      return 256;
    default:
      return 0;
  }
}
