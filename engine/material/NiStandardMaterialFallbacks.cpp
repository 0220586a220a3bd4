// The standard material's fallbacks: spread lights or textures over more
// passes, or drop the parallax map.
#include <algorithm>

#include "engine/material/NiConstantMap.h"
#include "engine/material/NiStandardMaterial.h"
#include "engine/system/NiDebugOutput.h"

namespace {

using FallbackMaterial = NiStandardMaterialDescriptor;
using FallbackVertex = NiStandardVertexProgramDescriptor;
using FallbackPixel = NiStandardPixelProgramDescriptor;
using FallbackPass = NiFragmentMaterial::PassDescription;

// Room for one more pass: the last pass record is never used.
bool FallbackHasRoom(uint32_t uiPassCount, uint32_t uiMaxPasses) { return uiPassCount + 1 < uiMaxPasses; }

// Copies the failing pass after itself; the copy starts no group and has no
// object offsets.
FallbackPass& FallbackInsertPass(FallbackPass* pkPasses, uint32_t& uiPassCount, uint32_t uiFailedPass) {
  // Shifts from the end so that no record is overwritten before it has been copied. With three
  // passes and pass 0 failing, 2 goes to 3, then 1 to 2, and slot 1 is free. The write to index
  // uiPassCount is why callers test FallbackHasRoom first.
  for (uint32_t i = uiPassCount; i > uiFailedPass + 1; --i) pkPasses[i] = pkPasses[i - 1];
  FallbackPass& kNew = pkPasses[uiFailedPass + 1];
  kNew = pkPasses[uiFailedPass];
  // The object offsets belong to the lights of the failing pass; FallbackSplitLights works out new
  // ones for the copy.
  kNew.kObjectOffsets.clear();
  // Keeping the copy inside the failing pass's group lets FallbackPreviousOffset walk back through
  // it to the pass that starts the group.
  kNew.bStartsGroup = false;
  ++uiPassCount;
  return kNew;
}

// Adds onto what the earlier passes drew, the source factor as the alpha
// state sets it.
void FallbackMakeAdditive(FallbackPass& kPass) {
  kPass.bBlendOverride = true;
  kPass.bBlendEnabled = true;
  kPass.bKeepSourceFactor = true;
  kPass.bKeepDestinationFactor = false;
  kPass.uiSourceFactor = 0;
  kPass.uiDestinationFactor = 0;
}

// The largest offset of the object type in the passes of the failing pass's
// group, up to and including the failing pass.
uint32_t FallbackPreviousOffset(uint32_t uiObjectType, const FallbackPass* pkPasses, uint32_t uiFailedPass) {
  // Zero is the answer when no pass in the group has an entry for the type: its lights then start
  // at the first object.
  uint32_t uiOffset = 0;
  // Testing before decrementing visits uiFailedPass down to 0 without wrapping the unsigned index
  // below zero.
  for (uint32_t i = uiFailedPass + 1; i-- > 0;) {
    for (const auto& kEntry : pkPasses[i].kObjectOffsets) {
      if (kEntry.uiObjectType == uiObjectType) uiOffset = std::max(uiOffset, kEntry.uiOffset);
    }
    // The break comes after the entries are read, so the pass that starts the group is searched
    // too, but nothing before it.
    if (pkPasses[i].bStartsGroup) break;
  }
  return uiOffset;
}

// Where one kind of program descriptor keeps its three light counts. Passing it in lets
// FallbackSplitLights and FallbackLightCount serve pixel and vertex descriptors alike.
struct FallbackLightFields {
  NiMaterialKey::Field kPoint;
  NiMaterialKey::Field kSpot;
  NiMaterialKey::Field kDirectional;
};

// Moves about half the lights of the failing pass to a new additive pass.
void FallbackSplitLights(FallbackPass* pkPasses, uint32_t& uiPassCount, uint32_t uiFailedPass, bool bPixel,
                         const FallbackLightFields& kFields) {
  NiMaterialKey& kFailing = bPixel ? pkPasses[uiFailedPass].kPixelDescriptor : pkPasses[uiFailedPass].kVertexDescriptor;
  uint32_t uiPoint = kFailing.Get(kFields.kPoint);
  uint32_t uiSpot = kFailing.Get(kFields.kSpot);
  uint32_t uiDirectional = kFailing.Get(kFields.kDirectional);
  uint32_t uiBudget = uiPoint + uiSpot + uiDirectional;
  // Half the lights, rounded up, are to move. Each type offers half of its own, also rounded up,
  // until the budget is spent: spots first, then points, then directionals. With one light of each
  // type the budget is 2, so the spot and the point move and the directional stays. A single light
  // moves as a whole and leaves the failing pass with none.
  uiBudget -= uiBudget / 2;
  uint32_t uiMovedSpot = std::min(uiSpot - uiSpot / 2, uiBudget);
  uiBudget -= uiMovedSpot;
  uint32_t uiMovedPoint = std::min(uiPoint - uiPoint / 2, uiBudget);
  uiBudget -= uiMovedPoint;
  uint32_t uiMovedDirectional = std::min(uiDirectional - uiDirectional / 2, uiBudget);

  // The new pass begins as a full copy, so the counts on both sides are written below; otherwise
  // lights would be drawn in both passes.
  FallbackPass& kNew = FallbackInsertPass(pkPasses, uiPassCount, uiFailedPass);
  NiMaterialKey& kStaying = bPixel ? pkPasses[uiFailedPass].kPixelDescriptor : pkPasses[uiFailedPass].kVertexDescriptor;
  NiMaterialKey& kMoving = bPixel ? kNew.kPixelDescriptor : kNew.kVertexDescriptor;
  kStaying.Set(kFields.kPoint, uiPoint - uiMovedPoint);
  kStaying.Set(kFields.kSpot, uiSpot - uiMovedSpot);
  kStaying.Set(kFields.kDirectional, uiDirectional - uiMovedDirectional);
  kMoving.Set(kFields.kPoint, uiMovedPoint);
  kMoving.Set(kFields.kSpot, uiMovedSpot);
  kMoving.Set(kFields.kDirectional, uiMovedDirectional);
  FallbackMakeAdditive(kNew);

  struct Moved {
    uint32_t uiObjectType;
    uint32_t uiMoved;
    uint32_t uiStaying;
  };
  const Moved akMoved[] = {
      {NiConstantMap::OT_DIRECTIONAL_LIGHT, uiMovedDirectional, uiDirectional - uiMovedDirectional},
      {NiConstantMap::OT_SPOT_LIGHT, uiMovedSpot, uiSpot - uiMovedSpot},
      {NiConstantMap::OT_POINT_LIGHT, uiMovedPoint, uiPoint - uiMovedPoint},
  };
  // The offsets are recorded for the program that does the lighting, the same one whose descriptor
  // was split.
  uint32_t uiProgramType = bPixel ? NiFragmentMaterial::PROGRAM_PIXEL : NiFragmentMaterial::PROGRAM_VERTEX;
  for (const Moved& kType : akMoved) {
    // A type with no light in the new pass needs no offset.
    if (kType.uiMoved == 0) continue;
    NiFragmentMaterial::ObjectOffsetEntry kEntry;
    kEntry.uiProgramType = uiProgramType;
    kEntry.uiObjectType = kType.uiObjectType;
    // The new pass's lights begin after those that stay, counted from where the failing pass
    // itself began. Four point lights split into 2 and 2 with offset 2; if the second pass fails
    // too, it keeps one and the next pass gets one at offset 1 + 2 = 3.
    kEntry.uiOffset = kType.uiStaying + FallbackPreviousOffset(kType.uiObjectType, pkPasses, uiFailedPass);
    kNew.kObjectOffsets.push_back(kEntry);
  }
}

// Goes with bPixel true in FallbackSplitLights, and the vertex set below with false; a mixed pair
// would read the counts from the wrong bits.
const FallbackLightFields kFallbackPixelLightFields = {
    FallbackPixel::POINT_LIGHT_COUNT, FallbackPixel::SPOT_LIGHT_COUNT, FallbackPixel::DIRECTIONAL_LIGHT_COUNT};
const FallbackLightFields kFallbackVertexLightFields = {
    FallbackVertex::POINT_LIGHT_COUNT, FallbackVertex::SPOT_LIGHT_COUNT, FallbackVertex::DIRECTIONAL_LIGHT_COUNT};

uint32_t FallbackLightCount(const NiMaterialKey& kKey, const FallbackLightFields& kFields) {
  return kKey.Get(kFields.kPoint) + kKey.Get(kFields.kSpot) + kKey.Get(kFields.kDirectional);
}

// Clears the vertex output and the matching pixel input together, because the pixel program can
// read only what the vertex program writes. FallbackClearWorldPosition keeps the same rule.
void FallbackClearWorldView(FallbackPass& kPass) {
  kPass.kVertexDescriptor.Set(FallbackVertex::OUTPUT_WORLD_VIEW, 0);
  kPass.kPixelDescriptor.Set(FallbackPixel::INPUT_WORLD_VIEW, 0);
}

void FallbackClearWorldPosition(FallbackPass& kPass) {
  kPass.kVertexDescriptor.Set(FallbackVertex::OUTPUT_WORLD_POSITION, 0);
  kPass.kPixelDescriptor.Set(FallbackPixel::INPUT_WORLD_POSITION, 0);
}

}  // namespace

