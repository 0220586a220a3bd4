// The party finder's two tooltips of a listed party: its place, and its
// members with its item rule and comment.
#include <algorithm>

#include "base/text/vstring.h"
#include "client/features/party/PartyInviteText.h"
#include "client/features/party/PartyLock.h"
#include "client/features/party/PartyOptionChangeText.h"
#include "client/features/party/QdClientPartyMgr.h"
#include "client/script/InterfaceText.h"

using PartyFinder::SPartyListInfo;

namespace {

constexpr int32_t kNoGroundText = 799395;
constexpr int32_t kRecruitingAreaText = 799371;
constexpr int32_t kAreaText = 799369;
constexpr int32_t kMembersTitleText = 401350;
constexpr int32_t kMemberLineText = 401354;
constexpr int32_t kItemRuleLabelText = 401359;
constexpr int32_t kCommentLabelText = 401353;
constexpr size_t kListedMembers = 3;

// Each line ends with its own line break, so the caller can join them without separators.
std::wstring MemberLine(int32_t iClass, const std::wstring& kName, uint16_t usLevel) {
  return InviteBoxText(kMemberLineText, kName, usLevel, static_cast<uint32_t>(iClass)).str() + L"\n";
}

}  // namespace

// False means there is nothing to show, and kOut is then empty: the party is not listed or its
// ground has no name. Ground number 0 is not a failure but has a text of its own.
bool QdClientPartyMgr::GetPartyAreaToolTip(const Kt::GUID& kMasterGuid, std::wstring& kOut) const {
  kOut.clear();
  const PartyLock kLock(m_kLock);
  const SPartyListInfo* pkEntry = FindListedByMasterNoLock(kMasterGuid);
  if (pkEntry == nullptr) return false;
  if (pkEntry->iGroundNo == 0) {
    kOut = TTW(kNoGroundText);
    return true;
  }
  std::wstring kGround;
  if (!ListedGroundName(pkEntry->iGroundNo, kGround)) return false;
  kOut = Kt::vstring(TTW(pkEntry->byState == 1 ? kRecruitingAreaText : kAreaText)).Replace(L"$MAP$", kGround).str();
  return true;
}

bool QdClientPartyMgr::GetPartyMemberToolTip(const Kt::GUID& kMasterGuid, std::wstring& kOut) const {
  kOut.clear();
  // Held to the end, because pkEntry points into the list and is read until the last line is
  // added.
  const PartyLock kLock(m_kLock);
  const SPartyListInfo* pkEntry = FindListedByMasterNoLock(kMasterGuid);
  if (pkEntry == nullptr) return false;
  // An unnamed party is shown under its own default name.
  const std::wstring kName = pkEntry->kPartyName.empty() ? GetDefaultPartyName(pkEntry->kPartyGuid) : pkEntry->kPartyName;
  kOut = TTW(kMembersTitleText) + L"\n" + kName + L"\n";
  kOut += MemberLine(static_cast<int32_t>(pkEntry->dwValue5), pkEntry->kMasterName, pkEntry->usLevel);
  // The count includes the master, who already has a line, and the record holds three others at
  // most. A count of 3 gives 2 lines, 6 gives 3, and 0 gives none, where a plain subtraction would
  // yield -1 and turn into a huge size_t.
  const size_t uiOthers = std::min<size_t>(pkEntry->byMemberCount > 0 ? pkEntry->byMemberCount - 1 : 0, kListedMembers);
  for (size_t i = 0; i < uiOthers; ++i) {
    const tagPartyMember& kMember = pkEntry->kMember[i];
    kOut += MemberLine(kMember.Class, kMember.Name, kMember.Level);
  }
  // dwValue1 holds more than the item rule, so the mask keeps only the rule's bits.
  kOut += TTW(kItemRuleLabelText) + L" " + ItemRuleText(pkEntry->dwValue1 & SPartyOption::kItemMask) + L"\n";
  if (!pkEntry->kText.empty()) kOut += TTW(kCommentLabelText) + L" " + pkEntry->kText;
  return true;
}
