/*
 * Turns card values into display text by way of the definition tables and the text table. Lookups
 * by attribute, region or sex return the string itself, while the bonus and recommendation texts
 * report success and write to kOut, because their input or format can be refused.
 */
#include "client/features/community/CharacterCardTexts.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "base/memory/TSingleton.h"
#include "client/script/InterfaceText.h"
#include "engine/system/NiLogger.h"
#include "platform/crt/Format.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/DefString.h"

namespace {

// Values of these types count hundredths of a percent: 1250 is shown as 12.5%, while a type not
// listed here shows the plain 1250.
constexpr uint16_t kPercentAbils[] = {
    252,  253,  7002, 7022, 7042, 7052, 7062, 7072, 7082, 7092, 7102, 7112, 7122, 7132, 7142, 7182, 7192,
    7202, 7212, 7222, 7232, 7312, 7332, 7342, 7351, 7352, 7361, 7362, 7372, 7382, 7392, 7402, 7412, 7422,
};
constexpr uint16_t kUntoldAbil = 7152;
constexpr size_t kRecommendTextLimit = 259;
constexpr int32_t kSexTextBase = 600500;

}  // namespace

std::wstring GetCardAttrText(int32_t iKind, uint8_t byValue) {
  const CONT_DEF_CHARACTER_CARD_2& kTable = Kt::TSingleton<CTableDataManager>::Instance().Table<110>();
  tagTblDefTable110Key kKey;
  // The key is the kind, then the value. The kind is narrowed to a byte, so it has to lie within 0
  // to 255.
  kKey.value[0] = static_cast<uint8_t>(iKind);
  kKey.value[1] = byValue;
  const auto found = kTable.find(kKey);
  if (found == kTable.end()) return std::wstring();
  // The row starts with the attribute's 32-bit text number.
  int32_t iTextNo = 0;
  // memcpy reads the number whatever the alignment of the raw bytes.
  std::memcpy(&iTextNo, found->second.bytes, sizeof(iTextNo));
  const std::wstring* pkText = nullptr;
  return GetDefString(iTextNo, pkText) && pkText != nullptr ? *pkText : std::wstring();
}

std::wstring GetCardRegionText(int32_t iRegion) {
  const CONT_DEF_CHARACTER_CARD_1& kTable = Kt::TSingleton<CTableDataManager>::Instance().Table<109>();
  const auto found = kTable.find(tagTBL_KEY<int>(iRegion));
  return found != kTable.end() ? found->second.f2 : std::wstring();
}

bool MakeCardPlusAbilText(uint16_t wAbilType, int32_t iValue, std::wstring& kOut) {
  const wchar_t* pcName = nullptr;
  // These refusals, like the failed format below, come before kOut is written.
  if (!GetAbilName(wAbilType, pcName) || pcName == nullptr || iValue == 0 || wAbilType == kUntoldAbil) return false;
  std::wstring kValue;
  if (std::find(std::begin(kPercentAbils), std::end(kPercentAbils), wAbilType) != std::end(kPercentAbils)) {
    if (!crt::TryFormat(kValue, L"%.1f%%", iValue / 100.0)) return false;
  } else {
    kValue = std::to_wstring(iValue);
  }
  kOut = std::wstring(pcName) + L" +" + kValue;
  return true;
}

// Sex 1 gives text 600501, sex 2 gives 600502.
std::wstring GetCardSexText(int32_t iSex) { return TTW(kSexTextBase + iSex); }

bool FormatRecommendText(int32_t iTextNo, const std::wstring& kName, int32_t iLeft, std::wstring& kOut) {
  // The table's entry is itself the format string, so its placeholders must match the name and the
  // number in that order.
  if (!crt::TryFormat(kOut, TTW(iTextNo).c_str(), kName.c_str(), iLeft)) {
    NiLogger(8, "character card: text %d cannot be formatted", iTextNo);
    return false;
  }
  if (kOut.size() > kRecommendTextLimit) kOut.resize(kRecommendTextLimit);
  return true;
}
