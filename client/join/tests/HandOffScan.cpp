/*
 * Reads C++ header text without a parser and lists the places where a function or interface is
 * handed over and kept. ScanHeaders collects the files and passes each text to ScanHandOffs, which
 * blanks it with CodeOnly and gives the result to a HeaderScan. The scan gathers the function
 * aliases of the whole header first, then cuts the text into statements at braces and semicolons
 * while a stack of scopes records where each one stands. Examine tests every statement outside
 * function bodies, enums and initializers with regular expressions, and the hits collect in a
 * sorted set.
 */
#include "client/join/tests/HandOffScan.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

// The text with comments, string and character literals and preprocessor
// lines blanked, line breaks kept.
std::string CodeOnly(const std::string& kText) {
  std::string kCode;
  kCode.reserve(kText.size());
  size_t i = 0;
  // True while only blanks have been seen on the current line. A '#' starts a directive only then;
  // elsewhere it is copied like any other character.
  bool bLineStart = true;
  while (i < kText.size()) {
    const char c = kText[i];
    const char cNext = i + 1 < kText.size() ? kText[i + 1] : '\0';
    if (bLineStart && c == '#') {
      while (i < kText.size() && kText[i] != '\n') {
        // A continued directive goes on after its backslash.
        if (kText[i] == '\\' && i + 1 < kText.size() && kText[i + 1] == '\n') ++i;
        // The loop stops on the line break without taking it, so the main loop copies it and sets
        // bLineStart again. After a backslash the break is stepped over as well, so a macro of
        // several lines disappears whole.
        ++i;
      }
      continue;
    }
    if (c == '/' && cNext == '/') {
      while (i < kText.size() && kText[i] != '\n') ++i;
      continue;
    }
    if (c == '/' && cNext == '*') {
      const size_t uiEnd = kText.find("*/", i + 2);
      i = uiEnd == std::string::npos ? kText.size() : uiEnd + 2;
      kCode += ' ';
      continue;
    }
    if (c == '"' || c == '\'') {
      // Literals shrink to an empty pair of quotes, so braces, semicolons or the word "function"
      // inside them cannot mislead the scan. A backslash takes the next character with it, so an
      // escaped quote does not end the literal.
      ++i;
      while (i < kText.size() && kText[i] != c) i += kText[i] == '\\' ? 2 : 1;
      ++i;
      kCode += c == '"' ? "\"\"" : "' '";
      bLineStart = false;
      continue;
    }
    if (c == '\n') {
      bLineStart = true;
    } else if (!std::isspace(static_cast<unsigned char>(c))) {
      bLineStart = false;
    }
    kCode += c;
    ++i;
  }
  return kCode;
}

std::string Trim(const std::string& kText) {
  // Text of blanks alone has to return here, as there would be no first character to count from.
  // For " ab " the first is 1 and the last 2, so 2 + 1 - 1 = 2 characters are kept.
  const size_t uiFirst = kText.find_first_not_of(" \t\r\n");
  if (uiFirst == std::string::npos) return std::string();
  return kText.substr(uiFirst, kText.find_last_not_of(" \t\r\n") + 1 - uiFirst);
}

// One line of words, blanks folded.
std::string Folded(const std::string& kText) {
  std::string kOut;
  for (const char c : kText) {
    if (std::isspace(static_cast<unsigned char>(c))) {
      // Leading blanks add nothing, and a run of blanks or line breaks adds a single space, so at
      // most one is left at the end for Trim. The anchored expressions below count on this form.
      if (!kOut.empty() && kOut.back() != ' ') kOut += ' ';
    } else {
      kOut += c;
    }
  }
  return Trim(kOut);
}

