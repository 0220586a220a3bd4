#pragma once
// Start-up loading of the definition tables.
#include <cstdint>
#include <string>

// Every definition manager group that start-up builds.
constexpr uint32_t kStartUpUpdateType = 0x21fbee7f;

// Loads the table dump from the folder (which ends with its separator) into
// the table manager, hands the tables to the definition managers and queues
// the resource and quest XML files. False when the dump cannot be read; the
// caller then stops start-up. A definition build that fails is logged
// ("Table Build failed") and changes nothing of the result.
bool LoadTBData(const std::wstring& folder);

// Queues the XML files that the resource and quest reward tables name.
bool LoadTBDataResources();
