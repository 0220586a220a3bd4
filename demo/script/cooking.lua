-- The demo's cooking (xml/UI/Cooking.xml): the period opens the ring
-- recipe's working slot and closes it with the cooking window; a right
-- click on the slot uses the recipe, which opens the cooking window, and
-- Cook sends the request when the cooking's check passes. The names and
-- the material's row the window shows are told when they change.

function Demo01_Cooking(world, pressed)
  if not pressed then return true end
  if IsVisible("InvCookWork") then
    CloseUI("SFRM_ITEM_MAKING_COOK")
    CloseUI("FRM_ITEM_MAKING_RESULT_SINGLE")
    CloseUI("InvCookWork")
    ODS("[Demo] the cooking's slot closes\n", false, 0)
  else
    ActivateUI("InvCookWork", false, nil)
    ODS("[Demo] the cooking's slot opens\n", false, 0)
  end
  return true
end

function Demo_Cook(button)
  local cooking = ItemCookingWnd(button)
  local refusal = cooking:CheckOK()
  if refusal ~= 0 then
    ODS("[Demo] the cooking is refused: " .. GetTT(refusal):GetStr() .. "\n", false, 0)
    return
  end
  cooking:SendReqItemCooking(true)
  ODS("[Demo] the cooking request leaves\n", false, 0)
end

function Demo_CookingTick(window)
  local function Child(row, id)
    return window:GetControl(row):GetControl(id):GetStaticText():GetStr()
  end
  local shown = Child("FRM_SRC", "SFRM_SRC_NAME") .. " / " .. Child("FRM_NEED", "SFRM_MATERIAL_NAME") .. " " ..
                    window:GetControl("FRM_NEED"):GetStaticText():GetStr() .. " / " ..
                    Child("FRM_DEST", "SFRM_DEST_NAME")
  if shown ~= Demo_CookingShown then
    Demo_CookingShown = shown
    ODS("[Demo] the cooking window shows " .. shown .. "\n", false, 0)
  end
end