// The statement without its leading access labels.
std::string WithoutLabels(std::string kStatement) {
  // A label ends in a colon, which does not end a statement in Run, so it sticks to the
  // declaration after it. The call repeats itself for stacked labels: "public: private: int x"
  // ends as "int x". A word that merely begins like a label, such as "publicKey", is left alone
  // because no colon follows.
  for (const char* pcLabel : {"public", "private", "protected"}) {
    const size_t uiLength = std::char_traits<char>::length(pcLabel);
    if (kStatement.compare(0, uiLength, pcLabel) != 0) continue;
    const size_t uiColon = kStatement.find_first_not_of(' ', uiLength);
    if (uiColon == std::string::npos || kStatement[uiColon] != ':' || kStatement.compare(uiColon, 2, "::") == 0)
      continue;
    return WithoutLabels(Trim(kStatement.substr(uiColon + 1)));
  }
  return kStatement;
}

bool Contains(const std::string& kText, const char* pcPart) { return kText.find(pcPart) != std::string::npos; }

// The index just behind the '>' that closes the '<' at uiOpen.
size_t AfterAngles(const std::string& kText, size_t uiOpen) {
  // Counts nested brackets: in "<a<b>>" from 0 the depth goes 1, 2, 1, 0 and the result is 6.
  // Brackets that never close give the end of the text.
  int iDepth = 0;
  for (size_t i = uiOpen; i < kText.size(); ++i) {
    if (kText[i] == '<') ++iDepth;
    if (kText[i] == '>' && --iDepth == 0) return i + 1;
  }
  return kText.size();
}

// Other stands for braces whose contents do not count: function bodies, enums and initializers.
enum class EScope { Namespace, Class, Other };

struct SScope {
  EScope eKind;
  std::string kName;
};

// Good for one header only, since aliases, scopes and finds build up in it. Run must get the same
// text as the constructor, which has already taken the aliases from it.
class HeaderScan {
 public:
  HeaderScan(const std::string& kCode, const std::string& kFile) : m_kFile(kFile) {
    const size_t uiSlash = kFile.find_last_of('/');
    const std::string kName = uiSlash == std::string::npos ? kFile : kFile.substr(uiSlash + 1);
    // "client/x/FreshThing.h" gives "FreshThing", the owner named for declarations at file scope.
    m_kFileStem = kName.substr(0, kName.find('.'));
    CollectAliases(kCode);
  }

  void Run(const std::string& kCode) {
    std::string kStatement;
    for (const char c : kCode) {
      if (c == '{') {
        // Folding comes first because WithoutLabels expects the label at the very start and skips
        // only spaces.
        OpenScope(Folded(WithoutLabels(Folded(kStatement))));
        kStatement.clear();
      } else if (c == '}') {
        Close();
        kStatement.clear();
      } else if (c == ';') {
        // What follows a closing brace is often empty, as in "};", and Examine returns at once for
        // it.
        if (m_iOtherDepth == 0) Examine(Folded(WithoutLabels(Folded(kStatement))));
        kStatement.clear();
      } else {
        kStatement += c;
      }
    }
  }

  std::vector<SHandOff> Found() const {
    std::vector<SHandOff> kFound;
    for (const std::string& kDeclared : m_kFound) kFound.push_back({kDeclared, m_kFile});
    return kFound;
  }

 private:
  // Names aliased to a std::function or a function pointer in the header.
  void CollectAliases(const std::string& kCode) {
    static const std::regex kFunctionAlias(R"(^using\s+(\w+)\s*=\s*std::function\s*<)");
    static const std::regex kPointerAlias(R"(^using\s+(\w+)\s*=[^{}]*\(\s*\*\s*\))");
    // The search covers the whole text, so an alias is known even to statements above it and
    // regardless of its class or namespace. Only its bare name is kept: "using Hook = bool
    // (*)(int32_t i)" stores "Hook".
    for (size_t uiAt = kCode.find("using "); uiAt != std::string::npos; uiAt = kCode.find("using ", uiAt + 1)) {
      const std::string kStatement = kCode.substr(uiAt, kCode.find(';', uiAt) - uiAt);
      std::smatch kMatch;
      if (std::regex_search(kStatement, kMatch, kFunctionAlias) ||
          std::regex_search(kStatement, kMatch, kPointerAlias)) {
        m_kAliases.insert(kMatch[1]);
      }
    }
  }

