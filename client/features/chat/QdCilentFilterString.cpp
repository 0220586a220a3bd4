/*
 * Adds regular expressions to the word filter. ParseXml reads patterns from TinyXML nodes,
 * SetPattern compiles and stores them, and Filter masks what they match once the base filter has
 * found nothing. Bad words and nicknames have one pattern each, with a flag that is set only after
 * the expression has compiled; ReplaceByRegex does nothing while the flag is unset.
 */
#include "client/features/chat/QdCilentFilterString.h"

#include <strings.h>
#include <tinyxml.h>

#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "client/app/QdError.h"
#include "engine/system/NiLogger.h"

namespace {

constexpr unsigned int kErrorIconBox = 0x10;

bool SameFilterName(const char* pcName, const char* pcExpected) { return strcasecmp(pcName, pcExpected) == 0; }

// Attribute names match in any letter case. Null means the attribute is absent, so the caller has
// to test for it.
const char* FilterAttribute(const TiXmlElement& kElement, const char* pcName) {
  for (const TiXmlAttribute* pkAttr = kElement.FirstAttribute(); pkAttr != nullptr; pkAttr = pkAttr->Next()) {
    if (SameFilterName(pkAttr->Name(), pcName)) return pkAttr->Value();
  }
  return nullptr;
}

// UTF-16 units of a text: the mask of an astral character is two units long.
size_t Utf16Units(const std::wstring& kText, size_t at, size_t length) {
  // Where wchar_t is 32 bits wide, the letter a followed by U+1F600 counts as 3.
  size_t units = 0;
  for (size_t i = at; i < at + length; ++i) units += static_cast<uint32_t>(kText[i]) > 0xFFFF ? 2 : 1;
  return units;
}

}  // namespace

QdCilentFilterString& QdCilentFilterString::Instance() { return Kt::TSingleton<QdCilentFilterString>::Instance(); }

// Returns whether anything was found. A hit in the base filter ends the call, so the expressions
// are not tried on that text. The masking works on a copy, and text receives it only when replace
// is set.
bool QdCilentFilterString::Filter(std::wstring& text, bool replace, uint32_t lists) {
  if (Kt::QdFilterString::Filter(text, replace, lists)) return true;
  if (text.empty()) return false;
  std::wstring kCopy = text;
  bool bFound = false;
  if (lists & kBadWords) bFound = ReplaceByRegex(kCopy, m_kBadWordRegex, m_bBadWordRegexSet);
  // The call stands to the left of || so that it runs even after a bad word was found; the other
  // way round, short-circuiting would leave the nickname matches unmasked.
  if (lists & kBlockNickNames) bFound = ReplaceByRegex(kCopy, m_kBlockNickRegex, m_bBlockNickRegexSet) || bFound;
  if (!bFound) return false;
  if (replace) text = kCopy;
  return true;
}

bool QdCilentFilterString::ReplaceByRegex(std::wstring& text, const std::wregex& expression, bool bSet) const {
  if (!bSet) return false;
  bool bReplaced = false;
  // Matching can throw as well as compiling, for instance when an expression grows too complex for
  // the engine.
  try {
    std::wsmatch kMatch;
    size_t at = 0;
    // From the second search on, match_prev_avail tells the engine that a character precedes the
    // starting point. Without it, a word boundary test would treat the middle of a word as its
    // beginning.
    while (at <= text.size() &&
           std::regex_search(text.cbegin() + static_cast<std::ptrdiff_t>(at), text.cend(), kMatch, expression,
                             at == 0 ? std::regex_constants::match_default : std::regex_constants::match_prev_avail)) {
      const size_t p = at + static_cast<size_t>(kMatch.position(0));
      const size_t n = static_cast<size_t>(kMatch.length(0));
      if (n == 0) {
        // An empty match masks nothing; the search moves on by one.
        at = p + 1;
        continue;
      }
      const std::wstring kMask = MakeMask(Utf16Units(text, p, n));
      text.replace(p, n, kMask);
      // The search goes on behind the mask, so the mask is not matched again. A match at 3 with a
      // mask of 4 continues at 7, however long the match was.
      at = p + kMask.size();
      bReplaced = true;
    }
  } catch (const std::regex_error& kError) {
    NiLogger(8, "QdCilentFilterString::ReplaceByRegex: the expression engine gave up (%s)", kError.what());
    return false;
  }
  return bReplaced;
}

