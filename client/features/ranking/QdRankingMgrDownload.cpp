// One ranking list from the web service: the request, the read loop and the
// document's walk.
#include <tinyxml.h>

#include <cstdlib>
#include <cstring>

#include "base/files/XmlText.h"
#include "base/text/TextConvert.h"
#include "client/features/ranking/QdRankingMgr.h"
#include "client/features/ranking/RankingAddress.h"
#include "platform/crt/WideString.h"
#include "platform/wininet/WinInet.h"

namespace {

// Closes the handle when the request ends, whichever way.
class RankingInternetHandle {
 public:
  // Takes ownership of the handle. Copying is deleted because two owners would close it twice.
  explicit RankingInternetHandle(win32::HINTERNET hHandle) : m_hHandle(hHandle) {}
  RankingInternetHandle(const RankingInternetHandle&) = delete;
  RankingInternetHandle& operator=(const RankingInternetHandle&) = delete;
  ~RankingInternetHandle() {
    if (m_hHandle) win32::InternetCloseHandle(m_hHandle);
  }
  win32::HINTERNET Get() const { return m_hHandle; }

 private:
  win32::HINTERNET m_hHandle;
};

// The body, or false once it would pass the cap.
bool ReadRankingBody(win32::HINTERNET hFile, std::string& kBody) {
  uint32_t uiRead = 0;
  do {
    uint32_t uiReady = 0;
    // A failed query and the end of the data both end the loop with what has arrived so far;
    // whether that is a whole document is settled by the parse and the count.
    if (!win32::InternetQueryDataAvailable(hFile, &uiReady, 0, 0) || uiReady == 0) break;
    // The body never exceeds the cap, so the subtraction cannot wrap. With 1,048,000 bytes held,
    // 576 more are taken and 577 are refused.
    if (uiReady > QdRankingMgr::kMaxBodyBytes - kBody.size()) return false;
    const size_t uiFilled = kBody.size();
    kBody.resize(uiFilled + uiReady);
    uiRead = 0;
    if (!win32::InternetReadFile(hFile, kBody.data() + uiFilled, uiReady, &uiRead)) uiRead = 0;
    // The buffer was grown by the announced size and is cut back to what was really read, so no
    // filler bytes reach the parser.
    kBody.resize(uiFilled + uiRead);
  } while (uiRead > 0);
  return true;
}

std::wstring RankingText(const TiXmlElement* pkElement, size_t uiMaxUnits) {
  // The caller has already skipped elements without text, so GetText() is not null here.
  std::wstring kText = UTF8ToUNI(pkElement->GetText());
  crt::TruncateUtf16(kText, uiMaxUnits);
  return kText;
}

}  // namespace

// E_FAIL means that the request could not be made or opened, E_ABORT that the answer was unusable.
// The list is filled only on S_OK.
Kt::HRESULT QdRankingMgr::RequestRanking(const SRankingKey& kKey, CONT_RANKING_ITEM& kList) const {
  RankingInternetHandle kInternet(
      win32::InternetOpenW(L"RANKING", win32::INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0));
  if (!kInternet.Get()) return Kt::E_FAIL;
  // The list is the key's: its realm goes into the address too.
  const std::wstring kAddress = FormatRankingAddress(m_kAddressFormat, kKey.iType, kKey.iClass, kKey.iRealm);
  if (kAddress.empty()) return Kt::E_FAIL;
  // Declared after the session handle and so destroyed before it: the request closes first, then
  // the session it belongs to.
  RankingInternetHandle kFile(win32::InternetOpenUrlW(kInternet.Get(), kAddress.c_str(), nullptr, 0, 0, 0));
  if (!kFile.Get()) return Kt::E_FAIL;
  std::string kBody;
  if (!ReadRankingBody(kFile.Get(), kBody) || kBody.empty()) return QdRankingMgr::E_ABORT;
  return ParseRankingBody(std::move(kBody), kList);
}

