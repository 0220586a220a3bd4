// How the neutral-seams test finds a hand-off that does not register: a
// header is read for classes that hold a hook and for hook setters and
// accessors; what is only a function's parameter, a local, a comment or a
// plain setter is not one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/join/tests/HandOffScan.h"

namespace {

// One header and what the scan must report for it. kFound has to be in alphabetical order, because
// the scan collects its finds in a set: SetCurrent stands before SetWorld below although the
// header declares them the other way round.
struct SScanCase {
  const char* pcWhat;
  // Never opened. Its name matters where a declaration has no class or named namespace around it:
  // "client/x/FreshThing.h" is what makes the owner "FreshThing".
  const char* pcFile;
  const char* pcHeader;
  std::vector<std::string> kFound;
};

// Keeps the order of the scan and drops the file, so a case can be compared with a plain list of
// names.
std::vector<std::string> Declared(const char* pcHeader, const char* pcFile) {
  std::vector<std::string> kNames;
  for (const SHandOff& kOne : ScanHandOffs(pcHeader, pcFile)) kNames.push_back(kOne.kDeclared);
  return kNames;
}

// The cases with an empty list guard against false finds and are as important as the others. In
// "Plain", Make has a parameter list and returns by value, so it is neither member nor accessor,
// and InstallAll has no parameter to keep. The nested table reports "Inner" alone, as m_kInner is
// no function type. In "Lazy" the lambda's brace cuts the statement short, and the member is
// recognized from the head before it. A new pattern in the scan should get a case on each side.
TEST(HandOffScanTest, FindsWhatHoldsOrKeepsAHookAndNothingElse) {
  const SScanCase kCases[] = {
      {"a new table of hooks", "client/x/FreshSeams.h",
       "#pragma once\n"
       "#include <functional>\n"
       "struct FreshSeams {\n"
       "  // The hook.\n"
       "  std::function<void(int32_t iValue)> hook;\n"
       "  static FreshSeams& Get();\n"
       "};\n",
       {"FreshSeams"}},
      {"a function pointer through the header's alias", "client/x/Holder.h",
       "class Holder {\n"
       " public:\n"
       "  using Hook = bool (*)(int32_t i);\n"
       "  void SetHook(Hook p) { m_pfnHook = p; }\n"
       "\n"
       " private:\n"
       "  Hook m_pfnHook = nullptr;\n"
       "};\n",
       {"Holder"}},
      {"a hook with a lambda kept in a class", "client/x/Lazy.h",
       "struct Lazy {\n"
       "  std::function<int()> answer = [] { return 1; };\n"
       "};\n",
       {"Lazy"}},
      {"a static setter", "client/x/Owner.h",
       "class Owner {\n"
       " public:\n"
       "  static void SetDrawHook(std::function<void(float, float)> kDraw);\n"
       "};\n",
       {"Owner::SetDrawHook"}},
      {"a setter of a namespace", "client/x/Names.h",
       "namespace lib {\n"
       "using NameLookup = std::function<bool(int, std::wstring&)>;\n"
       "void SetNameLookup(NameLookup kLookup);\n"
       "}  // namespace lib\n",
       {"lib::SetNameLookup"}},
      {"a setter at file scope, named after its header", "client/x/FreshThing.h",
       "#pragma once\n"
       "void InstallRateQuery(RateQuery kQuery);\n",
       {"FreshThing::InstallRateQuery"}},
      {"an accessor handing out the hook", "client/x/Tree.h",
       "class Tree {\n"
       " public:\n"
       "  static std::function<void(int32_t)>& Refresh();\n"
       "};\n",
       {"Tree::Refresh"}},
      {"the current world of a manager", "client/x/Mgr.h",
       "class Mgr {\n"
       " public:\n"
       "  static void SetWorld(IMgrWorld* pkWorld);\n"
       "  static void SetCurrent(Mgr* pkMgr);\n"
       "};\n",
       {"Mgr::SetCurrent", "Mgr::SetWorld"}},
      {"a nested table", "client/x/Outer.h",
       "class Outer {\n"
       "  struct Inner {\n"
       "    std::function<void()> f;\n"
       "  };\n"
       "  Inner m_kInner;\n"
       "};\n",
       {"Inner"}},
      {"parameters, plain setters and installers", "client/x/Plain.h",
       "class Plain {\n"
       " public:\n"
       "  void Run(std::function<void()> kJob);\n"
       "  static void SetCount(int32_t iCount);\n"
       "  static void SetShown(const bool bShown);\n"
       "  static void InstallAll();\n"
       "  static std::function<void()> Make();\n"
       "};\n",
       {}},
      {"an object to fill, an actor to act on", "client/x/Rows.h",
       "void InstallRows(QdXmlObjectFactory& kFactory);\n"
       "void SetMoving(IActionActor* pkActor, bool bOn);\n",
       {}},
      {"comments, literals and directives", "client/x/Words.h",
       "// struct Said { std::function<void()> hook; };\n"
       "/* class Also { std::function<void()> x; }; */\n"
       "#define HOOK(x) struct x { std::function<void()> f; };\n"
       "const char* pcText = \"struct Q { std::function<void()> q; };\";\n",
       {}},
      {"a function's locals and an enum", "client/x/Body.h",
       "inline void Body() {\n"
       "  std::function<void()> kLocal;\n"
       "  struct Local { std::function<void()> f; };\n"
       "}\n"
       "enum class EKind : int { A, B };\n",
       {}},
  };
  for (const SScanCase& kCase : kCases) {
    // EXPECT lets the remaining cases run after a mismatch, and pcWhat tells which one failed.
    EXPECT_EQ(Declared(kCase.pcHeader, kCase.pcFile), kCase.kFound) << kCase.pcWhat;
  }
}

}  // namespace
