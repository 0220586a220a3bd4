/*
 * Expands one shader source into a single text. Run seeds the macro table from the caller's list,
 * then RunFile walks the source line by line, handing lines that start with # to Directive and
 * passing the kept rest through Substitute. Directive calls back into RunFile for an include, so
 * an included file shares the macro table, the stack of open conditionals and the error text with
 * the file that names it. Errors are gathered and the walk goes on, so one run can report several;
 * success means that the error text is still empty at the end.
 */
#include "platform/d3dx/D3DXPreprocessor.h"

#include "platform/d3dx/D3DXFile.h"

#include <cctype>
#include <cstdlib>
#include <sstream>
#include <vector>

namespace {

// The main text runs at depth 0 and an #include met at depth 16 is an error, which is what stops a
// file that includes itself.
constexpr int kMaxIncludeDepth = 16;

std::string Trim(const std::string& text) {
  size_t begin = text.find_first_not_of(" \t\r\n");
  if (begin == std::string::npos) return {};
  size_t end = text.find_last_not_of(" \t\r\n");
  return text.substr(begin, end - begin + 1);
}

// The casts are needed because the cctype functions are undefined for negative values, which a
// plain char above 127 can be.
bool IsIdentStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsIdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Keeps the trailing separator so that a name can be appended directly: "fx/a.fx" gives "fx/",
// while "a.fx" gives an empty string.
std::string FolderOf(const std::string& path) {
  size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

D3DXPreprocessor::D3DXPreprocessor(IncludeReader reader) : m_pfnReader(reader ? reader : &D3DXReadFile) {}

bool D3DXPreprocessor::Run(const std::string& text, const std::string& fileName, const D3DXMACRO* macros,
                           std::string& output, std::string& errors) {
  m_kMacros.clear();
  m_kBranches.clear();
  m_kErrors.clear();
  for (const D3DXMACRO* macro = macros; macro && macro->Name; ++macro) {
    // A null definition is stored as empty text, and a name listed twice keeps its last
    // definition.
    m_kMacros[macro->Name] = Trim(macro->Definition ? macro->Definition : "");
  }
  output.clear();
  RunFile(text, fileName, 0, output);
  // The conditional stack spans the included files too, so it is checked once, after the outermost
  // text has ended.
  if (!m_kBranches.empty()) Error(fileName, 0, "unexpected end of file in conditional");
  errors = m_kErrors;
  return m_kErrors.empty();
}

void D3DXPreprocessor::Error(const std::string& fileName, int line, const std::string& message) {
  m_kErrors += fileName + "(" + std::to_string(line) + "): error: " + message + "\n";
}

bool D3DXPreprocessor::RunFile(const std::string& text, const std::string& fileName, int depth,
                               std::string& output) {
  output += "#line 1 \"" + fileName + "\"\n";
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    std::string trimmed = Trim(line);
    if (!trimmed.empty() && trimmed[0] == '#') {
      if (!Directive(trimmed.substr(1), fileName, number, depth, output)) output += "\n";
      else output += "#line " + std::to_string(number + 1) + " \"" + fileName + "\"\n";
      continue;
    }
    bool active = m_kBranches.empty() || m_kBranches.back().active;
    output += active ? Substitute(line) + "\n" : "\n";
  }
  return true;
}

// True when the directive wrote lines of its own (an include).
bool D3DXPreprocessor::Directive(const std::string& line, const std::string& fileName, int lineNumber, int depth,
                                 std::string& output) {
  std::string body = Trim(line);
  size_t nameEnd = 0;
  while (nameEnd < body.size() && IsIdentChar(body[nameEnd])) ++nameEnd;
  std::string name = body.substr(0, nameEnd);
  std::string rest = Trim(body.substr(nameEnd));
  bool active = m_kBranches.empty() || m_kBranches.back().active;

  // Conditionals are handled before the test for a skipped region, since a nested #if must push
  // its entry even there; otherwise its #endif would close the outer one.
  if (name == "ifdef" || name == "ifndef" || name == "if") {
    bool holds;
    if (name == "if") holds = Condition(rest);
    else holds = (m_kMacros.count(rest) != 0) == (name == "ifdef");
    m_kBranches.push_back({active && holds, active});
    return false;
  }
  if (name == "else" || name == "endif") {
    if (m_kBranches.empty()) {
      Error(fileName, lineNumber, "#" + name + " without #if");
      return false;
    }
    // Inside a skipped region parentActive is false, so #else cannot switch lines back on there.
    if (name == "endif") m_kBranches.pop_back();
    else m_kBranches.back().active = m_kBranches.back().parentActive && !m_kBranches.back().active;
    return false;
  }
  if (!active) return false;
  if (name == "define") {
    size_t end = 0;
    while (end < rest.size() && IsIdentChar(rest[end])) ++end;
    if (end == 0) Error(fileName, lineNumber, "#define without a name");
    else m_kMacros[rest.substr(0, end)] = Trim(rest.substr(end));
    return false;
  }
  if (name == "undef") {
    m_kMacros.erase(rest);
    return false;
  }
  if (name == "include") {
    if (rest.size() < 2 || (rest[0] != '"' && rest[0] != '<') || (rest.back() != '"' && rest.back() != '>')) {
      Error(fileName, lineNumber, "bad #include");
      return false;
    }
    std::string included = FolderOf(fileName) + rest.substr(1, rest.size() - 2);
    std::string text;
    if (depth >= kMaxIncludeDepth) {
      Error(fileName, lineNumber, "#include nested too deeply");
    } else if (!m_pfnReader(included, text)) {
      Error(fileName, lineNumber, "failed to open source file: '" + rest.substr(1, rest.size() - 2) + "'");
    } else {
      RunFile(text, included, depth + 1, output);
      return true;
    }
    return false;
  }
  if (name == "pragma" || name == "line") return false;
  Error(fileName, lineNumber, "unknown directive #" + name);
  return false;
}

// "defined(NAME)", "defined NAME", "!" before either, or a number or macro
// with a number.
bool D3DXPreprocessor::Condition(const std::string& expression) const {
  std::string text = Trim(expression);
  bool negate = false;
  // Each "!" flips the result, so two of them cancel out.
  while (!text.empty() && text[0] == '!') {
    negate = !negate;
    text = Trim(text.substr(1));
  }
  bool holds;
  if (text.rfind("defined", 0) == 0) {
    std::string name = Trim(text.substr(7));
    if (!name.empty() && name[0] == '(' && name.back() == ')') name = Trim(name.substr(1, name.size() - 2));
    holds = m_kMacros.count(name) != 0;
  } else {
    auto macro = m_kMacros.find(text);
    // A name without a macro reaches atoi as it stands and counts as 0. With SIZE defined as 4,
    // "!SIZE" gives holds true and negate true, hence false.
    holds = std::atoi((macro != m_kMacros.end() ? macro->second : text).c_str()) != 0;
  }
  return holds != negate;
}

// Replaces whole identifiers in one pass over the line, so SIZE is left alone within SIZE2. Quoted
// text is copied unchanged, and replacement text is not scanned again, so a macro that names
// itself cannot loop.
std::string D3DXPreprocessor::Substitute(const std::string& line) const {
  if (m_kMacros.empty()) return line;
  std::string result;
  size_t i = 0;
  while (i < line.size()) {
    if (line[i] == '"') {
      size_t end = line.find('"', i + 1);
      end = end == std::string::npos ? line.size() : end + 1;
      result += line.substr(i, end - i);
      i = end;
    } else if (IsIdentStart(line[i])) {
      size_t end = i;
      while (end < line.size() && IsIdentChar(line[end])) ++end;
      std::string word = line.substr(i, end - i);
      auto macro = m_kMacros.find(word);
      result += macro != m_kMacros.end() ? macro->second : word;
      i = end;
    } else {
      result += line[i++];
    }
  }
  return result;
}
