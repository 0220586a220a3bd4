/*
 * Turns world points into text labels, kept in m_kLabels by an integer key, and draws the visible
 * ones over the icons. Entrance numbers, counts and titles all go through TakeLabel, which
 * projects the point and finds or makes the label; the caller then sets its position and whether
 * it needs the tab switch to show. A label stays in the table between frames, so Draw repeats it
 * at its last place until it is moved, hidden or cleared.
 */
#include "client/features/maps/QdAlwaysMiniMap.h"

#include <algorithm>

#include "client/script/InterfaceText.h"
#include "client/ui/QdUIScene.h"

namespace {

// An entrance's target carries its number above this.
constexpr int32_t kTargetNumberBase = 65280;
constexpr uint32_t kWhite = 0xFFFFFFFF, kYellow = 0xFFFFFF00;

// 1 to 9 as digits, 10 on as letters from "A".
std::wstring EntranceText(int32_t iKey) {
  // Entrance and target end up with the same character: key 11 and key 65291 both give the value
  // 11, which is "B".
  const int32_t iValue = iKey > kTargetNumberBase - 1 ? iKey - kTargetNumberBase : iKey;
  return std::wstring(1, static_cast<wchar_t>(iValue > 9 ? L'A' + (iValue - 10) : L'0' + iValue));
}

}  // namespace

void QdAlwaysMiniMap::AddIconLabel(const NiPoint3& kWorld, int32_t iKey, const POINT2& kOrigin, int32_t iKind) {
  if (iKind == kEntranceLabel)
    PlaceCentredLabel(kWorld, iKey, kOrigin, iKind, EntranceText(iKey), L"Font_Text_Small", kWhite);
  else if (iKind == kTitleLabel)
    PlaceTitleLabel(kWorld, iKey, kOrigin);
}

// Above the icon's point, centred, unless that leaves the map's left or top
// edge; then kept inside its right and bottom edges.
void QdAlwaysMiniMap::PlaceTitleLabel(const NiPoint3& kWorld, int32_t iTextNo, const POINT2& kOrigin) {
  POINT2 kPoint;
  tagMiniMapRenderText* pkLabel =
      TakeLabel(kWorld, iTextNo, kTitleLabel, kOrigin, TTW(iTextNo), L"Font_Text_Small", kWhite, kPoint);
  if (!pkLabel) return;
  const POINT2 kSize = pkLabel->spText->GetSize();
  // The lookup finds its entry because TakeLabel has already returned null for a kind missing from
  // IconTypes().
  const int32_t iIconH = static_cast<int32_t>(IconTypes().at(kTitleLabel).kTexture.uiIconH);
  // With the origin at 100 and a text 40 wide, a point at 110 is only 10 in, less than 20, so the
  // text starts at 101; a point at 150 starts it at 130.
  int32_t x = kPoint.x - kOrigin.x < kSize.x / 2 ? kOrigin.x + 1 : kPoint.x - kSize.x / 2;
  int32_t y = kPoint.y < kOrigin.y || kPoint.y - kSize.y < kOrigin.y ? kPoint.y + iIconH / 2 : kPoint.y - kSize.y;
  // These limits come last, so the right and bottom edges win: a text wider than the map starts
  // left of its origin.
  x = std::min(x, kOrigin.x + GetSize().x - kSize.x);
  y = std::min(y, kOrigin.y + GetSize().y - kSize.y);
  pkLabel->kPosition = POINT2(x, y);
  pkLabel->bAlwaysShown = false;
}

void QdAlwaysMiniMap::AddCountLabel(const NiPoint3& kWorld, int32_t iKey, int32_t iCount, const POINT2& kOrigin) {
  // The text is made only when the key is new, so a changed count shows only if the table was
  // cleared first, as PlaceBattleSquare does on each pass.
  PlaceCentredLabel(kWorld, iKey, kOrigin, kCountLabel, std::to_wstring(iCount), L"Font_Text", kYellow);
}

void QdAlwaysMiniMap::PlaceCentredLabel(const NiPoint3& kWorld, int32_t iKey, const POINT2& kOrigin, int32_t iKind,
                                        const std::wstring& kText, const wchar_t* pcFont, uint32_t uiColour) {
  POINT2 kPoint;
  tagMiniMapRenderText* pkLabel = TakeLabel(kWorld, iKey, iKind, kOrigin, kText, pcFont, uiColour, kPoint);
  if (!pkLabel) return;
  const POINT2 kSize = pkLabel->spText->GetSize();
  pkLabel->kPosition = POINT2(kPoint.x - kSize.x / 2, kPoint.y - kSize.y / 2);
  pkLabel->bAlwaysShown = true;
}

tagMiniMapRenderText* QdAlwaysMiniMap::TakeLabel(const NiPoint3& kWorld, int32_t iKey, int32_t iKind,
                                                 const POINT2& kOrigin, const std::wstring& kText,
                                                 const wchar_t* pcFont, uint32_t uiColour, POINT2& kPoint) {
  if (IconTypes().find(iKind) == IconTypes().end() || !GetCamera()) return nullptr;
  NiPoint2 kView, kUV;
  if (!ProjectToView(kWorld, kView)) return nullptr;
  if (!ViewPtToScreenPt(kView, kUV)) {
    // Looked up with find, as indexing would add an empty label for a point that was never on the
    // map.
    const auto kFound = m_kLabels.find(iKey);
    if (kFound != m_kLabels.end()) kFound->second.bVisible = false;
    return nullptr;
  }
  kPoint = ToWindowPt(kOrigin, kUV);
  tagMiniMapRenderText& kLabel = m_kLabels[iKey];
  // An existing label keeps its first text whatever kText holds now, so a key must stand for one
  // text as long as it is in the table.
  if (!kLabel.spText && !kLabel.SetStr(kText, pcFont, uiColour)) return nullptr;
  kLabel.kTextColor = NiColorA(0.95f, 0.92f, 0.78f, 1.0f);
  kLabel.kOutlineColor = NiColorA(0.0f, 0.0f, 0.0f, 1.0f);
  kLabel.bVisible = true;
  return &kLabel;
}

void QdAlwaysMiniMap::Draw(QdRenderer* pkRenderer) {
  QdMiniMapCore::Draw(pkRenderer);
  if (!pkRenderer || !IsInitialised()) return;
  for (const auto& kEntry : m_kLabels)
    if (kEntry.second.bVisible && (kEntry.second.bAlwaysShown || QdUIScene::TabSwitch()))
      kEntry.second.Draw(pkRenderer);
}
