/*
 * Tests scene names against the fixed table, by equality or by containment. The active-scene forms
 * fetch the current name and hand it to the pure forms, which check the literal before they
 * compare.
 */
#include "state/scene_names.h"

#include <string>

#include "platform/core/check.h"
#include "platform/core/engine.h"

namespace kr::scenes {

namespace {
void checkLiteral(std::string_view literal) {
    KR_CHECK(isNamedScene(literal), "scene-name test with \"" + std::string(literal) + "\", which names no scene");
}
}  // namespace

bool isNamedScene(std::string_view name) {
    // Asked many times a frame with the constants themselves: their address settles it.
    for (const char* n : kNamed)
        if (name.data() == n) return true;
    // A name with equal text at another address, such as one built at run time, is matched here by
    // content.
    for (const char* n : kNamed)
        if (name == n) return true;
    return false;
}

bool nameIs(std::string_view sceneName, std::string_view literal) {
    checkLiteral(literal);
    return sceneName == literal;
}

bool nameContains(std::string_view sceneName, std::string_view literal) {
    checkLiteral(literal);
    return sceneName.find(literal) != std::string_view::npos;
}

bool activeIs(std::string_view literal) { return nameIs(activeSceneName(), literal); }
bool activeContains(std::string_view literal) { return nameContains(activeSceneName(), literal); }

// Equality needs both heavy-bike names listed: "heavybikeGameNew" contains "heavybikeGame" but
// does not equal it.
bool activeIsEndless() {
    return activeIs(kEndlessMode) || activeIs(kKnockout) || activeIs(kHeavybikeGame) || activeIs(kHeavybikeGameNew);
}

}  // namespace kr::scenes
