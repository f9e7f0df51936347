#include "frontend/LoadPanel.h"

#include "frontend/AdShow.h"
#include "state/scene_names.h"

KR_REGISTER_CLASS(LoadPanel) {}

void LoadPanel::start() {
    AdShow::AdLoad();
    startRoutine("waitThenOpenMenu", waitThenOpenMenu());
}

kr::Routine LoadPanel::waitThenOpenMenu() {
    co_await kr::waitRealtime(kWaitSeconds);
    // The load happens at the end of the frame, so the closing hook still goes out here.
    kr::engine().scenes().load(kr::scenes::kMainMenu);
    AdShow::AdLoadEnd();
}
