#pragma once
// One table per component class: its name, its class-wide values (reset to their
// start-of-program values by resetAll), its named fields (read and written by name by
// the scenario runner and the debug overlay), its timed-call names and its public
// actions (called by name by retained-UI buttons and scenario files).
//
// In the class:        KR_COMPONENT(endlessmodeControl)
// In the .cpp, after the class-wide values are defined:
//   KR_REGISTER_CLASS(endlessmodeControl) {
//       KR_FIELDS(cash, skipClicked);   // class-wide values (reset registered too) and fields
//       KR_CALLS(punchOn, crashOn);     // timed calls by name
//       KR_ACTIONS(MotouAtk);           // public actions
//   }
// Each name is stated once: the macros register `&endlessmodeControl::cash` as "cash".
// A field whose registered name differs from its member (none today) uses c.field() itself.
//
// Registration runs during static initialisation of the class's own .cpp, so a class
// joins the registry by being linked in (the game library is linked whole): no list
// elsewhere has to name it.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/check.h"
#include "platform/core/handle.h"
#include "platform/math/vec.h"

namespace kr {

class Component;
class GameObject;

// What a field reads as, by name. Object references read as the object's name
// (empty when none).
using Value = std::variant<std::monostate, bool, int, float, std::string, Vec3>;

std::string valueToString(const Value& v);

struct FieldInfo {
    std::string name;
    bool isStatic = false;
    std::function<Value(Component*)> get;               // Component* ignored for statics
    std::function<bool(Component*, const Value&)> set;  // false: wrong kind of value
};

struct ActionInfo {
    std::string name;
    size_t arity = 0;
    std::function<bool(Component*, const std::vector<Value>&)> call;  // false: bad arguments
};

struct ClassInfo {
    std::string name;
    // Small and dense, in order of registration: component lookup keys on it.
    int typeId = -1;
    std::vector<FieldInfo> fields;
    std::map<std::string, std::function<void(Component*)>> calls;
    std::vector<ActionInfo> actions;
    std::vector<std::function<void()>> resets;
    // Each takes the class-wide value as it is now and returns what puts it back.
    std::vector<std::function<std::function<void()>()>> keeps;
    std::vector<std::string> classWide;  // names of the class-wide values the reset restores

    const FieldInfo* findField(const std::string& n) const;
    const ActionInfo* findAction(const std::string& n) const;
    bool hasCall(const std::string& n) const { return calls.count(n) != 0; }
};

class ClassRegistry {
public:
    static ClassRegistry& instance();
    ClassInfo& define(const std::string& name);
    const ClassInfo* find(const std::string& name) const;
    // Every class-wide value back to its start-of-program value.
    void resetAll();
    // Every class-wide value as it is now; restore() puts them all back. A second game
    // run inside the first (a replay film) resets them for itself, and the first game
    // takes up where it stood afterwards.
    class Kept {
    public:
        void restore() const {
            for (auto& r : restorers_) r();
        }

    private:
        friend class ClassRegistry;
        std::vector<std::function<void()>> restorers_;
    };
    Kept keepAll() const;
    std::vector<const ClassInfo*> all() const;

private:
    std::map<std::string, std::unique_ptr<ClassInfo>> classes_;
    int nextTypeId_ = 0;
};

// ---- value conversion ----
template <class U, class = void>
struct FieldTraits;  // no specialisation: the field has no by-name access (reset still works)

template <>
struct FieldTraits<bool> {
    static Value get(const bool& v) { return v; }
    static bool set(bool& v, const Value& x);
};
template <>
struct FieldTraits<int> {
    static Value get(const int& v) { return v; }
    static bool set(int& v, const Value& x);
};
template <>
struct FieldTraits<float> {
    static Value get(const float& v) { return v; }
    static bool set(float& v, const Value& x);
};
template <>
struct FieldTraits<double> {
    static Value get(const double& v) { return static_cast<float>(v); }
    static bool set(double& v, const Value& x);
};
template <>
struct FieldTraits<std::string> {
    static Value get(const std::string& v) { return v; }
    static bool set(std::string& v, const Value& x);
};
template <>
struct FieldTraits<Vec3> {
    static Value get(const Vec3& v) { return v; }
    static bool set(Vec3& v, const Value& x);
};
template <class E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
    static Value get(const E& v) { return static_cast<int>(v); }
    static bool set(E& v, const Value& x) {
        int i = 0;
        if (!FieldTraits<int>::set(i, x)) return false;
        v = static_cast<E>(i);
        return true;
    }
};

