#pragma once
// Compiling and running script text under the error handler, and reporting
// errors through the script's "_ALERT" function.
#include <cstddef>

struct lua_State;

namespace lua_tinker {

// Compiles text only: precompiled chunks are refused with a compile error,
// since bytecode can break the virtual machine's memory safety.
int LoadChunk(lua_State* L, const char* bytes, size_t length, const char* chunkName);

// Formats at most 4095 characters and hands them to "_ALERT" under a
// protected call; without "_ALERT" to standard output, and when "_ALERT"
// itself fails, to standard error.
void print_error(lua_State* L, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Message handler of every protected call: the message, then the call stack.
int ErrorHandler(lua_State* L);
void PrintCallStack(lua_State* L, int level);
// A listing of every value on the stack, through print_error.
void PrintStack(lua_State* L);

// Each leaves the stack as it found it; errors are reported, not returned.
void dobuffer(lua_State* L, const char* bytes, size_t length, const char* chunkName = "lua_tinker::dobuffer()");
void RunScriptString(lua_State* L, const char* text);
// The path is read as a file of the disk; its name is the chunk's name.
void RunScriptFile(lua_State* L, const char* path);

}  // namespace lua_tinker
