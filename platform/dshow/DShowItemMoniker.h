#pragma once
// A fake item moniker: the delimiter and the item as one text. Counted
// among the stand-in's live objects.
#include <string>

#include "platform/dshow/DShow.h"

class DShowItemMoniker final : public IMoniker {
 public:
  explicit DShowItemMoniker(std::wstring kText);
  DShowItemMoniker(const DShowItemMoniker&) = delete;
  DShowItemMoniker& operator=(const DShowItemMoniker&) = delete;

  HRESULT QueryInterface(REFIID riid, void** ppvObject) override;
  uint32_t AddRef() override { return ++m_uiReferences; }
  uint32_t Release() override;
  // The delimiter and the item.
  const std::wstring& GetText() const { return m_kText; }

 private:
  ~DShowItemMoniker();

  std::wstring m_kText;
  uint32_t m_uiReferences = 0;
};