  bool MentionsFunctionType(const std::string& kStatement) const {
    // A coarse first test on substrings that may say yes too often; the exact decision is left to
    // IsFunctionMember and IsHookAccessor.
    if (Contains(kStatement, "function")) return true;
    for (const std::string& kAlias : m_kAliases) {
      if (kStatement.find(kAlias) != std::string::npos) return true;
    }
    return false;
  }

  void OpenScope(const std::string& kHead) {
    // The name must be followed by nothing, "final" or a base list after a single colon. A
    // template's "<class T>" does not match, because the word must stand at the start or after a
    // blank.
    static const std::regex kClass(
        R"((?:^|\s)(?:class|struct)\s+(?:\[\[[^\]]*\]\]\s*)?(\w+)\s*(?:final\s*)?(?::[^:].*)?$)");
    static const std::regex kNamespace(R"(^(?:inline\s+)?namespace\s*(\w*)$)");
    std::smatch kMatch;
    if (m_iOtherDepth == 0 && Contains(kHead, "namespace") && std::regex_search(kHead, kMatch, kNamespace)) {
      m_kScopes.push_back({EScope::Namespace, kMatch[1]});
      return;
    }
    // A parenthesis means a function that only mentions a class, an equals sign means an
    // initializer, and "enum class" is no class; all of these go on to the last case.
    if (m_iOtherDepth == 0 && (Contains(kHead, "class") || Contains(kHead, "struct")) &&
        kHead.find('(') == std::string::npos && kHead.find('=') == std::string::npos && kHead.rfind("enum", 0) != 0 &&
        std::regex_search(kHead, kMatch, kClass)) {
      m_kScopes.push_back({EScope::Class, kMatch[1]});
      return;
    }
    // A function body, an initializer or an enum: an inline setter is
    // examined by its head; nothing inside counts.
    if (m_iOtherDepth == 0) Examine(kHead);
    m_kScopes.push_back({EScope::Other, std::string()});
    // Above zero, every further brace is pushed as Other too, which keeps the stack in step with
    // the braces until the outer one closes.
    ++m_iOtherDepth;
  }

  void Close() {
    // A surplus closing brace is ignored instead of popping an empty stack.
    if (m_kScopes.empty()) return;
    if (m_kScopes.back().eKind == EScope::Other) --m_iOtherDepth;
    m_kScopes.pop_back();
  }

  bool InClass() const { return !m_kScopes.empty() && m_kScopes.back().eKind == EScope::Class; }

  // The innermost class or namespace that names its contents; the
  // header's own name for the global namespace.
  std::string Owner() const {
    for (auto it = m_kScopes.rbegin(); it != m_kScopes.rend(); ++it) {
      if (it->eKind != EScope::Other && !it->kName.empty()) return it->kName;
    }
    return m_kFileStem;
  }

  bool IsFunctionType(const std::string& kType) const {
    if (kType.rfind("std::function", 0) == 0) return true;
    const size_t uiColon = kType.rfind("::");
    // Aliases are stored without their scope, so "Holder::Hook" is looked up as "Hook".
    const std::string kLast = uiColon == std::string::npos ? kType : kType.substr(uiColon + 2);
    return m_kAliases.count(kLast) != 0;
  }

  void Examine(const std::string& kStatement) {
    if (kStatement.empty()) return;
    const bool bFunction = MentionsFunctionType(kStatement);
    // A member is reported under its class alone, so a class with several hooks appears once.
    if (bFunction && InClass() && IsFunctionMember(kStatement)) m_kFound.insert(m_kScopes.back().kName);
    const bool bSetter = Contains(kStatement, "void Set") || Contains(kStatement, "void Install");
    const bool bAccessor = bFunction && Contains(kStatement, "&");
    if (!bSetter && !bAccessor) return;
    std::string kName;
    // The setter is tried first; kName is filled only by the check that succeeds.
    if ((bSetter && IsHookSetter(kStatement, kName)) || (bAccessor && IsHookAccessor(kStatement, kName))) {
      m_kFound.insert(Owner() + "::" + kName);
    }
  }