// The fallbacks share one contract: true means the passes were changed, false means the fallback
// did not apply and the passes are as they were.
void NiStandardMaterial::AddDefaultFallbacks() {
  AddFallback(&SplitPixelLights);
  AddFallback(&SplitVertexLights);
  AddFallback(&SplitTextures);
  AddFallback(&DropParallaxMap);
  AddFallback(&DropParallaxThenSplitPixelLights);
}

bool NiStandardMaterial::SplitPixelLights(const NiMaterialKey&, uint32_t uiFailure, uint32_t uiFailedPass,
                                          PassDescription* pkPasses, uint32_t uiMaxPasses, uint32_t& uiPassCount,
                                          uint32_t&) {
  // The index test has to come before pkPasses is read, and the room test before
  // FallbackInsertPass writes one record past the current count.
  if (!(uiFailure & RC_PIXEL_PROGRAM) || !FallbackHasRoom(uiPassCount, uiMaxPasses) || uiFailedPass >= uiPassCount) {
    return false;
  }
  const NiMaterialKey& kPixel = pkPasses[uiFailedPass].kPixelDescriptor;
  // With per-vertex lighting the lights are the vertex program's work, which SplitVertexLights
  // divides.
  if (kPixel.Get(FallbackPixel::PER_VERTEX_LIGHTING)) return false;
  // A single light can still be split off while the pass also applies ambient: the light moves to
  // the new pass and the ambient and emissive terms stay behind.
  uint32_t uiLights = FallbackLightCount(kPixel, kFallbackPixelLightFields);
  // One light in a pass of its own cannot be split further.
  if (uiLights == 0 || (uiLights == 1 && !kPixel.Get(FallbackPixel::APPLY_AMBIENT))) return false;
  NiDebugOutput("Trying to distribute per-pixel lights\n");
  FallbackSplitLights(pkPasses, uiPassCount, uiFailedPass, true, kFallbackPixelLightFields);
  NiMaterialKey& kNewPixel = pkPasses[uiFailedPass + 1].kPixelDescriptor;
  // The new pass is added onto the failing one, so ambient and emissive left on here would be
  // counted twice. With ambient off, a later split of this pass also stops once it is down to one
  // light.
  kNewPixel.Set(FallbackPixel::APPLY_AMBIENT, 0);
  kNewPixel.Set(FallbackPixel::APPLY_EMISSIVE, 0);
  return true;
}

