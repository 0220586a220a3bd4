// The demo's script names and text numbers against the program: every
// global function that a layout, a world file or a script of the demo calls
// is a function of the program's script bindings or of a demo script the
// client loads, and every text number the demo's files name is a text of
// its interface text table. Read from the demo's sources.
#include <gtest/gtest.h>
#include <lua.hpp>
#include <tinyxml.h>

#include <cctype>
#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "base/files/XmlText.h"
#include "client/join/ClientJoin.h"
#include "client/script/QdScriptState.h"
#include "client/script/QdScripting.h"
#include "client/ui/QdUIScene.h"
#include "testing/Fixture.h"
#include "testing/TempDir.h"

namespace {

namespace fs = std::filesystem;

const std::set<std::string>& LuaKeywordSet() {
  static const std::set<std::string> s_kWords = {"and",   "break", "do",    "else",   "elseif", "end",
                                                 "false", "for",   "function", "if",  "in",     "local",
                                                 "nil",   "not",   "or",    "repeat", "return", "then",
                                                 "true",  "until", "while"};
  return s_kWords;
}

std::string DemoSourcePath(const std::string& relative) { return vtest::RepoPath("demo/" + relative); }

// The text with its comments and string literals blanked: names inside them
// are no calls.
std::string LuaCodeOnly(const std::string& text) {
  std::string code;
  for (size_t i = 0; i < text.size();) {
    if (text.compare(i, 4, "--[[") == 0) {
      const size_t end = text.find("]]", i + 4);
      i = end == std::string::npos ? text.size() : end + 2;
      code += ' ';
    } else if (text.compare(i, 2, "--") == 0) {
      while (i < text.size() && text[i] != '\n') ++i;
    } else if (text[i] == '"' || text[i] == '\'') {
      const char quote = text[i++];
      while (i < text.size() && text[i] != quote && text[i] != '\n') i += text[i] == '\\' ? 2 : 1;
      ++i;
      code += "\"\"";
    } else {
      code += text[i++];
    }
  }
  return code;
}

bool IsLuaNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

// The names called as plain functions: a name and its opening bracket, not
// a method or field of a value, not the name of a function being defined.
std::set<std::string> LuaCalledNames(const std::string& text) {
  const std::string code = LuaCodeOnly(text);
  std::set<std::string> names;
  for (size_t i = 0; i < code.size();) {
    if (!IsLuaNameChar(code[i]) || std::isdigit(static_cast<unsigned char>(code[i])) != 0) {
      ++i;
      continue;
    }
    const size_t start = i;
    while (i < code.size() && IsLuaNameChar(code[i])) ++i;
    const std::string name = code.substr(start, i - start);
    size_t next = i;
    while (next < code.size() && (code[next] == ' ' || code[next] == '\t')) ++next;
    if (next >= code.size() || code[next] != '(' || LuaKeywordSet().count(name) != 0) continue;
    size_t before = start;
    while (before > 0 && std::isspace(static_cast<unsigned char>(code[before - 1])) != 0) --before;
    if (before > 0 && (code[before - 1] == '.' || code[before - 1] == ':')) continue;
    if (before >= 8 && code.compare(before - 8, 8, "function") == 0) continue;
    names.insert(name);
  }
  return names;
}

// The names a script file makes local: its local variables and functions,
// parameters and loop variables.
std::set<std::string> LuaLocalNames(const std::string& text) {
  const std::string code = LuaCodeOnly(text);
  std::set<std::string> names;
  const auto AddList = [&](const std::string& list) {
    static const std::regex s_kName("[A-Za-z_][A-Za-z0-9_]*");
    for (auto at = std::sregex_iterator(list.begin(), list.end(), s_kName); at != std::sregex_iterator(); ++at) {
      names.insert(at->str());
    }
  };
  static const std::regex s_kLocals("local\\s+function\\s+([A-Za-z_]\\w*)|local\\s+([A-Za-z_][\\w\\s,]*?)\\s*(=|\\n)|"
                                    "function\\s*[\\w.:]*\\s*\\(([^)]*)\\)|for\\s+([\\w\\s,]+?)\\s+(in|=)");
  for (auto at = std::sregex_iterator(code.begin(), code.end(), s_kLocals); at != std::sregex_iterator(); ++at) {
    for (int group : {1, 2, 4, 5}) AddList((*at)[group].str());
  }
  return names;
}

// The globals a script file defines: its top-level functions and names
// given a value at the start of a line.
std::set<std::string> LuaDefinedNames(const std::string& text) {
  std::set<std::string> names;
  static const std::regex s_kDefined("(^|\\n)(function\\s+([A-Za-z_]\\w*)\\s*\\(|([A-Za-z_]\\w*)\\s*=[^=])");
  const std::string code = LuaCodeOnly(text);
  for (auto at = std::sregex_iterator(code.begin(), code.end(), s_kDefined); at != std::sregex_iterator(); ++at) {
    names.insert((*at)[3].matched ? (*at)[3].str() : (*at)[4].str());
  }
  return names;
}

// Every XML document of the demo's xml folder, by its path there.
std::map<std::string, TiXmlDocument> DemoXmlFiles() {
  std::map<std::string, TiXmlDocument> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(DemoSourcePath("xml"))) {
    std::string extension = entry.path().extension().string();
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (!entry.is_regular_file() || extension != ".xml") continue;
    const std::string name = fs::relative(entry.path(), DemoSourcePath("xml")).string();
    if (!Kt::ParseXmlText(vtest::ReadFile(entry.path().string()), files[name])) ADD_FAILURE() << name << " does not parse";
  }
  return files;
}

