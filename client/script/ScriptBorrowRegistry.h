#pragma once
// Native objects that scripts may hold borrowed pointers to. A pointer gets a
// generation when it is first handed to a script; the object leaves when it
// is destroyed, so a script value kept longer sees a different generation
// and reads as empty instead of touching freed memory.
#include <cstdint>

namespace ScriptBorrowRegistry {

// The object's current generation, entering it with a new one when absent.
uint32_t Enter(const void* object);
// The object's generation, 0 when it is not entered.
uint32_t Generation(const void* object);
void Leave(const void* object);

}  // namespace ScriptBorrowRegistry
