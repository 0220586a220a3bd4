/*
 * Turns amounts of money, second counts and item expiry data into display text. Money is split by
 * GetMoneyPart and written unit by unit through AppendPart. The two item texts differ in source:
 * MakeTimeLimitText finds a packed word in the item's pet info and compares it with the game
 * clock, while AppendRemainTimeText takes the remaining seconds from the card expiry data. Apart
 * from the money text, which is returned, results are appended to the caller's string and a bool
 * reports the outcome.
 */
#include "client/features/tooltips/MoneyTexts.h"

#include "base/memory/TSingleton.h"
#include "base/text/vstring.h"
#include "client/features/chat/QdFontSwitchTable.h"
#include "client/script/InterfaceText.h"
#include "rules/items/ItemExtendRecords.h"
#include "rules/items/MoneyParts.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdItem_PetInfo.h"
#include "rules/time/QdGameClock.h"

namespace {

struct MoneyUnit {
  int32_t kind;
  const char* icon;
  int32_t text;
};

constexpr MoneyUnit kGold{1, "GOLD", 401111};
constexpr MoneyUnit kSilver{2, "SILVER", 401112};
constexpr MoneyUnit kCopper{3, "COPPER", 401113};

// A slot word packs two values: the low 25 bits hold the expiry minute, the 7 bits above them the
// kind. For example 0x06000010 is kind 3 with minute 16.
constexpr uint32_t kSlotMinuteMask = 0x1FFFFFF;
constexpr int64_t kMinutesADay = 1440;
// The stored kind is the caller's kind + 1 and has to fit 7 bits, so 126 (stored as 127) is the
// highest one accepted.
constexpr int32_t kMostSlotKind = 0x7F;

void AppendPart(std::wstring& text, int64_t value, const MoneyUnit& unit, bool useIcons) {
  text += std::to_wstring(value);
  if (useIcons) {
    text += L" " + QdFontSwitchTable::Instance().GetSysEmoTextByName(unit.icon);
  } else {
    text += TTW(unit.text);
  }
}

// The timed skill word of the kind (1 and up).
bool FindTimeLimitSlot(const QdBase_Item& item, uint32_t kind, uint32_t& word) {
  QdItem_PetInfo* pet = nullptr;
  if (!item.GetExtInfo(pet) || pet == nullptr) return false;
  for (uint32_t slot = 0; slot < 3; ++slot) {
    if (pet->GetTimedSkill(slot, word) && word >> 25 == kind) return true;
  }
  return false;
}

}  // namespace

std::wstring MakeMoneyText(int64_t money, bool hideZero, bool useIcons) {
  std::wstring text;
  const int64_t gold = GetMoneyPart(kGold.kind, money);
  if (gold != 0 || !hideZero) AppendPart(text, gold, kGold, useIcons);
  const int64_t silver = GetMoneyPart(kSilver.kind, money);
  if (silver != 0 || !hideZero) {
    text += L"  ";
    AppendPart(text, silver, kSilver, useIcons);
  }
  const int64_t copper = GetMoneyPart(kCopper.kind, money);
  // Text is still empty here only if gold and silver were both left out, so an amount of 0 with
  // hideZero still gets its copper part.
  if (text.empty() || copper != 0 || !hideZero) {
    text += L"  ";
    AppendPart(text, copper, kCopper, useIcons);
  }
  return text;
}

bool MakeDurationText(int64_t seconds, std::wstring& out, bool lineBreak) {
  if (seconds <= 0) return false;
  // Each remainder drops the larger units first: 90061 seconds give 1 day, 1 hour, 1 minute and 1
  // second.
  const int64_t parts[4][2] = {
      {seconds / 86400, 174},
      {seconds % 86400 / 3600, 90004},
      {seconds % 3600 / 60, 90003},
      {seconds % 60, 90002},
  };
  bool first = true;
  for (const auto& [value, text] : parts) {
    if (value <= 0) continue;
    if (!first) out += L" ";
    out += std::to_wstring(value) + TTW(static_cast<int32_t>(text));
    first = false;
  }
  if (lineBreak) out += L"\n";
  return !out.empty();
}

bool MakeTimeLimitText(std::wstring& out, const QdBase_Item& item, int32_t kind) {
  uint32_t word = 0;
  if (kind < 0 || kind >= kMostSlotKind || !FindTimeLimitSlot(item, static_cast<uint32_t>(kind) + 1, word)) return false;
  const uint32_t expiry = word & kSlotMinuteMask;
  if (expiry == QdItem_PetInfo::kEndlessMinutes) {
    out += TTW(193);
    return true;
  }
  const int64_t now = static_cast<int64_t>(Kt::TSingleton<QdGameClock>::Instance().GetLocalTime64(kMinuteTimeUnits));
  // The stored minute counts from kSlotMinuteBase; adding the base in 64 bits puts it on the
  // clock's minute scale without overflow.
  const int64_t left = int64_t{expiry} + static_cast<int64_t>(QdItem_PetInfo::kSlotMinuteBase) - now;
  if (left < 0) return false;
  if (left <= kMinutesADay) {
    out += TTW(192);
    // ReplaceAll runs over the whole of out, so a matching placeholder in the caller's own text
    // would be filled too.
    ReplaceAll(out, L"#HOUR#", Kt::vstring(left / 60));
    ReplaceAll(out, L"#MIN#", Kt::vstring(left % 60));
    return true;
  }
  // Beyond a day minutes are not shown, so a started hour is rounded up: 1501 minutes become 26
  // hours, written as 1 day and 2 hours.
  const int64_t hours = left / 60 + (left % 60 != 0 ? 1 : 0);
  out += TTW(191);
  ReplaceAll(out, L"#HOUR#", Kt::vstring(hours % 24));
  ReplaceAll(out, L"#DAY#", Kt::vstring(hours / 24));
  return true;
}

bool AppendRemainTimeText(const QdBase_Item& item, std::wstring& out) {
  SCardExpireInfo expiry;
  if (!item.GetExtendData(expiry)) return false;
  out += L" (" + TTW(5024) + L":";
  // A part of an hour counts as a whole one.
  const int64_t left = expiry.GetRemainSeconds() + 3599;
  // With the 3599 added, 82801 seconds already make a full day and 1 second makes an hour; the
  // last branch below is left for a remainder of 0 or less. Hours are dropped once there is a day.
  const int64_t days = left / 86400;
  const int64_t hours = left % 86400 / 3600;
  if (days > 0) {
    out += std::to_wstring(days) + TTW(5025);
  } else if (hours > 0) {
    out += std::to_wstring(hours) + TTW(5026);
  } else {
    out += TTW(89999) + TTW(5027) + TTW(40011);
  }
  out += L")";
  return true;
}
