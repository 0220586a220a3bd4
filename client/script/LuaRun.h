#pragma once
// Compiling and running script text under the error handler, and reporting
// errors through the script's "_ALERT" function.
#include <cstddef>
#include <string>

struct lua_State;

namespace lua_tinker {

// Compiles text only: precompiled chunks are refused with a compile error,
// since bytecode can break the virtual machine's memory safety.
int LoadChunk(lua_State* L, const char* bytes, size_t length, const char* chunkName);

// lua_pcall as one run of the state's limits, named for its reports; a run
// refused memory is reported here, after a full collection.
int ProtectedCall(lua_State* L, int args, int results, int handler, const char* runName);

// Formats at most 4095 characters and hands them to "_ALERT" under a
// protected call; without "_ALERT" to standard output, and when "_ALERT"
// itself fails, to standard error.
void print_error(lua_State* L, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Message handler of every protected call: the message, then the call stack.
int ErrorHandler(lua_State* L);
// At most MAX_STACK_LINES levels, then "\t..." when there are more.
void PrintCallStack(lua_State* L, int level);
constexpr int MAX_STACK_LINES = 64;
// A listing of every value on the stack, through print_error.
void PrintStack(lua_State* L);

// Each leaves the stack as it found it; errors are reported, and the two
// runs of whole chunks answer false after one. The run is named `runName`,
// or by the start of its text.
bool dobuffer(lua_State* L, const char* bytes, size_t length, const char* chunkName = "lua_tinker::dobuffer()",
              const char* runName = nullptr);
void RunScriptString(lua_State* L, const char* text);
// The path is read as a file of the disk; its name is the chunk's name.
bool RunScriptFile(lua_State* L, const char* path, const char* runName = nullptr);

// The start of a chunk's text, as the name of its run.
std::string TextRunName(const char* text, size_t length);

}  // namespace lua_tinker
