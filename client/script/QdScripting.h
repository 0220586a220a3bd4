#pragma once
// Opening the script state, registering the bindings, running script text
// and files, and moving file runs asked for by other threads onto the main
// thread.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "client/script/ScriptLimits.h"
#include "platform/win32/WindowHandle.h"

struct lua_State;

// Where script text comes from; text of any other origin (network, chat)
// never runs as a chunk.
enum class EScriptSource : uint8_t { Pack = 1, Layout = 2, Literal = 3 };

struct QdScriptSettings {
  bool usePack = false;
  std::string packPath = "../script.dat";
  std::string folder = "../script/";
  // The "luadebug" option: host, comma, port, when no option reader is set.
  std::string luaDebug;
  // What one run of script code entered from native code may take (a chunk,
  // a call by name): instructions and time; the start script and
  // "LoadingChecker" get the larger budget. Past it the run ends with an
  // error naming it. The memory cap holds for the whole script state; a run
  // asking for more ends with a memory error.
  ScriptLimits::Budgets limits;
};

namespace QdScripting {

void Configure(const QdScriptSettings& settings);
// Where Init finds the "luadebug" option (the program's command line); an
// empty answer leaves the settings' value.
using DebugOptionReader = std::string (*)();
void SetDebugOptionReader(DebugOptionReader pfnReader);
// The application's main window, which the debugger brings to the
// foreground when it lets a stopped script go on.
using MainWindowReader = HWND (*)();
void SetMainWindowReader(MainWindowReader pfnReader);
// The application's frame number, under which DoBuffer's timings are kept.
using FrameCounter = uint32_t (*)();
void SetFrameCounter(FrameCounter pfnCounter);
// Opens the state, registers every binding group, clears the queue and
// makes the calling thread the main thread.
bool Init();
// Starts the debugger of the "luadebug" option; false when there is none or
// it cannot connect (the peer must be on this machine).
bool StartDebugger(lua_State* L);
// The runtime's own groups, then those the libraries above it added, in the
// order their installers ran. Where two groups publish one name, the
// feature's group runs after the window layer's, as in the table of
// groups, so this order gives scripts the same names.
std::vector<void (*)(lua_State*)> RegistrationOrder();
void RegisterAll(lua_State* L);

// False for null or empty text, an unknown source, a compile or run-time
// error; otherwise the chunk's first result: a boolean's value, a number
// when it is not 0, false for anything else.
bool DoBuffer(const char* text, size_t length, EScriptSource source);
void DoString(const char* text, EScriptSource source);
// Runs the file at once on the main thread; other threads queue it for the
// next Update. False when the file was refused, could not be read or raised
// an error; true when it ran through or was queued.
bool DoFile(const char* name);
// Names that would leave the script root (absolute, "..") are refused.
bool RunFile(const char* name);
void Update();
// The files the remote debugger asked to run, once a frame.
void RunDebuggerRequests();
bool Terminate();
// The network's clean-up after a lost connection. The file cache it would
// release belongs to the file-optimise switch, which stays off here.
void OnDisconnect();

// The start script ("init_basic.lua", "init_single.lua" in single mode, or
// the option's name) and its "LoadingChecker" answer.
bool RunStartScript(bool singleMode, const char* initScriptOption);

// Text from outside (a chat command, a server text) may only call a global
// function allowed here, with its words as string arguments.
void AllowOutsideCall(const std::string& name);
bool CallOutsideText(const std::string& line);

}  // namespace QdScripting
