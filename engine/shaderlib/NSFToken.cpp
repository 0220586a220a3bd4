/*
 * Answers questions about tokens from tables expanded out of the header's keyword list. A token's
 * number is its index: numbers below kFirstKeyword select a value token name, higher ones select a
 * keyword entry after that offset is subtracted. The word lookup goes the other way, from
 * upper-cased text through a hash map to the token.
 */
#include "engine/shaderlib/NSFToken.h"

#include <string>
#include <unordered_map>

namespace {

struct KeywordInfo {
  const char* name;
  NSFGroup group;
  uint32_t value;
};

const char* const kValueTokenNames[] = {
    "$end",         "N_INT",          "N_FLOAT",        "N_HEX",      "N_VERSION",    "N_BOOL",
    "N_STRING",     "PATH",           "N_QUOTE",        "L_ACCOLADE", "R_ACCOLADE",   "L_PARENTHESE",
    "R_PARENTHESE", "L_BRACKET",      "R_BRACKET",      "L_ANGLEBRACKET", "R_ANGLEBRACKET", "OR",
    "ASSIGN",       "COMMA",          "UNDERSCORE",     "ASTERIK",    "FORWARDSLASH", "PLUS",
    "MINUS"};
constexpr size_t kFirstKeyword = sizeof(kValueTokenNames) / sizeof(kValueTokenNames[0]);
// Catches a value token added to only one of the enum and the name list; it compares counts, so
// two swapped names would still pass.
static_assert(kFirstKeyword == static_cast<size_t>(NSFToken::NSFSHADER), "value token names out of step");

const KeywordInfo kKeywordInfo[] = {
#define NSF_KEYWORD_INFO(token, text, group, value) {#token, NSFGroup::group, static_cast<uint32_t>(value)},
    NSF_KEYWORDS(NSF_KEYWORD_INFO)
#undef NSF_KEYWORD_INFO
};

const KeywordInfo* FindInfo(NSFToken token) {
  size_t index = static_cast<size_t>(token);
  // Value tokens and numbers from COUNT upward have no entry, and callers turn the null into their
  // own defaults.
  if (index < kFirstKeyword || index >= static_cast<size_t>(NSFToken::COUNT)) return nullptr;
  return &kKeywordInfo[index - kFirstKeyword];
}

std::string UpperCase(const char* word, size_t length) {
  std::string upper(word, length);
  for (char& c : upper) {
    // Only ASCII letters change, so the result does not depend on the locale.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

const std::unordered_map<std::string, NSFToken>& KeywordTable() {
  // Built once, on the first lookup, and only read afterwards.
  static const std::unordered_map<std::string, NSFToken> table = [] {
    std::unordered_map<std::string, NSFToken> words;
#define NSF_KEYWORD_WORD(token, text, group, value) words.emplace(text, NSFToken::token);
    // Keywords go in before aliases, and emplace keeps the first entry for a repeated word.
    NSF_KEYWORDS(NSF_KEYWORD_WORD)
#undef NSF_KEYWORD_WORD
#define NSF_ALIAS_WORD(text, token) words.emplace(text, NSFToken::token);
    NSF_KEYWORD_ALIASES(NSF_ALIAS_WORD)
#undef NSF_ALIAS_WORD
    return words;
  }();
  return table;
}

}  // namespace

const char* NSFTokenName(NSFToken token) {
  size_t index = static_cast<size_t>(token);
  if (index < kFirstKeyword) return kValueTokenNames[index];
  const KeywordInfo* info = FindInfo(token);
  return info ? info->name : "$undefined";
}

NSFGroup NSFTokenGroup(NSFToken token) {
  const KeywordInfo* info = FindInfo(token);
  return info ? info->group : NSFGroup::NONE;
}

uint32_t NSFTokenValue(NSFToken token) {
  const KeywordInfo* info = FindInfo(token);
  return info ? info->value : 0;
}

NSFToken NSFFindKeyword(const char* word, size_t length) {
  const auto& table = KeywordTable();
  auto found = table.find(UpperCase(word, length));
  return found == table.end() ? NSFToken::N_STRING : found->second;
}
