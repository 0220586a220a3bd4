-- The repair of the demo (xml/UI/Repair.xml): numpad 1 opens the window at
-- the guide, beside its working slot, and closes them again. Repair checks
-- the window and sends the request for the chosen item; Repair all takes
-- in everything equipped first. What the window names is told when it
-- changes.

Demo_RepairNpc = "6D1E0A3C-2B4F-4C8E-9A71-5F3D2C1B0A01"

function Demo01_Repair(world, pressed)
  if not pressed then return true end
  if IsVisible("SFRM_REPAIR") then
    CloseUI("SFRM_REPAIR")
    CloseUI("InvRepairWork")
    ODS("[Demo] the repair window closes\n", false, 0)
  else
    CallRepairUI(GUID(Demo_RepairNpc))
    ActivateUI("InvRepairWork", false, nil)
    if not IsVisible("Cursor") then ActivateUI("Cursor", false, nil) end
    Demo_RepairShown = nil
    ODS("[Demo] the repair window opens\n", false, 0)
  end
  return true
end

-- What is missing is said; else the request leaves.
function Demo_Repair(window, all)
  local repair = ItemRepairWnd(window)
  if all then repair:SetRepairAllInfo() end
  local missing = repair:CheckOK()
  if missing ~= 0 then
    AddWarnDataTT(missing, false)
    ODS("[Demo] the repair is refused: " .. GetTT(missing):GetStr() .. "\n", false, 0)
    return
  end
  repair:SendReqRepair(all)
  ODS("[Demo] the repair request leaves\n", false, 0)
end

Demo_RepairShown = nil

-- The chosen item's name and the price, on one line.
function Demo_RepairTick(window)
  local money = ItemRepairWnd(window):GetRepairNeedMoney()
  local price = window:GetControl("SFRM_PRICE")
  price:SetStaticText(money .. " copper")
  local name = window:GetControl("SFRM_COLOR1"):GetControl("SFRM_SHADOW"):GetControl("SFRM_NAME")
  local shown = name:GetStaticText():GetStr() .. " for " .. money .. " copper"
  if shown ~= Demo_RepairShown then
    Demo_RepairShown = shown
    ODS("[Demo] the repair window names " .. shown .. "\n", false, 0)
  end
end
