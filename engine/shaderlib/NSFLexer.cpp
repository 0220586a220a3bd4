/*
 * Turns shader text into tokens, one for each call of Next. Next skips blanks and comments, tries
 * a quoted string, then measures each token class at the current position and keeps the longest;
 * MakeToken cuts out that text, converts its value and moves the position on. The measuring
 * helpers take offsets from the current position and do not move it. Errors are queued without
 * stopping the scan, so the caller has to collect them with TakeErrors.
 */
#include "engine/shaderlib/NSFLexer.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace {

bool IsDigit(int c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(int c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
bool IsIdentChar(int c) { return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }

NSFToken Punctuation(int c) {
  switch (c) {
    case '{': return NSFToken::L_ACCOLADE;
    case '}': return NSFToken::R_ACCOLADE;
    case '(': return NSFToken::L_PARENTHESE;
    case ')': return NSFToken::R_PARENTHESE;
    case '[': return NSFToken::L_BRACKET;
    case ']': return NSFToken::R_BRACKET;
    case '<': return NSFToken::L_ANGLEBRACKET;
    case '>': return NSFToken::R_ANGLEBRACKET;
    case '|': return NSFToken::OR;
    case '=': return NSFToken::ASSIGN;
    case ',': return NSFToken::COMMA;
    case '_': return NSFToken::UNDERSCORE;
    case '*': return NSFToken::ASTERIK;
    case '/': return NSFToken::FORWARDSLASH;
    case '+': return NSFToken::PLUS;
    case '-': return NSFToken::MINUS;
    // Doubles as the answer for a character that is not punctuation; Next tests for it.
    default: return NSFToken::END_OF_INPUT;
  }
}

// Only the text is raised to upper case, so word must be given in capitals.
bool IsCaseless(const std::string& text, const char* word) {
  size_t i = 0;
  for (; word[i]; ++i) {
    if (i >= text.size()) return false;
    int c = static_cast<unsigned char>(text[i]);
    if (c >= 'a' && c <= 'z') c -= 'a' - 'A';
    if (c != word[i]) return false;
  }
  // Refuses longer text that merely begins with the word, such as TRUEST.
  return i == text.size();
}

// Hexadecimal digits summed from the last one back, wrapping in 32 bits.
uint32_t HexValue(const std::string& text) {
  uint32_t value = 0;
  uint32_t weight = 1;
  for (size_t i = text.size(); i-- > 0;) {
    char c = text[i];
    // Stops at the prefix, so its leading 0 is not read as a digit. For 0x1F the sum is 15 + 1 *
    // 16 = 31.
    if (c == 'x' || c == 'X') break;
    uint32_t digit;
    if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    else digit = static_cast<uint32_t>(c - '0');
    value += digit * weight;
    // After eight digits the weight wraps to 0, so only the last eight count: 0x123456789 gives
    // 0x23456789.
    weight *= 16;
  }
  return value;
}

}  // namespace

int NSFLexer::Peek(size_t offset) const {
  size_t at = m_uiPos + offset;
  if (at >= m_kData.size()) return -1;
  // Going through unsigned char keeps bytes above 127 from turning negative and being mistaken for
  // the end marker.
  int c = static_cast<unsigned char>(m_kData[at]);
  // A 0xFF byte counts as the end of input, even with text after it.
  return c == 0xFF ? -1 : c;
}

size_t NSFLexer::Digits(size_t at) const {
  size_t count = 0;
  while (IsDigit(Peek(at + count))) ++count;
  return count;
}

size_t NSFLexer::HexDigits(size_t at) const {
  size_t count = 0;
  while (IsHexDigit(Peek(at + count))) ++count;
  return count;
}

size_t NSFLexer::IdentRun(size_t at) const {
  size_t count = 0;
  while (IsIdentChar(Peek(at + count))) ++count;
  return count;
}

// Folders joined by '/' and at most one '.' after the last of them; 0 when
// the identifier is not followed by either.
size_t NSFLexer::PathLength(size_t identLength) const {
  size_t at = identLength;
  bool path = false;
  // A slash counts only with an identifier character after it, so the // of a comment right behind
  // a word is not taken into a path. For fx/water.nsf, starting from length 2, the folder loop
  // reaches 8 and the extension 12.
  while (Peek(at) == '/' && IdentRun(at + 1) > 0) {
    at += 1 + IdentRun(at + 1);
    path = true;
  }
  if (Peek(at) == '.') {
    at += 1 + IdentRun(at + 1);
    path = true;
  }
  return path ? at : 0;
}

std::vector<std::string> NSFLexer::TakeErrors() {
  std::vector<std::string> errors;
  // Swapping empties the member list, so an error is handed out once.
  errors.swap(m_kErrors);
  return errors;
}

// False when no comment starts here.
bool NSFLexer::SkipComment() {
  if (Peek(0) != '/') return false;
  if (Peek(1) == '/') {
    size_t at = 2;
    while (Peek(at) != -1 && Peek(at) != '\n') ++at;
    m_uiPos += Peek(at) == '\n' ? at + 1 : at;
    ++m_iLine;
    return true;
  }
  if (Peek(1) != '*') return false;
  size_t at = 2;
  while (true) {
    int c = Peek(at);
    if (c == -1) {
      // The end of the input inside a comment fails this file only.
      m_kErrors.push_back("EOF in comment");
      // Moves to the end, so Next then finds no more input.
      m_uiPos += at;
      return true;
    }
    if (c == '*' && Peek(at + 1) == '/') {
      m_uiPos += at + 2;
      return true;
    }
    if (c == '\n') ++m_iLine;
    ++at;
  }
}

// False for a lone double quote.
bool NSFLexer::ScanQuote(Token& token) {
  size_t at = 1;
  while (Peek(at) != -1 && Peek(at) != '"') ++at;
  if (Peek(at) != '"') return false;
  token.id = NSFToken::N_QUOTE;
  // The text excludes both quotes, and a backslash has no special meaning, so a quote cannot be
  // escaped.
  token.text = m_kData.substr(m_uiPos + 1, at - 1);
  m_uiPos += at + 1;
  return true;
}

NSFLexer::Token NSFLexer::MakeToken(NSFToken id, size_t length) {
  Token token;
  token.id = id;
  token.text = m_kData.substr(m_uiPos, length);
  m_uiPos += length;
  token.line = m_iLine;
  const char* text = token.text.c_str();
  switch (id) {
    case NSFToken::N_INT:
      // Parsed in 64 bits and cut to 32, so 4294967295 becomes -1 instead of being clamped to the
      // largest signed value.
      token.intValue = static_cast<int32_t>(std::strtoll(text, nullptr, 10));
      break;
    case NSFToken::N_FLOAT: {
      // std::from_chars accepts a leading minus but not a plus, so the plus is stepped over.
      const char* begin = text[0] == '+' ? text + 1 : text;
      std::from_chars(begin, text + token.text.size(), token.floatValue);
      break;
    }
    case NSFToken::N_HEX:
      token.uintValue = HexValue(token.text);
      break;
    case NSFToken::N_VERSION:
      ConvertVersion(token);
      break;
    case NSFToken::N_BOOL:
      token.boolValue = IsCaseless(token.text, "TRUE");
      break;
    default:
      break;
  }
  return token;
}

void NSFLexer::ConvertVersion(Token& token) {
  size_t point = token.text.find('.');
  // Starts at 1 to pass the leading v. Next has already made sure of digits on both sides of the
  // point.
  std::string major = token.text.substr(1, point - 1);
  std::string minor = token.text.substr(point + 1);
  // Oversized parts are reported before conversion, and the token is still returned as a version.
  if (major.size() > MAX_VERSION_DIGITS || minor.size() > MAX_VERSION_DIGITS) {
    m_kErrors.push_back("Version number too long");
    return;
  }
  token.major = static_cast<uint32_t>(std::strtoull(major.c_str(), nullptr, 10));
  token.minor = static_cast<uint32_t>(std::strtoull(minor.c_str(), nullptr, 10));
  // The packing matches Direct3D's vertex shader version words: v1.1 gives 0xFFFE0101.
  token.uintValue = 0xFFFE0000u | (token.major << 8) | token.minor;
}

NSFLexer::Token NSFLexer::Next() {
  while (true) {
    int c = Peek(0);
    if (c == -1) {
      Token end;
      // The position stays where it is, so later calls end here too.
      end.line = m_iLine;
      return end;
    }
    if (c == ' ' || c == '\t' || c == '\r') {
      ++m_uiPos;
      continue;
    }
    if (c == '\n') {
      ++m_iLine;
      ++m_uiPos;
      continue;
    }
    // Must come before matching, because a slash is also a token of its own.
    if (SkipComment()) continue;
    if (c == '"') {
      Token token;
      // A quote with no partner falls through to the matching below, fits no class and is echoed.
      if (ScanQuote(token)) {
        token.line = m_iLine;
        return token;
      }
    }

    // Longest match; among equal lengths the earlier class wins.
    NSFToken best = NSFToken::END_OF_INPUT;
    // Ties depend on the order of the calls below. 12 is an integer before it is a word, 0x1F a
    // hexadecimal number, v1.1 a version before a path, and a lone underscore punctuation; 12ab is
    // a word because the word is longer.
    size_t bestLength = 0;
    auto consider = [&](NSFToken id, size_t length) {
      if (length > bestLength) {
        best = id;
        bestLength = length;
      }
    };
    // A sign directly before digits joins the number: -5 is one token, while - 5 is a minus and an
    // integer.
    size_t sign = (c == '+' || c == '-') ? 1 : 0;
    size_t digits = Digits(sign);
    if (digits > 0) {
      consider(NSFToken::N_INT, sign + digits);
      size_t at = sign + digits;
      // A float needs a digit before its point, though not after it, and an exponent is looked for
      // only past a point. 1. is a float, but 1e5 is matched as a word.
      if (Peek(at) == '.') {
        at += 1 + Digits(at + 1);
        if (Peek(at) == 'e' || Peek(at) == 'E') {
          size_t exponent = at + 1;
          if (Peek(exponent) == '+' || Peek(exponent) == '-') ++exponent;
          // An exponent mark without digits is left out of the float's length.
          if (Digits(exponent) > 0) at = exponent + Digits(exponent);
        }
        consider(NSFToken::N_FLOAT, at);
      }
    }
    if (c == '0' && (Peek(1) == 'x' || Peek(1) == 'X') && HexDigits(2) > 0) consider(NSFToken::N_HEX, 2 + HexDigits(2));
    if ((c == 'v' || c == 'V') && Digits(1) > 0) {
      size_t point = 1 + Digits(1);
      if (Peek(point) == '.' && Digits(point + 1) > 0) consider(NSFToken::N_VERSION, point + 1 + Digits(point + 1));
    }
    if (Punctuation(c) != NSFToken::END_OF_INPUT) consider(Punctuation(c), 1);
    size_t ident = IdentRun(0);
    if (ident > 0) {
      NSFToken word = NSFFindKeyword(m_kData.data() + m_uiPos, ident);
      // The boolean test runs only for words the keyword lookup returns as plain strings, so
      // keywords keep their meaning.
      if (word == NSFToken::N_STRING) {
        std::string text = m_kData.substr(m_uiPos, ident);
        if (IsCaseless(text, "TRUE") || IsCaseless(text, "FALSE")) word = NSFToken::N_BOOL;
      }
      consider(word, ident);
      // A length of 0 means no path and can never win; a real path is longer than its first
      // identifier and so beats it.
      consider(NSFToken::PATH, PathLength(ident));
    }
    if (bestLength > 0) return MakeToken(best, bestLength);

    // Any other character is echoed and otherwise ignored.
    std::fputc(c, stdout);
    // Steps past the character, without which the loop would stay on it forever.
    ++m_uiPos;
  }
}
