-- The emotions' actions (xml/Action/a_emotion_*.xml): the actor plays the
-- action's slot once, then stands again.
function Act_Emotion_OnEnter(actor, action)
  return true
end

function Act_Emotion_OnUpdate(actor, accumTime, frameTime, action)
  return not actor:IsAnimationDone()
end

function Act_Emotion_OnLeave(actor, nextAction, cancel)
  return true
end

function Act_Emotion_OnCleanUp(actor, nextAction)
end
