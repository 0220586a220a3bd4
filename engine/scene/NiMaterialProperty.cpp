/*
 * Creates, copies, streams and compares a material's four colours, shine and alpha. Loading and
 * saving walk the fields in one fixed order with no tag between them, so a change to one needs the
 * same change in the other. Index, revision and renderer data belong to a single instance:
 * cloning, streaming and comparing here leave them out.
 */
#include "engine/scene/NiMaterialProperty.h"

#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiRenderer.h"
#include "engine/scene/NiStreamMath.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiMaterialProperty, NiProperty);

std::atomic<int32_t> NiMaterialProperty::ms_iNextIndex{1};

// fetch_add returns the value before the addition, so the counter holds the last index given out:
// it starts at 1 and the first material gets 2. Being atomic, it gives materials built on several
// threads different indices.
NiMaterialProperty::NiMaterialProperty() : m_iIndex(ms_iNextIndex.fetch_add(1) + 1) {}

NiMaterialProperty::~NiMaterialProperty() { NiRenderer::ReleaseMaterial(this); }

// The clone gets its own index and starts at revision 1.
NiObject* NiMaterialProperty::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiMaterialProperty;
  CopyMembers(pkClone, kContext);
  pkClone->m_amb = m_amb;
  pkClone->m_diff = m_diff;
  pkClone->m_spec = m_spec;
  pkClone->m_emit = m_emit;
  pkClone->m_fShine = m_fShine;
  pkClone->m_fAlpha = m_fAlpha;
  return pkClone;
}

// Every version holds the same fields; the old property flags are unused.
void NiMaterialProperty::LoadFromStream(NiNIFStream& kStream) {
  NiProperty::LoadFromStream(kStream);
  // Reads straight into the fields, past SetValue, so loading does not move the revision.
  for (NiColor* pkColor : {&m_amb, &m_diff, &m_spec, &m_emit}) NiLoadColor(kStream, *pkColor);
  kStream.ReadValue(m_fShine);
  kStream.ReadValue(m_fAlpha);
}

void NiMaterialProperty::SaveToStream(NiNIFStream& kStream) {
  NiProperty::SaveToStream(kStream);
  for (const NiColor* pkColor : {&m_amb, &m_diff, &m_spec, &m_emit}) NiSaveColor(kStream, *pkColor);
  kStream.WriteValue(m_fShine);
  kStream.WriteValue(m_fAlpha);
}

bool NiMaterialProperty::IsEqual(const NiObject* pkOther) const {
  if (!NiProperty::IsEqual(pkOther)) return false;
  const auto* pkMaterial = static_cast<const NiMaterialProperty*>(pkOther);
  // Floats are compared exactly, with no tolerance.
  return m_amb == pkMaterial->m_amb && m_diff == pkMaterial->m_diff && m_spec == pkMaterial->m_spec &&
         m_emit == pkMaterial->m_emit && m_fShine == pkMaterial->m_fShine && m_fAlpha == pkMaterial->m_fAlpha;
}

void NiMaterialProperty::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiProperty::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(m_amb.GetDebugString("m_amb"));
  kLines.Add(m_diff.GetDebugString("m_diff"));
  kLines.Add(m_spec.GetDebugString("m_spec"));
  kLines.Add(m_emit.GetDebugString("m_emit"));
  kLines.Add(NiMakeDebugString("m_fShine", m_fShine));
  kLines.Add(NiMakeDebugString("m_fAlpha", m_fAlpha));
}
