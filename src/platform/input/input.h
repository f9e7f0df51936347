#pragma once
// The input model: touches, tilt, keys and the primary pointer, plus on-screen controls
// that key and gamepad bindings press. The desktop backend, scenario files, the bot and
// tests all feed it through the same calls below; gameplay only reads it.
//
// Feeding happens between frames. frameBegin (step 1 of the frame) turns what was fed
// into this frame's view: each finger reports Began once, then Moved or Stationary each
// frame, then Ended (or Cancelled) once, and is gone the frame after. A finger pressed
// and released between two frames still reports Began, then Ended the next frame, so no
// tap is lost. Keys likewise: a key tapped between frames is down-this-frame once.
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/gui/rect.h"
#include "platform/input/touch.h"

namespace kr {

class Input : public EngineModule {
public:
    // Finger ids from here up belong to synthesised touches of on-screen controls.
    static constexpr int kControlFingerBase = 100;

    // Starts with the default commands bound (Return confirms, Esc goes back, ...), and no
    // control bound: the game's key bindings (key_bindings.h) bind those.
    explicit Input(Engine& engine);

    // ---- feeding: touches (positions in pixels, origin bottom-left) ----
    void pressFinger(int fingerId, Vec2 position);
    void moveFinger(int fingerId, Vec2 position);
    void releaseFinger(int fingerId);
    void cancelFinger(int fingerId);
    // A touch event as a recording or scenario file gives it. Began/Moved/Ended/Cancelled
    // act as the calls above; Moved and Stationary also force that phase on the next
    // frame (a recording may say "moved" without a change of position).
    void queueTouch(const Touch& event);
    // ---- feeding: tilt, keys ----
    void setAcceleration(Vec3 a) { acceleration_ = a; }
    void pressKey(const std::string& name);
    void releaseKey(const std::string& name);
    void setKey(const std::string& name, bool down) { down ? pressKey(name) : releaseKey(name); }
    // Window lost focus: every finger is cancelled and every key released.
    void releaseAll();

    // ---- reading: touches of this frame, in the order the fingers went down ----
    int touchCount() const { return static_cast<int>(touches_.size()); }
    // Out of range: logged, and a cancelled touch with finger id -1.
    const Touch& touch(int index) const;
    const std::vector<Touch>& touches() const { return touches_; }
    Vec3 acceleration() const { return acceleration_; }

    // ---- reading: keys by name (see key_names.h); unknown names log once, read false ----
    bool getKey(const std::string& name) const;      // held
    bool getKeyDown(const std::string& name) const;  // went down this frame
    bool getKeyUp(const std::string& name) const;    // went up this frame
    bool backKeyDown() const { return getKeyDown("escape"); }
    // Canonical names of the keys that went down / up this frame (for recorders).
    const std::set<std::string>& keysDownThisFrame() const { return keysDown_; }
    const std::set<std::string>& keysUpThisFrame() const { return keysUp_; }
    const std::set<std::string>& keysHeld() const { return keysHeld_; }

    // ---- reading: the primary pointer ----
    // The first finger that goes down while no finger is the pointer becomes the pointer
    // until it ends. Position in touch coordinates (bottom-left); it keeps the last value.
    bool pointerDown() const;  // went down this frame
    bool pointerHeld() const;
    bool pointerUp() const;  // ended or cancelled this frame
    Vec2 pointerPosition() const { return pointerPosition_; }
    const Touch* pointerTouch() const;
    // Touch coordinates to GUI coordinates: (x, H - y) with H the screen height.
    Vec2 toGui(Vec2 touchPosition) const;

    // ---- on-screen controls pressed by key and gamepad bindings ----
    // `rect` is in GUI pixels (top-left). Register once or every frame; a control given
    // an owner is dropped (and released) once the owner is gone.
    void registerControl(const std::string& name, const Rect& rect, const Component* owner = nullptr);
    void unregisterControl(const std::string& name);
    const Rect* controlRect(const std::string& name) const;  // null when not registered
    // While `key` is held the control is held: a touch of its own finger id at the
    // control's centre. Several keys may press one control. A key already held presses
    // the control at once unless `pressIfHeld` is false (a key just chosen on the
    // Controls page is still down and must not also punch).
    void bindKey(const std::string& key, const std::string& controlName, bool pressIfHeld = true);
    void unbindKey(const std::string& key);
    // Press and release from code (the bot, scenario files). Presses nest: the control
    // stays down until every press is released. An unregistered control logs once and
    // goes down as soon as it registers while still held.
    void pressControl(const std::string& name);
    void releaseControl(const std::string& name);
    bool controlHeld(const std::string& name) const;
    // Whether a control's finger went down for bound keys alone, not for a press from code:
    // a recorder leaves those touches out, as the key presses the control again. Fingers
    // that are no control's read true.
    bool controlFingerFromKeys(int fingerId) const;

