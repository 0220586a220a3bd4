#pragma once
// Finds forbidden words in user text (chat lines, names) and masks them.
// Matching is case-blind. Match type 1 takes a word only where ignore
// characters or the ends of the text bound it; type 2 also takes it with
// ignore characters between its letters ("b.a d"). Masks are drawn from the
// replacement characters, or are spaces when there are none.
#include <cstdint>
#include <list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/filter/SFilterWord.h"

class TiXmlElement;
class TiXmlNode;

namespace Kt {

class QdFilterString {
 public:
  static constexpr uint32_t kBadWords = 0x1;
  static constexpr uint32_t kBlockNickNames = 0x2;
  static constexpr int32_t kWholeWord = 1;
  static constexpr int32_t kSpread = 2;

  QdFilterString() = default;
  virtual ~QdFilterString() = default;

  // Loads every section of a word list; false, changing nothing, when the
  // file cannot be loaded.
  bool LoadFile(const std::wstring& path);
  // Reads the node and its following siblings; a section element is read
  // through its children.
  bool ParseNodes(const TiXmlNode* node, bool utf8);

  bool AddBadWord(const std::wstring& word);
  bool AddBlockNickName(const std::wstring& word);
  bool AddReplaceChars(const std::wstring& text);
  bool AddIgnoreChars(const std::wstring& text);

  // True when a word of the chosen lists (kBadWords, kBlockNickNames) was
  // found; with `replace` the text becomes its masked form.
  virtual bool Filter(std::wstring& text, bool replace, uint32_t lists);

  std::wstring MakeMask(size_t length) const;

  // The match type of each list (kWholeWord or kSpread).
  int32_t BadWordType() const { return m_badWordType; }
  void SetBadWordType(int32_t type) { m_badWordType = type; }
  int32_t BlockNickNameType() const { return m_blockNickNameType; }
  void SetBlockNickNameType(int32_t type) { m_blockNickNameType = type; }

 private:
  using WordMap = std::map<wchar_t, std::list<SFilterWord>>;
  enum class Section { None, BadWord, BlockNickName, GoodWord, IgnoreWord };

  static bool AddWord(const std::wstring& word, WordMap& words);
  void ReadEntry(const TiXmlElement& entry, Section section, bool utf8);
  bool MatchList(SFilterWord& text, const WordMap& words, int32_t type) const;
  bool MatchWholeWord(SFilterWord& text, const std::wstring& word) const;
  int MatchSpread(SFilterWord& text, const std::wstring& word) const;
  bool IsIgnoreChar(wchar_t c) const { return m_ignoreChars.count(c) != 0; }

  WordMap m_badWords;
  WordMap m_blockNickNames;
  std::set<wchar_t> m_ignoreChars;
  std::vector<wchar_t> m_replaceChars;
  int32_t m_badWordType = kSpread;
  int32_t m_blockNickNameType = kSpread;
};

}  // namespace Kt
