-- The bundle manufacture of the demo (xml/UI/Manufacture.xml): Home opens
-- the bundle window beside the herbal kits' working slot and closes them
-- again. The kit's use (a right click on its slot) or the kit dropped on
-- the window makes it the window's material; + and - choose how many to
-- make, Make sends the request. What the window holds is told when it
-- changes.

local Demo_BundleWindow = "FRM_BUNDLE_MANUFACTURE"
local Demo_ManufactureSlots = "InvManufactureWork"

function Demo01_Manufacture(world, pressed)
  if not pressed then return true end
  if IsVisible(Demo_BundleWindow) then
    Demo_CloseManufacture()
  else
    ActivateUI(Demo_BundleWindow, false, nil)
    ActivateUI(Demo_ManufactureSlots, false, nil)
    if not IsVisible("Cursor") then ActivateUI("Cursor", false, nil) end
    RemoveBundleManMtrl()
    Demo_BundleShown = nil
    ODS("[Demo] the bundle manufacture opens\n", false, 0)
  end
  return true
end

function Demo_CloseManufacture()
  CloseUI(Demo_BundleWindow)
  CloseUI(Demo_ManufactureSlots)
  ODS("[Demo] the bundle manufacture closes\n", false, 0)
end

-- One more or one fewer, never below one while a material is held.
function Demo_BundleCount(step)
  local count = GetBundleManMtrlCount()
  if count == 0 or count + step < 1 then return end
  SetBundleManMtrlCount(count + step)
end

function Demo_BundleMake()
  if SendReqBundleMan() then
    ODS("[Demo] the bundle manufacture request leaves\n", false, 0)
  else
    ODS("[Demo] the bundle manufacture is refused\n", false, 0)
  end
end

Demo_BundleShown = nil

function Demo_BundleTick(window)
  local material = window:GetControl("ICON_MATERIAL"):GetCustomDataAsInt()
  local count = GetBundleManMtrlCount()
  local shown = material .. " x " .. count
  if shown == Demo_BundleShown then return end
  Demo_BundleShown = shown
  DrawIconToItemNo(window:GetControl("IMG_MATERIAL"), material, 1.0, Point2F(0.5, 0.5))
  local ready = window:GetControl("BTN_OK"):GetEnable() and "ready" or "not ready"
  ODS("[Demo] the bundle manufacture holds item " .. material .. " times " .. count .. ", " .. ready .. "\n", false, 0)
end

-- The single manufacture with a job's tool (the scribing kit on the shelf
-- of Delete): its use plays the working action, which opens the gauge;
-- when the gauge has filled, the request leaves with the tool's place and
-- the gauge closes, which ends the action.
local Demo_GaugeWindow = "FRM_MANUFACTURE_GAUGE"
local Demo_GaugeSeconds = 3

local function Demo_GaugeSpent(window)
  return GetAccumTime() - window:GetCustomDataAsFloat()
end

function IsFinishedManufactureGaugeUI()
  local window = GetUIWnd(Demo_GaugeWindow)
  return window ~= nil and not window:IsNil() and Demo_GaugeSpent(window) >= Demo_GaugeSeconds
end

function Demo_ManufactureGaugeTick(window)
  local gauge = window:GetControl("IMG_GAUGE")
  local spent = Demo_GaugeSpent(window)
  local width = math.floor(gauge:GetWidth() * math.min(spent, Demo_GaugeSeconds) / Demo_GaugeSeconds)
  gauge:SetImgSize(Point2(math.max(1, width), gauge:GetHeight()))
  if spent < Demo_GaugeSeconds then return end
  if SendReqManufacture(0) then
    ODS("[Demo] the manufacture request leaves\n", false, 0)
  else
    ODS("[Demo] the manufacture is refused\n", false, 0)
  end
  CloseUI(Demo_GaugeWindow)
  ODS("[Demo] the manufacture gauge closes\n", false, 0)
end

function Act_Manufacture_OnEnter(actor, action)
  local window = ActivateUI(Demo_GaugeWindow, false, nil)
  if window == nil or window:IsNil() then return false end
  window:SetCustomDataAsFloat(GetAccumTime())
  window:GetControl("IMG_GAUGE"):SetImgSize(Point2(1, window:GetControl("IMG_GAUGE"):GetHeight()))
  ODS("[Demo] the player works under the manufacture gauge\n", false, 0)
  return true
end

function Act_Manufacture_OnUpdate(actor, accumTime, frameTime, action)
  return IsVisible(Demo_GaugeWindow)
end

function Act_Manufacture_OnLeave(actor, nextAction, cancel)
  return true
end

function Act_Manufacture_OnCleanUp(actor, nextAction)
end
