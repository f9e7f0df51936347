#pragma once
// Bound actions: "object / Component . action" names a public action (class_registry.h,
// c.action(...)) of a component on an object, e.g. "graphics / endlessmodeGraphics . Resume"
// or with one argument "Player / endlessmodeControl . MotouAtk(3)". Spaces around the
// separators are optional. The object is found by name among active objects first,
// then among inactive ones (a panel's show action lives on the hidden panel).
// Arguments: an integer, a float (with a '.'), true/false, or a string in double quotes.
#include <optional>
#include <string>
#include <vector>

#include "platform/core/class_registry.h"

namespace kr {

struct ActionBinding {
    std::string object;
    std::string component;
    std::string action;
    std::vector<Value> args;
    std::string text;  // as written, for messages
};

// Nullopt (and no log) when the text is not of that form.
std::optional<ActionBinding> parseActionBinding(const std::string& text);

// Why the binding would not run in the current world ("" when it names a real action of
// a real component on an object there, with as many arguments as the action takes).
// Nothing is called and nothing is logged: a scene check reads this for every button.
std::string bindingFault(const ActionBinding& binding);

// Calls the action. False when the text does not parse, the object, the component or
// the action is unknown, or the arguments do not fit; each distinct fault logs once
// per engine.
bool callAction(const ActionBinding& binding);
bool callAction(const std::string& text);
// Every binding in order; a failing one does not stop the rest. Returns how many ran.
int callActions(const std::vector<std::string>& bindings);

}  // namespace kr