bool NiStandardMaterial::SplitVertexLights(const NiMaterialKey&, uint32_t uiFailure, uint32_t uiFailedPass,
                                           PassDescription* pkPasses, uint32_t uiMaxPasses, uint32_t& uiPassCount,
                                           uint32_t&) {
  if (!(uiFailure & RC_VERTEX_PROGRAM) || !FallbackHasRoom(uiPassCount, uiMaxPasses) || uiFailedPass >= uiPassCount) {
    return false;
  }
  const PassDescription& kPass = pkPasses[uiFailedPass];
  // The lighting mode is read from the pixel descriptor, while the light counts to split are in
  // the vertex descriptor.
  if (!kPass.kPixelDescriptor.Get(FallbackPixel::PER_VERTEX_LIGHTING)) return false;
  if (FallbackLightCount(kPass.kVertexDescriptor, kFallbackVertexLightFields) == 0) return false;
  NiDebugOutput("Trying to distribute per-vertex lights\n");
  FallbackSplitLights(pkPasses, uiPassCount, uiFailedPass, false, kFallbackVertexLightFields);
  return true;
}

bool NiStandardMaterial::SplitTextures(const NiMaterialKey& kDescriptor, uint32_t uiFailure, uint32_t uiFailedPass,
                                       PassDescription* pkPasses, uint32_t uiMaxPasses, uint32_t& uiPassCount,
                                       uint32_t&) {
  if (!(uiFailure & (RC_PIXEL_PROGRAM | RC_VERTEX_PROGRAM)) || !FallbackHasRoom(uiPassCount, uiMaxPasses) ||
      uiFailedPass >= uiPassCount) {
    return false;
  }
  const NiMaterialKey& kPixel = pkPasses[uiFailedPass].kPixelDescriptor;
  // Only a pass with an environment or glow map has something to hand over to an extra pass.
  if (!kPixel.Get(FallbackPixel::ENVIRONMENT_MAP) && !kPixel.Get(FallbackPixel::GLOW_MAP)) return false;
  NiDebugOutput("Trying to distribute textures\n");
  // The copy has to be made before the failing pass loses its maps, since the new pass takes them
  // over from it.
  PassDescription& kNew = FallbackInsertPass(pkPasses, uiPassCount, uiFailedPass);
  PassDescription& kFailing = pkPasses[uiFailedPass];
  NiMaterialKey& kFailingPixel = kFailing.kPixelDescriptor;
  bool bPerPixel = !kFailingPixel.Get(FallbackPixel::PER_VERTEX_LIGHTING);
  // Read before the fields are cleared; it decides whether the gloss map and the view vector still
  // have a use in the failing pass.
  bool bPixelSpecular = bPerPixel && kFailingPixel.Get(FallbackPixel::SPECULAR_ON);

  // The failing pass keeps its colour maps, lights and projections.
  kFailingPixel.Set(FallbackPixel::BUMP_MAP, 0);
  kFailingPixel.Set(FallbackPixel::GLOW_MAP, 0);
  if (!bPixelSpecular) kFailingPixel.Set(FallbackPixel::GLOSS_MAP, 0);
  kFailingPixel.Set(FallbackPixel::ENVIRONMENT_MAP, 0);
  kFailing.kVertexDescriptor.Set(FallbackVertex::ENVIRONMENT_MAP, 0);
  // With the environment map gone, per-pixel specular is the one remaining reason to keep the view
  // vector.
  if (!bPixelSpecular) FallbackClearWorldView(kFailing);
  if (!bPerPixel) FallbackClearWorldPosition(kFailing);
  // Runs after the map bits are settled, because it hands out coordinate outputs to the maps that
  // the pass still has.
  ReassignTexCoordOutputs(kDescriptor, kFailing);

  // The new pass adds the reflective and glowing maps on top.
  NiMaterialKey& kNewPixel = kNew.kPixelDescriptor;
  NiMaterialKey& kNewVertex = kNew.kVertexDescriptor;
  // The new pass keeps a base map for its alpha alone, as the failing pass already draws the
  // colour. Without a base map the copied bit is 0.
  kNewPixel.Set(FallbackPixel::BASE_MAP_ALPHA_ONLY, kNewPixel.Get(FallbackPixel::BASE_MAP));
  kNewPixel.Set(FallbackPixel::DARK_MAP, 0);
  kNewPixel.Set(FallbackPixel::DETAIL_MAP, 0);
  kNewPixel.Set(FallbackPixel::DECAL_MAP_COUNT, 0);
  // These terms stay in the failing pass; repeating them in an additive pass would count them
  // twice.
  const NiMaterialKey::Field akCleared[] = {
      FallbackPixel::POINT_LIGHT_COUNT,
      FallbackPixel::SPOT_LIGHT_COUNT,
      FallbackPixel::DIRECTIONAL_LIGHT_COUNT,
      FallbackPixel::LIGHT_SHADOW_FLAGS,
      FallbackPixel::PROJECTED_LIGHT_COUNT,
      FallbackPixel::PROJECTED_LIGHT_PERSPECTIVE,
      FallbackPixel::PROJECTED_LIGHT_CLIPPED,
      FallbackPixel::PROJECTED_SHADOW_COUNT,
      FallbackPixel::PROJECTED_SHADOW_PERSPECTIVE,
      FallbackPixel::PROJECTED_SHADOW_CLIPPED,
      FallbackPixel::APPLY_AMBIENT,
      FallbackPixel::APPLY_EMISSIVE,
  };
  for (const NiMaterialKey::Field& kField : akCleared) kNewPixel.Set(kField, 0);
  // The vertex program drops the same lights and projections, so that it does no work for terms
  // the new pass no longer has.
  const NiMaterialKey::Field akVertexCleared[] = {
      FallbackVertex::POINT_LIGHT_COUNT,       FallbackVertex::SPOT_LIGHT_COUNT,
      FallbackVertex::DIRECTIONAL_LIGHT_COUNT, FallbackVertex::PROJECTED_LIGHT_COUNT,
      FallbackVertex::PROJECTED_SHADOW_COUNT,
  };
  for (const NiMaterialKey::Field& kField : akVertexCleared) kNewVertex.Set(kField, 0);
  FallbackClearWorldPosition(kNew);
  ReassignTexCoordOutputs(kDescriptor, kNew);
  FallbackMakeAdditive(kNew);
  return true;
}

