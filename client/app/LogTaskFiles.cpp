/*
 * Both functions fetch the same log task singleton and configure it id by id. InitLogFiles numbers
 * the names by their place in the table, so that order decides which file an id gets, and
 * SetLogLevels later changes levels by id alone.
 */
#include "client/app/LogTaskFiles.h"

#include "base/log/QdLogWorker_Wrapper_Task.h"
#include "base/log/tagInitLogDesc.h"
#include "base/memory/TSingleton.h"

namespace {

constexpr const wchar_t* kLogTaskNames[] = {L"Main_",  L"Core_",      L"Info_",      L"SState_", L"UState_",
                                            L"Count_", L"LiveCheck_", L"HeartBeat_", L"Chat_",   L"Caution_"};
// Id 8, whose file is "HeartBeat_", is not listed, so SetLogLevels leaves its level as it was.
constexpr uint32_t kLeveledLogIds[] = {1, 2, 4, 5, 6, 7, 9, 10, 3, 11};

}  // namespace

void InitLogFiles(const std::wstring& kPrefix, const std::wstring& kFolder, uint32_t uiOutputs, int32_t iLevel,
                  const std::wstring& kBaseFolder) {
  QdLogWorker_Wrapper_Task& kTask = Kt::TSingleton<QdLogWorker_Wrapper_Task>::Instance();
  uint32_t uiLogId = 1;
  for (const wchar_t* pcName : kLogTaskNames) {
    tagInitLogDesc kDesc;
    kDesc.m_dwLogID = uiLogId++;
    kDesc.m_dwOutputFlags = uiOutputs;
    kDesc.m_kFolder = kBaseFolder + kFolder;
    kDesc.m_kLogName = kPrefix + pcName;
    kDesc.m_iMaxLevel = iLevel;
    kTask.Init(kDesc);
  }
}

void SetLogLevels(int32_t iLevel) {
  QdLogWorker_Wrapper_Task& kTask = Kt::TSingleton<QdLogWorker_Wrapper_Task>::Instance();
  for (uint32_t uiLogId : kLeveledLogIds) kTask.SetMaxLevel(uiLogId, iLevel);
}
