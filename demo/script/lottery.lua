-- The demo's item lottery (xml/UI/Lottery.xml): the slash opens the lottery
-- window with the ores' working slot and closes them; Draw sends the
-- request when the lottery takes its materials. The material slot's name
-- and counts are told when they change.

function Demo01_Lottery(world, pressed)
  if not pressed then return true end
  if IsVisible("SFRM_ITEM_LOTTERY") then
    CloseUI("SFRM_ITEM_LOTTERY")
    CloseUI("InvLotteryWork")
    CloseUI("FRM_ITEM_MAKING_RESULT_SINGLE")
    ODS("[Demo] the lottery window closes\n", false, 0)
  else
    ItemLotteryWnd(ActivateUI("SFRM_ITEM_LOTTERY", false, nil)):Clear()
    ActivateUI("InvLotteryWork", false, nil)
    if not IsVisible("Cursor") then ActivateUI("Cursor", false, nil) end
    Demo_LotteryShown = nil
    ODS("[Demo] the lottery window opens\n", false, 0)
  end
  return true
end

function Demo_DrawLottery(button)
  local lottery = ItemLotteryWnd(button)
  if not lottery:IsAvailable() then
    ODS("[Demo] the lottery is not available\n", false, 0)
    return
  end
  lottery:SendReqItemLottery(true)
  ODS("[Demo] the lottery request leaves\n", false, 0)
end

function Demo_LotteryTick(window)
  local material = window:GetControl("FRM_MATERIAL")
  local shown = material:GetControl("SFRM_MATERIAL_NAME"):GetStaticText():GetStr() .. " " ..
                    material:GetControl("SFRM_MATERIAL_COUNT"):GetStaticText():GetStr()
  if shown ~= Demo_LotteryShown then
    Demo_LotteryShown = shown
    ODS("[Demo] the lottery window shows " .. shown .. "\n", false, 0)
  end
end