// Object and component references: by the object's name.
std::string objectNameOf(const Object* o);
GameObject* findAnyObjectNamed(const std::string& name);

template <class T>
struct FieldTraits<Ref<T>> {
    static Value get(const Ref<T>& r) { return objectNameOf(r.get()); }
    static bool set(Ref<T>& r, const Value& x);
};

template <class U, class = void>
struct HasFieldTraits : std::false_type {};
template <class U>
struct HasFieldTraits<U, std::void_t<decltype(FieldTraits<U>::get(std::declval<const U&>()))>> : std::true_type {};

bool valueToArg(const Value& v, bool& out);
bool valueToArg(const Value& v, int& out);
bool valueToArg(const Value& v, float& out);
bool valueToArg(const Value& v, std::string& out);

template <class T>
class ClassBuilder {
public:
    using Class = T;
    explicit ClassBuilder(ClassInfo& info) : info_(info) {}

    // Class-wide value: its current value (the default) is restored by resetAll.
    template <class U>
    ClassBuilder& field(const std::string& name, U* staticPtr) {
        U def = *staticPtr;
        info_.resets.push_back([staticPtr, def] { *staticPtr = def; });
        info_.keeps.push_back(
            [staticPtr] { return std::function<void()>([staticPtr, now = *staticPtr] { *staticPtr = now; }); });
        info_.classWide.push_back(name);
        if constexpr (HasFieldTraits<U>::value) {
            info_.fields.push_back(
                {name, true, [staticPtr](Component*) { return FieldTraits<U>::get(*staticPtr); },
                 [staticPtr](Component*, const Value& v) { return FieldTraits<U>::set(*staticPtr, v); }});
        }
        return *this;
    }
    // Per-instance field.
    template <class U>
    ClassBuilder& field(const std::string& name, U T::*member) {
        static_assert(HasFieldTraits<U>::value, "field type has no by-name conversion");
        info_.fields.push_back(
            {name, false, [member](Component* c) { return FieldTraits<U>::get(static_cast<T*>(c)->*member); },
             [member](Component* c, const Value& v) { return FieldTraits<U>::set(static_cast<T*>(c)->*member, v); }});
        return *this;
    }
    // Per-instance field declared in a base class that several component classes share.
    template <class U, class B>
    requires(std::is_base_of_v<B, T> && !std::is_same_v<B, T>) ClassBuilder& field(const std::string& name,
                                                                                   U B::*member) {
        return field(name, static_cast<U T::*>(member));
    }
    // A reset step for class-wide state that is not a plain value (keepAll does not keep it).
    ClassBuilder& onReset(std::function<void()> fn) {
        info_.resets.push_back(std::move(fn));
        return *this;
    }
    ClassBuilder& call(const std::string& name, void (T::*fn)()) {
        info_.calls[name] = [fn](Component* c) { (static_cast<T*>(c)->*fn)(); };
        return *this;
    }
    template <class... A>
    ClassBuilder& action(const std::string& name, void (T::*fn)(A...)) {
        info_.actions.push_back({name, sizeof...(A), [fn](Component* c, const std::vector<Value>& args) {
                                     return invokeWith<A...>(static_cast<T*>(c), fn, args,
                                                             std::index_sequence_for<A...>{});
                                 }});
        return *this;
    }

private:
    template <class... A, size_t... I>
    static bool invokeWith(T* self, void (T::*fn)(A...), const std::vector<Value>& args, std::index_sequence<I...>) {
        if (args.size() != sizeof...(A)) return false;
        std::tuple<std::decay_t<A>...> converted;
        bool ok = (valueToArg(args[I], std::get<I>(converted)) && ... && true);
        if (!ok) return false;
        (self->*fn)(std::get<I>(converted)...);
        return true;
    }
    ClassInfo& info_;
};

}  // namespace kr

