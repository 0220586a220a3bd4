#pragma once
// Drives the stream steps of single objects for the scene tests: the load
// and link steps over hand-made bytes with a chosen file version, the save
// step into bytes, and whole files saved and loaded back.
#include <cstdint>

#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiObject.h"
#include "engine/system/NiMemoryStream.h"
#include "engine/system/NiPointer.h"
#include "testing/Fixture.h"

namespace scenetest {

constexpr uint32_t CURRENT = NiNIFStream::CURRENT_VERSION;

// What the base classes of an object read before its own fields: the group
// index that files of 5.0.0.6 to 10.1.0.113 give every object (0, none).
vtest::Bytes BaseFields(uint32_t uiVersion);
// What each streamed base class reads before a derived class's own fields,
// for an object whose base parts hold their defaults (no name, no extra
// data, no controllers, identity transform, no properties, no collision
// object, no children, no effects).
vtest::Bytes ObjectNETFields(uint32_t uiVersion);
vtest::Bytes AVObjectFields(uint32_t uiVersion);
vtest::Bytes NodeFields(uint32_t uiVersion);
// A dynamic effect's: switched on, no unaffected nodes.
vtest::Bytes DynamicEffectFields(uint32_t uiVersion);
vtest::Bytes ExtraDataFields(uint32_t uiVersion);
vtest::Bytes ControllerFields(uint32_t uiVersion);
// The same for a render property: files before 10.0.1.2 add the old
// combined property flags.
vtest::Bytes PropertyBaseFields(uint32_t uiVersion, uint16_t usOldFlags = 0);
// A spatial object's or node's fields with the given flag word as stored in
// the file; files before 10.0.1.2 leave it in the stream for derived classes
// (after the old layout conversions of files before 5.0.0.19).
vtest::Bytes AVObjectFields(uint32_t uiVersion, uint16_t usStoredFlags);
vtest::Bytes NodeFields(uint32_t uiVersion, uint16_t usStoredFlags);
// The flag word a default spatial object stores at the version.
uint16_t DefaultAVObjectFlags(uint32_t uiVersion);

// Runs the object's load and link steps over the bytes (link ids must be
// null), with the old flag word a base class would have left in the stream.
// Returns the bytes consumed; pbFailed reports a failed load.
uint32_t LoadSteps(NiObject& kObject, uint32_t uiVersion, const vtest::Bytes& kBytes, bool* pbFailed = nullptr,
                   uint16_t usLegacyFlags = 0);
// The bytes a save step writes.
template <class Save>
vtest::Bytes Written(Save fnSave) {
  NiNIFStream kStream;
  NiMemoryStream kOut;
  kStream.SetOutputStream(&kOut);
  fnSave(kStream);
  const auto* pucBytes = static_cast<const uint8_t*>(kOut.GetBuffer());
  return vtest::Bytes(pucBytes, pucBytes + kOut.GetSize());
}
// The bytes of the object's save step (objects it links to save as null).
vtest::Bytes SaveStep(NiObject& kObject);
// Saves the object as a whole file and loads it back; the first top-level
// object of the load, or null.
NiPointer<NiObject> RoundTrip(NiObject* pkObject);

void PutF32(vtest::Bytes& kOut, float fValue);

}  // namespace scenetest
