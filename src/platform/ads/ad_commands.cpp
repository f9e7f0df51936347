/*
 * Tests a command by linear search through the fixed list kAll.
 */
#include "platform/ads/ad_commands.h"

#include <algorithm>

namespace kr::ad_commands {

bool isKnown(std::string_view command) { return std::find(kAll.begin(), kAll.end(), command) != kAll.end(); }

}  // namespace kr::ad_commands
