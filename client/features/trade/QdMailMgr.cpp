/*
 * Holds the letters loaded so far by key, next to a separate map for the page on show, which the
 * methods taking an index read from its largest key down. Requests go out over the network and
 * their answers come in through ProcessPacket. A move to a page that still has to be fetched is
 * only noted in m_iPageMove and takes effect when the list arrives. Deleting, returning and taking
 * an attachment are likewise only requested: the stored letter changes when its state packet
 * comes.
 */
#include "client/features/trade/QdMailMgr.h"

#include <algorithm>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "base/util/TimeUnits.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/trade/LocalPlayer.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/ports/IPartyPort.h"
#include "client/script/InterfaceText.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIWarnLines.h"
#include "rules/items/QdInventory.h"
#include "rules/time/QdGameClock.h"
#include "rules/units/CUnit.h"

namespace {

constexpr uint16_t kMailResult = 16005;
constexpr uint16_t kMailList = 16009;
constexpr uint16_t kMailState = 16013;
constexpr uint16_t kNewMail = 16033;
constexpr uint16_t kOldestKey = 16037;
constexpr uint16_t kListRequest = 16006;
constexpr uint16_t kActionRequest = 16010;
constexpr uint64_t kSecondUnit = 10000000;

// The list and a letter's state end with the minimap's letter alarm recomputed.
void UpdateMailboxIndicator() {
  if (IPartyPort* pkParty = Ports().party) pkParty->RefreshLetterAlarm();
}

}  // namespace

QdMailMgr& QdMailMgr::Instance() {
  static QdMailMgr kInstance;
  return kInstance;
}

void QdMailMgr::Init() {
  m_i64LastReqKey = 0;
  m_iPage = 0;
  m_iPageMove = 0;
  m_i64OldestKey = 0;
  m_iTotalCount = 0;
  m_byUnreadCount = 0;
  m_kLetters.clear();
  m_kPageLetters.clear();
  m_aiMassCheckCount.fill(0);
}

bool QdMailMgr::ProcessPacket(uint16_t wType, Kt::Stream& kPacket) {
  switch (wType) {
    case kMailResult: {
      uint8_t byCode = 0;
      // The code counts up from text 940, so code 3 shows text 943.
      if (kPacket.Pop(byCode)) AddWarnDataTT(940 + byCode, 1);
      break;
    }
    case kMailList: OnRecvMailList(kPacket); break;
    case kMailState: OnRecvMailState(kPacket); break;
    case kNewMail: OnRecvNewMail(kPacket); break;
    // NextMailPage compares this key with the loaded letters to tell whether older ones are left
    // to fetch.
    case kOldestKey: kPacket.Pop(m_i64OldestKey); break;
    default: break;
  }
  return true;
}

// A loaded key keeps its letter.
void QdMailMgr::Store(const tagMailLetter& kLetter) { m_kLetters.emplace(kLetter.m_i64Key, tagMailLetterEx(kLetter)); }

// A count the packet cannot hold refuses the whole list.
void QdMailMgr::OnRecvMailList(Kt::Stream& kPacket) {
  uint8_t byResult = 0;
  if (!kPacket.Pop(byResult)) return;
  if (byResult != 0) {
    // A refused list drops the noted move; otherwise the next list to arrive would turn the page.
    m_iPageMove = 0;
    return;
  }
  uint8_t byTotal = 0;
  uint8_t byUnread = 0;
  uint32_t dwCount = 0;
  if (!kPacket.Pop(byTotal) || !kPacket.Pop(byUnread) || !kPacket.PopCount(dwCount, tagMailLetter::kMinSize)) return;
  // Read into a list of its own first, so a packet cut at a later letter changes neither the
  // stored letters nor the counts.
  std::vector<tagMailLetter> kLetters(dwCount);
  for (tagMailLetter& kLetter : kLetters) {
    if (!kLetter.ReadFromPacket(kPacket)) return;
  }
  for (const tagMailLetter& kLetter : kLetters) Store(kLetter);
  // The counts first, so that the page label shows the total just received.
  m_iTotalCount = byTotal;
  m_byUnreadCount = byUnread;
  // The move noted by NextMailPage is made only now that the letters for it are here.
  m_iPage += m_iPageMove;
  MakeMailList(nullptr, true);
  UpdateMailboxIndicator();
}

