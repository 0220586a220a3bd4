-- The party's defence of the demo (xml/UI/Defence.xml): Backspace opens the
-- defence window and closes it again. Open asks the server to open the
-- defence for the party (the client asks only for its master); the answer
-- opens the entry window, whose Enter enters the defence. The fatigue
-- panel is filled every tick; Restore uses the restore potion, Cancel
-- cancels the defence. What the window shows is told when it changes.

Demo_RestorePotion = 31305

function Demo01_Defence(world, pressed)
  if not pressed then return true end
  if IsVisible("FRM_CREATE_DEFENCE") then
    CloseUI("FRM_CREATE_DEFENCE")
    CloseUI("FRM_DEFENCE_MODE_ENTER")
    ODS("[Demo] the defence window closes\n", false, 0)
    return true
  end
  ActivateUI("FRM_CREATE_DEFENCE", false, nil)
  local window = GetUIWnd("FRM_CREATE_DEFENCE")
  if window:IsNil() then return true end
  window:GetControl("ICN_ITEM"):SetCustomDataAsInt(Demo_RestorePotion)
  Demo_DefenceShown = nil
  ODS("[Demo] the defence window opens\n", false, 0)
  return true
end

function Demo_OpenDefence()
  ODS("[Demo] the defence window asks to open the defence\n", false, 0)
  Send_PT_C_M_REQ_OPEN_DEFENCE_WINDOW()
end

function CallDefenceModEnter()
  ActivateUI("FRM_DEFENCE_MODE_ENTER", false, nil)
  ODS("[Demo] the defence entry window opens\n", false, 0)
end

function InitDefenceMode7DelayTime()
  CloseUI("FRM_DEFENCE_MODE_ENTER")
  ODS("[Demo] the defence is entered\n", false, 0)
end

function InitF7EnterTime()
  ODS("[Demo] the defence's entry time starts again\n", false, 0)
end

Demo_DefenceShown = nil

-- The fatigue line and the lit step, on one line.
function Demo_DefenceFatigueTick(window)
  local step = CallDefenceFatigueWindow(window:GetControl("FRM_FATIGUE"))
  local shown = window:GetControl("FRM_FATIGUE"):GetControl("FRM_FATIGUE_TEXT"):GetStaticText():GetStr() ..
      " | step " .. step
  if shown == Demo_DefenceShown then return end
  Demo_DefenceShown = shown
  ODS("[Demo] the defence window shows " .. shown .. "\n", false, 0)
end
