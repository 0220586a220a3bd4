/*
 * Builds a textured quad under a billboard node and draws it at the board's position, followed by
 * its texts. Init has to succeed before Draw shows anything: it fetches the texture, and
 * BuildBillboard sizes the quad from it. The render properties other than the texture are made on
 * first use and shared, so changing one through any board changes it for the others that use the
 * set.
 */
#include "client/ui/QdBoardBalloon.h"

#include <algorithm>

#include "client/world/render/QdNifMan.h"
#include "client/world/render/QdRenderer.h"
#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiBillboardNode.h"
#include "engine/scene/NiDrawScene.h"
#include "engine/scene/NiMaterialProperty.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/scene/NiTriShape.h"
#include "engine/scene/NiTriShapeData.h"
#include "engine/scene/NiVertexColorProperty.h"
#include "engine/scene/NiVisibleArray.h"
#include "engine/scene/NiZBufferProperty.h"
#include "engine/system/NiColor.h"

namespace {

struct BoardProperties {
  NiPointer<NiAlphaProperty> alpha;
  NiPointer<NiMaterialProperty> material;
  NiPointer<NiVertexColorProperty> vertexColour;
  NiPointer<NiZBufferProperty> depth;
};

BoardProperties& SharedBoardProperties() {
  static BoardProperties s_kShared;
  // The alpha property stands for the whole set, since the four are created and released together.
  if (!s_kShared.alpha) {
    s_kShared.alpha = new NiAlphaProperty;
    s_kShared.alpha->SetAlphaBlending(true);
    s_kShared.alpha->SetSrcBlendMode(NiAlphaProperty::ALPHA_SRCALPHA);
    s_kShared.alpha->SetDestBlendMode(NiAlphaProperty::ALPHA_INVSRCALPHA);
    s_kShared.alpha->SetAlphaTesting(true);
    s_kShared.alpha->SetTestMode(NiAlphaProperty::TEST_GREATER);
    // Pixels with alpha 0 fail "greater than 0" and are dropped, so the clear parts of an image
    // leave no depth behind when Draw turns depth writing on.
    s_kShared.alpha->SetTestRef(0);
    s_kShared.alpha->SetExtraValue(1);
    s_kShared.material = new NiMaterialProperty;
    s_kShared.material->SetAlpha(1.0f);
    s_kShared.material->SetAmbientColor(NiColor(1, 1, 1));
    s_kShared.material->SetDiffuseColor(NiColor(1, 1, 1));
    s_kShared.material->SetEmittance(NiColor(1, 1, 1));
    s_kShared.vertexColour = new NiVertexColorProperty;
    // Only emittance counts in this mode, so the white emittance above shows the image at full
    // brightness whatever lights the scene has.
    s_kShared.vertexColour->SetLightingMode(NiVertexColorProperty::LIGHTING_E);
    s_kShared.vertexColour->SetSourceMode(NiVertexColorProperty::SOURCE_AMB_DIFF);
    s_kShared.depth = new NiZBufferProperty;
    s_kShared.depth->SetZBufferTest(true);
    s_kShared.depth->SetZBufferWrite(false);
  }
  return s_kShared;
}

}  // namespace

// Drops the holder's references; the next use creates a new set. Call it when no board is drawn
// any more, because Draw sets the depth flags on the current set, while an existing quad keeps the
// properties it was built with.
void QdBoardBalloon::ReleaseSharedProperties() { SharedBoardProperties() = BoardProperties(); }

bool QdBoardBalloon::Init(const std::string& kImagePath, const NiPoint3& kAdjust, float fScale) {
  NiSourceTexture* pkTexture = QdNifMan::Instance().GetTexture(kImagePath);
  if (!pkTexture) return false;
  // The adjust point places the board: drawing at the origin would stack
  // every sign of a map in one spot.
  m_kPosition = kAdjust;
  // A zero or negative scale becomes 0.01, the smallest that BuildBillboard accepts.
  m_fScale = std::max(fScale, 0.01f);
  m_spImage = new NiScreenTexture(pkTexture);
  m_spBillboard = BuildBillboard();
  if (!m_spBillboard) return false;
  SetShown(true);
  return true;
}

