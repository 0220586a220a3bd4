#pragma once
// Raw engine buffers and the process-wide allocator they come from. Engine
// allocation is valid only between NiMemoryStartup and NiMemoryShutdown:
// outside that window requests are refused (null) and releases ignored.
#include <cstddef>

class NiAllocator;

// Installs the allocator (not owned) and initialises it.
void NiMemoryStartup(NiAllocator* allocator);
// Shuts the allocator down and uninstalls it.
void NiMemoryShutdown();
bool NiMemoryIsStarted();
// The installed allocator, or null outside start-up.
NiAllocator* NiMemoryGetAllocator();

// Size 0 is served as 1 byte. Null on failure.
void* NiMemAlloc(size_t size);
// Size 0 releases the block and returns null; a null block allocates.
void* NiMemRealloc(void* block, size_t size);
void NiMemFree(void* block);

void* NiMemAlignedAlloc(size_t size, size_t alignment);
void* NiMemAlignedRealloc(void* block, size_t size, size_t alignment);
void NiMemAlignedFree(void* block);

// A copy of the text in an engine buffer; null gives null.
char* NiMemStrDup(const char* text);
bool NiMemIsValidAddress(const void* block);
