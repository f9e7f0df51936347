/*
 * Turns the engine's end state into text in a fixed order and reduces that text to a short
 * fingerprint. canonicalState gathers the store, the class-wide fields and the object poses;
 * stateHash passes its text through fnv1a64 and hashHex. Any change to the text's format or order
 * changes the hash of an unchanged state.
 */
#include "app/scenario/state_hash.h"

#include <algorithm>
#include <cstdio>

#include "app/scenario/json_text.h"
#include "platform/core/class_registry.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/store/progress_store.h"

namespace kr::app {

namespace {
constexpr int kHashDecimals = 6;
}

// FNV-1a: xor comes before multiply, and swapping them gives another hash. The loop variable is
// unsigned so that bytes above 127 are not sign-extended. Empty input returns the starting value.
uint64_t fnv1a64(std::string_view bytes) {
    uint64_t h = 0xcbf29ce484222325ull;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 0x100000001b3ull;
    }
    return h;
}

// Pads with zeros, so 255 gives 00000000000000ff; the buffer holds 16 digits and the terminator.
std::string hashHex(uint64_t h) {
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
    return buf;
}

std::string canonicalState(Engine& engine) {
    std::string out;
    if (ProgressStore* st = engine.findModule<ProgressStore>()) {
        for (auto& [key, value] : st->entries()) {
            out += "s " + key + "=";
            if (auto* i = std::get_if<int32_t>(&value))
                out += "i:" + std::to_string(*i);
            else {
                const std::string& s = std::get<std::string>(value);
                out += "s:" + std::to_string(s.size()) + ":" + s;  // length first: any bytes stay unambiguous
            }
            out += '\n';
        }
    }
    std::vector<const ClassInfo*> classes = ClassRegistry::instance().all();
    // Sorting by name keeps the text independent of the order in which the registry lists its
    // classes.
    std::sort(classes.begin(), classes.end(), [](auto* a, auto* b) { return a->name < b->name; });
    for (const ClassInfo* c : classes) {
        std::vector<const FieldInfo*> fields;
        for (auto& f : c->fields)
            if (f.isStatic) fields.push_back(&f);
        std::sort(fields.begin(), fields.end(), [](auto* a, auto* b) { return a->name < b->name; });
        for (const FieldInfo* f : fields)
            out += "c " + c->name + "." + f->name + "=" + valueToString(f->get(nullptr)) + "\n";
    }
    // Appended in place: GCC 12 misreads `" " + std::string&&` at -O3 (-Wrestrict).
    auto fixed = [](float v) {
        std::string s = " ";
        s += formatFixed(v, kHashDecimals);
        return s;
    };
    // Left unsorted, so creating the same objects in another order changes the hash.
    for (GameObject* go : engine.world().objects()) {
        Vec3 p = go->transform().position();
        Quat q = go->transform().rotation();
        out += "o " + go->name() + fixed(p.x) + fixed(p.y) + fixed(p.z) + fixed(q.x) + fixed(q.y) + fixed(q.z) +
               fixed(q.w) + "\n";
    }
    return out;
}

std::string stateHash(Engine& engine) { return hashHex(fnv1a64(canonicalState(engine))); }

}  // namespace kr::app
