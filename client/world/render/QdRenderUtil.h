#pragma once
// Functions that change how a whole scene subtree is drawn: shader variants,
// texture filtering and detail, blending, glow, gloss and bump maps,
// animation phase, particle warm-up, dynamic effects, fog and depth state.
// A subtree walk visits the children of a node (in slot order) before the
// node itself; geometry without the property a step needs is skipped.
#include <cstdint>
#include <map>
#include <string>

#include "engine/system/NiPointer.h"

class NiAVObject;
class NiFogProperty;
class NiGeometry;
class NiNode;
class NiPropertyState;

namespace QdRenderUtil {

// Each triangle geometry gets the named shader's material, or its "_Glow",
// "_ProjectionLight" or "_GlowProjectionLight" variant when it has an
// enabled glow map and/or its first projected light is on; a variant the
// shader libraries lack falls back to the named shader.
void ChangeShader(NiAVObject* pkObject, const char* pcShader);
// Counts the geometry per base source-texture file name, and in all.
void CountSameTexture(NiAVObject* pkObject, std::map<std::string, int32_t>& kCounts, int32_t& iTotal);
void EnableAlphaBlending(NiAVObject* pkObject, bool bEnable);
// Trilinear filtering on every map when on, bilinear when off.
void EnableMipMap(NiAVObject* pkObject, bool bEnable);
// Textures larger than 256 texels both ways are uploaded again at the
// detail level; the renderer's setting for other loads stays as it is.
void ReloadTexture(NiAVObject* pkObject, uint32_t uiLevel);
// Every controller's phase becomes -fTime, down the subtree.
void RestartAnimation(NiAVObject* pkObject, float fTime);
void SetGlowMapEnable(NiAVObject* pkObject, bool bEnable);
// Only while a world is loaded, below a node.
void SetGlossBumpMapEnable(NiAVObject* pkObject, bool bEnable);
// Runs the subtree from the earliest begin key time of its particle systems'
// modifier controllers up to time 0, a frame of 0.0167 seconds at a time.
void PreWarmParticles(NiNode* pkNode);
void DetachAllEffects(NiAVObject* pkObject);
// Lights of the directional, point and spot kinds attached to the node.
uint32_t CountLights(NiAVObject* pkObject);
bool HasGeomMorpherController(const NiAVObject* pkObject);
bool HasTextureTransformController(const NiAVObject* pkObject);
bool HasAnyController(const NiAVObject* pkObject);
// Each of the twelve properties cloned; null for null.
NiPropertyState* ClonePropertyState(const NiPropertyState* pkState);
void ClonePropertyState(const NiPropertyState* pkState, NiPointer<NiPropertyState>& rspState);
NiFogProperty* CreateFogProperty(NiNode* pkNode, bool bEnable, uint32_t uiFunction, float fStart, float fEnd,
                                 float fDensity, bool bUpdate);
void SetFog(NiNode* pkNode, bool bEnable, const NiFogProperty* pkTemplate, bool bUpdate);
void ApplyFog(bool bApply, NiNode* pkNode, bool bEnable, const NiFogProperty* pkTemplate, bool bUpdate);
void SetZBuffer(NiNode* pkNode, bool bTest, bool bWrite, bool bUpdate);
// Alpha testing in place of blending where the base texture's alpha is
// none or one bit; true when the geometry draws as opaque from now on.
bool ConvertAlphaBlendToTest(NiGeometry* pkGeometry);

}  // namespace QdRenderUtil
