#pragma once
// Kept on showcase bikes of the scenes; it does nothing.
#include "platform/core/engine.h"

class bikemovement : public kr::Component {
    KR_COMPONENT(bikemovement)
};
