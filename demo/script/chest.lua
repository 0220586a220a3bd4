-- The treasure chest of the demo (xml/UI/TreasureChest.xml): Open checks
-- that chest and key are still held and of the chest table, which plays
-- the open or the fail animation, and sends the pair once it opens. The
-- window's title, key and reward are told when they change.

function Demo_OpenChest()
  if not IsAvailableChest() then
    ODS("[Demo] the chest or its key is not held\n", false, 0)
    return
  end
  if OpenChest() > 0 then
    SendReqOpenChest()
    ODS("[Demo] the chest opens\n", false, 0)
  else
    ODS("[Demo] the chest does not open\n", false, 0)
  end
end

Demo_ChestHeld = nil

function Demo_ChestTick(window)
  Demo_TellTexts(window:GetControl("SFRM_TITLE"):GetControl("SFRM_COLOR"), "chest", {"SFRM_SHADOW"})
  local model = window:GetControl("FRM_MODEL")
  local held = model:GetControl("ICN_KEY"):GetCustomDataAsInt() .. " and reward " ..
               model:GetControl("ICN_REWARD"):GetCustomDataAsInt()
  if held ~= Demo_ChestHeld then
    Demo_ChestHeld = held
    ODS("[Demo] the chest window holds key " .. held .. "\n", false, 0)
  end
end