  // Where the leading function type of the statement ends (a std::function
  // or an alias of this header, its qualifiers skipped); npos when it does
  // not start with one.
  size_t AfterFunctionType(const std::string& kStatement) const {
    static const std::regex kLeading(R"(^(?:(?:static|inline|mutable|const|constexpr)\s+)*((?:\w+::)*\w+))");
    std::smatch kMatch;
    if (!std::regex_search(kStatement, kMatch, kLeading) || !IsFunctionType(kMatch[1])) return std::string::npos;
    // The match is anchored, so its length is also the offset behind it. In "static
    // std::function<void(int)> f" that is 20, and the brackets reach to 31, leaving " f" for the
    // caller. An alias has no brackets and ends right there.
    const size_t uiNameEnd = static_cast<size_t>(kMatch.length(0));
    if (kMatch[1] != "std::function") return uiNameEnd;
    const size_t uiOpen = kStatement.find('<', uiNameEnd);
    return uiOpen == std::string::npos ? std::string::npos : AfterAngles(kStatement, uiOpen);
  }

  // "std::function<...> name", "Alias name = ...", static or not: a
  // declarator with a name, maybe an initializer; no parameter list, no
  // reference or pointer to the hook.
  bool IsFunctionMember(const std::string& kStatement) const {
    const size_t uiAfterType = AfterFunctionType(kStatement);
    if (uiAfterType == std::string::npos) return false;
    static const std::regex kDeclarator(R"(^\s+(\w+)\s*(?:=.*|\{.*\})?$)");
    const std::string kRest = kStatement.substr(uiAfterType);
    const size_t uiInit = kRest.find_first_of("={");
    // A parenthesis before the initializer makes it a function, such as "Make()"; one inside the
    // initializer does no harm.
    if (kRest.substr(0, uiInit).find('(') != std::string::npos) return false;
    return std::regex_match(kRest, kDeclarator);
  }

  // "static void SetX(Hook x)", "void InstallY(Fn f)" outside a class: a
  // parameter that holds a function (std::function, an alias of this
  // header, a type named ...Fn, ...Hook, ...Callback, ...Lookup, ...Query,
  // ...Reader, ...Factory, ...Source, ...Probe, ...Port) or an interface
  // pointer ("IWorld*"), not a reference to an object to fill; SetCurrent
  // and SetWorld keep whatever they are given a pointer to.
  bool IsHookSetter(const std::string& kStatement, std::string& kName) const {
    static const std::regex kSetterForm(R"(^(static\s+)?void\s+((?:Set|Install)\w*)\s*\((.*)\)\s*(?:const\s*)?$)");
    std::smatch kMatch;
    if (!std::regex_match(kStatement, kMatch, kSetterForm)) return false;
    // A non-static setter in a class fills one object and is not reported here; the member it
    // fills is found by itself.
    if (InClass() && !kMatch[1].matched) return false;
    std::vector<std::string> kParameters;
    int iDepth = 0;
    std::string kParameter;
    for (const char c : std::string(kMatch[3])) {
      if (c == '<' || c == '(') ++iDepth;
      if (c == '>' || c == ')') --iDepth;
      // Commas inside brackets do not separate: "std::function<void(float, float)> kDraw" stays
      // one parameter.
      if (c == ',' && iDepth == 0) {
        kParameters.push_back(kParameter);
        kParameter.clear();
      } else {
        kParameter += c;
      }
    }
    // The last parameter has no comma behind it. An empty list gives one empty string, which
    // matches no hook.
    kParameters.push_back(kParameter);
    const std::string kSetter = kMatch[2];
    const bool bCurrent = kSetter == "SetCurrent" || kSetter == "SetWorld";
    for (const std::string& kOne : kParameters) {
      const bool bOnly = kParameters.size() == 1;
      if (IsHookParameter(Trim(kOne), bOnly) || (bCurrent && kOne.find('*') != std::string::npos)) {
        kName = kMatch[2];
        return true;
      }
    }
    return false;
  }

