/*
 * Makes and drops the set of render properties that a class of overlay quads attaches to its
 * shapes.
 */
#include "client/ui/QdOverlayProperties.h"

#include "engine/system/NiColor.h"

QdOverlayProperties::Settings QdOverlayProperties::MarkSettings() {
  Settings kSettings;
  kSettings.test = NiAlphaProperty::TEST_GREATEREQUAL;
  kSettings.testRef = 10;
  return kSettings;
}

// Only the settings of the first call count; later ones are ignored until Release. The alpha
// property serves as the sign that all four exist.
void QdOverlayProperties::Create(const Settings& kSettings) {
  if (IsCreated()) return;
  alpha = new NiAlphaProperty;
  alpha->SetAlphaBlending(true);
  alpha->SetSrcBlendMode(NiAlphaProperty::ALPHA_SRCALPHA);
  alpha->SetDestBlendMode(NiAlphaProperty::ALPHA_INVSRCALPHA);
  alpha->SetAlphaTesting(true);
  alpha->SetTestMode(kSettings.test);
  alpha->SetTestRef(kSettings.testRef);
  alpha->SetExtraValue(kSettings.extraValue);
  alpha->SetNoSorterFlag(kSettings.noSorter);
  material = new NiMaterialProperty;
  material->SetAlpha(1.0f);
  material->SetAmbientColor(NiColor(1, 1, 1));
  material->SetDiffuseColor(NiColor(1, 1, 1));
  material->SetEmittance(NiColor(1, 1, 1));
  material->SetSpecularColor(NiColor(0, 0, 0));
  vertexColour = new NiVertexColorProperty;
  vertexColour->SetLightingMode(NiVertexColorProperty::LIGHTING_E);
  vertexColour->SetSourceMode(NiVertexColorProperty::SOURCE_AMB_DIFF);
  depth = new NiZBufferProperty;
  depth->SetZBufferTest(true);
  // Only the starting state: DrawOverlayBillboard sets the depth writing again before each draw.
  depth->SetZBufferWrite(false);
}

// Assigning an empty set drops the references held here, and IsCreated is false again, so the next
// Create builds a new set.
void QdOverlayProperties::Release() { *this = QdOverlayProperties(); }
