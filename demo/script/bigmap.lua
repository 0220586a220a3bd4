-- The demo's big map (xml/UI/Map.xml): F3 opens it over the demo field and
-- closes it again. A click on it pings the party at that point; the server
-- tells the ping back and the client shows it on the first hidden alarm
-- cell. The cells hide again when the map closes.

local Demo_AlarmCells = 4
-- The cells whose showing was told, by index.
local Demo_AlarmsTold = {}

-- Tab toggles the object list beside the big map; the demo's map has none,
-- the log tells the toggle.
function CallMinimapObjectList(bigMap)
  ODS("[Demo] Tab shows the object list\n", false, 0)
end

function CloseMinimapObjectList()
  ODS("[Demo] Tab hides the object list\n", false, 0)
end

function Demo01_BigMap(world, pressed)
  if not pressed then return true end
  -- Without a target the call opens the map, or closes it when open.
  OnCallCenterMiniMap(GUID("00000000-0000-0000-0000-000000000000"), 0)
  return true
end

function Demo_BigMapOpened(window)
  if window:InitMiniMap("MiniMap_Big", 0) then ODS("[Demo] the big map opens\n", false, 0) end
end

-- The point is given on the screen; the map counts it from its own corner.
function Demo_BigMapClicked(window)
  local cursor = GetCursorPos()
  window:MouseClickMiniMap("MiniMap_Big", cursor)
  local at = window:GetTotalLocation()
  ODS("[Demo] the big map is clicked at " .. (cursor:GetX() - at:GetX()) .. ", " .. (cursor:GetY() - at:GetY()) ..
      "\n", false, 0)
end

-- Each tick tells an alarm cell that has come to show.
function Demo_BigMapTick(window)
  for i = 0, Demo_AlarmCells - 1 do
    local cell = window:GetControl("FRM_ALARM_" .. i)
    if not cell:IsNil() and cell:IsVisible() and not Demo_AlarmsTold[i] then
      Demo_AlarmsTold[i] = true
      local at = cell:GetLocation()
      ODS("[Demo] alarm cell " .. i .. " shows at " .. at:GetX() .. ", " .. at:GetY() .. "\n", false, 0)
    end
  end
end

function Demo_BigMapClosed(window)
  for i = 0, Demo_AlarmCells - 1 do
    local cell = window:GetControl("FRM_ALARM_" .. i)
    if not cell:IsNil() then cell:Visible(false) end
    Demo_AlarmsTold[i] = nil
  end
  ODS("[Demo] the big map closes\n", false, 0)
end
