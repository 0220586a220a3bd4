/*
 * Compares two party options and builds one line from the texts of the parts that differ. Each
 * part adds its text to a list, which is joined with commas and, when decorated, framed by a head
 * and a tail.
 */
#include "client/features/party/PartyOptionChangeText.h"

#include <vector>

#include "base/text/vstring.h"
#include "client/script/InterfaceText.h"

namespace {

constexpr uint32_t kItemByOrder = 0x10000;
constexpr uint32_t kItemRandom = 0x30000;

std::wstring Joined(const std::vector<std::wstring>& kParts) {
  std::wstring kOut;
  for (const std::wstring& kPart : kParts) {
    // Empty parts are skipped so that no stray comma appears: "a", "" and "b" give "a, b".
    if (kPart.empty()) continue;
    if (!kOut.empty()) kOut += L", ";
    kOut += kPart;
  }
  return kOut;
}

}  // namespace

std::wstring ItemRuleText(uint32_t uiItem) {
  if (uiItem == kItemByOrder) return TTW(401008);
  if (uiItem == kItemRandom) return TTW(401009);
  return std::wstring();
}

bool MakePartyOptionChangeText(const SPartyOption& kNew, const SPartyOption& kPresent, std::wstring& kOut,
                               bool bDecorated) {
  const bool bItem = !bDecorated || kNew.GetItem() != kPresent.GetItem();
  const bool bTitle = !bDecorated || kNew.Title != kPresent.Title;
  const bool bLimit = !bDecorated || kNew.MaxMember != kPresent.MaxMember;
  const bool bState = !bDecorated || kNew.State != kPresent.State;
  std::vector<std::wstring> kParts;
  if (bItem) kParts.push_back(ItemRuleText(kNew.GetItem()));
  if (bState) kParts.push_back(TTW(799391));
  if (bTitle) kParts.push_back(TTW(401318));
  if (bLimit) kParts.push_back(Kt::vstring(TTW(22008)).Replace(L"#NUM#", Kt::vstring(kNew.MaxMember)).str());
  const std::wstring kJoined = Joined(kParts);
  if (!bDecorated) {
    kOut = kJoined;
  } else {
    // Later tests overwrite earlier ones, so the limit's tail wins over that of title or state,
    // and that over the item's. Item and limit changed together end with 22009.
    int32_t iTail = 0;
    if (bItem) iTail = 401357;
    if (bTitle || bState) iTail = 401001;
    if (bLimit) iTail = 22009;
    kOut = TTW(401000) + kJoined + (iTail != 0 ? TTW(iTail) : std::wstring());
  }
  // Tests the joined parts and not kOut, which in the decorated form has its head text even when
  // nothing changed.
  return !kJoined.empty();
}
