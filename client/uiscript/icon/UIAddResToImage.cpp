/*
 * Rebuilds the extra images of an image window from an item's icon: the item's definition leads to
 * the icon's resource row, whose cells name further resource rows, one for each layer. Layers are
 * added in cell order, and one that cannot be resolved is left out without stopping the others.
 */
#include "client/uiscript/icon/UIAddResToImage.h"

#include <string>

#include "base/text/TextConvert.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/icon/UIIconLayers.h"
#include "client/world/render/QdNifMan.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/system/NiLogger.h"
#include "rules/items/CItemDef.h"
#include "rules/tables/WorldRecords.h"
#include "xui/widgets/CXUI_Image.h"

namespace {

constexpr int32_t kFirstLayer = 3;  // layers A, B, C follow the row's cell values
constexpr int32_t kLayerCount = 3;

void AddLayer(XUI::CXUI_Image& image, int32_t resourceNo) {
  tagTblDefRes row;
  if (resourceNo == 0 || !UIScriptServices().ResourceRow(resourceNo, row)) return;
  const NiPointer<NiSourceTexture> texture = QdNifMan::Instance().GetTexture(MB(row.f2));
  if (!texture) return;
  // The size comes from the loaded texture, the three remaining values from the layer's own row.
  image.AddImage(row.f2, static_cast<int32_t>(texture->GetWidth()), static_cast<int32_t>(texture->GetHeight()),
                 row.f4[0], row.f4[1], row.f4[2]);
}

}  // namespace

bool SetUIAddResToImage(XUI::CXUI_Image* image, int32_t itemNo) {
  if (image == nullptr || itemNo == 0) return false;
  // Cleared before the lookups, so an item without a definition does not keep the previous item's
  // layers.
  image->ClearImages();
  const CItemDef* definition = UIIconLayers::ItemDefinition(itemNo);
  if (definition == nullptr) {
    NiLogger(16, "[ASSERT](%s-%d) pkItemDef\n", "SetUIAddResToImage", __LINE__);
    return false;
  }
  tagTblDefRes icon;
  // An icon without a resource row simply has no layers, which counts as success.
  if (!UIScriptServices().ResourceRow(definition->GetResNo(), icon)) return true;
  for (int32_t layer = kFirstLayer; layer < kFirstLayer + kLayerCount; ++layer) AddLayer(*image, icon.f4[layer]);
  return true;
}
