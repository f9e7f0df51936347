#pragma once
// Asks the host for its floating icon advert when it starts (at 0, 200 in the host's
// coordinates). Nothing else: the icon belongs to the host.
#include "platform/core/engine.h"

class AdShowNotBtnView : public kr::Component {
    KR_COMPONENT(AdShowNotBtnView)
public:
    void start() override;
};
