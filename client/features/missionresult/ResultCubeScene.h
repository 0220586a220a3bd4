#pragma once
// The 3D part the boss and expedition screens draw in front of the camera:
// the cube scene of the map's pictures and the full-screen background quad
// that fades the world behind, and the alpha blending they share.
#include <cstdint>
#include <map>
#include <string>

#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiMaterialProperty.h"
#include "engine/scene/NiNode.h"
#include "engine/system/NiPointer.h"

namespace resultscene {

constexpr const char* kCubeScenePath = "../Data/4_Item/9_Etc/MissionMapCube/plan.nif";
constexpr const char* kBackgroundPath = "../Data/6_UI/billboard_quad.nif";
constexpr const char* kBackgroundTexture = "../Data/6_UI/whitebg.tga";

// A clone of the cube scene at scale 1.2, when the scene is not built yet;
// it stays null when the file gives none.
void BuildCubeScene(NiPointer<NiNode>& spScene);
// A copy of the quad at scale 10 with the white picture on its "Plane",
// when the quad is not built yet; a plane with alpha blending hands over its
// material, made fully transparent.
void BuildBackground(NiPointer<NiNode>& spQuad, NiPointer<NiMaterialProperty>& spMaterial);
// The map pictures of a map that names none: keys 0 to 3, plan_01 to
// plan_04.
std::map<int32_t, std::string> DefaultCubePictures();
// The pictures in key order on the planes "Plane02:0", "Plane02:1", ...
// that exist, each plane stretched to the screen's shape (width over
// height), then the scene updated.
void ApplyCubeTextures(NiNode& kScene, const std::map<int32_t, std::string>& kPictures, float fAspect);
// Blending by the source's alpha over what is drawn.
NiPointer<NiAlphaProperty> MakeResultAlpha();
// Every geometry of the subtree at the material alpha; one without an
// alpha property gets the shared one.
void SetModelAlpha(NiAVObject* pkObject, float fAlpha, NiAlphaProperty* pkShared);
// The renderer's default render target's width over its height; 1 without
// a renderer or for a flat target.
float ScreenAspect();

}  // namespace resultscene