// The new node has no owner yet, so the caller must put it into an NiPointer. Null means no
// texture or too small a scale.
NiNode* QdBoardBalloon::BuildBillboard() const {
  NiTexture* pkTexture = m_spImage ? m_spImage->GetTexture() : nullptr;
  if (!pkTexture || m_fScale < 0.01f) return nullptr;
  auto* pkNode = new NiBillboardNode;
  pkNode->SetMode(NiBillboardNode::RIGID_FACE_CAMERA);
  // Half sizes, so that the quad is centred on the node: a 200 by 100 image at scale 0.5 gives 50
  // and 25.
  const float hw = static_cast<float>(pkTexture->GetWidth()) * m_fScale * 0.5f;
  const float hh = static_cast<float>(pkTexture->GetHeight()) * m_fScale * 0.5f;
  // The corners run right-bottom, right-top, left-bottom, left-top. The colours, texture
  // coordinates and indices below rely on this order: the triangles 0-1-3 and 3-2-0 share the
  // diagonal and wind the same way.
  auto* pkPositions = new NiPoint3[4]{NiPoint3(hw, -hh, 0), NiPoint3(hw, hh, 0), NiPoint3(-hw, -hh, 0),
                                      NiPoint3(-hw, hh, 0)};
  auto* pkColours = new NiColorA[4]{NiColorA(1, 1, 1, 1), NiColorA(1, 1, 1, 1), NiColorA(1, 1, 1, 1),
                                    NiColorA(1, 1, 1, 1)};
  auto* pkUV = new NiPoint2[4]{NiPoint2(1, 1), NiPoint2(1, 0), NiPoint2(0, 1), NiPoint2(0, 0)};
  auto* pkShape = new NiTriShape(4, pkPositions, nullptr, pkColours, pkUV, 1, 0, 2, new uint16_t[6]{0, 1, 3, 3, 2, 0});
  pkShape->GetModelData()->SetConsistency(NiGeometryData::STATIC);
  BoardProperties& kShared = SharedBoardProperties();
  pkShape->AttachProperty(kShared.alpha);
  pkShape->AttachProperty(kShared.material);
  pkShape->AttachProperty(kShared.vertexColour);
  auto* pkTexturing = new NiTexturingProperty;
  pkTexturing->SetApplyMode(NiTexturingProperty::APPLY_MODULATE);
  pkTexturing->SetBaseTexture(pkTexture);
  pkShape->AttachProperty(pkTexturing);
  pkShape->AttachProperty(kShared.depth);
  QdRenderer* pkRenderer = QdRenderer::Instance();
  if (pkRenderer && pkRenderer->GetVertexShaderVersion() > 0xFFFE0100) pkShape->SetActiveMaterial("StringScene");
  pkShape->UpdateEffects();
  // Has to follow the attachments, since it gathers the attached properties into the state the
  // shape is drawn with.
  pkShape->UpdateProperties();
  pkShape->Update(0.0f);
  pkNode->AttachChild(pkShape);
  return pkNode;
}

void QdBoardBalloon::Draw(QdRenderer* pkRenderer, NiCamera* pkCamera, float) {
  // The camera is not tested here; QdBalloonMan::Draw returns early without one.
  if (!IsDrawable() || !m_spBillboard || m_spBillboard->GetArrayCount() == 0 || !pkRenderer) return;
  NiZBufferProperty* pkDepth = SharedBoardProperties().depth;
  pkDepth->SetZBufferTest(true);
  // The shared set is created with depth writing off, so it is switched on here before the quad is
  // drawn, and it stays on afterwards.
  pkDepth->SetZBufferWrite(true);
  // Applied at each draw, so SetPosition takes effect without rebuilding the quad.
  m_spBillboard->SetTranslate(m_kPosition);
  m_spBillboard->Update(0.0f);
  NiVisibleArray kVisible(1024);
  pkRenderer->CullScene(pkCamera, m_spBillboard, kVisible, true);
  NiDrawVisibleSet(pkCamera, kVisible);
  DrawTexts(pkRenderer, pkCamera, m_kPosition);
}
