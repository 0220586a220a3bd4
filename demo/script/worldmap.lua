-- The demo's world map: M opens the world map window and closes it again.
-- While it is open the arrow over the player's map bobs and the island
-- under the mouse lightens.

function Demo01_WorldMap(world, pressed)
  if not pressed then return true end
  if IsVisible("SFRM_WORLDMAP") then
    CloseUI("SFRM_WORLDMAP")
    ODS("[Demo] the world map closes\n", false, 0)
    return true
  end
  ActivateUI("SFRM_WORLDMAP", false, nil)
  return true
end

function Demo_WorldMapOpened(window)
  if window:InitWorldMap() then ODS("[Demo] the world map opens\n", false, 0) end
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
