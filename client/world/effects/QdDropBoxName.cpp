// The box's name: built from its item, stood over the ground under the box.
#include "client/world/effects/QdDropBox.h"

#include "base/util/NeutralRegistry.h"
#include "client/world/objects/ClientServices.h"
#include "engine/scene/NiCamera.h"
#include "rules/items/ItemNameText.h"

namespace {

constexpr float kNameShadowShade = 0.2f;
// About a second of frames: a refused maker is not asked again every frame.
constexpr int32_t kNameTextRetryDraws = 60;

IDropBoxNameText::Maker g_pfnDropBoxNameTextMaker = nullptr;

// Until the program installs the full item name (seal state, enchant
// level): the table's name alone.
bool TableItemName(int32_t iItemNo, const SEnchantInfo&, std::wstring& kOut) {
  return GetItemNameFromTable(iItemNo, kOut);
}

QdDropBox::ItemNamer g_pfnDropBoxItemNamer = &TableItemName;

}  // namespace

NEUTRAL_HOOK(QdDropBox, SetItemNamer, [] { return g_pfnDropBoxItemNamer != &TableItemName; });

void QdDropBox::SetNameTextMaker(IDropBoxNameText::Maker pfnMaker) { g_pfnDropBoxNameTextMaker = pfnMaker; }

void QdDropBox::SetItemNamer(ItemNamer pfnNamer) {
  g_pfnDropBoxItemNamer = pfnNamer != nullptr ? pfnNamer : &TableItemName;
}

std::wstring QdDropBox::ItemName(int32_t iItemNo, const SEnchantInfo& kEnchant) {
  std::wstring kName;
  g_pfnDropBoxItemNamer(iItemNo, kEnchant, kName);
  return kName;
}

void QdDropBox::SetName(const std::wstring& kName) {
  m_kName = kName;
  if (m_spNameText) m_spNameText->SetText(m_kName);
}

void QdDropBox::DrawImmediate(NiRenderer*, NiCamera* pkCamera, int32_t) {
  if (m_eBoxState == BOX_HIDE || m_eBoxState == BOX_CATCH || !IsNameVisible()) return;
  // Before the probe the hit holds no point of the ground.
  if (pkCamera == nullptr || m_kGroundHit.pkShape == nullptr) return;
  if (!m_spNameText) {
    if (m_iNameTextWait > 0) {
      --m_iNameTextWait;
      return;
    }
    if (g_pfnDropBoxNameTextMaker != nullptr) m_spNameText = g_pfnDropBoxNameTextMaker();
    if (!m_spNameText) {
      // Logged once per box; later tries are quiet.
      if (!m_bNameTextRefused) client::AssertLine("QdDropBox::DrawImmediate", __LINE__, "m_pNameText");
      m_bNameTextRefused = true;
      m_iNameTextWait = kNameTextRetryDraws;
      return;
    }
    m_spNameText->SetText(m_kName);
  }
  const NiPoint3 kAt = m_kGroundHit.kImpact + NiPoint3(0.0f, 0.0f, kNameLift);
  const NiPoint3 kShadowAt = kAt + (pkCamera->GetWorldUpVector() + pkCamera->GetWorldRightVector()) * 0.5f;
  const NiColorA kShadow(m_kNameColor.r * kNameShadowShade, m_kNameColor.g * kNameShadowShade,
                         m_kNameColor.b * kNameShadowShade, 1.0f);
  m_spNameText->Draw(*pkCamera, kShadowAt, kShadow, false);
  m_spNameText->Draw(*pkCamera, kAt, m_kNameColor, true);
}

void QdDropBox::ReleaseNameText() { m_spNameText.reset(); }
