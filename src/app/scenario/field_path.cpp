/*
 * Turns the written names of game values into paths, then reads or writes those values on a
 * running engine. parseFieldPath() needs no engine, only the class registry; readField() and
 * writeField() take its result and find the object or component afresh at each call, so a path
 * stays usable when the scene changes. Positions have a branch of their own because they come from
 * the transform and not from a registered field. Failures are returned as a message with a reason,
 * not thrown by this code.
 */
#include "app/scenario/field_path.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace kr::app {

namespace {

constexpr std::string_view kObjectPrefix = "object:";
constexpr std::string_view kComponentPrefix = "component:";
constexpr std::string_view kPositionSuffix = ".position";

// Splits at the first dot and wants text on both sides: "A.b.c" gives "A" and "b.c", while ".b"
// and "A." are refused. The outputs are written only on success.
bool splitClassField(const std::string& s, std::string& cls, std::string& field) {
    size_t dot = s.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == s.size()) return false;
    cls = s.substr(0, dot);
    field = s.substr(dot + 1);
    return true;
}

// Returns null with `error` set when the class or the field is unknown. Whether the field is
// static is left to the callers, whose messages depend on the form that was written.
const FieldInfo* lookUp(const std::string& cls, const std::string& field, std::string& error) {
    const ClassInfo* info = ClassRegistry::instance().find(cls);
    if (!info) {
        error = "unknown class \"" + cls + "\"";
        return nullptr;
    }
    const FieldInfo* f = info->findField(field);
    if (!f) error = "class \"" + cls + "\" has no field \"" + field + "\"";
    return f;
}

}  // namespace

FieldPathResult parseFieldPath(const std::string& text) {
    FieldPathResult r;
    FieldPath p;
    p.text = text;
    // Searching backwards from position 0 can match only at the start, so this is a plain prefix
    // test.
    if (text.rfind(kObjectPrefix, 0) == 0) {
        std::string rest = text.substr(kObjectPrefix.size());
        // The last slash divides, so an object's name may contain slashes itself:
        // "object:a/b/Door.open" means the object "a/b". The position form is tried only when
        // there is no slash at all.
        size_t slash = rest.rfind('/');
        if (slash == std::string::npos) {
            // Strictly longer than the suffix, so that "object:.position", with no name, is
            // refused. The size test must also come first, as the subtraction after it would wrap
            // on a shorter text.
            bool isPosition =
                rest.size() > kPositionSuffix.size() &&
                rest.compare(rest.size() - kPositionSuffix.size(), kPositionSuffix.size(), kPositionSuffix) == 0;
            if (!isPosition) {
                r.error = "\"" + text + "\" is neither object:NAME/Class.field nor object:NAME.position";
                return r;
            }
            p.kind = FieldPath::Kind::ObjectPosition;
            p.object = rest.substr(0, rest.size() - kPositionSuffix.size());
            r.path = p;
            return r;
        }
        p.kind = FieldPath::Kind::ObjectField;
        p.object = rest.substr(0, slash);
        if (p.object.empty() || !splitClassField(rest.substr(slash + 1), p.className, p.field)) {
            r.error = "\"" + text + "\" is not object:NAME/Class.field";
            return r;
        }
        if (!lookUp(p.className, p.field, r.error)) return r;
        r.path = p;
        return r;
    }
    if (text.rfind(kComponentPrefix, 0) == 0) {
        p.kind = FieldPath::Kind::ComponentField;
        if (!splitClassField(text.substr(kComponentPrefix.size()), p.className, p.field)) {
            r.error = "\"" + text + "\" is not component:Class.field";
            return r;
        }
        const FieldInfo* f = lookUp(p.className, p.field, r.error);
        if (!f) return r;
        if (f->isStatic) {
            r.error = "\"" + text + "\" is a class-wide value: write " + p.className + "." + p.field;
            return r;
        }
        r.path = p;
        return r;
    }
    // Whatever has neither prefix lands here, a misspelt prefix included: "objct:Door/Lid.open" is
    // looked up as the class "objct:Door/Lid" and fails unless such a class is registered.
    p.kind = FieldPath::Kind::ClassValue;
    if (!splitClassField(text, p.className, p.field)) {
        r.error = "\"" + text + "\" is not Class.field";
        return r;
    }
    const FieldInfo* f = lookUp(p.className, p.field, r.error);
    if (!f) return r;
    // Keeps per-object fields out of ClassValue paths. resolve() finds no component for that kind,
    // so get and set are then called with a null target, which only a static field can do without.
    if (!f->isStatic) {
        r.error = "\"" + text + "\" is a per-object field: write object:NAME/" + text;
        return r;
    }
    r.path = p;
    return r;
}

GameObject* findScenarioObject(Engine& engine, const std::string& name) {
    if (GameObject* go = engine.world().find(name)) return go;
    // If this turns up a template the name counts as missing, since a template is not an object of
    // the scene.
    GameObject* any = engine.world().findAny(name);
    return any && !any->isTemplate() ? any : nullptr;
}

