#pragma once
// Retained-interface panel carrying the two hold buttons that steer the bike in the
// endless light-bike scenes. The buttons call MoveLeft / MoveRight while held and
// MoveStop on release, so the input is renewed every frame.
#include "platform/core/engine.h"

class turn;
class translate;

class GamePanel : public kr::Component {
    KR_COMPONENT(GamePanel)
public:
    // Either may be absent (the light bike has no translate, the heavy bike no turn).
    kr::Ref<::turn> turn;
    kr::Ref<::translate> translate;

    void ShowPanel();  // requests the native advert, then shows the panel
    void HidePanel();
    void MoveLeft();
    void MoveRight();
    void MoveStop();
};
