/*
 * Builds screen quads, plain or with a shader's material and texture maps. CreateShaderQuad starts
 * from the plain full-target quad and adds the material, then the texturing property, and finally
 * updates the object so that it can be drawn. The caller gets a newly created object each time.
 */
#include "client/world/render/ShaderQuad.h"

#include "engine/scene/NiScreenElements.h"
#include "engine/scene/NiScreenElementsData.h"
#include "engine/scene/NiShaderFactory.h"
#include "engine/scene/NiSingleShaderMaterial.h"

NiTexturingProperty::ShaderMap* CreateShaderQuadMap(NiTexture* pkTexture) {
  return new NiTexturingProperty::ShaderMap(pkTexture, 0, NiTexturingProperty::WRAP_S_WRAP_T,
                                            NiTexturingProperty::FILTER_BILERP, 0);
}

// A missing shader factory is treated like a missing shader: the result is null.
NiMaterial* CreateShaderMaterial(const char* pcShader) {
  NiShaderFactory* pkFactory = NiShaderFactory::GetInstance();
  NiShader* pkShader = pkFactory ? pkFactory->RetrieveShader(NiFixedString(pcShader),
                                                             NiShaderFactory::DEFAULT_IMPLEMENTATION, true)
                                 : nullptr;
  return pkShader ? NiSingleShaderMaterial::Create(pkShader, false) : nullptr;
}

NiScreenElements* CreateScreenQuad() { return CreateScreenQuad(0.0f, 0.0f, 1.0f, 1.0f, 0.0f, 0.0f, 1.0f, 1.0f); }

NiScreenElements* CreateScreenQuad(float fLeft, float fTop, float fWidth, float fHeight, float fU0, float fV0,
                                   float fU1, float fV1) {
  auto* pkData = new NiScreenElementsData(false, false, 1, 1, 1, 4, 1, 2, 1);
  auto* pkQuad = new NiScreenElements(pkData);
  // Insert returns the index of the new four-cornered polygon, which the position and texture
  // calls below need.
  const int32_t iPolygon = pkData->Insert(4);
  pkData->SetRectangle(iPolygon, fLeft, fTop, fWidth, fHeight);
  pkData->UpdateBound();
  pkData->SetTextures(iPolygon, 0, fU0, fV0, fU1, fV1);
  return pkQuad;
}

NiScreenElements* CreateShaderQuad(const char* pcShader, NiTexture* pkMap0, NiTexture* pkMap1) {
  NiScreenElements* pkQuad = CreateScreenQuad();
  // Without the shader the plain quad is still returned, so a caller cannot tell from the result
  // that the shader was missing.
  if (NiMaterial* pkMaterial = CreateShaderMaterial(pcShader)) {
    pkQuad->SetActiveMaterial(pkMaterial);
    auto* pkTexturing = new NiTexturingProperty;
    pkTexturing->SetApplyMode(NiTexturingProperty::APPLY_REPLACE);
    pkTexturing->SetBaseFilterMode(NiTexturingProperty::FILTER_NEAREST);
    pkTexturing->SetShaderMapAt(0, CreateShaderQuadMap(pkMap0));
    // The second slot is filled just for shaders given two textures; slot 0 gets a map in either
    // case.
    if (pkMap1) pkTexturing->SetShaderMapAt(1, CreateShaderQuadMap(pkMap1));
    pkQuad->AttachProperty(pkTexturing);
  }
  // Updated last, so that the material and property attached above are taken into account.
  pkQuad->UpdateEffects();
  pkQuad->UpdateProperties();
  pkQuad->Update(0.0f);
  return pkQuad;
}
