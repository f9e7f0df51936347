#include "physics_fixture.h"

namespace kr::test {
KR_REGISTER_CLASS(EventLog) {}
}  // namespace kr::test
