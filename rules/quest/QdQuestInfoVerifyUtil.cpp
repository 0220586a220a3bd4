/*
 * Sends each reported quest error either to an installed error hook or, without one, into a shared
 * list that a later DisplayResult call drains. The functions reach the list and both hooks through
 * State(), under one mutex. AddParseError and VerifyEventArgumentCount end in AddError, so their
 * reports follow that same path.
 */
#include "rules/quest/QdQuestInfoVerifyUtil.h"

#include <list>
#include <mutex>

#include "base/util/NeutralRegistry.h"
#include "rules/tables/TableLog.h"
#include "rules/units/RuleLog.h"

namespace QdQuestInfoVerifyUtil {
namespace {

struct SErrorState {
  std::mutex lock;
  std::list<SQuestInfoError> errors;
  ErrorHook errorHook = nullptr;
  ErrorHook displayHook = nullptr;
};

SErrorState& State() {
  // Allocated on first use and never deleted, so errors can still be reported while other static
  // objects are being destroyed.
  static SErrorState& state = *new SErrorState;
  return state;
}

}  // namespace

void SetErrorHook(ErrorHook hook) {
  std::lock_guard<std::mutex> lock(State().lock);
  State().errorHook = hook;
}

NEUTRAL_HOOK(QdQuestInfoVerifyUtil, SetErrorHook, [] {
  std::lock_guard<std::mutex> lock(State().lock);
  return State().errorHook != nullptr;
});

void SetDisplayHook(ErrorHook hook) {
  std::lock_guard<std::mutex> lock(State().lock);
  State().displayHook = hook;
}

void AddError(const SQuestInfoError& error) {
  SErrorState& state = State();
  ErrorHook hook = nullptr;
  {
    // The hook is copied under the lock and called after its release: the mutex is not recursive,
    // so a hook that itself called AddError or SetErrorHook would otherwise block on its own
    // thread.
    std::lock_guard<std::mutex> lock(state.lock);
    hook = state.errorHook;
    if (hook == nullptr) state.errors.push_back(error);
  }
  if (hook != nullptr) hook(&error);
}

void AddParseError(SQuestInfoError& error, const wchar_t* function, int32_t line, const Kt::vstring& message) {
  error.Set(ET_ParseError, function, line, message);
  AddError(error);
}

bool DisplayResult() {
  SErrorState& state = State();
  std::list<SQuestInfoError> errors;
  ErrorHook hook = nullptr;
  {
    std::lock_guard<std::mutex> lock(state.lock);
    // Swapping takes the whole list at once, so the output below runs without the lock and errors
    // added meanwhile wait for the next call.
    errors.swap(state.errors);
    hook = state.displayHook;
  }
  if (errors.empty()) return true;
  tablelog::Post(tablelog::kCautionLog, 1, "QdQuestInfoVerifyUtil::DisplayResult", __LINE__,
                 L"------------------ Quest Error Display Start ------------------");
  for (const SQuestInfoError& error : errors) {
    // A display hook replaces the log line per error; the start and end lines go to the log either
    // way.
    if (hook != nullptr) {
      hook(&error);
      continue;
    }
    rulelog::PostText(tablelog::kCautionLog, 1,
                      Kt::vstring(L"[") << GetErrorTypeName(error.eType) << L"]-F[" << error.kSourceName << L"]-[Q"
                                        << error.iQuestID << L"] " << error.kMessage);
  }
  tablelog::Post(tablelog::kCautionLog, 1, "QdQuestInfoVerifyUtil::DisplayResult", __LINE__,
                 L"------------------  Quest Error Display End  ------------------");
  return false;
}

std::wstring GetErrorTypeName(int32_t type) {
  switch (type) {
    case ET_None:
      return L"ET_None";
    case ET_ParseError:
      return L"ET_ParseError";
    case ET_DataError:
      return L"ET_DataError";
    case ET_LogicalError:
      return L"ET_LogicalError";
    default:
      return L"Unknown";
  }
}

bool VerifyEventArgumentCount(SQuestInfoError& error, size_t expected, size_t actual, const char* element,
                              const std::wstring& type, const std::wstring& value, const wchar_t* example) {
  if (expected == actual) return true;
  AddParseError(error, L"QdQuestInfoVerifyUtil::VerifyEventArgumentCount", __LINE__,
                Kt::vstring(L"Wrong Argument Count [TYPE='")
                    << type << L"' VALUE='" << value << L"'], Example) <" << element << L" TYPE='" << type
                    << L"' VALUE='" << example << L"'> ... </" << element << L">");
  return false;
}

}  // namespace QdQuestInfoVerifyUtil
