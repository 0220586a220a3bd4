#pragma once
// The exports of the messenger library that the program imports. On Linux
// the stand-in FakeMessenger provides them; arguments that were 32 bits on
// Windows and carry pointers are pointer-sized here.
#include <cstddef>
#include <cstdint>

extern "C" {
// Sends a sealed request block for the request code. On entry *reply is the
// caller's reply area and *replyLength its size; 1 means a sealed reply
// exists, either in that area or in library memory (*reply replaced, to be
// released with ZRCO_MemoryFree). Any other value: no reply.
uint32_t ZRCO_CallZRFunc(uint32_t code, const uint8_t* request, uint8_t** reply, uint32_t* replyLength);
uint32_t ZRCO_MemoryFree(void* block);
uint32_t ZRCO_SetLocale(uint32_t localeId);
uint32_t ZRCO_SetLocaleAndRegion(uint32_t localeId, uint32_t regionCode);
uint32_t ZRCO_SetPatchOption(uint32_t value);
uint32_t ZRCO_SetUseFriendModuleOption(uint32_t value);
uint32_t ZRCO_SetUseTVLOption(uint32_t value);
uint32_t ZRCO_SetVersionFileUrlW(const char16_t* url);
// Not an export: what the heap knows of a block the library handed out (its
// size query on Windows), so that a block's own length word can be checked;
// 0 for a pointer the library did not hand out.
size_t ZRCO_MemorySize(const void* block);
}
