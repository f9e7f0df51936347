/*
 * Turns the text of a bound action into a call on a live component. Parsing cuts the text into
 * object, component, action and typed arguments without touching the world. Resolving then looks
 * those names up in the current engine's world, and its outcome serves both the check that only
 * reports a fault and the call that runs the action. Nothing found is kept between calls, so each
 * call sees the objects as they are at that moment.
 */
#include "platform/ui/ui_action.h"

#include <cctype>
#include <cstdlib>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/ui/ui.h"

namespace kr {
namespace {

// The casts matter: `std::isspace` is undefined for a negative `char`, which a non-ASCII byte can
// be. Text of only spaces gives an empty string.
std::string trim(const std::string& s) {
    size_t a = 0, b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
    return s.substr(a, b - a);
}

bool isIdentifier(const std::string& s) {
    if (s.empty() || std::isdigit(static_cast<unsigned char>(s[0]))) return false;
    for (char ch : s)
        if (!std::isalnum(static_cast<unsigned char>(ch)) && ch != '_') return false;
    return true;
}

// The whole argument must be used up: `12` is an int, `1.5` and `1e3` are floats, `12x` is
// refused. Quotes are stripped with no escape handling.
std::optional<Value> parseArg(const std::string& raw) {
    std::string s = trim(raw);
    if (s.empty()) return std::nullopt;
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') return Value(s.substr(1, s.size() - 2));
    if (s == "true") return Value(true);
    if (s == "false") return Value(false);
    char* end = nullptr;
    if (s.find_first_of(".eE") == std::string::npos) {
        long v = std::strtol(s.c_str(), &end, 10);
        if (end && *end == '\0') return Value(int(v));
        return std::nullopt;
    }
    float f = std::strtof(s.c_str(), &end);
    if (end && *end == '\0') return Value(f);
    return std::nullopt;
}

// Splits at commas outside double quotes.
std::optional<std::vector<Value>> parseArgs(const std::string& s) {
    std::vector<Value> out;
    if (trim(s).empty()) return out;
    // Quotes stay in `cur` so that `parseArg` can still tell a string from a number: `1, "a,b"`
    // gives the int 1 and the string a,b.
    std::string cur;
    bool quoted = false;
    for (char ch : s) {
        if (ch == '"') quoted = !quoted;
        if (ch == ',' && !quoted) {
            auto v = parseArg(cur);
            if (!v) return std::nullopt;
            out.push_back(*v);
            cur.clear();
        } else {
            cur += ch;
        }
    }
    // An unclosed quote fails the whole list, and so does an empty item, as in `1,`.
    if (quoted) return std::nullopt;
    auto v = parseArg(cur);
    if (!v) return std::nullopt;
    out.push_back(*v);
    return out;
}

}  // namespace

std::optional<ActionBinding> parseActionBinding(const std::string& text) {
    // The last slash before any argument list (a quoted argument may hold slashes).
    size_t open = text.find('(');
    size_t slash = text.rfind('/', open);
    if (slash == std::string::npos) return std::nullopt;
    ActionBinding b;
    b.text = text;
    b.object = trim(text.substr(0, slash));
    std::string rest = trim(text.substr(slash + 1));
    if (!rest.empty() && rest.back() == ')') {
        size_t open = rest.find('(');
        if (open == std::string::npos) return std::nullopt;
        // For `Gun . Fire(3)` the size is 13 and `open` is 10, so one character, `3`, is taken.
        // The length cannot wrap, since the last character is `)` and `open` lies before it.
        auto args = parseArgs(rest.substr(open + 1, rest.size() - open - 2));
        if (!args) return std::nullopt;
        b.args = std::move(*args);
        rest = trim(rest.substr(0, open));
    }
    size_t dot = rest.find('.');
    if (dot == std::string::npos) return std::nullopt;
    b.component = trim(rest.substr(0, dot));
    b.action = trim(rest.substr(dot + 1));
    // The split was at the first dot, so a second one ends up in the action name and is refused
    // here.
    if (b.object.empty() || !isIdentifier(b.component) || !isIdentifier(b.action)) return std::nullopt;
    return b;
}

namespace {

// An empty `fault` means both pointers are set; check it before using `action`.
struct Resolved {
    Component* component = nullptr;
    const ActionInfo* action = nullptr;
    std::string fault;
};

Resolved resolve(const ActionBinding& b) {
    if (!Engine::hasCurrent()) return {nullptr, nullptr, "no engine"};
    World& w = engine().world();
    GameObject* go = w.find(b.object);
    if (!go) go = w.findAny(b.object);
    if (!go) return {nullptr, nullptr, "no object named \"" + b.object + "\""};
    Component* c = go->getComponentByClassName(b.component);
    if (!c) return {nullptr, nullptr, "object \"" + b.object + "\" has no " + b.component};
    const ActionInfo* a = c->classInfo().findAction(b.action);
    if (!a) return {c, nullptr, b.component + " has no public action " + b.action};
    return {c, a, {}};
}

std::string arityFault(const ActionBinding& b, const ActionInfo& a) {
    return "arguments do not fit " + b.component + "." + b.action + " (takes " + std::to_string(a.arity) + ")";
}

}  // namespace

std::string bindingFault(const ActionBinding& b) {
    Resolved r = resolve(b);
    if (!r.fault.empty()) return r.fault;
    // Compares only the number of arguments, not their types.
    return r.action->arity == b.args.size() ? std::string() : arityFault(b, *r.action);
}

bool callAction(const ActionBinding& b) {
    if (!Engine::hasCurrent()) return false;
    Resolved r = resolve(b);
    // Runs the action only when resolving found no fault; a call that returns false is reported as
    // arguments that do not fit.
    if (r.fault.empty() && !r.action->call(r.component, b.args)) r.fault = arityFault(b, *r.action);
    if (r.fault.empty()) return true;
    log::warnOnce("ui action \"" + b.text + "\": " + r.fault);
    return false;
}

bool callAction(const std::string& text) {
    auto b = parseActionBinding(text);
    if (!b) {
        log::warnOnce("ui action \"" + text + "\": not of the form \"object / Component . action\"");
        return false;
    }
    return callAction(*b);
}

int callActions(const std::vector<std::string>& bindings) {
    // Copied: an action may change the list it came from.
    std::vector<std::string> copy = bindings;
    int ran = 0;
    // Each binding is resolved just before its own call, so a later one sees what earlier ones
    // changed.
    for (const std::string& t : copy)
        if (callAction(t)) ++ran;
    return ran;
}

}  // namespace kr
