/*
 * Parses XML and compiles Lua without running it, so that a broken source becomes a fault.
 */
#include "tools/demodata/DemoChecks.h"

#include <tinyxml.h>

#include <lua.hpp>

#include "tools/demodata/DemoFaults.h"

namespace demodata {

bool CheckDemoXml(const std::string& file, const std::string& text, DemoFaults& faults) {
  TiXmlDocument document;
  document.Parse(text.c_str());
  if (!document.Error()) {
    // A text with only a comment parses without error yet has no root.
    if (document.RootElement() != nullptr) return true;
    faults.Add(file, 0, "no root element");
    return false;
  }
  faults.Add(file, document.ErrorRow(), document.ErrorDesc());
  return false;
}

bool CheckDemoLua(const std::string& file, const std::string& text, DemoFaults& faults) {
  lua_State* state = luaL_newstate();
  // The leading "=" makes Lua use the file name unaltered in its messages.
  const std::string chunk = "=" + file;
  const bool compiled = luaL_loadbuffer(state, text.data(), text.size(), chunk.c_str()) == 0;
  if (!compiled) {
    // The message is "file:line: what" already.
    const char* message = lua_tostring(state, -1);
    faults.Add(message != nullptr ? message : file, 0, "does not compile");
  }
  // The message belongs to the state, so it is used before closing.
  lua_close(state);
  return compiled;
}

}  // namespace demodata
