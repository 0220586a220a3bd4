-- The pet upgrade of the demo (xml/UI/PetUpgrade.xml): numpad 5 opens the
-- window beside the bag as the game's scripts do ("PetUpgradeCall"), with
-- the working slot of the ember egg and the cursor that carries it, and
-- closes them again, with the bag when it opened it; Upgrade sends the
-- request when the window's check passes. The demo's log is told the price
-- shown.

-- Whether the bag was shut when the pet upgrade opened it.
local Demo_PetUpgradeOpenedBag = false

function Demo01_PetUpgrade(world, pressed)
  if not pressed then return true end
  if IsVisible("SFRM_PET_UPGRADE") then
    CloseUI("SFRM_PET_UPGRADE")
    CloseUI("InvPetUpgradeWork")
    if Demo_PetUpgradeOpenedBag and IsVisible("Inv") then
      CloseUI("Inv")
      ODS("[Demo] the bag closes\n", false, 0)
    end
    Demo_PetUpgradeOpenedBag = false
    ODS("[Demo] the pet upgrade closes\n", false, 0)
  else
    Demo_PetUpgradeOpenedBag = not IsVisible("Inv")
    PetUpgradeCall()
    ActivateUI("InvPetUpgradeWork", false, nil)
    if not IsVisible("Cursor") then ActivateUI("Cursor", false, nil) end
    ODS("[Demo] the pet upgrade opens\n", false, 0)
  end
  return true
end

function Demo_PetUpgrade()
  if RequestPetUpgrade() then
    ODS("[Demo] the pet upgrade request leaves\n", false, 0)
  else
    ODS("[Demo] the pet upgrade is refused\n", false, 0)
  end
end

function Demo_PetUpgradeTick(window)
  Demo_TellTexts(window, "pet upgrade", {"SFRM_PRICE_BG"})
end
