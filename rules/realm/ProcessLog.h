#pragma once
// A process's standard set of eleven logs: registration under one folder
// and process name, outputs and levels of ten of them at once, and one-line
// posts to the information and caution logs.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/log/tagInitLogDesc.h"

namespace processlog {

constexpr uint32_t kInfoLog = 4;
constexpr uint32_t kCautionLog = 3;
// The logs whose outputs and levels change together; the live-check log
// (8) keeps its own.
constexpr std::array<uint32_t, 10> kSharedSettingLogs = {1, 2, 4, 5, 6, 7, 9, 10, 3, 11};

// The eleven registrations in order. The folder is root + name; the caution
// and hack logs go to root + "CautionLog" and root + "HackLog".
std::vector<tagInitLogDesc> ProcessLogDescs(const std::wstring& folder, const std::wstring& name,
                                            const std::wstring& root, int32_t outputs, int32_t maxLevel,
                                            const std::string& locale);

}  // namespace processlog

// Starts the log task and registers the eleven logs; `folder` receives
// root + name. Returns 0.
int32_t InitProcessLog(std::wstring& folder, const std::wstring& name, int32_t outputs, int32_t maxLevel,
                       const std::wstring& root);
void SetAllLogOutputs(int32_t outputs);
void SetAllLogLevels(int32_t maxLevel);
void WriteInfoLog(int32_t level, const std::wstring& text);
void WriteCautionLog(int32_t level, const std::wstring& text);
// Stops in an attached debugger; does nothing without one.
void DebugBreakHere();