  // An interface pointer counts only as a setter's one parameter.
  bool IsHookParameter(const std::string& kParameter, bool bOnly) const {
    static const std::regex kConst(R"(^const\s+)");
    const std::string kType = std::regex_replace(kParameter, kConst, "");
    if (kType.rfind("std::function", 0) == 0) return true;
    static const std::regex kNamed(R"(^((?:\w+::)*(\w+))\s*(const\s*)?([&*]*)\s*\w*\s*(?:=.*)?$)");
    std::smatch kMatch;
    if (!std::regex_match(kType, kMatch, kNamed)) return false;
    const bool bConst = kParameter.rfind("const", 0) == 0;
    const std::string kMarks = kMatch[4];
    // This comes before the name test, so "QdXmlObjectFactory& kFactory" is turned down despite
    // its ending.
    if (kMarks.find('&') != std::string::npos && !bConst) return false;
    if (IsFunctionType(kMatch[1])) return true;
    static const std::regex kHookName(R"(.*(?:Fn|Hook|Callback|Lookup|Query|Reader|Factory|Source|Probe|Port)$)");
    // An interface the setter keeps: "IWorld* pkWorld".
    static const std::regex kInterface(R"(I[A-Z]\w*)");
    const std::string kName = kMatch[2];
    // "IMgrWorld* pkWorld" alone counts; "IActionActor* pkActor, bool bOn" does not, as it is one
    // of two.
    return std::regex_match(kName, kHookName) || (bOnly && kMarks == "*" && std::regex_match(kName, kInterface));
  }

  // "std::function<...>& Name()" or "Alias& Name()", no parameters.
  bool IsHookAccessor(const std::string& kStatement, std::string& kName) const {
    // A const reference only reads the hook.
    static const std::regex kConstType(R"(^(?:(?:static|inline)\s+)*const\s)");
    if (std::regex_search(kStatement, kConstType)) return false;
    const size_t uiAfterType = AfterFunctionType(kStatement);
    if (uiAfterType == std::string::npos) return false;
    static const std::regex kAccessor(R"(^\s*&\s*(\w+)\s*\(\s*\)\s*(?:const\s*)?$)");
    std::smatch kMatch;
    const std::string kRest = kStatement.substr(uiAfterType);
    if (!std::regex_match(kRest, kMatch, kAccessor)) return false;
    kName = kMatch[1];
    return true;
  }

  const std::string m_kFile;
  std::string m_kFileStem;
  std::set<std::string> m_kAliases;
  std::vector<SScope> m_kScopes;
  // The number of Other scopes on the stack; OpenScope and Close must change both together.
  int m_iOtherDepth = 0;
  // A set, so finds come out once each and in alphabetical order, not in the order of the header.
  std::set<std::string> m_kFound;
};

}  // namespace

std::vector<SHandOff> ScanHandOffs(const std::string& kHeaderText, const std::string& kFile) {
  const std::string kCode = CodeOnly(kHeaderText);
  HeaderScan kScan(kCode, kFile);
  kScan.Run(kCode);
  return kScan.Found();
}

std::vector<SHandOff> ScanHeaders(const std::string& kRoot, const std::vector<std::string>& kFolders) {
  namespace fs = std::filesystem;
  std::vector<SHandOff> kFound;
  for (const std::string& kFolder : kFolders) {
    std::vector<fs::path> kHeaders;
    for (const fs::directory_entry& kEntry : fs::recursive_directory_iterator(fs::path(kRoot) / kFolder)) {
      const fs::path& kPath = kEntry.path();
      if (kEntry.is_regular_file() && kPath.extension() == ".h" &&
          kPath.string().find("/tests/") == std::string::npos) {
        kHeaders.push_back(kPath);
      }
    }
    // Directory iteration has no fixed order; sorting makes the result the same on each run,
    // folder by folder in the order given.
    std::sort(kHeaders.begin(), kHeaders.end());
    for (const fs::path& kPath : kHeaders) {
      std::ifstream kFile(kPath);
      std::stringstream kText;
      kText << kFile.rdbuf();
      const std::vector<SHandOff> kOne = ScanHandOffs(kText.str(), fs::relative(kPath, kRoot).string());
      kFound.insert(kFound.end(), kOne.begin(), kOne.end());
    }
  }
  return kFound;
}
