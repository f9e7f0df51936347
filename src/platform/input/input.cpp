/*
 * Gathers touches, keys and code presses between frames and turns them into one steady view per
 * frame. Feeding calls change the finger list and the "since" key sets; frameBegin then retires
 * fingers whose end was already reported, rebuilds the touch list, picks the pointer, swaps the
 * key sets in and calls the observers. Bound keys reach on-screen controls through pressControl
 * and releaseControl, which count holds, while syncControl turns that count into a synthetic
 * finger travelling the same path as a real one. Reads made between two frameBegin calls therefore
 * see the last frame's touches, though held keys change at once.
 */
#include "platform/input/input.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/input/binding_table.h"
#include "platform/input/key_names.h"

namespace kr {

// Controls in the default table are passed over here. clearBindings drops these commands as well,
// so whoever clears has to bind them again.
Input::Input(Engine& engine) : engine_(engine) {
    for (const auto& [action, keys] : defaultBindings())
        if (const BindingAction* a = findBindingAction(action); a && !a->control)
            for (const std::string& k : keys) bindCommand(k, action);
}

const char* toString(TouchPhase p) {
    switch (p) {
        case TouchPhase::Began:
            return "began";
        case TouchPhase::Moved:
            return "moved";
        case TouchPhase::Stationary:
            return "stationary";
        case TouchPhase::Ended:
            return "ended";
        case TouchPhase::Cancelled:
            return "cancelled";
    }
    // Reached only by a value outside the listed phases.
    return "?";
}

// ---- feeding: touches ----

Input::Finger* Input::finger(int id) {
    for (Finger& f : fingers_)
        if (f.id == id) return &f;
    return nullptr;
}

void Input::pressFinger(int fingerId, Vec2 position) {
    // Synthetic control fingers have ids from 100 up and must not count as touch: pressKey has
    // just noted the keyboard or gamepad, and this would overwrite it.
    if (fingerId < kControlFingerBase) lastDevice_ = Device::Touch;
    if (Finger* f = finger(fingerId)) {
        if (f->ended) {
            // Lifted and put down again before the lift was reported: report the lift
            // first, then a fresh touch.
            f->repress = true;
            f->repressPosition = position;
        } else {
            f->position = position;  // already down: a press is a move
        }
        return;
    }
    Finger f;
    f.id = fingerId;
    f.position = f.reported = position;
    fingers_.push_back(f);
}

void Input::moveFinger(int fingerId, Vec2 position) {
    Finger* f = finger(fingerId);
    if (!f) {
        log::warnOnce("input: finger " + std::to_string(fingerId) + " moved without going down; ignored");
        return;
    }
    // While a second tap is waiting, moves belong to that tap. A move after the lift with no new
    // tap is dropped, so the end is reported where the finger left.
    if (f->repress)
        f->repressPosition = position;
    else if (!f->ended)
        f->position = position;
}

void Input::releaseFinger(int fingerId) {
    Finger* f = finger(fingerId);
    if (!f) return;  // releasing an unknown finger is harmless (focus loss, double release)
    if (f->repress) {
        // Down-up-down-up between two frames: the second tap is folded into the first.
        f->repress = false;
        return;
    }
    f->ended = true;
}

// A waiting second tap is dropped too. A finger not yet announced still reports Began in the next
// frame and Cancelled in the one after.
void Input::cancelFinger(int fingerId) {
    Finger* f = finger(fingerId);
    if (!f) return;
    f->repress = false;
    f->ended = true;
    f->cancelled = true;
}

void Input::queueTouch(const Touch& e) {
    switch (e.phase) {
        case TouchPhase::Began:
            pressFinger(e.fingerId, e.position);
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            if (!finger(e.fingerId)) {
                // A recording that starts with a finger already down.
                pressFinger(e.fingerId, e.position);
                break;
            }
            moveFinger(e.fingerId, e.position);
            // The forced phase lasts for one frameBegin. If that frame still owes the finger its
            // Began, Began wins and the forced phase is discarded.
            if (Finger* f = finger(e.fingerId); f && !f->ended) {
                f->forced = true;
                f->forcedPhase = e.phase;
            }
            break;
        case TouchPhase::Ended:
            // releaseFinger takes no position, so the lift point is stored first. A finger already
            // lifted keeps the position of its pending end.
            if (Finger* f = finger(e.fingerId); f && !f->ended && !f->repress) f->position = e.position;
            releaseFinger(e.fingerId);
            break;
        case TouchPhase::Cancelled:
            cancelFinger(e.fingerId);
            break;
    }
}

// ---- feeding: keys ----

void Input::pressKey(const std::string& name) {
    std::string k = keyName(name);
    // A key already held is ignored, so a repeated press neither reads as a new key down nor adds
    // a second hold that one release could not undo.
    if (k.empty() || keysHeld_.count(k)) return;
    lastDevice_ = k.rfind("gamepad ", 0) == 0 ? Device::Gamepad : Device::Keyboard;
    keysHeld_.insert(k);
    pressedSince_.insert(k);
    auto [a, b] = bindings_.equal_range(k);
    // While this counter is above zero, pressControl also counts the hold as a key's, which later
    // tells key touches from those pressed by code.
    ++keyPresses_;
    for (auto it = a; it != b; ++it) pressControl(it->second);
    --keyPresses_;
}

void Input::releaseKey(const std::string& name) {
    std::string k = keyName(name);
    if (k.empty() || !keysHeld_.count(k)) return;
    keysHeld_.erase(k);
    releasedSince_.insert(k);
    auto [a, b] = bindings_.equal_range(k);
    ++keyPresses_;
    // A pair in boundWhileHeld_ never added a hold, so erasing it replaces the release. Letting go
    // here would take away a hold that another key or code still has.
    for (auto it = a; it != b; ++it)
        if (!boundWhileHeld_.erase({k, it->second})) releaseControl(it->second);
    --keyPresses_;
}

// Holds are zeroed directly instead of through releaseControl, so presses from code end too; their
// later releases find zero and change nothing. Keys move to releasedSince_, so the next frame
// reports them as up.
void Input::releaseAll() {
    for (Finger& f : fingers_) {
        f.repress = false;
        // A finger already lifted keeps its ordinary Ended; those still down become Cancelled.
        if (!f.ended) f.ended = f.cancelled = true;
    }
    for (const std::string& k : keysHeld_) releasedSince_.insert(k);
    keysHeld_.clear();
    boundWhileHeld_.clear();
    for (auto& [name, c] : controls_) {
        c.holds = c.keyHolds = 0;
        c.fingerDown = false;  // its finger was cancelled above
    }
}

// ---- reading ----

const Touch& Input::touch(int index) const {
    if (index >= 0 && index < touchCount()) return touches_[size_t(index)];
    log::warnOnce("input: touch index " + std::to_string(index) + " out of range");
    static const Touch none;
    return none;
}

std::string Input::keyName(const std::string& name) const {
    std::string k = keys::canonical(name);
    if (k.empty()) log::warnOnce("input: unknown key name \"" + name + "\"");
    return k;
}

bool Input::getKey(const std::string& name) const {
    std::string k = keyName(name);
    return !k.empty() && keysHeld_.count(k);
}
bool Input::getKeyDown(const std::string& name) const {
    std::string k = keyName(name);
    return !k.empty() && keysDown_.count(k);
}
bool Input::getKeyUp(const std::string& name) const {
    std::string k = keyName(name);
    return !k.empty() && keysUp_.count(k);
}

// The result points into this frame's touch list, which the next frameBegin rebuilds, so it must
// not be kept across frames.
const Touch* Input::pointerTouch() const {
    if (pointerFinger_ < 0) return nullptr;
    for (const Touch& t : touches_)
        if (t.fingerId == pointerFinger_) return &t;
    return nullptr;
}
bool Input::pointerDown() const {
    const Touch* t = pointerTouch();
    return t && t->phase == TouchPhase::Began;
}
// Also true in the frame of Began. A quick tap reads down and held in one frame, then up in the
// next.
bool Input::pointerHeld() const {
    const Touch* t = pointerTouch();
    return t && !t->ending();
}
bool Input::pointerUp() const {
    const Touch* t = pointerTouch();
    return t && t->ending();
}

Vec2 Input::toGui(Vec2 p) const { return {p.x, float(engine_.screen().height()) - p.y}; }

// ---- on-screen controls ----

Vec2 Input::touchPointOf(const Rect& r) const {
    // Rects count y from the top, touches from the bottom: on a screen 720 high, a centre at y 100
    // becomes a touch at y 620.
    Vec2 c = r.center();
    return {c.x, float(engine_.screen().height()) - c.y};
}

// Brings the finger in line with the holds, and does nothing when they already agree. Call it
// after changing `registered` or `holds`.
void Input::syncControl(Control& c) {
    bool want = c.registered && c.holds > 0;
    if (want && !c.fingerDown) {
        // Decided as the finger goes down and not revised while it stays down. With one key and
        // one code press waiting on an unregistered control, keyHolds is 1 and holds is 2, so the
        // touch does not count as from keys alone.
        controlFingerFromKeys_[c.fingerId] = c.keyHolds == c.holds;
        pressFinger(c.fingerId, touchPointOf(c.rect));
        c.fingerDown = true;
    } else if (!want && c.fingerDown) {
        releaseFinger(c.fingerId);
        c.fingerDown = false;
    }
}

void Input::registerControl(const std::string& name, const Rect& rect, const Component* owner) {
    if (name.empty()) {
        log::warnOnce("input: control registered without a name; ignored");
        return;
    }
    Control& c = controls_[name];
    if (c.fingerId == 0) c.fingerId = nextControlFinger_++;
    bool moved = c.registered && !(c.rect == rect);
    c.rect = rect;
    c.registered = true;
    // A null `owner` alone could mean "never had one" or "gone"; this flag lets frameBegin drop
    // only the controls whose owner is gone.
    c.owned = owner != nullptr;
    c.owner = Ref<Component>(const_cast<Component*>(owner));
    // A held control that changes place takes its finger along, so the touch stays at the centre
    // of the new rect.
    if (moved && c.fingerDown) moveFinger(c.fingerId, touchPointOf(rect));
    syncControl(c);
}

void Input::unregisterControl(const std::string& name) {
    auto it = controls_.find(name);
    if (it == controls_.end()) return;
    Control& c = it->second;
    c.registered = false;
    // Must come before the erase, since the entry holds the finger id needed to lift the finger.
    syncControl(c);
    // An entry still held is kept, so the press carries over and goes down again if the control
    // registers before the release.
    if (c.holds == 0) controls_.erase(it);
}

// Points into the control's own entry, so a later registration changes what it shows and erasing
// the control ends it. An entry that merely has presses waiting reads as null.
const Rect* Input::controlRect(const std::string& name) const {
    auto it = controls_.find(name);
    return it != controls_.end() && it->second.registered ? &it->second.rect : nullptr;
}

std::vector<std::string> Input::controlNames() const {
    std::vector<std::string> out;
    for (auto& [name, c] : controls_)
        if (c.registered) out.push_back(name);
    return out;
}

void Input::bindKey(const std::string& key, const std::string& controlName, bool pressIfHeld) {
    std::string k = keyName(key);
    if (k.empty()) return;
    auto [a, b] = bindings_.equal_range(k);
    for (auto it = a; it != b; ++it)
        if (it->second == controlName) return;
    bindings_.emplace(k, controlName);
    // The key's press has already gone by, so the new binding must either take its hold now or be
    // noted as having none; otherwise the coming release would not balance.
    if (keysHeld_.count(k)) {
        if (pressIfHeld) {
            ++keyPresses_;
            pressControl(controlName);
            --keyPresses_;
        } else
            boundWhileHeld_.insert({k, controlName});
    }
}

std::vector<std::string> Input::keysFor(const std::string& name) const {
    std::vector<std::string> keys;
    for (const auto& [key, control] : bindings_)
        if (control == name) keys.push_back(key);
    for (const auto& [key, command] : commands_)
        if (command == name) keys.push_back(key);
    // Sorting puts equal keys side by side, which std::unique needs. A key repeats when one name
    // is bound both as a control and as a command.
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    return keys;
}

void Input::bindCommand(const std::string& key, const std::string& command) {
    std::string k = keyName(key);
    if (k.empty()) return;
    auto [a, b] = commands_.equal_range(k);
    for (auto it = a; it != b; ++it)
        if (it->second == command) return;
    commands_.emplace(k, command);
}

void Input::rumble(float low, float high, int milliseconds) {
    if (!rumbleEnabled_ || milliseconds <= 0) return;
    // Counts each accepted request, even one that loses to a stronger rumble below.
    ++rumblesAsked_;
    Rumble r{std::clamp(low, 0.0f, 1.0f), std::clamp(high, 0.0f, 1.0f), milliseconds};
    auto strength = [](const Rumble& x) { return std::max(x.low, x.high); };
    // Strength is the larger motor value. With 0.5 for 200 ms pending, a request of 0.5 for 100 ms
    // is dropped, while 0.6 for 50 ms replaces it.
    if (!rumble_ || strength(r) > strength(*rumble_) ||
        (strength(r) == strength(*rumble_) && r.milliseconds > rumble_->milliseconds))
        rumble_ = r;
}

std::optional<Input::Rumble> Input::takeRumble() {
    std::optional<Rumble> r = rumble_;
    rumble_.reset();
    return r;
}

// Waits in the "since" set until the next frameBegin, so commandDown does not see it in the
// current frame.
void Input::issueCommand(const std::string& command) { commandsIssuedSince_.insert(command); }

bool Input::commandDown(const std::string& command) const {
    if (commandsIssued_.count(command)) return true;
    for (const auto& [key, c] : commands_)
        if (c == command && keysDown_.count(key)) return true;
    return false;
}

void Input::clearBindings() {
    // Each held key gives back the hold it took, except pairs that took none. This has to run
    // before the maps are cleared, as they tell which controls to release.
    for (const auto& [key, control] : bindings_)
        if (keysHeld_.count(key) && !boundWhileHeld_.count({key, control})) {
            ++keyPresses_;
            releaseControl(control);
            --keyPresses_;
        }
    boundWhileHeld_.clear();
    bindings_.clear();
    commands_.clear();
}

void Input::takeKey(const std::string& name) {
    std::string k = keyName(name);
    // The key still counts as held, its control stays pressed, and a command issued by
    // issueCommand still reads as down.
    if (!k.empty()) keysDown_.erase(k);
}

void Input::unbindKey(const std::string& key) {
    std::string k = keyName(key);
    if (k.empty()) return;
    auto [a, b] = bindings_.equal_range(k);
    // The names are copied because erasing the key invalidates the iterators that lead to them.
    std::vector<std::string> names;
    for (auto it = a; it != b; ++it) names.push_back(it->second);
    bindings_.erase(k);
    if (keysHeld_.count(k))
        for (const std::string& n : names)
            if (!boundWhileHeld_.erase({k, n})) {
                ++keyPresses_;
                releaseControl(n);
                --keyPresses_;
            }
}

void Input::pressControl(const std::string& name) {
    // Creates the entry when the control is unknown, so the hold has somewhere to wait for
    // registration.
    Control& c = controls_[name];
    if (c.fingerId == 0) c.fingerId = nextControlFinger_++;
    ++c.holds;
    if (keyPresses_ > 0) ++c.keyHolds;
    // A key bound to a control the scene has not (the punch key in a menu) waits quietly:
    // the press counts once the control registers.
    syncControl(c);
}

void Input::releaseControl(const std::string& name) {
    auto it = controls_.find(name);
    if (it == controls_.end()) return;
    Control& c = it->second;
    // The count stops at zero, so a release arriving after releaseAll cannot make the next press
    // fall short.
    if (c.holds > 0) --c.holds;
    if (keyPresses_ > 0 && c.keyHolds > 0) --c.keyHolds;
    syncControl(c);
    // An entry made just to hold a waiting press goes with its last release.
    if (!c.registered && c.holds == 0) controls_.erase(it);
}

bool Input::controlFingerFromKeys(int fingerId) const {
    auto it = controlFingerFromKeys_.find(fingerId);
    return it == controlFingerFromKeys_.end() || it->second;
}

// Counts holds, not fingers: a press waiting for its control to register already reads as held.
bool Input::controlHeld(const std::string& name) const {
    auto it = controls_.find(name);
    return it != controls_.end() && it->second.holds > 0;
}

// ---- observers ----

int Input::addFrameObserver(FrameObserver fn) {
    // Ids only count up, so removing one observer never hands its id to another.
    int id = nextObserver_++;
    observers_.emplace_back(id, std::move(fn));
    return id;
}

void Input::removeFrameObserver(int id) {
    observers_.erase(std::remove_if(observers_.begin(), observers_.end(), [id](auto& o) { return o.first == id; }),
                     observers_.end());
}

// ---- frame ----

void Input::frameBegin() {
    // Controls whose owner is gone let go of their finger and disappear.
    for (auto it = controls_.begin(); it != controls_.end();) {
        Control& c = it->second;
        if (c.owned && !c.owner.get()) {
            // Done before the touches are built, so an already announced finger reports its end in
            // this same frame.
            if (c.fingerDown) releaseFinger(c.fingerId);
            it = controls_.erase(it);
        } else {
            ++it;
        }
    }

    // Fingers whose end was reported last frame are gone, or start again if pressed anew.
    const Touch* oldPointer = pointerTouch();
    // Has to precede clearing touches_, where the old pointer is looked up. The pointer is then
    // free for a finger that begins in this frame.
    if (oldPointer && oldPointer->ending()) pointerFinger_ = -1;
    // Taken from last frame's touches, not from `ended`: a finger tapped between frames is already
    // marked ended but has reported only Began, and must live one frame more.
    std::vector<int> reportedEnd;
    for (const Touch& t : touches_)
        if (t.ending()) reportedEnd.push_back(t.fingerId);
    for (int id : reportedEnd) {
        // Looked up afresh by id each time, because the erase and rotate below shift the elements.
        Finger* f = finger(id);
        if (!f) continue;
        if (f->repress) {
            Finger fresh;
            fresh.id = id;
            fresh.position = fresh.reported = f->repressPosition;
            *f = fresh;
            // A re-pressed finger goes to the back: it went down after the others.
            std::rotate(f, f + 1, fingers_.data() + fingers_.size());
        } else {
            fingers_.erase(fingers_.begin() + (f - fingers_.data()));
            // Its end has been reported: a control's next press (a new finger, once the
            // control registers again in the next scene) says afresh where it came from.
            controlFingerFromKeys_.erase(id);
        }
    }

    touches_.clear();
    touches_.reserve(fingers_.size());
    for (Finger& f : fingers_) {
        Touch t;
        t.fingerId = f.id;
        // Tested before `ended`, so a quick tap gives Began now and Ended next frame. A finger
        // pressed at x 10 and moved to 14 before its first frame begins at 14; moved on to 20, it
        // then reports Moved with a delta of 6.
        if (!f.announced) {
            f.announced = true;
            t.phase = TouchPhase::Began;
            t.position = f.reported = f.position;
        } else if (f.ended) {
            t.phase = f.cancelled ? TouchPhase::Cancelled : TouchPhase::Ended;
            t.position = f.position;
            t.deltaPosition = f.position - f.reported;
            f.reported = f.position;
        } else {
            t.phase =
                f.forced ? f.forcedPhase : (f.position == f.reported ? TouchPhase::Stationary : TouchPhase::Moved);
            t.position = f.position;
            t.deltaPosition = f.position - f.reported;
            f.reported = f.position;
        }
        f.forced = false;
        touches_.push_back(t);
    }

    // Only a finger beginning now qualifies. If finger 0 was the pointer and lifts while finger 1
    // rests, finger 1 does not take over; the next finger to go down does.
    if (pointerFinger_ < 0)
        for (const Touch& t : touches_)
            if (t.phase == TouchPhase::Began) {
                pointerFinger_ = t.fingerId;
                break;
            }
    if (const Touch* p = pointerTouch())
        pointerPosition_ = p->position;
    else if (pointerFinger_ >= 0)
        pointerFinger_ = -1;  // its finger vanished (cannot happen, kept safe)

    // The swap makes the fed keys this frame's, and the clears below discard the previous frame's.
    // A key tapped between frames lands in both sets: down and up together, yet not held.
    keysDown_.swap(pressedSince_);
    keysUp_.swap(releasedSince_);
    pressedSince_.clear();
    releasedSince_.clear();
    commandsIssued_.swap(commandsIssuedSince_);
    commandsIssuedSince_.clear();

    // Runs last so observers see the finished touches, pointer, keys and commands.
    for (auto& [id, fn] : observers_)
        if (fn) fn(*this);
}

// The engine takes ownership of the new module, and later calls find that same one.
Input& input(Engine& e) {
    if (Input* in = e.findModule<Input>()) return *in;
    return e.addModule(std::make_unique<Input>(e));
}

Input& input() { return input(engine()); }

}  // namespace kr
