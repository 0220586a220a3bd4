/*
 * Joins the level, item and public texts, in that order, into one line separated by commas.
 */
#include "client/features/expedition/ExpeditionOptionText.h"

#include "client/features/party/PartyOptionChangeText.h"
#include "client/script/InterfaceText.h"

namespace {

constexpr uint32_t kExpeditionPublic = 0x1000000;

// A range of 0 gives a fixed text and a negative one gives none. Master level 50 with range 5
// tells 45 to 55; the bounds are not clamped.
std::wstring LevelRangeText(int32_t iMasterLevel, int32_t iRange) {
  if (iRange == 0) return TTW(401358) + L" " + TTW(700552);
  if (iRange < 0) return std::wstring();
  return TTW(401358) + L" " + std::to_wstring(iMasterLevel - iRange) + TTW(46) + L" ~ " +
         std::to_wstring(iMasterLevel + iRange) + TTW(46);
}

}  // namespace

bool BuildExpeditionOptionText(const SExpeditionOption& kNew, const SExpeditionOption& kPresent, int32_t iMasterLevel,
                               std::wstring& kOut, bool bChangeOnly) {
  // Without bChangeOnly every flag is true, so kPresent has no effect on the text.
  const bool bItem = !bChangeOnly || kNew.GetItem() != kPresent.GetItem();
  const bool bPublic = !bChangeOnly || kNew.GetPublic() != kPresent.GetPublic();
  const bool bLevel = !bChangeOnly || kNew.Level != kPresent.Level;
  std::wstring kText;
  if (bLevel) kText += LevelRangeText(iMasterLevel, kNew.Level);
  if (bItem) kText += (bLevel ? L", " : L"") + ItemRuleText(kNew.GetItem());
  if (bPublic) {
    kText += (bLevel || bItem ? L", " : L"") + TTW(kNew.GetPublic() == kExpeditionPublic ? 401204 : 401205);
  }
  // With no change kText is empty, and head and tail are left off so that kOut is empty too.
  kOut = bChangeOnly && !kText.empty() ? TTW(720043) + kText + TTW(401357) : kText;
  return !kText.empty();
}
