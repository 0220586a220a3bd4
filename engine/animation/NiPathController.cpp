/*
 * Moves a scene object along an NiPathCurve by writing its translation, and its rotation when the
 * curve has the FOLLOW flag. The curve holds the keys, the settings and the math, while the code
 * here supplies the target, the scaled time and the key range. Cloning, streaming and comparison
 * deal with the NiTimeController part first and then pass the rest to the curve.
 */
#include "engine/animation/NiPathController.h"

#include "engine/scene/NiAVObject.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiPathController, NiTimeController);

namespace {

constexpr uint32_t VERSION_OWN_PATH_FLAGS = 0x0A000102;  // 10.0.1.2

}  // namespace

NiPathController::NiPathController() = default;

NiPathController::~NiPathController() = default;

void NiPathController::SetPercentKeys(NiAnimationKey* pkKeys, uint32_t uiCount, NiAnimationKey::KeyType eType) {
  m_kCurve.SetPercentKeys(pkKeys, uiCount, eType);
  const NiFloatData* pkData = m_kCurve.GetPercentData();
  // An empty key list leaves the earlier key range in place. Otherwise keys at times 0, 2 and 5
  // give the range 0 to 5.
  if (pkData->GetNumKeys() == 0) return;
  m_fLoKeyTime = pkData->GetKeyAt(0)->m_fTime;
  m_fHiKeyTime = pkData->GetKeyAt(pkData->GetNumKeys() - 1)->m_fTime;
}

void NiPathController::Update(float fTime) {
  auto* pkObject = NiDynamicCast<NiAVObject>(m_pkTarget);
  if (!pkObject || !m_kCurve.CanEvaluate() || SkipUpdate(fTime)) return;
  const bool bFollow = m_kCurve.GetFlag(NiPathCurve::FOLLOW);
  NiPoint3 kPosition;
  NiMatrix3 kRotate;
  m_kCurve.Evaluate(m_fLastScaledTime, kPosition, bFollow ? &kRotate : nullptr);
  // Without FOLLOW the target keeps whatever rotation it already has.
  if (bFollow) pkObject->SetRotate(kRotate);
  pkObject->SetTranslate(kPosition);
}

bool NiPathController::TargetIsRequiredType() const { return NiIsKindOf(&NiAVObject::ms_kTypeRecord, m_pkTarget); }

NiObject* NiPathController::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiPathController;
  CopyMembers(pkClone, kContext);
  pkClone->m_kCurve.CopyFrom(m_kCurve);
  return pkClone;
}

void NiPathController::LoadFromStream(NiNIFStream& kStream) {
  NiTimeController::LoadFromStream(kStream);
  const bool bFlagsStored = kStream.GetFileVersion() >= VERSION_OWN_PATH_FLAGS;
  // The low five bits of the old word hold the timing flags, so the path flags start at bit 5:
  // 0x640 becomes 0x32, which is OPEN_CURVE, CONSTANT_VELOCITY and FOLLOW.
  if (!bFlagsStored) m_kCurve.SetFlags(static_cast<uint16_t>(kStream.GetLegacyFlags() >> 5));
  m_kCurve.LoadFields(kStream, bFlagsStored);
}

void NiPathController::LinkFromStream(NiNIFStream& kStream) {
  NiTimeController::LinkFromStream(kStream);
  m_kCurve.Link(kStream);
}

bool NiPathController::RegisterForSave(NiNIFStream& kStream) {
  if (!NiTimeController::RegisterForSave(kStream)) return false;
  m_kCurve.RegisterData(kStream);
  return true;
}

void NiPathController::SaveToStream(NiNIFStream& kStream) {
  NiTimeController::SaveToStream(kStream);
  m_kCurve.SaveFields(kStream);
}

bool NiPathController::IsEqual(const NiObject* pkOther) const {
  // The cast is reached only once the base comparison has passed.
  return NiTimeController::IsEqual(pkOther) &&
         m_kCurve.IsEqual(static_cast<const NiPathController*>(pkOther)->m_kCurve);
}

void NiPathController::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiTimeController::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
}