Kt::HRESULT QdRankingMgr::ParseRankingBody(std::string kBody, CONT_RANKING_ITEM& kList) {
  // A downloaded page nested past what the parse's recursion takes is
  // refused before it is parsed.
  if (Kt::XmlNestingDepth(kBody) > Kt::kDeepestXmlNesting) return QdRankingMgr::E_ABORT;
  TiXmlDocument kDocument;
  kDocument.Parse(kBody.c_str(), nullptr, TIXML_ENCODING_UTF8);
  if (kDocument.Error()) return QdRankingMgr::E_ABORT;
  // Entries are gathered here first, so a refused document leaves the caller's list as it was.
  CONT_RANKING_ITEM kRead;
  const int64_t i64Count = ReadRankingDocument(kDocument.FirstChildElement(), kRead);
  // The announced total must match the entries read: TOTALCOUNT 20 with 19 items is refused. A
  // missing attribute counts as 0 and passes only when there are no items.
  if (i64Count < 0 || i64Count > kMaxTotalCount || i64Count != static_cast<int64_t>(kRead.size()))
    return QdRankingMgr::E_ABORT;
  kList.insert(kList.end(), kRead.begin(), kRead.end());
  return Kt::S_OK;
}

int64_t QdRankingMgr::ReadRankingDocument(const TiXmlElement* pkElement, CONT_RANKING_ITEM& kList) {
  int64_t i64Count = 0;
  while (pkElement) {
    const std::string kName = pkElement->ValueStr();
    if (kName == "RANKING") {
      const char* pcCount = pkElement->Attribute("TOTALCOUNT");
      i64Count = pcCount ? std::strtoll(pcCount, nullptr, 10) : 0;
      // The walk goes down into RANKING and never climbs back, so elements that follow RANKING on
      // its own level are not visited.
      pkElement = pkElement->FirstChildElement();
      continue;
    }
    // One entry above the limit is let in on purpose: a list of 10,001 can no longer match an
    // accepted total, whereas stopping at 10,000 would hide the surplus.
    if (kName == "ITEMS" && kList.size() <= static_cast<size_t>(kMaxTotalCount)) {
      // Equal neighbours share a place and the next value takes its position: 50, 50, 40 gives 1,
      // 1, 3. Only the entry before is compared, so ties are found only where equal values stand
      // together.
      SRankingItem kItem = ReadRankingItem(pkElement);
      if (kList.empty())
        kItem.usOrderNo = 1;
      else if (kItem.i64Value == kList.back().i64Value)
        kItem.usOrderNo = kList.back().usOrderNo;
      else
        kItem.usOrderNo = static_cast<uint16_t>(kList.size() + 1);
      kList.push_back(std::move(kItem));
    }
    pkElement = pkElement->NextSiblingElement();
  }
  return i64Count;
}

// Fields may come in any order, unknown ones are passed over, and those absent or empty keep the
// item's defaults.
SRankingItem QdRankingMgr::ReadRankingItem(const TiXmlElement* pkItems) {
  SRankingItem kItem;
  for (const TiXmlElement* pkField = pkItems->FirstChildElement(); pkField; pkField = pkField->NextSiblingElement()) {
    const char* pcText = pkField->GetText();
    if (!pcText) continue;
    const std::string kName = pkField->ValueStr();
    if (kName == "CHARACTERID")
      kItem.kCharacterID.Set(pcText);
    else if (kName == "NAME")
      kItem.kName = RankingText(pkField, SRankingItem::kMaxName);
    else if (kName == "GUILDNAME")
      kItem.kGuildName = RankingText(pkField, SRankingItem::kMaxGuildName);
    else if (kName == "VALUE")
      kItem.i64Value = std::strtoll(pcText, nullptr, 10);
    else if (kName == "CLASS")
      kItem.usClass = static_cast<uint16_t>(std::atoi(pcText));
    else if (kName == "LV")
      kItem.usLevel = static_cast<uint16_t>(std::atoi(pcText));
  }
  return kItem;
}
