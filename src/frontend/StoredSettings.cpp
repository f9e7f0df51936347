/*
 * Applies the stored settings once on waking and keeps no state.
 */
#include "frontend/StoredSettings.h"

#include "frontend/player_settings.h"

KR_REGISTER_CLASS(StoredSettings) {}

void StoredSettings::awake() { kr::settings::applyStored(); }
