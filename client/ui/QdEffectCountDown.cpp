/*
 * Turns a count into a two-digit billboard and draws it with the instance's alpha. SetCount stores
 * a new value and has BuildDigits make the shape, and DrawOverlay passes the stored billboard on
 * at the object's world position. The digit texture is held by the instance, while the render
 * properties are one static set used by every instance and released through ReleaseShared.
 */
#include "client/ui/QdEffectCountDown.h"

#include <algorithm>

#include "client/ui/QdOverlayProperties.h"
#include "engine/system/NiColorA.h"
#include "client/ui/QdOverlayQuad.h"
#include "client/world/objects/IWorld.h"
#include "client/world/render/QdNifMan.h"
#include "client/world/render/QdRenderer.h"
#include "engine/scene/NiBillboardNode.h"
#include "engine/scene/NiScreenTexture.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/scene/NiTriShape.h"

NiImplementTypeRecord(QdEffectCountDown, NiGeometry);

namespace {

QdOverlayProperties& CountDownProperties() {
  static QdOverlayProperties s_kShared;
  return s_kShared;
}

}  // namespace

QdEffectCountDown::QdEffectCountDown() : QdOverlayGeometry(60.0f, false) {
  if (NiSourceTexture* pkTexture = QdNifMan::Instance().GetTexture(DIGIT_IMAGE))
    m_spDigits = new NiScreenTexture(pkTexture);
}

QdEffectCountDown::~QdEffectCountDown() = default;

void QdEffectCountDown::ReleaseShared() { CountDownProperties().Release(); }

NiBillboardNode* QdEffectCountDown::Billboard() const { return m_spBillboard; }

void QdEffectCountDown::SetCount(uint16_t usCount) {
  if (!m_spDigits || usCount == m_usCount) return;
  m_usCount = usCount;
  BuildDigits(-11.0f, -1.0f);
}

// From 100 on both digits are 9.
void QdEffectCountDown::BuildDigits(float a, float b) {
  // A count of 42 gives 42 / 10 = 4 and 42 % 10 = 2; the cap keeps the tens digit within 0 to 9.
  // m_spDigits is dereferenced below, so a caller has to check it first, as both do.
  const int32_t iShown = std::min<int32_t>(m_usCount, 99);
  CountDownProperties().Create(QdOverlayProperties::MarkSettings());
  m_spBillboard = BuildOverlayBillboard(
      BuildOverlayShape(DigitQuads(a, b, iShown / 10, iShown % 10), m_spDigits->GetTexture(), CountDownProperties(), false));
}

void QdEffectCountDown::DrawOverlay() {
  IWorld* pkWorld = IWorld::GetCurrent();
  NiCamera* pkCamera = pkWorld ? pkWorld->GetCamera() : nullptr;
  if (!pkCamera || m_usCount == 0) return;
  if (!m_spBillboard && m_spDigits) BuildDigits(-11.0f, -1.0f);
  DrawOverlayBillboard(QdRenderer::Instance(), pkCamera, m_spBillboard, CountDownProperties(), GetWorldTranslate(),
                       NiColorA(1.0f, 1.0f, 1.0f, m_fAlpha));
}
