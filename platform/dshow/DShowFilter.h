#pragma once
// A filter: a source of a registered movie or of a file the library
// decodes, the decoder the graph puts behind a rendered source, the DirectSound renderer, or the VMR-9 (its own
// class). Counted among the stand-in's live objects.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/dshow/DShow.h"
#include "platform/dshow/DShowMovieFile.h"
#include "platform/dshow/DShowPin.h"
#include "platform/sound/SoundPcm.h"

class DShowFilter : public IBaseFilter {
 public:
  enum Kind { SOURCE, DECODER, SOUND_RENDERER, VIDEO_RENDERER };

  DShowFilter(Kind eKind, size_t uiInputs, size_t uiOutputs);
  DShowFilter(const DShowFilter&) = delete;
  DShowFilter& operator=(const DShowFilter&) = delete;

  HRESULT QueryInterface(REFIID riid, void** ppvObject) override;
  uint32_t AddRef() override { return ++m_uiReferences; }
  uint32_t Release() override;
  HRESULT EnumPins(IEnumPins** ppEnum) override;

  Kind GetKind() const { return m_eKind; }
  size_t PinCount() const { return m_kPins.size(); }
  DShowPin& GetPin(size_t uiIndex) const { return *m_kPins[uiIndex]; }
  // The first unconnected pin of the direction, null for none.
  DShowPin* FirstFreePin(PIN_DIRECTION eDirection) const;
  void DisconnectAll();

  // The movie a source reads and its decoder carries: its length, its
  // video size and, for a file the library decodes, its pictures and its
  // sound track (null when it has none).
  std::wstring m_kFile;
  REFERENCE_TIME m_llLength = 0;
  int32_t m_iWidth = 0;
  int32_t m_iHeight = 0;
  std::shared_ptr<DShowMovieFile> m_spMovie;
  std::shared_ptr<const SoundPcm> m_spSound;

 protected:
  virtual ~DShowFilter();
  // Interfaces a kind of filter adds; the pointer is set without a
  // reference.
  virtual bool FindInterface(REFIID riid, void** ppvObject);
  void SetInputPins(size_t uiInputs);

 private:
  Kind m_eKind;
  uint32_t m_uiReferences = 0;
  std::vector<std::unique_ptr<DShowPin>> m_kPins;
};
