-- The demo's item making (xml/UI/Making.xml): N opens the window with its
-- list of making definitions and closes it; a definition's button chooses
-- it, Make sends the request. The materials the window names and the
-- result window's text are told when they change.

function Demo01_Making(world, pressed)
  if not pressed then return true end
  if IsVisible("SFRM_ITEM_MAKING") then
    CloseUI("SFRM_ITEM_MAKING")
    CloseUI("FRM_ITEM_MAKING_RESULT_SINGLE")
    ODS("[Demo] the making window closes\n", false, 0)
  else
    local window = ActivateUI("SFRM_ITEM_MAKING", false, nil)
    ItemMakingWnd(window):Clear()
    ItemMakingWnd(window:GetControl("LST_TODO")):RefreshTodoList()
    ODS("[Demo] the making window opens\n", false, 0)
  end
  return true
end

function Demo_ChooseMaking(button)
  ItemMakingWnd(button):SelectTodoList()
  ODS("[Demo] the making window chose a definition\n", false, 0)
end

function Demo_MakeItem(window)
  ItemMakingWnd(window):MakingItem()
  ODS("[Demo] the making request leaves\n", false, 0)
end

Demo_MakingShownMaterial = nil
Demo_MakingShownResult = nil

function Demo_MakingTick(window)
  local material = window:GetControl("FRM_MATERIAL0"):GetStaticText():GetStr()
  if material ~= Demo_MakingShownMaterial then
    Demo_MakingShownMaterial = material
    ODS("[Demo] the making window needs " .. material .. "\n", false, 0)
  end
end

-- The result's lines are told on one.
function Demo_MakingResultTick(window)
  local shown = string.gsub(window:GetStaticText():GetStr(), "\n", " / ")
  if shown ~= Demo_MakingShownResult then
    Demo_MakingShownResult = shown
    ODS("[Demo] the making result shows " .. shown .. "\n", false, 0)
  end
end
