#pragma once
// How every reader of quest data reports its errors: to the handler the
// program installed, or into one program-wide list that DisplayResult
// writes to the log and empties.
#include <cstdint>
#include <string>

#include "base/text/vstring.h"

namespace QdQuestInfoVerifyUtil {

enum EErrorType : int32_t {
  ET_None = 0,
  ET_ParseError = 1,
  ET_DataError = 2,
  ET_LogicalError = 3,
};

struct SQuestInfoError {
  SQuestInfoError() = default;
  // A record for the quest being read; Set fills each report in turn.
  SQuestInfoError(const std::string& sourceName, int32_t questId) : kSourceName(sourceName), iQuestID(questId) {}
  SQuestInfoError(EErrorType type, const std::string& sourceName, int32_t questId, const wchar_t* function,
                  int32_t line, const Kt::vstring& message)
      : eType(type), kSourceName(sourceName), iQuestID(questId), pszFunction(function), iLine(line),
        kMessage(message) {}

  void Set(EErrorType type, const wchar_t* function, int32_t line, const Kt::vstring& message) {
    eType = type;
    pszFunction = function;
    iLine = line;
    kMessage = message;
  }

  EErrorType eType = ET_None;
  std::string kSourceName;
  int32_t iQuestID = 0;
  const wchar_t* pszFunction = nullptr;
  int32_t iLine = 0;
  Kt::vstring kMessage;
};

using ErrorHook = void (*)(const SQuestInfoError*);

// Installed once at start-up; null sends reports to the list again.
void SetErrorHook(ErrorHook hook);
void SetDisplayHook(ErrorHook hook);

void AddError(const SQuestInfoError& error);
// Fills the record with a parse error and reports it.
void AddParseError(SQuestInfoError& error, const wchar_t* function, int32_t line, const Kt::vstring& message);
// True for an empty list; else writes and empties it and answers false.
bool DisplayResult();
std::wstring GetErrorTypeName(int32_t type);
bool VerifyEventArgumentCount(SQuestInfoError& error, size_t expected, size_t actual, const char* element,
                              const std::wstring& type, const std::wstring& value, const wchar_t* example);

}  // namespace QdQuestInfoVerifyUtil
