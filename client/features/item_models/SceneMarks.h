#pragma once
// The artists' marks in a scene node's "UserPropBuffer" text.
class NiAVObject;

namespace ItemMarks {

// Whether the object's user-property text holds the text, in any case or
// exactly; false without that text.
bool UserPropContainsNoCase(const NiAVObject& kObject, const char* pcText);
bool UserPropContains(const NiAVObject& kObject, const char* pcText);
bool HasNoColorChange(const NiAVObject& kObject);

}  // namespace ItemMarks
