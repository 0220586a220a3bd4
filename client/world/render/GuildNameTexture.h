#pragma once
// The guild name on an emporium gate's name plate: drawn centred into the
// plate's render texture, made 256 x 32 and put on the plate when it has
// none yet.
#include <memory>
#include <string>

#include "client/world/render/RenderedTexture.h"

class NiGeometry;
class QdRenderer;
namespace XUI {
class CXUI_2DString;
class CXUI_Font;
}  // namespace XUI

namespace Lumvexa::Renderer {

class GuildNameTexture : public RenderedTexture {
 public:
  static constexpr uint32_t WIDTH = 256;
  static constexpr uint32_t HEIGHT = 32;

  explicit GuildNameTexture(QdRenderer* pkWrapper);
  ~GuildNameTexture() override;

  enum class EResult { Drawn, Made, NotDrawn };
  // Inside a frame and outside any render-target group (RenderedTexture::
  // CanRender): into the plate's render texture, cleared first; a plate
  // without one gets a new texture with the name in it (Made). NotDrawn
  // when the texture cannot be made.
  EResult Draw(NiDX9Renderer* pkRenderer, NiGeometry& kPlate, XUI::CXUI_Font* pkFont, const std::wstring& kName);

 protected:
  void DrawContents(NiDX9Renderer* pkRenderer) override;

 private:
  QdRenderer* m_pkWrapper;
  std::unique_ptr<XUI::CXUI_2DString> m_spText;
};

}  // namespace Lumvexa::Renderer