// The first pattern of each kind holds the slot; a second one raises a message box and changes
// nothing. The text is stored before it is compiled, so the slot counts as taken even when the
// expression is invalid, but the flag then stays unset.
void QdCilentFilterString::SetPattern(EPatternMode eMode, const std::wstring& kText) {
  const bool bBadWord = eMode == EPatternMode::BadWord;
  std::wstring& kPattern = bBadWord ? m_kBadWordPattern : m_kBlockNickPattern;
  const char* pcKind = bBadWord ? "BadWord" : "BlockNickName";
  if (!kPattern.empty()) {
    const std::string kMessage = std::string(pcKind) + " Pattern already inputed\nCant use this pattern:" + MB(kText);
    NiAppMessageBox(kMessage.c_str(), "ERROR", kErrorIconBox);
    return;
  }
  kPattern = kText;
  try {
    std::wregex kCheck(kText, std::regex_constants::ECMAScript);
    (bBadWord ? m_kBadWordRegex : m_kBlockNickRegex) =
        std::wregex(kText, std::regex_constants::ECMAScript | std::regex_constants::icase |
                               std::regex_constants::nosubs);
    (bBadWord ? m_bBadWordRegexSet : m_bBlockNickRegexSet) = true;
  } catch (const std::regex_error&) {
    const std::string kMessage = std::string(pcKind) + " pattern is invalid regex";
    const std::string kCaption = std::string(pcKind) + " parsing error";
    NiAppMessageBox(kMessage.c_str(), kCaption.c_str(), kErrorIconBox);
  }
}

bool QdCilentFilterString::ParseXml(const TiXmlNode* pkNode, void*, bool bUtf8) {
  // Remembers the section last entered, because a TEXT element does not say which kind of pattern
  // it holds.
  EPatternMode eMode = EPatternMode::None;
  while (pkNode != nullptr) {
    const TiXmlElement* pkElement = pkNode->ToElement();
    // Comments and plain text nodes are not elements and are passed over.
    if (pkElement == nullptr) {
      pkNode = pkNode->NextSibling();
      continue;
    }
    const char* pcName = pkElement->Value();
    if (SameFilterName(pcName, "BAD_WORD")) {
      eMode = EPatternMode::BadWord;
      if (!ParseNodes(pkElement, bUtf8)) return false;
      pkNode = pkElement->NextSibling();
    } else if (SameFilterName(pcName, "BLOCK_NICK_NAME")) {
      eMode = EPatternMode::BlockNickName;
      if (!ParseNodes(pkElement, bUtf8)) return false;
      pkNode = pkElement->LastChild();
    } else if (SameFilterName(pcName, "REGEX")) {
      // Steps down a level, so the TEXT children are read with the mode chosen before.
      pkNode = pkElement->FirstChild();
    } else if (SameFilterName(pcName, "TEXT")) {
      const char* pcText = FilterAttribute(*pkElement, "Text");
      // A TEXT element met before either section has no slot to go to and is ignored.
      if (pcText != nullptr && eMode != EPatternMode::None)
        SetPattern(eMode, bUtf8 ? UTF8ToUNI(pcText) : UNI(pcText));
      pkNode = pkElement->NextSibling();
    } else {
      // The word lists' own sections; the reader takes nothing else.
      const bool bSection = SameFilterName(pcName, "GOOD_WORD") || SameFilterName(pcName, "IGNORE_WORD");
      if (bSection && !ParseNodes(pkElement, bUtf8)) return false;
      pkNode = pkElement->NextSibling();
    }
  }
  return true;
}
