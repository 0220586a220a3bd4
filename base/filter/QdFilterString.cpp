/*
 * Loads word lists from XML and masks the words it finds in a text. LoadFile hands each top-level
 * section to ParseNodes, which passes TEXT entries to ReadEntry and so to the Add methods; words
 * are filed under their first upper-case letter. Filter prepares the text as an SFilterWord and
 * runs MatchList over the chosen lists, which calls MatchWholeWord or MatchSpread by the list's
 * type. Those search the upper-case copy and write masks into the source copy at the same
 * positions, so both must stay equally long; MakeMask keeps this by returning exactly the length
 * asked for.
 */
#include "base/filter/QdFilterString.h"

#include <strings.h>
#include <tinyxml.h>

#include <algorithm>
#include <vector>

#include "base/files/XmlText.h"
#include "base/filter/SFilterSpan.h"
#include "base/text/TextConvert.h"
#include "base/util/Random.h"

namespace Kt {
namespace {

// Element and attribute names of the word list are matched case-blind.
bool SameXmlName(const char* name, const char* expected) { return strcasecmp(name, expected) == 0; }

// Walks the attributes by hand because TinyXML's own lookup by name is case-sensitive. The first
// match is returned, or null.
const TiXmlAttribute* FindAttribute(const TiXmlElement& element, const char* name) {
  for (const TiXmlAttribute* a = element.FirstAttribute(); a != nullptr; a = a->Next()) {
    if (SameXmlName(a->Name(), name)) return a;
  }
  return nullptr;
}

// These names must agree with the sections ParseNodes knows: LoadFile passes over a top-level
// element that is not listed here.
bool IsSection(const TiXmlElement& element) {
  const char* name = element.Value();
  return SameXmlName(name, "BAD_WORD") || SameXmlName(name, "BLOCK_NICK_NAME") || SameXmlName(name, "GOOD_WORD") ||
         SameXmlName(name, "IGNORE_WORD");
}

bool NamesUtf8(const TiXmlDeclaration& declaration) {
  const char* encoding = declaration.Encoding();
  return SameXmlName(encoding, "UTF-8") || SameXmlName(encoding, "UTF8");
}

// A match type outside 1..2, or one not given as the first attribute, is 2.
int32_t SectionType(const TiXmlElement& section) {
  const TiXmlAttribute* first = section.FirstAttribute();
  if (first == nullptr || !SameXmlName(first->Name(), "TYPE")) return QdFilterString::kSpread;
  // A value that is no number is read as 0 and so falls back to kSpread, just as TYPE="3" does.
  const int type = first->IntValue();
  return (type == QdFilterString::kWholeWord || type == QdFilterString::kSpread) ? type
                                                                                  : QdFilterString::kSpread;
}

std::wstring WordText(const std::string& text, bool utf8) { return utf8 ? UTF8ToUNI(text) : UNI(text); }

}  // namespace

bool QdFilterString::LoadFile(const std::wstring& path) {
  TiXmlDocument document;
  if (!LoadXmlFile(path, document)) return false;

  bool utf8 = false;
  const TiXmlNode* node = document.FirstChild();
  // Stops at the first element, so only a declaration ahead of it can switch the decoding to
  // UTF-8; the second loop goes on from that node.
  for (; node != nullptr && node->ToElement() == nullptr; node = node->NextSibling()) {
    const TiXmlDeclaration* declaration = node->ToDeclaration();
    if (declaration != nullptr && NamesUtf8(*declaration)) utf8 = true;
  }
  // Each section's walk ends inside it, so every top-level section gets a
  // walk of its own; handing over only the first would drop the others.
  for (; node != nullptr; node = node->NextSibling()) {
    const TiXmlElement* element = node->ToElement();
    if (element != nullptr && IsSection(*element)) ParseNodes(element, utf8);
  }
  return true;
}

bool QdFilterString::ParseNodes(const TiXmlNode* node, bool utf8) {
  Section section = Section::None;
  while (node != nullptr) {
    const TiXmlNode* next = node->NextSibling();
    if (const TiXmlElement* element = node->ToElement()) {
      const char* name = element->Value();
      if (SameXmlName(name, "BAD_WORD")) {
        section = Section::BadWord;
        // There is one type per list, not per word: a later BAD_WORD section also changes how
        // words loaded earlier are matched.
        m_badWordType = SectionType(*element);
        // The walk steps down into the section and does not come back up. An empty section gives
        // null here and ends it.
        next = element->FirstChild();
      } else if (SameXmlName(name, "BLOCK_NICK_NAME")) {
        section = Section::BlockNickName;
        m_blockNickNameType = SectionType(*element);
        next = element->FirstChild();
      } else if (SameXmlName(name, "GOOD_WORD")) {
        section = Section::GoodWord;
        next = element->FirstChild();
      } else if (SameXmlName(name, "IGNORE_WORD")) {
        section = Section::IgnoreWord;
        next = element->FirstChild();
      } else if (SameXmlName(name, "TEXT")) {
        ReadEntry(*element, section, utf8);
      }
    } else if (const TiXmlDeclaration* declaration = node->ToDeclaration()) {
      if (NamesUtf8(*declaration)) utf8 = true;
    }
    node = next;
  }
  return true;
}

void QdFilterString::ReadEntry(const TiXmlElement& entry, Section section, bool utf8) {
  const TiXmlAttribute* attribute = FindAttribute(entry, "Text");
  // An entry without the attribute gives an empty word, which AddWord refuses and the character
  // lists take as nothing to add.
  const std::wstring word = attribute != nullptr ? WordText(attribute->ValueStr(), utf8) : std::wstring();
  switch (section) {
    case Section::BadWord:
      AddBadWord(word);
      break;
    case Section::BlockNickName:
      AddBlockNickName(word);
      break;
    case Section::GoodWord:
      AddReplaceChars(word);
      break;
    case Section::IgnoreWord:
      // Characters such as a blank are given as the entry's content.
      AddIgnoreChars(entry.NoChildren() ? word : UNI(entry.FirstChild()->ValueStr()));
      break;
    case Section::None:
      break;
  }
}

bool QdFilterString::AddWord(const std::wstring& word, WordMap& words) {
  SFilterWord prepared(word);
  // Must come before upper.front(), which needs at least one character.
  if (prepared.IsEmpty()) return false;
  const wchar_t first = prepared.upper.front();
  words[first].push_back(std::move(prepared));
  return true;
}

bool QdFilterString::AddBadWord(const std::wstring& word) { return AddWord(word, m_badWords); }

bool QdFilterString::AddBlockNickName(const std::wstring& word) { return AddWord(word, m_blockNickNames); }

bool QdFilterString::AddReplaceChars(const std::wstring& text) {
  // Duplicates are kept, so a character given twice fills two of the places MakeMask draws from;
  // the ignore characters are a set and hold it once.
  m_replaceChars.insert(m_replaceChars.end(), text.begin(), text.end());
  return true;
}

bool QdFilterString::AddIgnoreChars(const std::wstring& text) {
  m_ignoreChars.insert(text.begin(), text.end());
  return true;
}

std::wstring QdFilterString::MakeMask(size_t length) const {
  if (m_replaceChars.empty()) return std::wstring(length, L' ');
  std::wstring mask;
  mask.reserve(length);
  // RandomBelow is given an int32_t, so the count is capped before the cast. The list is not empty
  // here, which keeps choices at 1 or more.
  const int32_t choices = static_cast<int32_t>(std::min<size_t>(m_replaceChars.size(), INT32_MAX));
  for (size_t i = 0; i < length; ++i) mask += m_replaceChars[static_cast<size_t>(RandomBelow(choices))];
  return mask;
}

bool QdFilterString::Filter(std::wstring& text, bool replace, uint32_t lists) {
  SFilterWord prepared(text);
  if (prepared.IsEmpty()) return false;
  bool found = false;
  // Both lists work on the same prepared text, so letters that a spread bad word has masked are
  // gone when the nicknames are searched.
  if ((lists & kBadWords) != 0) found = MatchList(prepared, m_badWords, m_badWordType);
  if ((lists & kBlockNickNames) != 0 && MatchList(prepared, m_blockNickNames, m_blockNickNameType)) found = true;
  // The caller's text is touched only here. It can come back unchanged although found is true,
  // since MatchWholeWord counts unbounded occurrences without masking them.
  if (found && replace) text = prepared.source;
  return found;
}

bool QdFilterString::MatchList(SFilterWord& text, const WordMap& words, int32_t type) const {
  bool hit = false;
  // Starts from the characters of the text, so words whose first letter does not occur in it are
  // never tried.
  for (const auto& [c, count] : text.counts) {
    const auto list = words.find(c);
    if (list == words.end()) continue;
    for (const SFilterWord& word : list->second) {
      // Computed before the || below, so the remaining words are still searched and masked after a
      // first hit.
      const bool wordHit = type == kWholeWord ? MatchWholeWord(text, word.upper) : MatchSpread(text, word.upper) > 0;
      hit = hit || wordHit;
    }
  }
  return hit;
}

bool QdFilterString::MatchWholeWord(SFilterWord& text, const std::wstring& word) const {
  const size_t n = word.size();
  bool hit = false;
  for (size_t p = text.upper.find(word); p != std::wstring::npos; p = text.upper.find(word, p + n + 1)) {
    // The tests for the two ends come first, so that upper[p - 1] and upper[p + n] are not read
    // outside the text.
    const bool boundedBefore = p == 0 || IsIgnoreChar(text.upper[p - 1]);
    const bool boundedAfter = p + n >= text.upper.size() || IsIgnoreChar(text.upper[p + n]);
    // Every occurrence is a hit; only one standing as a word of its own
    // ("ass hat", not "class") is masked.
    if (boundedBefore && boundedAfter) text.source.replace(p, n, MakeMask(n));
    hit = true;
  }
  return hit;
}

int QdFilterString::MatchSpread(SFilterWord& text, const std::wstring& word) const {
  if (word.empty() || text.counts.count(word.front()) == 0) return 0;
  // A reference, not a copy: the masks written further down must be seen by the next round.
  const std::wstring& upper = text.upper;
  size_t pos = 0;
  int hits = 0;
  std::vector<SFilterSpan> spans(word.size());
  // Each round looks for the letters of the word in order, one span per letter. pos only moves
  // forward, so the loop ends through a return once a letter is no longer found.
  for (;;) {
    for (size_t i = 0; i < word.size(); ++i) {
      const size_t start = upper.find(word[i], pos);
      if (start == std::wstring::npos) return hits;
      spans[i] = SFilterSpan();
      spans[i].SetStart(start);
      pos = start + 1;
      if (i + 1 < word.size()) {
        const size_t end = upper.find(word[i + 1], pos);
        if (end == std::wstring::npos) return hits;
        spans[i].SetEnd(end);
        // Stays on the next letter, not behind it, because the next step must find that letter
        // again. For BAD in "B--AD" pos is 3 after B, and the search for A starts and ends there.
        pos = end;
      }
    }
    // What lies strictly between two neighbouring letters must be ignore characters: in "B--AD"
    // those are the characters at 1 and 2.
    const bool holds = std::all_of(spans.begin(), spans.end(), [&](const SFilterSpan& span) {
      return span.Length() < 3 ||
             std::all_of(upper.begin() + static_cast<std::ptrdiff_t>(span.Start() + 1),
                         upper.begin() + static_cast<std::ptrdiff_t>(span.End()),
                         [&](wchar_t c) { return IsIgnoreChar(c); });
    });
    if (holds) {
      const size_t first = spans.front().Start();
      const size_t length = spans.back().End() - first + 1;
      // The mask runs from the first letter to the last, ignore characters between them included.
      text.source.replace(first, length, MakeMask(length));
      // Masked letters cannot match another word.
      text.upper.replace(first, length, MakeMask(length));
      ++hits;
    }
  }
}

}  // namespace Kt