    // Names of the registered controls, sorted.
    std::vector<std::string> controlNames() const;
    // The keys bound to a control or a command, sorted ("gamepad ..." names are the pad's
    // buttons).
    std::vector<std::string> keysFor(const std::string& name) const;

    // ---- commands: actions that are not on-screen controls (binding_table.h) ----
    void bindCommand(const std::string& key, const std::string& command);
    // A key bound to `command` went down this frame (and was not taken), or the command
    // was issued for this frame.
    bool commandDown(const std::string& command) const;
    // The command reads as down in the next frame, as if its key went down, whatever keys
    // it has (the window coming back into focus pauses a ride this way).
    void issueCommand(const std::string& command);
    // Commands issued for this frame, sorted (the session recorder keeps them).
    const std::set<std::string>& commandsIssuedThisFrame() const { return commandsIssued_; }
    // Every control and command binding goes; held controls are let go.
    void clearBindings();
    // The key's press of this frame is used up: getKeyDown and commandDown no longer
    // see it (a key the Controls page is capturing must not also click or go back).
    void takeKey(const std::string& name);

    // ---- rumble: the pads' motors (the desktop backend drives every open pad) ----
    struct Rumble {
        float low = 0, high = 0;  // the two motors, 0..1
        int milliseconds = 0;
    };
    // Asks for a rumble; nothing while rumble is switched off. Asked twice before the
    // backend takes it, the stronger (then the longer) one goes.
    void rumble(float low, float high, int milliseconds);
    void setRumbleEnabled(bool on) { rumbleEnabled_ = on; }
    bool rumbleEnabled() const { return rumbleEnabled_; }
    // The rumble asked for since the last take, if any (the backend, once a frame).
    std::optional<Rumble> takeRumble();
    // Rumbles asked for while switched on since the engine began (tests, the frame report).
    int rumblesAsked() const { return rumblesAsked_; }

    // ---- the device the player used last (on-screen hints follow it) ----
    // A finger (mouse or touch screen, not a control pressed by a binding) means touch; a
    // key, keyboard; a "gamepad ..." key or the stick, gamepad. Starts as touch.
    enum class Device { Touch, Keyboard, Gamepad };
    Device lastDevice() const { return lastDevice_; }
    void noteDevice(Device d) { lastDevice_ = d; }

    // ---- observing: called at the end of every frameBegin with this frame's view ----
    using FrameObserver = std::function<void(const Input&)>;
    int addFrameObserver(FrameObserver fn);  // returns an id for removeFrameObserver
    void removeFrameObserver(int id);

    // ---- frame ----
    void frameBegin() override;

private:
    struct Finger {
        int id = 0;
        Vec2 position;
        Vec2 reported;           // position at the last frame it was reported
        bool announced = false;  // Began has been reported
        bool ended = false;
        bool cancelled = false;
        bool forced = false;
        TouchPhase forcedPhase = TouchPhase::Stationary;
        bool repress = false;  // pressed again before its end was reported
        Vec2 repressPosition;
    };
    struct Control {
        Rect rect;
        int fingerId = 0;
        int holds = 0;
        int keyHolds = 0;  // of `holds`, those of bound keys
        bool registered = false;
        bool fingerDown = false;
        bool owned = false;
        Ref<Component> owner;
    };

    Finger* finger(int id);
    void syncControl(Control& c);
    Vec2 touchPointOf(const Rect& r) const;
    std::string keyName(const std::string& name) const;  // canonical, logs unknown once

    Engine& engine_;
    std::vector<Finger> fingers_;
    std::vector<Touch> touches_;
    Vec3 acceleration_;
    int pointerFinger_ = -1;
    Vec2 pointerPosition_;

    std::set<std::string> keysHeld_;
    std::set<std::string> pressedSince_, releasedSince_;  // fed since the last frame
    std::set<std::string> keysDown_, keysUp_;             // this frame

    std::map<std::string, Control> controls_;
    std::multimap<std::string, std::string> bindings_;  // key -> control
    std::multimap<std::string, std::string> commands_;  // key -> command
    std::set<std::string> commandsIssued_, commandsIssuedSince_;
    bool rumbleEnabled_ = true;
    std::optional<Rumble> rumble_;
    int rumblesAsked_ = 0;
    // (key, control) bound while the key was held without pressing the control: its
    // release lets go of nothing.
    std::set<std::pair<std::string, std::string>> boundWhileHeld_;
    int nextControlFinger_ = kControlFingerBase;
    int keyPresses_ = 0;                         // > 0 while a key presses or releases its controls
    std::map<int, bool> controlFingerFromKeys_;  // by finger, as it last went down
    Device lastDevice_ = Device::Touch;
    std::vector<std::pair<int, FrameObserver>> observers_;
    int nextObserver_ = 1;
};

// The engine's input model; installed on first use.
Input& input();
Input& input(Engine& e);

}  // namespace kr