void VisitXmlElements(const TiXmlNode& node, const std::function<void(const TiXmlElement&)>& visit) {
  for (const TiXmlElement* child = node.FirstChildElement(); child != nullptr; child = child->NextSiblingElement()) {
    visit(*child);
    VisitXmlElements(*child, visit);
  }
}

// The scripts the client runs: the start script, the files it runs, and
// the worlds' scripts.
std::map<std::string, std::string> DemoLoadedScripts(const std::map<std::string, TiXmlDocument>& xml) {
  std::map<std::string, std::string> scripts;
  const std::string start = vtest::ReadFile(DemoSourcePath("script/init_basic.lua"));
  scripts["init_basic.lua"] = start;
  static const std::regex s_kDoFile("DoFile\\(\"([^\"]+)\"\\)");
  for (auto at = std::sregex_iterator(start.begin(), start.end(), s_kDoFile); at != std::sregex_iterator(); ++at) {
    scripts[(*at)[1]] = vtest::ReadFile(DemoSourcePath("script/" + (*at)[1].str()));
  }
  for (const auto& [name, document] : xml) {
    if (name.rfind("World/", 0) != 0) continue;
    VisitXmlElements(document, [&](const TiXmlElement& element) {
      if (std::string(element.Value()) == "SCRIPT" && element.GetText() != nullptr) {
        scripts[element.GetText()] = vtest::ReadFile(DemoSourcePath(std::string("script/") + element.GetText()));
      }
    });
  }
  return scripts;
}

// The program's global functions once its script system starts, its classes
// (tables whose metatable calls their constructor) with them.
std::set<std::string> ProgramGlobalFunctions() {
  JoinClientParts();
  // The UI scene's own functions come with it.
  const QdUIScene kScene;
  std::set<std::string> names;
  if (!QdScripting::Init()) return names;
  {
    QdScriptState::Lock kGuard(QdScriptState::Instance());
    lua_State* L = kGuard.GetState();
    lua_pushnil(L);
    while (lua_next(L, LUA_GLOBALSINDEX) != 0) {
      bool callable = lua_isfunction(L, -1);
      if (!callable && lua_istable(L, -1) && lua_getmetatable(L, -1) != 0) {
        lua_getfield(L, -1, "__call");
        callable = lua_isfunction(L, -1);
        lua_pop(L, 2);
      }
      if (lua_type(L, -2) == LUA_TSTRING && callable) names.insert(lua_tostring(L, -2));
      lua_pop(L, 1);
    }
  }
  QdScripting::Terminate();
  return names;
}

