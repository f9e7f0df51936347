#pragma once
// Names of game values in scenario files:
//   "Class.field"                 a class-wide value
//   "object:NAME/Class.field"     a field of the Class component on the object NAME
//   "object:NAME.position"        the world position of the object NAME
//   "component:Class.field"       a field of the one live Class component, for objects
//                                 whose names the game does not fix
// Classes and fields are checked against the class registry when the file is read;
// objects are looked up when the step runs, because they come and go with scenes.
#include <optional>
#include <string>

#include "platform/core/class_registry.h"

namespace kr {
class Engine;
class GameObject;
}  // namespace kr

namespace kr::app {

struct FieldPath {
    enum class Kind { ClassValue, ObjectField, ObjectPosition, ComponentField };
    Kind kind = Kind::ClassValue;
    std::string text;       // as written in the file
    std::string object;     // ObjectField, ObjectPosition
    std::string className;  // ClassValue, ObjectField, ComponentField
    std::string field;      // ClassValue, ObjectField, ComponentField
};

struct FieldPathResult {
    std::optional<FieldPath> path;
    std::string error;  // why `text` names nothing, when path is empty
};

// Checks the syntax, the class and the field.
FieldPathResult parseFieldPath(const std::string& text);

// Active object of that name first, else any live one (a hidden panel's fields are
// still readable, as a retained-UI button can still reach them).
GameObject* findScenarioObject(Engine& engine, const std::string& name);

// The one live component of `className` on a scene object (templates excluded, hidden
// objects included). Null with `error` naming the class when there is none or more than
// one; `count` (when given) is how many there are.
Component* findOnlyComponent(Engine& engine, const std::string& className, std::string& error, int* count = nullptr);

struct FieldAccess {
    bool ok = false;
    Value value;        // reads
    std::string error;  // object or component missing, value of the wrong kind
    // Why it failed, for steps that treat "not there (yet)" differently from a mistake.
    enum class Miss { None, Absent, Ambiguous, Refused } miss = Miss::None;
};

FieldAccess readField(Engine& engine, const FieldPath& path);
FieldAccess writeField(Engine& engine, const FieldPath& path, const Value& value);

// Reads a game value by its name in a scenario file. A name that is not registered is an
// error, never a default value: a read of a misspelt flag must not look like "false".
FieldAccess readFieldNamed(Engine& engine, const std::string& text);

}  // namespace kr::app
