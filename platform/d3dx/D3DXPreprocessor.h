#pragma once
// The effect compiler's preprocessor: object-like #define and #undef,
// #ifdef, #ifndef, #if with a number or defined(NAME), #else, #endif, and
// #include "name" relative to the including file. The output keeps the
// source lines; each file change is marked with a #line line.
#include <map>
#include <vector>
#include <string>

#include "platform/d3dx/D3DXEffectTypes.h"

class D3DXPreprocessor {
 public:
  // Reads an included file; false when it cannot be opened. The default
  // reads from disk.
  using IncludeReader = bool (*)(const std::string& path, std::string& text);

  explicit D3DXPreprocessor(IncludeReader reader = nullptr);

  // Macros end with a null name. Errors are text lines
  // "file(line): error: message"; false when there was any.
  bool Run(const std::string& text, const std::string& fileName, const D3DXMACRO* macros, std::string& output,
           std::string& errors);

 private:
  bool RunFile(const std::string& text, const std::string& fileName, int depth, std::string& output);
  bool Directive(const std::string& line, const std::string& fileName, int lineNumber, int depth,
                 std::string& output);
  bool Condition(const std::string& expression) const;
  std::string Substitute(const std::string& line) const;
  void Error(const std::string& fileName, int line, const std::string& message);

  IncludeReader m_pfnReader;
  std::map<std::string, std::string> m_kMacros;
  // One entry per open #if: whether its lines are kept, whether the
  // enclosing ones are.
  struct Branch {
    bool active;
    bool parentActive;
  };
  std::vector<Branch> m_kBranches;
  std::string m_kErrors;
};
