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
