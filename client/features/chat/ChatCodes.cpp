/*
 * Turns typed "#" codes into text markup, masks bad words that such codes split, and carries item
 * links between styled text, link records and packets. ConvertEmoticonCommandToHex cuts a line
 * into codes and hands each to CodeToMarkup, which looks in the colour table or the font switch
 * table. FilterColorCodedWords reads the raw "#" form, so it has to run before that conversion.
 * Masking and markup share the colour table, so a letter added there is known to both.
 */
#include "client/features/chat/ChatCodes.h"

#include <cwctype>
#include <limits>
#include <utility>
#include <vector>

#include "client/features/chat/QdCilentFilterString.h"
#include "client/features/chat/QdFontSwitchTable.h"
#include "base/text/Stream.h"
#include "client/net/records/SItemLinkList.h"
#include "xui/text/CXUI_Style_String.h"

namespace {

struct ChatColorCode {
  wchar_t letter;
  const wchar_t* markup;
};

// Tried in this order; a match takes the code's first letter only.
constexpr ChatColorCode kChatColorCodes[] = {
    {L'R', L"{C=0xffff0000/}"}, {L'G', L"{C=0xff00ff00/}"}, {L'B', L"{C=0xff00000ff/}"}, {L'Y', L"{C=0xffffff00/}"},
    {L'O', L"{C=0xffff8000/}"}, {L'P', L"{C=0xffff0080/}"}, {L'V', L"{C=0xff8000ff/}"}, {L'W', L"{C=0xffffffff/}"},
};

// The length of the code at the start of the text (after its "#"): a colour
// letter, or a run of digits; 0 when it is neither.
size_t CodeLength(const std::wstring& kText, size_t start) {
  if (start >= kText.size()) return 0;
  const wchar_t first = kText[start];
  if (std::iswdigit(static_cast<wint_t>(first))) {
    size_t end = start;
    while (end < kText.size() && std::iswdigit(static_cast<wint_t>(kText[end]))) ++end;
    // The whole run is one code: "12ab" gives 2.
    return end - start;
  }
  for (const ChatColorCode& kColor : kChatColorCodes) {
    if (first == kColor.letter) return 1;
  }
  return 0;
}

}  // namespace

// Example: "b#Rad" splits into the plain text "bad" and the code "#R" at index 1; if the filter
// masks the word as "***", the result is "*#R**".
std::wstring FilterColorCodedWords(const std::wstring& kText) {
  if (kText.find(L'#') == std::wstring::npos) return kText;
  // The codes taken out, each at the index of the plain text it stood before.
  std::vector<std::pair<size_t, std::wstring>> kCodes;
  std::wstring kPlain;
  for (size_t i = 0; i < kText.size(); ++i) {
    const size_t length = kText[i] == L'#' ? CodeLength(kText, i + 1) : 0;
    if (length == 0) {
      // A "#" that starts no code is ordinary text and stays in the plain copy.
      kPlain += kText[i];
      continue;
    }
    kCodes.emplace_back(kPlain.size(), kText.substr(i, length + 1));
    // Skips the code's letter or digits; the loop's own step passes the "#".
    i += length;
  }
  std::wstring kCoded = kText;
  QdCilentFilterString& kFilter = QdCilentFilterString::Instance();
  // A hit with the codes still in place means the ordinary filtering can find the word, so the
  // line goes back untouched. The test runs on a copy because Filter is handed a changeable
  // string.
  if (kFilter.Filter(kCoded, false, Kt::QdFilterString::kBadWords)) return kText;
  if (!kFilter.Filter(kPlain, true, Kt::QdFilterString::kBadWords)) return kText;
  std::wstring kResult;
  size_t next = 0;
  // The indexes were taken before masking, so they fit only while the mask keeps the text's
  // length. Several codes may share an index and return in their typed order; codes at the very
  // end are added after the loop.
  for (size_t i = 0; i < kPlain.size(); ++i) {
    while (next < kCodes.size() && kCodes[next].first == i) kResult += kCodes[next++].second;
    kResult += kPlain[i];
  }
  while (next < kCodes.size()) kResult += kCodes[next++].second;
  return kResult;
}

bool HasItemLink(const SItemLinkList& kLinks) {
  for (const SItemLinkList::Group& kGroup : kLinks.kGroups) {
    for (const SItemLink& kLink : kGroup) {
      if (kLink.kFirstText == L"IT") return true;
    }
  }
  return false;
}

void ColorTag(std::wstring& kOut, uint32_t uiColor) {
  wchar_t acTag[128];
  // The "#" flag writes the 0x prefix for any colour but zero: 0xffff0000 gives "{C=0xffff0000/}",
  // 0 gives "{C=0/}".
  swprintf(acTag, 128, L"{C=%#x/}", uiColor);
  kOut = acTag;
}

