/*
 * Holds the table of component classes and the conversions behind by-name access. Static
 * registration fills the table through define(); later, callers look classes up by name, reset or
 * snapshot their class-wide values, and read or write fields as Value variants. The set functions
 * report a wrong kind of value by returning false and leave the target as it was.
 */
#include "platform/core/class_registry.h"

#include <cmath>
#include <cstdio>

#include "platform/core/engine.h"

namespace kr {

std::string valueToString(const Value& v) {
    struct V {
        std::string operator()(std::monostate) const { return "null"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(int i) const { return std::to_string(i); }
        std::string operator()(float f) const {
            char buf[32];
            // Six significant digits: 0.1f prints as 0.1, 1234567.0f as 1.23457e+06.
            std::snprintf(buf, sizeof buf, "%.6g", f);
            return buf;
        }
        std::string operator()(const std::string& s) const { return s; }
        std::string operator()(Vec3 p) const { return toString(p); }
    };
    return std::visit(V{}, v);
}

const FieldInfo* ClassInfo::findField(const std::string& n) const {
    for (auto& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}
const ActionInfo* ClassInfo::findAction(const std::string& n) const {
    for (auto& a : actions)
        if (a.name == n) return &a;
    return nullptr;
}

ClassRegistry& ClassRegistry::instance() {
    // Built on first use, because registrations in other .cpp files run during static
    // initialisation, in no fixed order between files.
    static ClassRegistry r;
    return r;
}

ClassInfo& ClassRegistry::define(const std::string& name) {
    // Indexing creates an empty slot for a new name, so a slot already filled means a duplicate.
    auto& slot = classes_[name];
    KR_CHECK(!slot, "component class registered twice: " + name);
    slot = std::make_unique<ClassInfo>();
    slot->name = name;
    slot->typeId = nextTypeId_++;
    return *slot;
}

const ClassInfo* ClassRegistry::find(const std::string& name) const {
    auto it = classes_.find(name);
    return it == classes_.end() ? nullptr : it->second.get();
}

void ClassRegistry::resetAll() {
    for (auto& [name, info] : classes_)
        for (auto& r : info->resets) r();
}

ClassRegistry::Kept ClassRegistry::keepAll() const {
    Kept k;
    // Calling keep() copies the value now; the function it returns writes that copy back on
    // restore().
    for (auto& [name, info] : classes_)
        for (auto& keep : info->keeps) k.restorers_.push_back(keep());
    return k;
}

std::vector<const ClassInfo*> ClassRegistry::all() const {
    std::vector<const ClassInfo*> out;
    for (auto& [name, info] : classes_) out.push_back(info.get());
    return out;
}

// ---- conversions: numbers convert between int and float; nothing else converts ----
bool FieldTraits<bool>::set(bool& v, const Value& x) {
    // The comma makes the result true whatever was assigned, so storing false still counts as
    // success.
    if (auto* b = std::get_if<bool>(&x)) return v = *b, true;
    return false;
}
bool FieldTraits<int>::set(int& v, const Value& x) {
    if (auto* i = std::get_if<int>(&x)) return v = *i, true;
    if (auto* f = std::get_if<float>(&x)) {
        // Whole numbers in int's range only: the cast of anything else is undefined.
        if (!std::isfinite(*f) || *f != std::floor(*f)) return false;
        // The upper bound is exclusive because INT_MAX has no exact float: 2147483648.0f is
        // already one too large, while -2147483648.0f is exactly INT_MIN. So 3.0f gives 3, and
        // 2.5f was refused above.
        if (*f < -2147483648.0f || *f >= 2147483648.0f) return false;
        return v = static_cast<int>(*f), true;
    }
    return false;
}
bool FieldTraits<float>::set(float& v, const Value& x) {
    if (auto* f = std::get_if<float>(&x)) return v = *f, true;
    // Above 16777216 a float can't hold every int: 16777217 becomes 16777216.
    if (auto* i = std::get_if<int>(&x)) return v = static_cast<float>(*i), true;
    return false;
}
bool FieldTraits<double>::set(double& v, const Value& x) {
    // Going through float accepts ints as well, at float precision.
    float f = 0;
    if (!FieldTraits<float>::set(f, x)) return false;
    v = f;
    return true;
}
bool FieldTraits<std::string>::set(std::string& v, const Value& x) {
    if (auto* s = std::get_if<std::string>(&x)) return v = *s, true;
    return false;
}
bool FieldTraits<Vec3>::set(Vec3& v, const Value& x) {
    if (auto* p = std::get_if<Vec3>(&x)) return v = *p, true;
    return false;
}

// Action arguments follow the field rules, so 2.0f suits an int parameter and 2.5f doesn't.
bool valueToArg(const Value& v, bool& out) { return FieldTraits<bool>::set(out, v); }
bool valueToArg(const Value& v, int& out) { return FieldTraits<int>::set(out, v); }
bool valueToArg(const Value& v, float& out) { return FieldTraits<float>::set(out, v); }
bool valueToArg(const Value& v, std::string& out) { return FieldTraits<std::string>::set(out, v); }

std::string objectNameOf(const Object* o) {
    if (!o) return "";
    if (auto* go = dynamic_cast<const GameObject*>(o)) return go->name();
    // A component goes by its game object's name, so it must be attached to one.
    if (auto* c = dynamic_cast<const Component*>(o)) return c->gameObject().name();
    return "";
}

GameObject* findAnyObjectNamed(const std::string& name) {
    // Without a running engine the answer is null, and engine() isn't touched.
    return Engine::hasCurrent() ? engine().world().findAny(name) : nullptr;
}

}  // namespace kr