// Counts components, not objects, so two of the class on one object are already too many.
Component* findOnlyComponent(Engine& engine, const std::string& className, std::string& error, int* count) {
    Component* found = nullptr;
    int n = 0;
    for (GameObject* go : engine.world().objects()) {
        if (go->isTemplate() || go->isDestroyed()) continue;
        // `found` keeps the first match while n goes on counting, because the message gives the
        // total. The increment runs only when the name matches.
        for (auto& c : go->components())
            if (c->className() == className && ++n == 1) found = c.get();
    }
    // Written before either return, so that a caller who gets null can tell none from several.
    if (count) *count = n;
    if (n == 1) return found;
    error = n == 0 ? "no live " + className + " component in the loaded scene"
                   : std::to_string(n) + " live " + className +
                         " components in the loaded scene; name one with object:NAME/" + className + ".field";
    return nullptr;
}

namespace {

// The field and, for per-object fields, the component it lives on.
const FieldInfo* resolve(Engine& engine, const FieldPath& path, Component*& target, FieldAccess& a) {
    target = nullptr;
    // A path holds names and no pointers, so the registry is asked again at each access.
    const ClassInfo* info = ClassRegistry::instance().find(path.className);
    const FieldInfo* f = info ? info->findField(path.field) : nullptr;
    if (!f) {
        a.error = "\"" + path.text + "\" names no registered field";
        a.miss = FieldAccess::Miss::Refused;
        return nullptr;
    }
    if (path.kind == FieldPath::Kind::ObjectField) {
        GameObject* go = findScenarioObject(engine, path.object);
        if (!go) {
            a.error = "no object named \"" + path.object + "\"";
            a.miss = FieldAccess::Miss::Absent;
            return nullptr;
        }
        target = go->getComponentByClassName(path.className);
        if (!target) {
            a.error = "object \"" + path.object + "\" has no " + path.className + " component";
            a.miss = FieldAccess::Miss::Absent;
            return nullptr;
        }
    } else if (path.kind == FieldPath::Kind::ComponentField) {
        int n = 0;
        target = findOnlyComponent(engine, path.className, a.error, &n);
        if (!target) {
            // None may mean that the object has not appeared yet; two or more means that the name
            // has to be more exact. The message for both was already written by
            // findOnlyComponent().
            a.miss = n == 0 ? FieldAccess::Miss::Absent : FieldAccess::Miss::Ambiguous;
            return nullptr;
        }
    }
    return f;
}

}  // namespace

// `value` is meaningful only when `ok` is true; on failure it keeps its default, which must not be
// taken for a reading.
FieldAccess readField(Engine& engine, const FieldPath& path) {
    FieldAccess a;
    if (path.kind == FieldPath::Kind::ObjectPosition) {
        GameObject* go = findScenarioObject(engine, path.object);
        if (!go) {
            a.error = "no object named \"" + path.object + "\"";
            a.miss = FieldAccess::Miss::Absent;
            return a;
        }
        a.value = go->transform().position();
        a.ok = true;
        return a;
    }
    Component* target = nullptr;
    const FieldInfo* f = resolve(engine, path, target, a);
    if (!f) return a;
    a.value = f->get(target);
    a.ok = true;
    return a;
}

FieldAccess writeField(Engine& engine, const FieldPath& path, const Value& value) {
    FieldAccess a;
    if (path.kind == FieldPath::Kind::ObjectPosition) {
        GameObject* go = findScenarioObject(engine, path.object);
        const Vec3* p = std::get_if<Vec3>(&value);
        // The missing object is reported before the wrong kind of value. A text written to the
        // position of an object that is not there gives Absent, and Refused only once the object
        // exists.
        if (!go) {
            a.error = "no object named \"" + path.object + "\"";
            a.miss = FieldAccess::Miss::Absent;
        } else if (!p) {
            a.error = "\"" + path.text + "\" takes [x, y, z]";
            a.miss = FieldAccess::Miss::Refused;
        } else {
            go->transform().setPosition(*p);
            a.ok = true;
        }
        return a;
    }
    Component* target = nullptr;
    const FieldInfo* f = resolve(engine, path, target, a);
    if (!f) return a;
    // The field itself judges the value here, since parsing saw only the name.
    if (!f->set(target, value)) {
        a.error = "\"" + path.text + "\" cannot take the value " + valueToString(value);
        a.miss = FieldAccess::Miss::Refused;
        return a;
    }
    a.ok = true;
    return a;
}

// Parses the text at every call; to read one name repeatedly, keep the path from parseFieldPath()
// and use readField(). A name that does not parse gives Refused and not Absent, so it cannot pass
// for an object that is yet to come.
FieldAccess readFieldNamed(Engine& engine, const std::string& text) {
    FieldPathResult p = parseFieldPath(text);
    if (!p.path) {
        FieldAccess a;
        a.error = p.error;
        a.miss = FieldAccess::Miss::Refused;
        return a;
    }
    return readField(engine, *p.path);
}

}  // namespace kr::app
