#pragma once
// The client's word filter: the word lists of the filter documents and one
// regular expression each for bad words and blocked nick names (ECMAScript,
// case-blind), both read from the same documents. One program-wide object
// that every filter document is read into.
#include <cstdint>
#include <regex>
#include <string>

#include "base/filter/QdFilterString.h"
#include "client/app/QdIXmlObject.h"

class TiXmlElement;

class QdCilentFilterString : public Kt::QdFilterString, public QdIXmlObject {
 public:
  static QdCilentFilterString& Instance();

  // True when the chosen lists or their expressions find something; with
  // replace every finding is masked by as many mask characters as it has
  // UTF-16 units.
  bool Filter(std::wstring& text, bool replace, uint32_t lists) override;
  // False only when the word-list reader fails.
  bool ParseXml(const TiXmlNode* pkNode, void* pvArgument = nullptr, bool bUtf8 = false) override;

  // Masks every match in order; false when nothing was masked or the
  // expression engine gave up.
  bool ReplaceByRegex(std::wstring& text, const std::wregex& expression, bool bSet) const;

 private:
  enum class EPatternMode { None, BadWord, BlockNickName };

  void SetPattern(EPatternMode eMode, const std::wstring& kText);

  std::wstring m_kBadWordPattern;
  std::wregex m_kBadWordRegex;
  bool m_bBadWordRegexSet = false;
  std::wstring m_kBlockNickPattern;
  std::wregex m_kBlockNickRegex;
  bool m_bBlockNickRegexSet = false;
};