// Inside a component class: its class table and its copy for templates.
#define KR_COMPONENT(T)                                                                                     \
public:                                                                                                     \
    static const ::kr::ClassInfo& staticClassInfo();                                                        \
    const ::kr::ClassInfo& classInfo() const override { return staticClassInfo(); }                         \
    std::unique_ptr<::kr::Component> cloneComponent() const override { return std::make_unique<T>(*this); } \
    uint8_t declaredHooks() const override {                                                                \
        return ::kr::detail::hookBit<decltype(&T::fixedStep)>(::kr::Hook::FixedStep) |                      \
               ::kr::detail::hookBit<decltype(&T::frameStep)>(::kr::Hook::FrameStep) |                      \
               ::kr::detail::hookBit<decltype(&T::lateFrameStep)>(::kr::Hook::LateFrameStep) |              \
               ::kr::detail::hookBit<decltype(&T::onGui)>(::kr::Hook::Gui);                                 \
    }

#define KR_REGISTER_CLASS(T)                                                            \
    static void krRegister_##T(::kr::ClassBuilder<T>& c);                               \
    const ::kr::ClassInfo& T::staticClassInfo() {                                       \
        static ::kr::ClassInfo& info = []() -> ::kr::ClassInfo& {                       \
            ::kr::ClassInfo& i = ::kr::ClassRegistry::instance().define(#T);            \
            ::kr::ClassBuilder<T> b(i);                                                 \
            krRegister_##T(b);                                                          \
            return i;                                                                   \
        }();                                                                            \
        return info;                                                                    \
    }                                                                                   \
    [[maybe_unused]] static const bool krRegistered_##T = (T::staticClassInfo(), true); \
    static void krRegister_##T([[maybe_unused]] ::kr::ClassBuilder<T>& c)

// ---- name lists: each name once (used inside KR_REGISTER_CLASS, where the builder is `c`) ----
#define KR_PARENS_ ()
#define KR_EXPAND_(...) KR_EXPAND4_(KR_EXPAND4_(KR_EXPAND4_(KR_EXPAND4_(__VA_ARGS__))))
#define KR_EXPAND4_(...) KR_EXPAND3_(KR_EXPAND3_(KR_EXPAND3_(KR_EXPAND3_(__VA_ARGS__))))
#define KR_EXPAND3_(...) KR_EXPAND2_(KR_EXPAND2_(KR_EXPAND2_(KR_EXPAND2_(__VA_ARGS__))))
#define KR_EXPAND2_(...) KR_EXPAND1_(KR_EXPAND1_(KR_EXPAND1_(KR_EXPAND1_(__VA_ARGS__))))
#define KR_EXPAND1_(...) __VA_ARGS__
#define KR_FOR_EACH_(m, ...) __VA_OPT__(KR_EXPAND_(KR_FOR_EACH_STEP_(m, __VA_ARGS__)))
#define KR_FOR_EACH_STEP_(m, a, ...) m(a) __VA_OPT__(KR_FOR_EACH_AGAIN_ KR_PARENS_(m, __VA_ARGS__))
#define KR_FOR_EACH_AGAIN_() KR_FOR_EACH_STEP_

#define KR_CLASS_OF_BUILDER_ std::remove_reference_t<decltype(c)>::Class
#define KR_FIELD_ONE_(name) c.field(#name, &KR_CLASS_OF_BUILDER_::name);
#define KR_CALL_ONE_(name) c.call(#name, &KR_CLASS_OF_BUILDER_::name);
#define KR_ACTION_ONE_(name) c.action(#name, &KR_CLASS_OF_BUILDER_::name);
#define KR_FIELDS(...) KR_FOR_EACH_(KR_FIELD_ONE_, __VA_ARGS__)
#define KR_CALLS(...) KR_FOR_EACH_(KR_CALL_ONE_, __VA_ARGS__)
#define KR_ACTIONS(...) KR_FOR_EACH_(KR_ACTION_ONE_, __VA_ARGS__)
