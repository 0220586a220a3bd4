#pragma once
// The program's command line as options: switches ("-full") and options with
// a value ("-config path"). Tokens are split at blanks and tabs; a token
// starting with a double quote runs to the next quote. Every token is used
// once: an option that has been found is not found again.
#include <cstddef>
#include <string>
#include <vector>

class NiAppCommandLine {
 public:
  explicit NiAppCommandLine(const std::string& text);

  // Makes the process-wide object from a non-empty text; otherwise nothing.
  static void CreateFromText(const char* text);
  static NiAppCommandLine* GetCommand() { return ms_pkCommand; }
  static void DestroyCommand();

  // The index of the unused token "-name" (marked used), or 0.
  int FindSwitch(const char* name);
  // The token after the unused "-name" copied into the buffer (both marked
  // used) and the option's index, or 0: when the option is missing, when no
  // unused value follows or the value starts with '-', and when the value
  // with its terminator does not fit the buffer (nothing is used then).
  int GetStringOption(const char* name, char* buffer, size_t bufferSize);

  int GetArgumentCount() const { return static_cast<int>(m_kTokens.size()) + 1; }
  // The text the object was made from.
  const std::string& GetText() const { return m_kText; }
  // The last error text, or null.
  const char* GetLastError() const { return m_pcLastError; }

 private:
  int FindUnused(const char* name) const;

  static NiAppCommandLine* ms_pkCommand;
  std::string m_kText;
  // Entries 1 to count - 1 of the argument table.
  std::vector<std::string> m_kTokens;
  std::vector<bool> m_kUsed;
  const char* m_pcLastError = nullptr;
};