void QdMailMgr::OnRecvMailState(Kt::Stream& kPacket) {
  uint8_t byResult = 0;
  if (!kPacket.Pop(byResult)) return;
  if (byResult != 0) {
    // The line starts with the bare code: code 3 gives "3" and text 973. Code 10 goes to 998, as
    // 980 is the prefix of a returned letter in AppendTitlePrefix.
    const std::wstring kText = std::to_wstring(byResult) + TTW(byResult == 10 ? 998 : 970 + byResult);
    UIScriptServices().AddWarnData(kText, 1, 0);
    m_iPageMove = 0;
    return;
  }
  int64_t i64Key = 0;
  uint8_t byFlags = 0;
  Kt::TimeStamp kExpire;
  // All three are read before a letter is touched, so a cut packet changes nothing.
  if (!kPacket.Pop(i64Key) || !kPacket.Pop(byFlags) || !kPacket.Pop(kExpire)) return;
  auto it = m_kLetters.find(i64Key);
  if (it == m_kLetters.end()) return;
  // Judged by the flags stored so far, so it has to come before the letter is erased or its flags
  // are replaced. The test against 0 keeps the count from wrapping round.
  if (!it->second.Has(tagMailLetter::MAIL_FLAG_READ) && m_byUnreadCount > 0) --m_byUnreadCount;
  if ((byFlags & tagMailLetter::MAIL_FLAG_REMOVED) != 0) {
    m_kLetters.erase(it);
    m_iTotalCount = std::max(m_iTotalCount - 1, 0);
  } else {
    it->second.m_byFlags = byFlags;
    it->second.m_kExpireTime = kExpire;
    // Called after the new flags are stored, so it gets the letter already marked as taken.
    if ((byFlags & tagMailLetter::MAIL_FLAG_ANNEX_TAKEN) != 0) ShowTakenAnnex(it->second);
  }
  MakeMailList(nullptr, false);
  UpdateMailboxIndicator();
}

void QdMailMgr::OnRecvNewMail(Kt::Stream& kPacket) {
  tagMailLetter kLetter;
  if (!kLetter.ReadFromPacket(kPacket)) return;
  Store(kLetter);
  m_i64LastReqKey = kLetter.m_i64Key;
  m_iTotalCount += 1;
  // Stays at 255 instead of wrapping to 0.
  if (m_byUnreadCount < UINT8_MAX) ++m_byUnreadCount;
}

void QdMailMgr::RequestMailList(int64_t i64Key, int8_t chCount) {
  // Key 0 is replaced by the largest loaded key; with no letters loaded it goes out as 0.
  if (!m_kLetters.empty() && i64Key == 0) i64Key = GetLastKey();
  m_i64LastReqKey = i64Key;
  Kt::Stream kPacket(kListRequest);
  kPacket.Push(i64Key);
  kPacket.Push(chCount);
  g_kNetwork.SendPacket(kPacket);
}

void QdMailMgr::NextMailPage() {
  // With no more letters than one page holds there is nowhere to go, so an earlier noted move is
  // dropped too.
  if (m_iTotalCount <= kPageSize) {
    m_iPageMove = 0;
    return;
  }
  m_iPageMove = 1;
  if (m_kLetters.empty()) return;
  const int64_t i64Smallest = m_kLetters.begin()->first;
  // No older letter is left to fetch, so the page turns at once. With an oldest key of 100, a
  // smallest loaded key of 100 turns the page here, while 140 leads to a request.
  if (m_i64OldestKey >= i64Smallest) {
    m_iPage += m_iPageMove;
    MakeMailList(nullptr, true);
    return;
  }
  const int64_t i64Count = static_cast<int64_t>(m_kLetters.size()) - int64_t{kPageSize} * m_iPage - 16;
  // Only the low byte of the count is sent, and it is signed: -8 goes out as 0xF8.
  RequestMailList(i64Smallest, static_cast<int8_t>(static_cast<uint8_t>(i64Count)));
}

// Turns at once and sends no request; the first page stays where it is.
void QdMailMgr::PrevMailPage() {
  if (m_iPage <= 0) return;
  m_iPageMove = -1;
  m_iPage += m_iPageMove;
  MakeMailList(nullptr, true);
}

// The page from the newest: index 0 is the largest key of the page.
const tagMailLetterEx* QdMailMgr::PageLetter(int32_t iIndex) const {
  // The second bound is for a page that isn't full, such as the last one.
  if (iIndex < 0 || iIndex >= kPageSize || static_cast<size_t>(iIndex) >= m_kPageLetters.size()) return nullptr;
  // With keys 5, 8 and 9 on the page, index 0 gives 9 and index 2 gives 5. The pointer leads into
  // the page map, so it must not be kept once the page is rebuilt.
  return &std::next(m_kPageLetters.rbegin(), iIndex)->second;
}

// Gives a copy, which a caller may keep after the page has changed, unlike the pointer from
// PageLetter.
bool QdMailMgr::GetPageLetter(int32_t iIndex, tagMailLetterEx& kOut) const {
  const tagMailLetterEx* pkLetter = PageLetter(iIndex);
  if (pkLetter == nullptr) return false;
  kOut = *pkLetter;
  return true;
}

const QdBase_Item* QdMailMgr::GetPageLetterItem(int32_t iIndex) const {
  const tagMailLetterEx* pkLetter = PageLetter(iIndex);
  return pkLetter != nullptr ? &pkLetter->m_kDisplayItem : nullptr;
}

bool QdMailMgr::FindLetter(int64_t i64Key, tagMailLetterEx& kOut) const {
  auto it = m_kLetters.find(i64Key);
  if (it == m_kLetters.end()) return false;
  kOut = it->second;
  return true;
}

