#pragma once
// The keywords of world events and the program-wide list of reading errors.
#include <cstdint>
#include <string>

#include "base/text/vstring.h"

class QdWorldEvent;
class TiXmlNode;

struct SWorldEventError {
  Kt::vstring Text;
};

class QdWorldEventUtil {
 public:
  // Usage masks of target types.
  static constexpr uint8_t kInCondition = 1;
  static constexpr uint8_t kInAction = 2;

  static bool GetTargetTypeID(const std::string& keyword, uint8_t usage, int32_t& out);
  // "Unknown" for a number without a row.
  static std::string GetTargetTypeName(int32_t type);
  static bool GetConditionTypeID(const std::string& keyword, int32_t& out);
  static bool IsConditionNeedValue(int32_t type);
  // Empty for a number without a row.
  static std::string GetConditionTypeName(int32_t type);
  static bool GetActionTypeID(const std::string& keyword, int32_t& out);
  static bool IsActionNeedValue(int32_t type);
  // "Unknown" for a number without a row.
  static std::string GetActionTypeName(int32_t type);

  static void AddError(const SWorldEventError& error);
  // An error located at the node and the event (either may be null).
  static void AddError(const std::wstring& message, const QdWorldEvent* event, const TiXmlNode* node);
  // True for an empty list; else logs every error, empties the list and
  // answers false.
  static bool DisplayResult();
};
