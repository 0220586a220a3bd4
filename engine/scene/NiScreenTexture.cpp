/*
 * Keeps the rectangles of a screen texture in one growing array, beside the texturing property
 * that names the texture. Drawing is left to the renderer, which gets this object through Draw and
 * is told to let go of it in the destructor. Loading takes two steps: LoadFromStream reads the
 * rectangles and a link ID, and LinkFromStream later turns that ID into the texturing property.
 * Until then a default-made object has no property, so the accessors check for null.
 */
#include "engine/scene/NiScreenTexture.h"

#include "engine/scene/NiCloneContext.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiRenderer.h"
#include "engine/scene/NiSameParts.h"

NiImplementTypeRecord(NiScreenTexture, NiObject);

bool NiScreenTexture::ScreenRect::operator==(const ScreenRect& kOther) const {
  return m_sPixTop == kOther.m_sPixTop && m_sPixLeft == kOther.m_sPixLeft && m_usPixWidth == kOther.m_usPixWidth &&
         m_usPixHeight == kOther.m_usPixHeight && m_usTexTop == kOther.m_usTexTop &&
         m_usTexLeft == kOther.m_usTexLeft && m_kColor == kOther.m_kColor;
}

NiScreenTexture::NiScreenTexture(NiTexture* pkTexture) : m_spTexProp(new NiTexturingProperty) {
  m_spTexProp->SetApplyMode(NiTexturingProperty::APPLY_REPLACE);
  m_spTexProp->SetBaseTexture(pkTexture);
  m_spTexProp->SetBaseClampMode(NiTexturingProperty::CLAMP_S_CLAMP_T);
}

// The body runs before the members are destroyed, so the renderer still finds the object whole
// when it releases its data.
NiScreenTexture::~NiScreenTexture() { NiRenderer::ReleaseScreenTexture(this); }

NiTexture* NiScreenTexture::GetTexture() const {
  return m_spTexProp ? m_spTexProp->GetBaseTexture() : nullptr;
}

void NiScreenTexture::SetApplyMode(NiTexturingProperty::ApplyMode eMode) {
  if (m_spTexProp) m_spTexProp->SetApplyMode(eMode);
}

void NiScreenTexture::Draw(NiRenderer* pkRenderer) {
  if (pkRenderer) pkRenderer->RenderScreenTexture(this);
}

// Starting from no storage, the capacity goes 1, 2, 4, 8, so five added rectangles leave room for
// eight. Growing moves the array, which makes references from GetScreenRect invalid.
void NiScreenTexture::Grow() {
  if (m_kScreenRects.size() == m_kScreenRects.capacity()) {
    m_kScreenRects.reserve(m_kScreenRects.empty() ? 1 : 2 * m_kScreenRects.capacity());
  }
}

uint32_t NiScreenTexture::AddScreenRect(int16_t sTop, int16_t sLeft, uint16_t usWidth, uint16_t usHeight,
                                        uint16_t usTexTop, uint16_t usTexLeft, const NiColorA& kColor) {
  Grow();
  m_kScreenRects.push_back(ScreenRect{sTop, sLeft, usWidth, usHeight, usTexTop, usTexLeft, kColor});
  // The index holds only until a rectangle before it is removed: after removing 0, the former 2 is
  // 1.
  return GetNumScreenRects() - 1;
}

void NiScreenTexture::RemoveScreenRect(uint32_t uiIndex) {
  if (uiIndex < m_kScreenRects.size()) m_kScreenRects.erase(m_kScreenRects.begin() + uiIndex);
}

NiObject* NiScreenTexture::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiScreenTexture;
  RegisterClone(pkClone, kContext);
  for (const ScreenRect& kRect : m_kScreenRects) {
    pkClone->AddScreenRect(kRect.m_sPixTop, kRect.m_sPixLeft, kRect.m_usPixWidth, kRect.m_usPixHeight,
                           kRect.m_usTexTop, kRect.m_usTexLeft, kRect.m_kColor);
  }
  // The clone shares the texturing property, so SetApplyMode on either object affects both. The
  // rectangles are its own copies, and the renderer data stays null.
  pkClone->m_spTexProp = m_spTexProp;
  pkClone->m_usChangeFlags = m_usChangeFlags;
  return pkClone;
}

void NiScreenTexture::LoadFromStream(NiNIFStream& kStream) {
  NiObject::LoadFromStream(kStream);
  uint32_t uiCount = 0;
  // The count is checked against the streamed size before anything is stored: 10 rectangles stand
  // for 280 bytes. A refused count is treated as none.
  if (!kStream.ReadValue(uiCount) || !kStream.CheckArraySize(uiCount, STREAMED_RECT_SIZE)) uiCount = 0;
  m_kScreenRects.clear();
  for (uint32_t i = 0; i < uiCount && !kStream.LoadFailed(); ++i) {
    ScreenRect kRect;
    kStream.ReadValue(kRect.m_sPixTop);
    kStream.ReadValue(kRect.m_sPixLeft);
    kStream.ReadValue(kRect.m_usPixWidth);
    kStream.ReadValue(kRect.m_usPixHeight);
    kStream.ReadValue(kRect.m_usTexTop);
    kStream.ReadValue(kRect.m_usTexLeft);
    kStream.ReadValue(kRect.m_kColor.r);
    kStream.ReadValue(kRect.m_kColor.g);
    kStream.ReadValue(kRect.m_kColor.b);
    kStream.ReadValue(kRect.m_kColor.a);
    Grow();
    m_kScreenRects.push_back(kRect);
  }
  // The ID is read even when there are no rectangles, since it follows them in the stream and
  // LinkFromStream resolves it.
  kStream.ReadLinkID();
}

void NiScreenTexture::LinkFromStream(NiNIFStream& kStream) {
  NiObject::LinkFromStream(kStream);
  m_spTexProp = kStream.ResolveLinkIDAs<NiTexturingProperty>();
}

bool NiScreenTexture::RegisterForSave(NiNIFStream& kStream) {
  if (!NiObject::RegisterForSave(kStream)) return false;
  if (m_spTexProp) m_spTexProp->RegisterForSave(kStream);
  return true;
}

void NiScreenTexture::SaveToStream(NiNIFStream& kStream) {
  NiObject::SaveToStream(kStream);
  // The count, the fields and the closing link ID must keep the order in which LoadFromStream
  // reads them.
  kStream.WriteValue(GetNumScreenRects());
  for (const ScreenRect& kRect : m_kScreenRects) {
    kStream.WriteValue(kRect.m_sPixTop);
    kStream.WriteValue(kRect.m_sPixLeft);
    kStream.WriteValue(kRect.m_usPixWidth);
    kStream.WriteValue(kRect.m_usPixHeight);
    kStream.WriteValue(kRect.m_usTexTop);
    kStream.WriteValue(kRect.m_usTexLeft);
    kStream.WriteValue(kRect.m_kColor.r);
    kStream.WriteValue(kRect.m_kColor.g);
    kStream.WriteValue(kRect.m_kColor.b);
    kStream.WriteValue(kRect.m_kColor.a);
  }
  kStream.SaveLinkID(m_spTexProp);
}

bool NiScreenTexture::IsEqual(const NiObject* pkOther) const {
  // The base comparison comes first because the cast below does no check of its own. Change flags
  // and renderer data take no part in equality.
  if (!NiObject::IsEqual(pkOther)) return false;
  const auto* pkScreen = static_cast<const NiScreenTexture*>(pkOther);
  return m_kScreenRects == pkScreen->m_kScreenRects && NiSameObjects(m_spTexProp, pkScreen->m_spTexProp);
}
