/*
 * Searches a scene object's "UserPropBuffer" text for a mark. Both searches fetch the text through
 * one helper that answers null for a missing or an empty text, so neither reads a null string.
 */
#include "client/features/item_models/SceneMarks.h"

#include <cstring>

#include "engine/scene/NiAVObject.h"
#include "engine/scene/NiStringExtraData.h"
#include "engine/system/NiString.h"

namespace {

const char* UserPropText(const NiAVObject& kObject) {
  const auto* pkData = NiDynamicCast<NiStringExtraData>(kObject.GetExtraData("UserPropBuffer"));
  if (pkData == nullptr) return nullptr;
  const char* pcText = pkData->GetValue();
  return pcText != nullptr && *pcText != '\0' ? pcText : nullptr;
}

}  // namespace

namespace ItemMarks {

bool UserPropContainsNoCase(const NiAVObject& kObject, const char* pcText) {
  const char* pcUserProp = UserPropText(kObject);
  return pcUserProp != nullptr && NiString(pcUserProp).ContainsNoCase(pcText);
}

bool UserPropContains(const NiAVObject& kObject, const char* pcText) {
  const char* pcUserProp = UserPropText(kObject);
  return pcUserProp != nullptr && std::strstr(pcUserProp, pcText) != nullptr;
}

// The mark is matched in any case and anywhere in the text, so a longer word containing it counts
// too.
bool HasNoColorChange(const NiAVObject& kObject) { return UserPropContainsNoCase(kObject, "NoColorChange"); }

}  // namespace ItemMarks
