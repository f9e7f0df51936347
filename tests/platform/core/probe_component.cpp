/*
 * Registers the probe's fields and calls by name, static and per object alike, for lookup through
 * the class registry.
 */
#include "probe_component.h"

namespace kr::test {
KR_REGISTER_CLASS(Probe) {
    c.field("sharedCount", &Probe::sharedCount);
    c.field("sharedMode", &Probe::sharedMode);
    c.field("label", &Probe::label);
    c.field("buddy", &Probe::buddy);
    c.field("frames", &Probe::frames);
    c.call("ping", &Probe::ping);
    c.call("pong", &Probe::pong);
}
}  // namespace kr::test
