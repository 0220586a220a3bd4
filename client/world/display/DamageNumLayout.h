#pragma once
// How a damage number's planes show its value: textures put on named
// planes, texture coordinates pointed at glyph cells (x, y, width, height
// in texels over the texture's size), digit planes shown and hidden.
#include <cstdint>

class NiNode;
class NiTexture;

namespace DamageNumLayout {

struct Cell {
  int32_t x, y, w, h;
};

// The child of the name gets the texture; false, changing nothing, when
// the child, its data, the texture or its texturing property is missing.
bool SetPlaneTexture(NiNode* pkScene, const char* pcName, NiTexture* pkTexture);
// "Plane01" to "Plane07"; nothing without a texture.
void TextureDigitPlanes(NiNode* pkScene, NiTexture* pkTexture);
// The digits of the kind (large, critical, small, experience, HP and MP
// numbers); other kinds are laid out by their requests.
void LayOutValue(NiNode* pkScene, int32_t iKind, int32_t iValue);
void LayOutExp(NiNode* pkScene, int32_t iValue);
// The child as a 200 x 50 quad showing the cell.
bool LayOutQuad(NiNode* pkScene, const char* pcName, NiTexture* pkTexture, const Cell& kCell, float fTextureWidth,
                float fTextureHeight);
bool LayOutSkillText(NiNode* pkScene, NiTexture* pkTexture, int32_t iCell, bool bUp);
bool LayOutKillCount(NiNode* pkScene, NiTexture* pkTexture, int32_t iCount);

}  // namespace DamageNumLayout
