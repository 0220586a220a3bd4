/*
 * Owns a table of colour entries, offers it to the current renderer and links each palette into a
 * process-wide list. Resize is the one place that allocates the table, and CopyEntries and
 * LoadFromStream both go through it, so count and array change together. Constructors link the
 * palette and the destructor unlinks it, both under one lock.
 */
#include "engine/scene/NiPalette.h"

#include <cstring>

#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiRenderer.h"
#include "engine/system/NiMakeDebugString.h"
#include "engine/system/NiMemcpy.h"
#include "engine/system/NiMemory.h"
#include "platform/win32/CriticalSection.h"
#include "platform/win32/CriticalSectionLock.h"

NiImplementTypeRecord(NiPalette, NiObject);

NiPalette* NiPalette::ms_pkHead = nullptr;
NiPalette* NiPalette::ms_pkTail = nullptr;

namespace {

win32::CriticalSection& ListLock() {
  // Created on first use, so a palette built during static initialisation already finds the lock.
  static win32::CriticalSection s_kLock;
  return s_kLock;
}

void TellRenderer(NiPalette* pkPalette) {
  if (NiRenderer* pkRenderer = NiRenderer::GetRenderer()) pkRenderer->CreatePaletteRendererData(pkPalette);
}

}  // namespace

// No renderer call here, as there are no entries yet; LoadFromStream makes it once they are read.
NiPalette::NiPalette() { AddToList(); }

NiPalette::NiPalette(bool bAlpha, uint32_t uiEntries) : m_bAlpha(bAlpha) {
  Resize(uiEntries);
  TellRenderer(this);
  AddToList();
}

NiPalette::NiPalette(bool bAlpha, uint32_t uiEntries, const Entry* pkEntries) : m_bAlpha(bAlpha) {
  if (pkEntries) CopyEntries(uiEntries, pkEntries);
  else Resize(uiEntries);
  TellRenderer(this);
  AddToList();
}

// The base starts fresh instead of copying kOther's, and renderer data and list links keep their
// defaults: they belong to one palette alone.
NiPalette::NiPalette(const NiPalette& kOther) : NiObject(), m_bAlpha(kOther.m_bAlpha) {
  CopyEntries(kOther.m_uiEntries, kOther.m_pkEntries);
  TellRenderer(this);
  AddToList();
}

NiPalette::~NiPalette() {
  NiMemFree(m_pkEntries);
  delete m_pkRendererData;
  RemoveFromList();
}

NiPalette& NiPalette::operator=(const NiPalette& kOther) {
  if (&kOther == this) return *this;
  // The attached data were made for the old entries. The list links are left alone, so the palette
  // keeps its place.
  SetRendererData(nullptr);
  m_bAlpha = kOther.m_bAlpha;
  m_uiRevisionID = 1;
  CopyEntries(kOther.m_uiEntries, kOther.m_pkEntries);
  return *this;
}

void NiPalette::SetRendererData(RendererData* pkData) {
  if (pkData == m_pkRendererData) return;
  delete m_pkRendererData;
  m_pkRendererData = pkData;
}

// pkEntries must not point into this palette's own array, because a changed count frees that array
// before the copy.
void NiPalette::CopyEntries(uint32_t uiEntries, const Entry* pkEntries) {
  if (!Resize(uiEntries) || m_uiEntries == 0) return;
  const size_t stBytes = static_cast<size_t>(m_uiEntries) * sizeof(Entry);
  if (NiMemcpy(m_pkEntries, stBytes, pkEntries, stBytes) != 0) Resize(0);
}

bool NiPalette::Resize(uint32_t uiEntries) {
  if (uiEntries == m_uiEntries && (m_pkEntries || uiEntries == 0)) return true;
  NiMemFree(m_pkEntries);
  m_pkEntries = nullptr;
  // Zeroed before the new allocation, so each failure below leaves a consistent empty palette.
  m_uiEntries = 0;
  if (uiEntries == 0) return true;
  // Keeps the byte size within 32 bits: the largest count, 2^30 - 1, needs 4294967292 bytes.
  if (uiEntries >= MAX_ENTRIES) return false;
  m_pkEntries = static_cast<Entry*>(NiMemAlloc(static_cast<size_t>(uiEntries) * sizeof(Entry)));
  if (m_pkEntries == nullptr) return false;
  m_uiEntries = uiEntries;
  return true;
}

void NiPalette::AddToList() {
  win32::CriticalSectionLock kLock(ListLock());
  // With B at the head, adding A gives A, B: A's next is B and B's previous is A. In an empty list
  // A becomes the tail as well.
  m_pkNext = ms_pkHead;
  if (ms_pkHead) ms_pkHead->m_pkPrevious = this;
  else ms_pkTail = this;
  ms_pkHead = this;
}

void NiPalette::RemoveFromList() {
  win32::CriticalSectionLock kLock(ListLock());
  // A missing neighbour means this palette is at that end, so the head or tail moves instead.
  if (m_pkPrevious) m_pkPrevious->m_pkNext = m_pkNext;
  else ms_pkHead = m_pkNext;
  if (m_pkNext) m_pkNext->m_pkPrevious = m_pkPrevious;
  else ms_pkTail = m_pkPrevious;
  m_pkNext = m_pkPrevious = nullptr;
}

void NiPalette::LoadFromStream(NiNIFStream& kStream) {
  NiObject::LoadFromStream(kStream);
  kStream.ReadBool(m_bAlpha);
  uint32_t uiEntries = 0;
  // The count from the file is checked against the stream before any memory is requested for it.
  if (!kStream.ReadValue(uiEntries) || !kStream.CheckArraySize(uiEntries, sizeof(Entry))) return;
  if (!Resize(uiEntries)) {
    kStream.SetDamaged("Palette too large.");
    return;
  }
  kStream.ReadValues(reinterpret_cast<uint8_t*>(m_pkEntries), uiEntries * 4);
  TellRenderer(this);
}

void NiPalette::SaveToStream(NiNIFStream& kStream) {
  NiObject::SaveToStream(kStream);
  kStream.WriteBool(m_bAlpha);
  kStream.WriteValue(m_uiEntries);
  kStream.WriteValues(reinterpret_cast<const uint8_t*>(m_pkEntries), m_uiEntries * 4);
}

bool NiPalette::IsEqual(const NiObject* pkOther) const {
  if (!NiObject::IsEqual(pkOther)) return false;
  const auto* pkPalette = static_cast<const NiPalette*>(pkOther);
  // All four bytes of an entry count, even alpha when m_bAlpha is false. Empty palettes skip
  // memcmp because their arrays are null.
  return m_bAlpha == pkPalette->m_bAlpha && m_uiEntries == pkPalette->m_uiEntries &&
         (m_uiEntries == 0 || std::memcmp(m_pkEntries, pkPalette->m_pkEntries, m_uiEntries * sizeof(Entry)) == 0);
}

void NiPalette::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiObject::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
}
