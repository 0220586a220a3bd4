#pragma once
// Walks a fake filter's pins in order; holds a reference to the filter.
#include <cstddef>

#include "platform/dshow/DShow.h"

class DShowFilter;

class DShowPinEnum final : public IEnumPins {
 public:
  explicit DShowPinEnum(DShowFilter& kFilter);
  DShowPinEnum(const DShowPinEnum&) = delete;
  DShowPinEnum& operator=(const DShowPinEnum&) = delete;

  HRESULT QueryInterface(REFIID riid, void** ppvObject) override;
  uint32_t AddRef() override { return ++m_uiReferences; }
  uint32_t Release() override;
  HRESULT Next(uint32_t cPins, IPin** ppPins, uint32_t* pcFetched) override;

 private:
  ~DShowPinEnum();

  DShowFilter& m_kFilter;
  size_t m_uiNext = 0;
  uint32_t m_uiReferences = 0;
};
