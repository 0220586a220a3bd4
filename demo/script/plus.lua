-- The plus upgrade of the demo (xml/UI/PlusUpgrade.xml): U opens the
-- window beside its working slots, Upgrade checks it and spins the arrow,
-- and the window's tick sends the request when the spin is over.

-- How long the arrow runs before the request leaves, in seconds.
local PLUS_SPIN = 0.667

local function PlusArrow(window)
  return window:GetControl("SFRM_COLOR"):GetControl("SFRM_SHADOW"):GetControl("FRM_DOWN_ARROW_BG"):GetControl("IMG_ARROW")
end

-- U opens the window, at no NPC, with the working slots and the cursor
-- that carries their icons, and closes them again.
function Demo01_Plus(world, pressed)
  if not pressed then return true end
  if IsVisible("SFRM_ITEM_PLUS_UPGRADE") then
    CloseUI("SFRM_ITEM_PLUS_UPGRADE")
    CloseUI("InvWork")
    ODS("[Demo] the plus window closes\n", false, 0)
  else
    CallItemPlusUI(GUID("00000000-0000-0000-0000-000000000000"))
    ActivateUI("InvWork", false, nil)
    if not IsVisible("Cursor") then ActivateUI("Cursor", false, nil) end
    ODS("[Demo] the plus window opens\n", false, 0)
  end
  return true
end

-- Upgrade: what is missing is said; else the arrow starts, and while it
-- runs the window takes no other item.
function Demo_PlusUpgrade(window)
  local missing = ItemPlusUpgradeWnd(window):CheckOK()
  if missing ~= 0 then
    AddWarnDataTT(missing, false)
    return
  end
  local arrow = PlusArrow(window)
  arrow:SetImgSize(Point2(arrow:GetImgSize():GetX(), 1))
  window:SetCustomDataAsFloat(GetAccumTime())
  ODS("[Demo] the plus upgrade spins\n", false, 0)
end

-- While the arrow runs it grows with the time spent; at the end it is
-- hidden and the request leaves. The source's name is told when it
-- changes.
function Demo_PlusTick(window)
  local name = window:GetControl("FRM_SRC"):GetControl("SFRM_SRC_NAME"):GetStaticText():GetStr()
  if name ~= Demo_PlusShownName then
    Demo_PlusShownName = name
    ODS("[Demo] the plus window names " .. name .. "\n", false, 0)
  end
  local arrow = PlusArrow(window)
  local size = arrow:GetImgSize()
  if size:GetY() <= 0 then return end
  local spent = GetAccumTime() - window:GetCustomDataAsFloat()
  if spent < PLUS_SPIN then
    local height = math.floor(arrow:GetHeight() * spent / PLUS_SPIN)
    arrow:SetImgSize(Point2(size:GetX(), math.max(1, math.min(height, arrow:GetHeight() - 1))))
    return
  end
  arrow:SetImgSize(Point2(size:GetX(), 0))
  if ItemPlusUpgradeWnd(window):SendReqPlusUpgrade(true) then
    ODS("[Demo] the plus upgrade request leaves\n", false, 0)
  end
end
