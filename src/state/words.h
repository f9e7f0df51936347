#pragma once
// A text the game shows, in both of its languages.
namespace kr {

struct Words {
    const char* english;
    const char* chinese;
};

}  // namespace kr