bool QdMailMgr::FindLetterByGuid(const Kt::GUID& kGuid, tagMailLetterEx& kOut) const {
  // The map is ordered by key, so finding a GUID means going through the letters one by one.
  for (const auto& [i64Key, kLetter] : m_kLetters) {
    if (kLetter.m_kGuid == kGuid) {
      kOut = kLetter;
      return true;
    }
  }
  return false;
}

// Only the loaded letters lose it; the page map and the counts are not touched here.
bool QdMailMgr::EraseLetter(int64_t i64Key) { return m_kLetters.erase(i64Key) != 0; }

int64_t QdMailMgr::GetLastKey() const { return m_kLetters.empty() ? 0 : m_kLetters.rbegin()->first; }

// Returns the key of the letter whose removal was requested, or -1 if no request went out. The
// letter itself stays stored until a state packet with MAIL_FLAG_REMOVED arrives.
int64_t QdMailMgr::DeleteMail(int32_t iIndex) {
  const tagMailLetterEx* pkLetter = PageLetter(iIndex);
  if (pkLetter == nullptr) return -1;
  // An attachment not yet taken blocks the deletion, and the player is told so.
  if (pkLetter->HasAnnex() && !pkLetter->Has(tagMailLetter::MAIL_FLAG_ANNEX_TAKEN)) {
    AddWarnDataTT(956, 1);
    return -1;
  }
  SendMailAction(*pkLetter, ACTION_DELETE);
  return pkLetter->m_i64Key;
}

void QdMailMgr::ReturnMail(int32_t iIndex) {
  const tagMailLetterEx* pkLetter = PageLetter(iIndex);
  // Only a letter that still has its attachment can go back.
  if (pkLetter == nullptr || !pkLetter->HasAnnex() || pkLetter->Has(tagMailLetter::MAIL_FLAG_ANNEX_TAKEN)) return;
  SendMailAction(*pkLetter, ACTION_RETURN);
}

void QdMailMgr::TakeAnnex(int32_t iIndex, bool bSkipPayment) {
  const tagMailLetterEx* pkLetter = PageLetter(iIndex);
  if (pkLetter == nullptr || !pkLetter->HasAnnex()) return;
  // With bSkipPayment a letter that asks for a payment is passed over; without it the request goes
  // out like the others.
  if (pkLetter->m_byPayment != 0 && bSkipPayment) return;
  SendMailAction(*pkLetter, ACTION_TAKE_ANNEX);
}

// The attachment is taken only into an inventory it fits.
void QdMailMgr::SendMailAction(const tagMailLetter& kLetter, uint8_t byAction) {
  if (byAction == ACTION_TAKE_ANNEX) {
    CUnit* pkPlayer = LocalPlayerUnit();
    // Looked up again because the letter handed in may come from the page map; one that is no
    // longer loaded is refused.
    auto it = m_kLetters.find(kLetter.m_i64Key);
    if (pkPlayer == nullptr || it == m_kLetters.end()) return;
    // A negative answer means that the item doesn't fit. A letter whose display item is empty
    // skips this test.
    if (!it->second.m_kDisplayItem.IsEmpty() && pkPlayer->GetInven()->CanInsert(it->second.m_kDisplayItem) < 0) {
      AddWarnDataTT(400715, 1);
      return;
    }
  }
  Kt::Stream kPacket(kActionRequest);
  kPacket.Push(m_kPostBoxGuid);
  kPacket.Push(kLetter.m_kGuid);
  kPacket.Push(byAction);
  g_kNetwork.SendPacket(kPacket);
}

int32_t QdMailMgr::GetDaysLeft(const Kt::TimeStamp& kTime) {
  uint64_t u64Expire = 0;
  if (!DBTimeToTimeUnits(kTime, u64Expire, kSecondUnit)) return 0;
  // Both times are in the same unit, so the difference is in seconds. It is taken signed, so a
  // time already past comes out negative and not as a huge number.
  const int64_t i64Seconds =
      static_cast<int64_t>(u64Expire) - Kt::TSingleton<QdGameClock>::Instance().GetLocalTimeIn(kSecondUnit);
  // Only whole days count: 180000 seconds give 2, and 86399 seconds give 0.
  const int64_t i64Days = i64Seconds / 60 / 60 / 24;
  return i64Days < 0 ? 0 : static_cast<int32_t>(std::min<int64_t>(i64Days, INT32_MAX));
}

// A letter can get both prefixes, the returned one first. The payment prefix needs the flag and a
// payment other than 0.
void QdMailMgr::AppendTitlePrefix(const tagMailLetter& kLetter, std::wstring& kOut) {
  if (kLetter.Has(tagMailLetter::MAIL_FLAG_RETURNED)) kOut += TTW(980);
  if (kLetter.Has(tagMailLetter::MAIL_FLAG_PAYMENT) && kLetter.m_byPayment != 0) kOut += TTW(906);
}