TEST(DemoScriptNamesTest, EveryGlobalTheDemoCallsIsDefined) {
  const std::map<std::string, TiXmlDocument> xml = DemoXmlFiles();
  const std::map<std::string, std::string> scripts = DemoLoadedScripts(xml);
  std::set<std::string> defined = ProgramGlobalFunctions();
  ASSERT_EQ(defined.count("ActivateUI"), 1u) << "the program's bindings";
  for (const auto& [name, text] : scripts) {
    const std::set<std::string> own = LuaDefinedNames(text);
    defined.insert(own.begin(), own.end());
  }
  // Called where, by name.
  std::map<std::string, std::string> called;
  for (const auto& [name, text] : scripts) {
    const std::set<std::string> locals = LuaLocalNames(text);
    for (const std::string& call : LuaCalledNames(text)) {
      if (locals.count(call) == 0) called.emplace(call, "script/" + name);
    }
  }
  for (const auto& [name, document] : xml) {
    VisitXmlElements(document, [&, file = name](const TiXmlElement& element) {
      const std::string tag = element.Value();
      if ((tag == "SCRIPT" || tag == "HOTKEY") && element.GetText() != nullptr && file.rfind("World/", 0) != 0) {
        for (const std::string& call : LuaCalledNames(element.GetText())) called.emplace(call, file);
      }
      // Functions named by attribute: key slots' scripts and a world's
      // start by their names; a touch trigger's script with its enter,
      // stay and leave suffixes, an action trigger's by its name; a world
      // action's with the suffixes of its life.
      const char* script = element.Attribute("SCRIPT");
      if (script != nullptr && tag == "SLOT") called.emplace(script, file);
      if (tag == "SCRIPT" && element.Attribute("INIT") != nullptr) called.emplace(element.Attribute("INIT"), file);
      if (script != nullptr && tag == "WORLD_ACTION") {
        for (const char* suffix : {"_OnEnter", "_OnUpdate", "_OnLeave", "_OnReceivePacket"}) {
          called.emplace(script + std::string(suffix), file);
        }
      }
      const TiXmlElement* condition = element.FirstChildElement("CONDITION");
      const TiXmlElement* action = element.FirstChildElement("ACTION");
      if (tag == "TRIGGER" && condition != nullptr && action != nullptr && action->Attribute("SCRIPT") != nullptr) {
        const std::string name = action->Attribute("SCRIPT");
        const char* type = condition->Attribute("TYPE");
        if (type != nullptr && std::string(type) == "touch") {
          for (const char* suffix : {"_OnEnter", "_OnUpdate", "_OnLeave"}) called.emplace(name + suffix, file);
        } else {
          called.emplace(name, file);
        }
      }
    });
  }
  // The walk found the calls of each kind: a key slot's, a layout
  // script's, a demo script's.
  for (const char* known : {"Demo01_Bag", "Demo_NameNewQuestButton", "ActivateUI"}) ASSERT_EQ(called.count(known), 1u) << known;
  for (const auto& [call, where] : called) EXPECT_EQ(defined.count(call), 1u) << call << ", called in " << where;
}

TEST(DemoScriptNamesTest, EveryTextNumberTheDemoNamesIsInItsTextTable) {
  const std::map<std::string, TiXmlDocument> xml = DemoXmlFiles();
  std::set<long> texts;
  VisitXmlElements(xml.at("TextTable.xml"), [&](const TiXmlElement& element) {
    if (std::string(element.Value()) == "TEXT" && element.Attribute("ID") != nullptr) {
      texts.insert(std::stol(element.Attribute("ID")));
    }
  });
  ASSERT_EQ(texts.count(201300), 1u) << "the text table";
  std::map<long, std::string> named;
  static const std::regex s_kNumber("[1-9][0-9]*");
  for (const auto& [name, document] : xml) {
    if (name == "TextTable.xml") continue;
    VisitXmlElements(document, [&, file = name](const TiXmlElement& element) {
      for (const char* attribute : {"TEXT", "TEXT_NAME", "TTW"}) {
        const char* value = element.Attribute(attribute);
        if (value != nullptr && std::regex_match(value, s_kNumber)) named.emplace(std::stol(value), file);
      }
    });
  }
  // In the scripts: a text function's number, written there or a constant
  // of the same file, and every constant the scripts name as a text ("...Text").
  static const std::regex s_kTextCall("\\b(GetTT|AddWarnDataTT|CommonMsgBoxByTextTable)\\(\\s*([A-Za-z_]\\w*|[0-9]+)");
  for (const auto& [name, text] : DemoLoadedScripts(xml)) {
    const std::string code = LuaCodeOnly(text);
    for (auto at = std::sregex_iterator(code.begin(), code.end(), s_kTextCall); at != std::sregex_iterator(); ++at) {
      std::string argument = (*at)[2];
      if (!std::isdigit(static_cast<unsigned char>(argument[0]))) {
        std::smatch constant;
        if (!std::regex_search(code, constant, std::regex("\\b" + argument + "\\s*=\\s*([0-9]+)\\b"))) continue;
        argument = constant[1];
      }
      named.emplace(std::stol(argument), "script/" + name);
    }
    static const std::regex s_kTextConstant("\\b\\w*Text\\s*=\\s*([0-9]+)\\b");
    for (auto at = std::sregex_iterator(code.begin(), code.end(), s_kTextConstant); at != std::sregex_iterator(); ++at) {
      named.emplace(std::stol((*at)[1]), "script/" + name);
    }
  }
  // The walk found the numbers of each kind: a layout's, a quest's, a
  // script constant's.
  for (const long known : {901105L, 700111L, 901520L}) ASSERT_EQ(named.count(known), 1u) << known;
  for (const auto& [number, where] : named) EXPECT_EQ(texts.count(number), 1u) << number << ", named in " << where;
}

}  // namespace