// Changes the failing pass in place and adds none, so it needs no room for another pass and leaves
// the pass limit unread.
bool NiStandardMaterial::DropParallaxMap(const NiMaterialKey& kDescriptor, uint32_t uiFailure, uint32_t uiFailedPass,
                                         PassDescription* pkPasses, uint32_t, uint32_t& uiPassCount, uint32_t&) {
  if (!(uiFailure & (RC_PIXEL_PROGRAM | RC_VERTEX_PROGRAM)) || uiFailedPass >= uiPassCount) return false;
  PassDescription& kPass = pkPasses[uiFailedPass];
  NiMaterialKey& kPixel = kPass.kPixelDescriptor;
  if (!kPixel.Get(FallbackPixel::PARALLAX_MAP)) return false;
  NiDebugOutput("Trying to remove parallax map\n");
  kPixel.Set(FallbackPixel::PARALLAX_MAP, 0);
  kPass.kVertexDescriptor.Set(FallbackVertex::OUTPUT_TANGENT_VIEW, 0);
  bool bPixelLights = !kPixel.Get(FallbackPixel::PER_VERTEX_LIGHTING) && FallbackLightCount(kPixel, kFallbackPixelLightFields) > 0;
  // The world normal stays as long as per-pixel lights or a normal map need it. When it goes, the
  // vertex output and both pixel inputs are cleared together.
  if (!bPixelLights && !kPixel.Get(FallbackPixel::NORMAL_MAP)) {
    kPass.kVertexDescriptor.Set(FallbackVertex::OUTPUT_WORLD_NORMAL, 0);
    kPixel.Set(FallbackPixel::INPUT_WORLD_NORMAL, 0);
    kPixel.Set(FallbackPixel::INPUT_WORLD_NBT, 0);
  }
  // The parallax map no longer takes a coordinate output, so the remaining maps are assigned
  // theirs afresh.
  ReassignTexCoordOutputs(kDescriptor, kPass);
  return true;
}

