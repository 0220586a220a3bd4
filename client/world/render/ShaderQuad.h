#pragma once
// Full-target quads drawn with a named shader over one or two textures: the
// passes of the post effects and of the projected shadow.
#include "engine/scene/NiTexturingProperty.h"

class NiMaterial;
class NiScreenElements;
class NiTexture;

// A single-shader material of the named shader; null (after the shader
// factory's report) when no loaded library has it.
NiMaterial* CreateShaderMaterial(const char* pcShader);

// A shader map of a quad's texture: wrapped, bilinear.
NiTexturingProperty::ShaderMap* CreateShaderQuadMap(NiTexture* pkTexture);
// One rectangle over the whole target, texture coordinates 0 to 1, with
// nothing attached.
NiScreenElements* CreateScreenQuad();
// One rectangle of the target (left, top, width, height as fractions) with
// texture coordinates from (u0, v0) at its upper left to (u1, v1).
NiScreenElements* CreateScreenQuad(float fLeft, float fTop, float fWidth, float fHeight, float fU0, float fV0,
                                   float fU1, float fV1);
// One rectangle over the whole target, texture coordinates 0 to 1; the
// shader's material and the maps only when the shader exists.
NiScreenElements* CreateShaderQuad(const char* pcShader, NiTexture* pkMap0, NiTexture* pkMap1);
