#pragma once
// Colour table of palettized pixel data: entries of red, green, blue and
// alpha bytes, the alpha byte meaningful only when the palette says so.
// Every palette sits in one process-wide list (newest first) so that
// renderer-side data can be found and released.
#include <cstdint>

#include "engine/scene/NiObject.h"

class NiPalette : public NiObject {
  NiDeclareTypeRecord

 public:
  struct Entry {
    uint8_t m_ucRed;
    uint8_t m_ucGreen;
    uint8_t m_ucBlue;
    uint8_t m_ucAlpha;
  };
  // Data a renderer attaches; the palette deletes it.
  class RendererData {
   public:
    virtual ~RendererData() = default;
  };

  // Counts from here on cannot be allocated.
  static constexpr uint32_t MAX_ENTRIES = 1u << 30;

  NiPalette();
  // The entries are left unset.
  NiPalette(bool bAlpha, uint32_t uiEntries);
  NiPalette(bool bAlpha, uint32_t uiEntries, const Entry* pkEntries);
  NiPalette(const NiPalette& kOther);
  ~NiPalette() override;
  NiPalette& operator=(const NiPalette& kOther);

  static NiObject* CreateObject() { return new NiPalette; }

  bool GetAlpha() const { return m_bAlpha; }
  void SetAlpha(bool bAlpha) { m_bAlpha = bAlpha; }
  uint32_t GetNumEntries() const { return m_uiEntries; }
  Entry* GetEntries() { return m_pkEntries; }
  const Entry* GetEntries() const { return m_pkEntries; }
  uint32_t GetRevisionID() const { return m_uiRevisionID; }
  RendererData* GetRendererData() const { return m_pkRendererData; }
  // Deletes the data held before.
  void SetRendererData(RendererData* pkData);

  // The process-wide list, newest first.
  static NiPalette* GetListHead() { return ms_pkHead; }
  static NiPalette* GetListTail() { return ms_pkTail; }
  NiPalette* GetListNext() const { return m_pkNext; }
  NiPalette* GetListPrevious() const { return m_pkPrevious; }

  void LoadFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  // Replaces the entry array unless it already has that many entries; a
  // count that cannot be allocated leaves the palette empty (false).
  bool Resize(uint32_t uiEntries);
  // Resize to the count and copy the entries in; a copy that fails leaves
  // the palette empty.
  void CopyEntries(uint32_t uiEntries, const Entry* pkEntries);
  void AddToList();
  void RemoveFromList();

  bool m_bAlpha = false;
  uint32_t m_uiEntries = 0;
  uint32_t m_uiRevisionID = 1;
  Entry* m_pkEntries = nullptr;
  RendererData* m_pkRendererData = nullptr;
  NiPalette* m_pkNext = nullptr;
  NiPalette* m_pkPrevious = nullptr;

  static NiPalette* ms_pkHead;
  static NiPalette* ms_pkTail;
};
