#pragma once
// The scanner of the text shader format: turns the bytes of a source file
// into tokens by longest match, with line counting and comments. A byte 0xFF
// ends the input like its end.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/shaderlib/NSFToken.h"

class NSFLexer {
 public:
  struct Token {
    NSFToken id = NSFToken::END_OF_INPUT;
    // The matched text; for N_QUOTE the text between the quotes.
    std::string text;
    int32_t intValue = 0;
    uint32_t uintValue = 0;  // N_HEX, N_VERSION
    float floatValue = 0.0f;
    bool boolValue = false;
    uint32_t major = 0;  // N_VERSION
    uint32_t minor = 0;
    // The line the token ends on.
    int line = 1;
  };

  // Version numbers longer than this are refused.
  static constexpr size_t MAX_VERSION_DIGITS = 31;

  explicit NSFLexer(std::string data) : m_kData(std::move(data)) {}

  Token Next();
  int GetLine() const { return m_iLine; }

  // Problems met since the last call (a block comment without end, an
  // over-long version number); each is a counted parse error.
  std::vector<std::string> TakeErrors();

 private:
  int Peek(size_t offset) const;
  size_t Digits(size_t at) const;
  size_t HexDigits(size_t at) const;
  size_t IdentRun(size_t at) const;
  size_t PathLength(size_t identLength) const;
  bool SkipComment();
  bool ScanQuote(Token& token);
  Token MakeToken(NSFToken id, size_t length);
  void ConvertVersion(Token& token);

  std::string m_kData;
  size_t m_uiPos = 0;
  int m_iLine = 1;
  std::vector<std::string> m_kErrors;
};
