#include "app/scenario/field_path.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace kr::app {

namespace {

constexpr std::string_view kObjectPrefix = "object:";
constexpr std::string_view kPositionSuffix = ".position";

bool splitClassField(const std::string& s, std::string& cls, std::string& field) {
    size_t dot = s.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == s.size()) return false;
    cls = s.substr(0, dot);
    field = s.substr(dot + 1);
    return true;
}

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
    if (text.rfind(kObjectPrefix, 0) == 0) {
        std::string rest = text.substr(kObjectPrefix.size());
        size_t slash = rest.rfind('/');
        if (slash == std::string::npos) {
            bool isPosition = rest.size() > kPositionSuffix.size() &&
                              rest.compare(rest.size() - kPositionSuffix.size(), kPositionSuffix.size(),
                                           kPositionSuffix) == 0;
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
    p.kind = FieldPath::Kind::ClassValue;
    if (!splitClassField(text, p.className, p.field)) {
        r.error = "\"" + text + "\" is not Class.field";
        return r;
    }
    const FieldInfo* f = lookUp(p.className, p.field, r.error);
    if (!f) return r;
    if (!f->isStatic) {
        r.error = "\"" + text + "\" is a per-object field: write object:NAME/" + text;
        return r;
    }
    r.path = p;
    return r;
}

GameObject* findScenarioObject(Engine& engine, const std::string& name) {
    if (GameObject* go = engine.world().find(name)) return go;
    GameObject* any = engine.world().findAny(name);
    return any && !any->isTemplate() ? any : nullptr;
}

namespace {

// The field and, for per-object fields, the component it lives on.
const FieldInfo* resolve(Engine& engine, const FieldPath& path, Component*& target, std::string& error) {
    target = nullptr;
    const ClassInfo* info = ClassRegistry::instance().find(path.className);
    const FieldInfo* f = info ? info->findField(path.field) : nullptr;
    if (!f) {
        error = "\"" + path.text + "\" names no field";
        return nullptr;
    }
    if (path.kind == FieldPath::Kind::ObjectField) {
        GameObject* go = findScenarioObject(engine, path.object);
        if (!go) {
            error = "no object named \"" + path.object + "\"";
            return nullptr;
        }
        target = go->getComponentByClassName(path.className);
        if (!target) {
            error = "object \"" + path.object + "\" has no " + path.className + " component";
            return nullptr;
        }
    }
    return f;
}

}  // namespace

FieldAccess readField(Engine& engine, const FieldPath& path) {
    FieldAccess a;
    if (path.kind == FieldPath::Kind::ObjectPosition) {
        GameObject* go = findScenarioObject(engine, path.object);
        if (!go) {
            a.error = "no object named \"" + path.object + "\"";
            return a;
        }
        a.value = go->transform().position();
        a.ok = true;
        return a;
    }
    Component* target = nullptr;
    const FieldInfo* f = resolve(engine, path, target, a.error);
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
        if (!go) {
            a.error = "no object named \"" + path.object + "\"";
        } else if (!p) {
            a.error = "\"" + path.text + "\" takes [x, y, z]";
        } else {
            go->transform().setPosition(*p);
            a.ok = true;
        }
        return a;
    }
    Component* target = nullptr;
    const FieldInfo* f = resolve(engine, path, target, a.error);
    if (!f) return a;
    if (!f->set(target, value)) {
        a.error = "\"" + path.text + "\" cannot take the value " + valueToString(value);
        return a;
    }
    a.ok = true;
    return a;
}

}  // namespace kr::app
