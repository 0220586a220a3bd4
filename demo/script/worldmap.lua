-- The demo's world map: M opens the world map window and closes it again.
-- While it is open the arrow over the player's map bobs and the island
-- under the mouse lightens; a click on the island opens its map's pop-up,
-- which M closes first.

function Demo01_WorldMap(world, pressed)
  if not pressed then return true end
  if IsVisible("FRM_WORLDMAP_INFORMATION") then
    CloseUI("FRM_WORLDMAP_INFORMATION")
    ODS("[Demo] the world map pop-up closes\n", false, 0)
    return true
  end
  if IsVisible("SFRM_WORLDMAP") then
    CloseUI("SFRM_WORLDMAP")
    ODS("[Demo] the world map closes\n", false, 0)
    return true
  end
  ActivateUI("SFRM_WORLDMAP", false, nil)
  return true
end

-- The set-up answers nothing; the pictures' form it needs tells whether it
-- could build the map.
function Demo_WorldMapOpened(window)
  window:InitWorldMap()
  if not window:GetControl("FRM_SUB_WORLDMAP"):IsNil() then ODS("[Demo] the world map opens\n", false, 0) end
end

-- Where the mouse was at the last tick; the islands follow its moves.
local Demo_WorldMapCursor = nil

-- Each tick the arrow bobs on and, when the mouse has moved, the island
-- under it is lit; the mouse's place is given within the pictures' form,
-- where the islands' places are counted.
function Demo_WorldMapTick(window)
  window:PulseWorldMap()
  local pictures = window:GetControl("FRM_SUB_WORLDMAP")
  if pictures:IsNil() then return end
  local cursor = GetCursorPos()
  if Demo_WorldMapCursor ~= nil and cursor:IsEqual(Demo_WorldMapCursor) then return end
  Demo_WorldMapCursor = cursor
  local at = pictures:GetTotalLocation()
  window:MouseOverWorldMap(Point2(cursor:GetX() - at:GetX(), cursor:GetY() - at:GetY()))
end

-- The island under the click opens its map's pop-up; the place is given
-- within the pictures' form, as for the mouse's moves.
function Demo_WorldMapClicked(window)
  local pictures = window:GetControl("FRM_SUB_WORLDMAP")
  if pictures:IsNil() then return end
  local cursor = GetCursorPos()
  local at = pictures:GetTotalLocation()
  window:MouseClickWorldMap(Point2(cursor:GetX() - at:GetX(), cursor:GetY() - at:GetY()))
end

-- A text of the page's text form, empty while hidden.
local function Demo_PopUpText(texts, id)
  local text = texts:GetControl(id)
  if text:IsNil() or not text:IsVisible() then return "" end
  return text:GetStaticText():GetStr()
end

-- The pop-up lays out the picked map's page; the log tells which page it
-- shows, its texts and whether the map's picture is on it.
function Demo_WorldMapPopUpOpened(popUp)
  popUp:InitWorldMapPopUp(popUp:GetControl("FRM_POPUP_ICON"), popUp:GetControl("FRM_POPUP_IMAGE"))
  for _, page in ipairs({{"FRM_SUB_FIELD", "field"}, {"FRM_SUB_TOWN", "town"}}) do
    local texts = popUp:GetControl(page[1])
    if not texts:IsNil() and texts:IsVisible() then
      local picture = popUp:GetControl("FRM_SUB_WORLDMAP"):GetControl("MAP_IMAGE")
      local pictured = not picture:IsNil() and picture:IsVisible()
      ODS("[Demo] the world map pop-up shows the " .. page[2] .. " page of " .. Demo_PopUpText(texts, "FRM_TEXT_MAPNAME") ..
          ", " .. Demo_PopUpText(texts, "FRM_TEXT_POSITION") .. (pictured and ", with its picture" or "") .. "\n", false, 0)
    end
  end
end
