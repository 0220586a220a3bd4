/*
 * Splits the text into tokens once, with a parallel list of used marks, and answers option lookups
 * from them. Both lookups go through FindUnused and mark what they consume. A failed lookup sets
 * the last error, which a later success does not clear.
 */
#include "client/app/NiAppCommandLine.h"

#include <cstring>

namespace {

constexpr char kOptionNotFound[] = "option not found";
constexpr char kOptionNeedsArgument[] = "option requires an argument";
constexpr char kOptionValueTooLong[] = "option value too long";

bool IsCommandBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

NiAppCommandLine* NiAppCommandLine::ms_pkCommand = nullptr;

NiAppCommandLine::NiAppCommandLine(const std::string& text) : m_kText(text) {
  std::string copy = text;
  for (char& c : copy) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  size_t at = 0;
  // The text -config "a b" -full gives the tokens -config, a b and -full: the quoted one starts
  // after its quote, and the closing quote is skipped like a blank. A blank at the very start
  // yields an empty token, which FindUnused passes over.
  while (at < copy.size()) {
    size_t start = at;
    size_t end;
    if (copy[at] == '"') {
      start = at + 1;
      end = copy.find('"', start);
    } else {
      end = copy.find_first_of(" \t", start);
    }
    if (end == std::string::npos) end = copy.size();
    m_kTokens.push_back(copy.substr(start, end - start));
    at = end < copy.size() ? end + 1 : end;
    while (at < copy.size() && IsCommandBlank(copy[at])) ++at;
  }
  m_kUsed.assign(m_kTokens.size(), false);
}

// A new text replaces the object, so pointers from an earlier GetCommand become invalid; a null or
// empty text keeps the old one.
void NiAppCommandLine::CreateFromText(const char* text) {
  if (!text || !*text) return;
  delete ms_pkCommand;
  ms_pkCommand = new NiAppCommandLine(text);
}

void NiAppCommandLine::DestroyCommand() {
  delete ms_pkCommand;
  ms_pkCommand = nullptr;
}

// The index is one-based so that 0 can mean none. The whole name must match, case included.
int NiAppCommandLine::FindUnused(const char* name) const {
  for (size_t i = 0; i < m_kTokens.size(); ++i) {
    const std::string& token = m_kTokens[i];
    if (!m_kUsed[i] && !token.empty() && token[0] == '-' && token.compare(1, std::string::npos, name) == 0)
      return static_cast<int>(i) + 1;
  }
  return 0;
}

int NiAppCommandLine::FindSwitch(const char* name) {
  const int index = name ? FindUnused(name) : 0;
  if (index == 0) {
    m_pcLastError = kOptionNotFound;
    return 0;
  }
  m_kUsed[index - 1] = true;
  return index;
}

int NiAppCommandLine::GetStringOption(const char* name, char* buffer, size_t bufferSize) {
  const int index = name ? FindUnused(name) : 0;
  if (index == 0) {
    m_pcLastError = kOptionNotFound;
    return 0;
  }
  // The option's one-based index is also the zero-based index of the token behind it.
  const size_t value = static_cast<size_t>(index);  // the token after the option
  if (value >= m_kTokens.size() || m_kUsed[value] || (!m_kTokens[value].empty() && m_kTokens[value][0] == '-')) {
    m_pcLastError = kOptionNeedsArgument;
    return 0;
  }
  const std::string& text = m_kTokens[value];
  if (!buffer || text.size() + 1 > bufferSize) {
    m_pcLastError = kOptionValueTooLong;
    return 0;
  }
  std::memcpy(buffer, text.c_str(), text.size() + 1);
  m_kUsed[index - 1] = true;
  m_kUsed[value] = true;
  return index;
}
