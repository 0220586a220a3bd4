/*
 * Builds the tooltip of the player's premium service and opens it with a single call once the text
 * is complete. The entry point goes from player to service to definition and stops at the first
 * that is missing. The remaining time comes from the service the player holds, while the benefit
 * lines come from the definition's map of service kinds. Small templates look up one kind each and
 * add a line only when it is present, so the order of their calls is the order on screen.
 */
#include "client/features/tooltips/PremiumToolTip.h"

#include <string>

#include "base/memory/TSingleton.h"
#include "base/text/vstring.h"
#include "base/util/TimeUnits.h"
#include "client/features/tooltips/MoneyTexts.h"
#include "client/features/tooltips/ToolTipForms.h"
#include "client/script/InterfaceText.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "platform/crt/Format.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/premium/PremiumServiceKinds.h"
#include "rules/premium/QdPremiumService.h"
#include "rules/premium/S_PST_ApplyEffect.h"
#include "rules/premium/S_PST_QuestOnceMore.h"
#include "rules/premium/S_PST_ShareRentalSafeExpand.h"
#include "rules/tables/DefString.h"
#include "rules/time/QdGameClock.h"
#include "rules/units/CUnit.h"

namespace {

// Days, hours, minutes and seconds, each only when above 0; both ends are
// taken to the whole minute first.
std::wstring RemainText(const QdPremiumService& premium) {
  uint64_t end = 0;
  // An end date that cannot be converted gives an empty text, just as an expired one does, and the
  // caller shows the same replacement for both.
  if (!DBTimeToTimeUnits(premium.GetEndDate(), end, kMinuteTimeUnits)) return std::wstring();
  const int64_t now = Kt::TSingleton<QdGameClock>::Instance().GetLocalTimeIn(kMinuteTimeUnits);
  // The difference is signed, so an end in the past becomes negative and is caught below. Both
  // times are in minutes and the result is in seconds.
  const int64_t left = (static_cast<int64_t>(end) - now) * 60;
  if (left <= 0) return std::wstring();
  // 1565 minutes left are 93900 seconds, which gives 1 day, 2 hours and 5 minutes. The seconds
  // part is always 0, because left is a multiple of 60.
  const int64_t parts[] = {left / 86400, left / 3600 % 24, left / 60 % 60, left % 60};
  std::wstring text;
  for (int i = 0; i < 4; ++i) {
    // The unit names are consecutive texts, 174 for days to 177 for seconds, so parts must keep
    // this order. A part of 0 is left out, even between two others.
    if (parts[i] > 0) text += crt::Format(L"%I64d%s ", parts[i], TTW(174 + i).c_str());
  }
  return text;
}

template <class Kind>
const Kind* FindKind(const CONT_PREMIUM_SERVICE_TYPE& kinds) {
  const auto found = kinds.find(Kind::kTypeId);
  // Null means that the kind is absent or that the stored object is of another type than its key
  // says. The pointer is borrowed from the map and must not outlive it.
  return found != kinds.end() ? dynamic_cast<const Kind*>(found->second.get()) : nullptr;
}

void AppendLine(int32_t textNo, const std::wstring& value, std::wstring& text) {
  std::wstring line = TTW(textNo);
  // The value is put in at the marker, so its place in the sentence is decided by the text table
  // and not by the code.
  ReplaceAll(line, L"#VALUE#", Kt::vstring(value));
  text += line + L"\n";
}

template <class Kind>
void AppendRateLine(const CONT_PREMIUM_SERVICE_TYPE& kinds, int32_t textNo, std::wstring& text) {
  // Rates are stored in hundredths and shown with one decimal: 1550 becomes 15.5.
  if (const Kind* kind = FindKind<Kind>(kinds)) AppendLine(textNo, crt::Format(L"%.1f", kind->Rate / 100.0), text);
}

template <class Kind>
void AppendValueLine(const CONT_PREMIUM_SERVICE_TYPE& kinds, int32_t textNo, std::wstring& text) {
  // Unlike a rate, Value is printed as it is stored, without scaling.
  if (const Kind* kind = FindKind<Kind>(kinds)) AppendLine(textNo, std::to_wstring(kind->Value), text);
}

template <class Kind>
void AppendPresenceLine(const CONT_PREMIUM_SERVICE_TYPE& kinds, int32_t textNo, std::wstring& text) {
  // The kind carries no number to show, so the marker, if the text has one, is replaced by
  // nothing.
  if (FindKind<Kind>(kinds) != nullptr) AppendLine(textNo, std::wstring(), text);
}

void AppendEffectLines(const CONT_PREMIUM_SERVICE_TYPE& kinds, std::wstring& text) {
  const S_PST_ApplyEffect* kind = FindKind<S_PST_ApplyEffect>(kinds);
  if (kind == nullptr) return;
  // One kind can hold several effects, and each effect with a name gets its own line.
  for (int32_t effectNo : kind->Effects) {
    const wchar_t* name = nullptr;
    // An effect without a name is skipped, so name is not read while it is still null.
    if (!GetEffectName(effectNo, name)) continue;
    std::wstring line = TTW(64027);
    ReplaceAll(line, L"#TITLE#", Kt::vstring(name));
    text += line + L"\n";
  }
}

void AppendArticleLines(const CONT_PREMIUM_SERVICE_TYPE& kinds, std::wstring& text) {
  AppendRateLine<S_PST_AddExperience>(kinds, 64011, text);
  AppendRateLine<S_PST_AddEnchant>(kinds, 64012, text);
  AppendRateLine<S_PST_SoulCraft>(kinds, 64013, text);
  AppendRateLine<S_PST_TranstowerDiscount>(kinds, 64014, text);
  AppendRateLine<S_PST_StoreSellPremium>(kinds, 64015, text);
  // This kind keeps its number in MaxCount, so AppendValueLine, which reads Value, does not fit
  // it.
  if (const auto* safes = FindKind<S_PST_ShareRentalSafeExpand>(kinds)) {
    AppendLine(64016, std::to_wstring(safes->MaxCount), text);
  }
  AppendPresenceLine<S_PST_QuestOnceMore>(kinds, 64017, text);
  AppendValueLine<S_PST_JS1_MaxExhaustion>(kinds, 64018, text);
  AppendRateLine<S_PST_JS1_RecoveryExhaustion>(kinds, 64019, text);
  AppendRateLine<S_PST_JS1_AddExpertness>(kinds, 64020, text);
  AppendValueLine<S_PST_JS2_MaxBless>(kinds, 64021, text);
  AppendRateLine<S_PST_SoulRefund>(kinds, 64022, text);
  AppendPresenceLine<S_PST_OpenmarketState>(kinds, 64023, text);
  AppendPresenceLine<S_PST_QuestRemoteAccept>(kinds, 64024, text);
  AppendPresenceLine<S_PST_VIP_ChatDisplay>(kinds, 64026, text);
  // Comes last because it can add any number of lines, while each call above adds at most one.
  AppendEffectLines(kinds, text);
}

}  // namespace

void CallPremiumToolTip(POINT2 point) {
  const CUnit* player = UIScriptServices().PlayerUnit();
  const QdPremiumService* premium = player != nullptr ? player->GetPremiumService() : nullptr;
  if (premium == nullptr) return;
  const SPremiumServiceDef* def =
      Kt::TSingleton<QdControlDefMgr>::Instance().GetPremiumServiceMgr().GetDef(premium->GetServiceNo());
  if (def == nullptr) return;
  std::wstring text = TTW(64008) + def->Name + L"\n\n" + TTW(64009);
  const std::wstring left = RemainText(*premium);
  // An empty remaining time is replaced by text 64006, so the time line is never left without
  // content.
  ReplaceAll(text, L"#TIME#", Kt::vstring(left.empty() ? TTW(64006) : left));
  text += L"\n\n" + TTW(64010) + L"\n";
  AppendArticleLines(def->Services, text);
  CallMutableToolTipText(text, point, 0, "ToolTip_Premium", false);
}
