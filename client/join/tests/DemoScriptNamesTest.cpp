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
#include <sstream>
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

// The lines of the client's own sources, outside its tests, that hold a
// text in double quotes, each with the file's path below the checkout.
struct QuotedLine {
  std::string file;
  std::string text;
};

const std::vector<QuotedLine>& ClientQuotedLines() {
  static const std::vector<QuotedLine> s_kLines = [] {
    std::vector<QuotedLine> lines;
    for (auto at = fs::recursive_directory_iterator(vtest::RepoPath("client"));
         at != fs::recursive_directory_iterator(); ++at) {
      if (at->is_directory() && at->path().filename() == "tests") {
        at.disable_recursion_pending();
        continue;
      }
      const std::string extension = at->path().extension().string();
      if (!at->is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
      const std::string file = fs::relative(at->path(), vtest::RepoPath("")).string();
      std::istringstream text(vtest::ReadFile(at->path().string()));
      for (std::string line; std::getline(text, line);) {
        if (line.find('"') != std::string::npos) lines.push_back({file, line});
      }
    }
    return lines;
  }();
  return s_kLines;
}

// The script functions the client's code calls by a name written in it,
// with the file that calls it: the first text of a script call (CallScript
// and its typed kinds, the UI scene's calls, a call on the script state),
// of the world's and the actors' gates and switches, the actors' event and
// flag scripts, the tuning values, the sound's fade times and the scripts'
// texts, and the units' pick-up scripts. Names the client makes at run
// time or reads from the demo's files are the demo's own (above).
std::map<std::string, std::string> ClientScriptCalls() {
  static const std::regex s_kCall(
      "(^|[^A-Za-z0-9_])(CallScript\\w*|CallLuaFuncBool|CallGate|QdTuningValue|ScriptSecondsOf|ScriptSwitch|"
      "scriptIntOfTwo|scriptInt|scriptSwitch|actorFlagScript|actorEventScript|NarrowScriptText|QdUIScript::Call\\w*|"
      "lua_tinker::call(<[^>]*>)?)\\s*\\(\\s*([A-Za-z_][\\w.>()-]*\\s*,\\s*)?\"([A-Za-z_]\\w*)\"");
  // A unit's pick-up script, named for its kind.
  static const std::regex s_kPickUp("(SetPickupScript\\s*\\(|\\bscript\\s*=)\\s*\"([A-Za-z_]\\w*)\"");
  std::map<std::string, std::string> calls;
  for (const QuotedLine& line : ClientQuotedLines()) {
    const std::string& text = line.text;
    // Every form names a call, a script or the tuning: the others are passed over.
    if (text.find("all") == std::string::npos && text.find("cript") == std::string::npos &&
        text.find("Tuning") == std::string::npos) {
      continue;
    }
    for (auto at = std::sregex_iterator(text.begin(), text.end(), s_kCall); at != std::sregex_iterator(); ++at) {
      calls.emplace((*at)[5].str(), line.file);
    }
    for (auto at = std::sregex_iterator(text.begin(), text.end(), s_kPickUp); at != std::sregex_iterator(); ++at) {
      calls.emplace((*at)[2].str(), line.file);
    }
  }
  return calls;
}

// The global functions the demo's scripts leave once run, each after the
// other in one state of plain Lua: what they define however they define it
// (a loop over names too). Every global they read that none defines is an
// inert value, which called, or indexed, gives itself back: the client's
// bindings stand behind them in the client.
std::set<std::string> GlobalsTheScriptsDefine(const std::map<std::string, std::string>& scripts) {
  std::set<std::string> names;
  lua_State* L = luaL_newstate();
  luaL_openlibs(L);
  static const char* const s_kInert =
      "local inert = {}\n"
      "setmetatable(inert, {__call = function() return inert end, __index = function() return inert end})\n"
      "setmetatable(_G, {__index = function() return inert end})\n";
  EXPECT_EQ(luaL_dostring(L, s_kInert), 0);
  for (const auto& [name, text] : scripts) {
    if (luaL_loadbuffer(L, text.data(), text.size(), name.c_str()) != 0 || lua_pcall(L, 0, 0, 0) != 0) {
      ADD_FAILURE() << name << ": " << lua_tostring(L, -1);
      lua_pop(L, 1);
    }
  }
  lua_pushnil(L);
  while (lua_next(L, LUA_GLOBALSINDEX) != 0) {
    if (lua_type(L, -2) == LUA_TSTRING && lua_isfunction(L, -1)) names.insert(lua_tostring(L, -2));
    lua_pop(L, 1);
  }
  lua_close(L);
  return names;
}

TEST(DemoScriptNamesTest, EveryScriptFunctionTheClientCallsByNameIsDefined) {
  std::set<std::string> defined = ProgramGlobalFunctions();
  const std::set<std::string> own = GlobalsTheScriptsDefine(DemoLoadedScripts(DemoXmlFiles()));
  ASSERT_EQ(own.count("UpdateWorld"), 1u) << "a frame step the demo defines in a loop";
  defined.insert(own.begin(), own.end());
  const std::map<std::string, std::string> calls = ClientScriptCalls();
  // The walk found the calls of each kind: a plain call, a gate of the
  // world's frame, a call on the script state, an actor's script, a pick-up
  // script.
  for (const char* known : {"UpdateLevelUI", "UpdateWorld", "GetDmgNumScale", "GetTeamItemNo", "Actor_Pickup"}) {
    ASSERT_EQ(calls.count(known), 1u) << known;
  }
  for (const auto& [call, where] : calls) EXPECT_EQ(defined.count(call), 1u) << call << ", called in " << where;
}

// The effects the client's code names, with the file that names one: every
// text of an effect's shape ("e_", "ef_", "eff_" or "EF_" and a name).
// Names that end in "_" are the heads of names made at run time; the UI
// models the client makes and names itself (and the character creation's
// model in its view), and the scene node it looks for in an item's
// enchant scene, are no effects.
TEST(DemoScriptNamesTest, EveryEffectTheClientNamesIsInTheEffectTable) {
  std::set<std::string> effects;
  VisitXmlElements(DemoXmlFiles().at("effect.xml"), [&](const TiXmlElement& element) {
    if (std::string(element.Value()) == "ITEM" && element.Attribute("ID") != nullptr) effects.insert(element.Attribute("ID"));
  });
  ASSERT_EQ(effects.count("e_spotlight"), 1u) << "the effect table";
  const std::set<std::string> notEffects = {"ef_ms_rank",    "ef_ms_rank_NIF",       "ef_endspot",
                                            "ef_endspot_NIF", "ef_UImix_01",          "ef_UImix_01_NIF",
                                            "ef_UImix_01_SUCC_NIF", "ef_UImix_01_FAIL_NIF", "ef_Create_cha_01",
                                            "ef_enchant_01"};
  static const std::regex s_kEffect("\"((e|ef|eff|EF)_\\w*[A-Za-z0-9])\"");
  std::map<std::string, std::string> named;
  for (const QuotedLine& line : ClientQuotedLines()) {
    const std::string& text = line.text;
    for (auto at = std::sregex_iterator(text.begin(), text.end(), s_kEffect); at != std::sregex_iterator(); ++at) {
      if (notEffects.count((*at)[1].str()) == 0) named.emplace((*at)[1].str(), line.file);
    }
  }
  for (const std::string& name : notEffects) EXPECT_EQ(effects.count(name), 0u) << name << " is no effect";
  ASSERT_EQ(named.count("e_level_up"), 1u) << "the walk";
  for (const auto& [name, where] : named) EXPECT_EQ(effects.count(name), 1u) << name << ", named in " << where;
}

// The text numbers the client shows in the demo's windows: in every client
// source that names a window of the demo's layouts (a top-level ID, as a
// wide text), the numbers its text calls name (the text itself, its
// formatted kinds, the warning, chat, message-box and PvP lines).
std::map<long, std::string> ClientTextsOfTheDemosWindows(const std::map<std::string, TiXmlDocument>& xml) {
  std::set<std::string> windows;
  for (const auto& [name, document] : xml) {
    if (name.rfind("UI/", 0) != 0 || document.RootElement() == nullptr) continue;
    for (const TiXmlElement* window = document.RootElement()->FirstChildElement(); window != nullptr;
         window = window->NextSiblingElement()) {
      if (window->Attribute("ID") == nullptr) continue;
      std::string id = window->Attribute("ID");
      for (char& c : id) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      windows.insert(id);
    }
  }
  static const std::regex s_kWindow("L\"([A-Za-z_]\\w*)\"");
  static const std::regex s_kText(
      "(^|[^A-Za-z0-9_])(TTW|FormatTTW|FormatTTWOrEmpty|FormatTT|AddWarnDataTT|AddWarnDataByTextNo|ShowTextMsgBox|"
      "ShowPvPMessage|AddChatLineTT|ShowMsgBoxLogTT|LineTT|ExpeditionLogTT|FriendLogTT|WarnWithTitle)\\s*\\(\\s*"
      "([0-9]+)\\s*[,)]");
  std::map<std::string, std::vector<const std::string*>> byFile;
  for (const QuotedLine& line : ClientQuotedLines()) byFile[line.file].push_back(&line.text);
  std::map<long, std::string> named;
  for (const auto& [file, lines] : byFile) {
    bool demoWindow = false;
    for (const std::string* line : lines) {
      for (auto at = std::sregex_iterator(line->begin(), line->end(), s_kWindow);
           !demoWindow && at != std::sregex_iterator(); ++at) {
        std::string id = (*at)[1];
        for (char& c : id) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        demoWindow = windows.count(id) != 0;
      }
    }
    if (!demoWindow) continue;
    std::istringstream text(vtest::ReadFile(vtest::RepoPath(file)));
    for (std::string line; std::getline(text, line);) {
      // Every form's name holds one of these.
      if (line.find("TT") == std::string::npos && line.find("Text") == std::string::npos &&
          line.find("PvPMessage") == std::string::npos && line.find("WarnWith") == std::string::npos) {
        continue;
      }
      for (auto at = std::sregex_iterator(line.begin(), line.end(), s_kText); at != std::sregex_iterator(); ++at) {
        named.emplace(std::stol((*at)[3]), file);
      }
    }
  }
  return named;
}

TEST(DemoScriptNamesTest, EveryTextTheClientShowsInTheDemosWindowsIsInItsTextTable) {
  const std::map<std::string, TiXmlDocument> xml = DemoXmlFiles();
  std::set<long> texts;
  VisitXmlElements(xml.at("TextTable.xml"), [&](const TiXmlElement& element) {
    if (std::string(element.Value()) == "TEXT" && element.Attribute("ID") != nullptr) {
      texts.insert(std::stol(element.Attribute("ID")));
    }
  });
  const std::map<long, std::string> named = ClientTextsOfTheDemosWindows(xml);
  // The walk found the numbers of each kind: a text, a formatted one, a
  // warning, a PvP line.
  for (const long known : {340L, 926L, 951L, 400406L}) ASSERT_EQ(named.count(known), 1u) << known;
  for (const auto& [number, where] : named) {
    EXPECT_EQ(texts.count(number), 1u) << number << ", named in " << where;
  }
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
