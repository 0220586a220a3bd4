#pragma once
// The log task's log ids of the client: their files and levels.
#include <cstdint>
#include <string>

// Registers log ids 1 to 10 with the log task, named "Main_", "Core_",
// "Info_", "SState_", "UState_", "Count_", "LiveCheck_", "HeartBeat_",
// "Chat_" and "Caution_" after the prefix, in base folder + folder, with
// the output flags and the maximum level.
void InitLogFiles(const std::wstring& kPrefix, const std::wstring& kFolder, uint32_t uiOutputs, int32_t iLevel,
                  const std::wstring& kBaseFolder);
// The level of log ids 1, 2, 4, 5, 6, 7, 9, 10, 3 and 11, in this order.
void SetLogLevels(int32_t iLevel);