// Takes the code without its "#". On false kOut is empty and the caller keeps the typed text.
// Letters match by case, so "Rhi" becomes the red tag and "hi", while "rhi" is refused.
bool CodeToMarkup(const std::wstring& kCode, std::wstring& kOut, const std::wstring& kFontName) {
  kOut.clear();
  if (kCode.empty()) return false;
  if (std::iswalpha(static_cast<wint_t>(kCode[0]))) {
    for (const ChatColorCode& kColor : kChatColorCodes) {
      if (kCode[0] != kColor.letter) continue;
      kOut = kColor.markup + kCode.substr(1);
      return true;
    }
    return false;
  }
  if (!std::iswdigit(static_cast<wint_t>(kCode[0]))) return false;
  size_t digits = 0;
  while (digits < kCode.size() && std::iswdigit(static_cast<wint_t>(kCode[digits]))) ++digits;
  // A number past the table's 32-bit keys names no entry (and could not be
  // read into one).
  int64_t iKey = 0;
  for (size_t i = 0; i < digits; ++i) {
    iKey = iKey * 10 + (kCode[i] - L'0');
    // Tested after each digit, so the 64-bit sum cannot overflow however long the run is:
    // 2147483648 is refused at its tenth digit.
    if (iKey > std::numeric_limits<int32_t>::max()) return false;
  }
  int32_t iCharacter = 0;
  if (!QdFontSwitchTable::Instance().GetTransKey(static_cast<int32_t>(iKey), iCharacter)) return false;
  kOut = L"{T=__sf/C=__sc/}{C=0xffffffff/T=" + kFontName + L"/}" + static_cast<wchar_t>(iCharacter) +
         L"{T=__rf/C=__rc/}" + kCode.substr(digits);
  return true;
}

std::wstring ConvertEmoticonCommandToHex(const std::wstring& kText, const std::wstring& kFontName) {
  size_t p = kText.find(L'#');
  if (p == std::wstring::npos) return kText;
  std::wstring kResult;
  size_t start = 0;
  while (p != std::wstring::npos) {
    kResult.append(kText, start, p - start);
    // A code ends before the next space or "#", or at the end of the text. In "hi #R red" the "#"
    // is at 3 and the end at 5, so the code is "R" and " red" is copied later.
    const size_t end = std::min(kText.find_first_of(L" #", p + 1), kText.size());
    std::wstring kMarkup;
    if (CodeToMarkup(kText.substr(p + 1, end - p - 1), kMarkup, kFontName)) {
      kResult += kMarkup;
      // Steps to the code's last character, so that the search goes on right behind it. After a
      // refused code only the "#" itself is passed, and the rest is copied as plain text.
      p = end - 1;
    } else {
      kResult += L'#';
    }
    start = p + 1;
    p = kText.find(L'#', start);
  }
  return kResult + kText.substr(start);
}

SItemLinkList StyleItemLinks(const XUI::CXUI_Style_String& kText) {
  SItemLinkList kLinks;
  for (const XUI::StylePropertyList& kList : kText.PropertyLists()) {
    // A property list without entries still gives an empty group, so group and list indexes stay
    // equal.
    SItemLinkList::Group kGroup;
    for (const XUI::tagStyleProperty& kProperty : kList) {
      kGroup.push_back(SItemLink{kProperty.kKey, kProperty.kValue, kProperty.kData});
    }
    kLinks.kGroups.push_back(std::move(kGroup));
  }
  return kLinks;
}

std::vector<XUI::StylePropertyList> ItemLinkPropertyLists(const SItemLinkList& kLinks) {
  std::vector<XUI::StylePropertyList> kLists;
  for (const SItemLinkList::Group& kGroup : kLinks.kGroups) {
    // The reference is good only until the next emplace_back, which may move the lists; each one
    // is filled before that.
    XUI::StylePropertyList& kList = kLists.emplace_back();
    for (const SItemLink& kLink : kGroup) kList.push_back({kLink.kFirstText, kLink.kSecondText, kLink.kData});
  }
  return kLists;
}

// The reader must take the fields in this same order: group count, then for each group its link
// count, then for each link both texts, the data size and the raw bytes. A link without data ends
// at its size of 0.
void PushItemLinks(Kt::Stream& kPacket, const SItemLinkList& kLinks) {
  kPacket.Push(static_cast<uint32_t>(kLinks.kGroups.size()));
  for (const SItemLinkList::Group& kGroup : kLinks.kGroups) {
    kPacket.Push(static_cast<uint32_t>(kGroup.size()));
    for (const SItemLink& kLink : kGroup) {
      kPacket.Push(kLink.kFirstText);
      kPacket.Push(kLink.kSecondText);
      kPacket.Push(static_cast<uint32_t>(kLink.kData.size()));
      if (!kLink.kData.empty()) kPacket.Push(kLink.kData.data(), kLink.kData.size());
    }
  }
}