bool NiStandardMaterial::DropParallaxThenSplitPixelLights(const NiMaterialKey& kDescriptor, uint32_t uiFailure,
                                                          uint32_t uiFailedPass, PassDescription* pkPasses,
                                                          uint32_t uiMaxPasses, uint32_t& uiPassCount,
                                                          uint32_t& uiState) {
  // uiState carries the step from call to call: 0 drops the parallax map, any other value splits
  // pixel lights. It has to start at 0 and be handed back unchanged. It moves on even when there
  // was no parallax map to drop, so the next call tries the split.
  if (uiState == 0) {
    uiState = 1;
    return DropParallaxMap(kDescriptor, uiFailure, uiFailedPass, pkPasses, uiMaxPasses, uiPassCount, uiState);
  }
  return SplitPixelLights(kDescriptor, uiFailure, uiFailedPass, pkPasses, uiMaxPasses, uiPassCount, uiState);
}

// Rebuilds the texture coordinate outputs of a pass whose maps have changed. The material
// descriptor tells which set each original map reads, the pixel descriptor which maps are left.
// The work is done on typed copies, as the plain keys in the pass lack the map and output methods.
void NiStandardMaterial::ReassignTexCoordOutputs(const NiMaterialKey& kDescriptor, PassDescription& kPass) {
  FallbackMaterial kMaterial;
  kMaterial.CopyWords(kDescriptor);
  FallbackPixel kPixel;
  kPixel.CopyWords(kPass.kPixelDescriptor);
  FallbackVertex kVertex;
  kVertex.CopyWords(kPass.kVertexDescriptor);
  uint32_t auiSets[FallbackMaterial::MAP_USAGE_COUNT];
  bool abTransforms[FallbackMaterial::MAP_USAGE_COUNT];
  uint32_t uiKept = 0;
  uint32_t uiEntry = 0;
  for (uint32_t uiKind = 0; uiKind < FallbackMaterial::MAP_KIND_COUNT; ++uiKind) {
    if (!kMaterial.HasMap(uiKind)) continue;
    // The uiKept test has to come before GetMapUsage, which writes to slot uiKept of the two
    // arrays. Maps beyond the twelve usage entries are left out, because GetMapUsage returns false
    // for them.
    if (kPixel.HasMap(uiKind) && uiKept < FallbackMaterial::MAP_USAGE_COUNT &&
        kMaterial.GetMapUsage(uiEntry, auiSets[uiKept], abTransforms[uiKept])) {
      ++uiKept;
    }
    // Counts each map of the material, kept or not, since usage entries are numbered by the
    // material's maps. With base, dark and glow maps at entries 0, 1 and 2 and the dark map
    // dropped, glow must still read entry 2.
    ++uiEntry;
  }
  // Old assignments are wiped first; with fewer maps, outputs beyond the new ones would otherwise
  // linger.
  for (uint32_t i = 0; i < FallbackPixel::MAP_OUTPUT_COUNT; ++i) {
    kPixel.SetMapOutput(i, 0);
    kVertex.SetOutputSlot(i, 0, false);
  }
  AssignTexCoordOutputs(auiSets, abTransforms, uiKept, kVertex, kPixel);
  // Both descriptors are written back together, so the vertex outputs and the pixel program's use
  // of them stay in step.
  kPass.kPixelDescriptor.CopyWords(kPixel);
  kPass.kVertexDescriptor.CopyWords(kVertex);
}
