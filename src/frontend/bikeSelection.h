#pragma once
// The garage: bike and rider skins on the showcase stand, the hand-over of the chosen
// textures to the run scene, then the mode page, the objective page with its six levels,
// the mission briefing and the held load. The retained-UI pages call the public actions;
// garagePages shows and hides them from the flags kept here.
#include <memory>
#include <string>

#include "platform/core/engine.h"
#include "platform/scene/scene_manager.h"
#include "state/race_notes.h"

class bikeSelection : public kr::Component {
    KR_COMPONENT(bikeSelection)
public:
    // ---- class-wide: these are the start-of-program values the global reset restores ----
    static inline int bikeCount = 1;      // selected bike model, 1 to 10
    static inline bool GameMode = false;  // the mode-selection page is showing
    // The garage's own audio source.
    static inline kr::Ref<kr::GameObject> audioSource;

    // ---- set in the scene ----
    kr::Ref<kr::GameObject> harleyBike, heavyBike;               // showcase models of bikes 1 and 2
    kr::Ref<kr::GameObject> music;                               // carries the garage's audio source
    std::string btnclickSound;                                   // clip name
    std::string transparent, emptyProgressBar, fullProgressBar;  // loading overlay textures

    // ---- state ----
    int skinCount = 1;      // rider arrow position, 1 to 10
    int bikeskinCount = 1;  // bike arrow position, 1 to 6
    bool bikerNext = true, bikerBack = true;
    bool once = true;           // the showcase animation has still to be started
    bool buttonclicked = true;  // the bike page is active
    bool playBtnClicked = false;
    bool objectiveMode = false, endlessBtnClicked = false, timemodeBtnClicked = false;
    bool knockoutPage = false;  // the knockout's choice of road is showing
    bool level1 = false, level2 = false, level3 = false, level4 = false, level5 = false, level6 = false;
    bool loadingbar = false;
    std::shared_ptr<kr::AsyncLoad> async;
    std::string levelname;
    int cash = 0, price = 0;

    void start() override;
    void frameStep() override;
    void onGui() override;

    // ---- public actions (retained-interface buttons) ----
    void GoGameMode();
    void BackGameMode();
    void BackHome();
    void GoTimeMode();
    void EndlessMode();
    void ObjectiveMode();
    void BackObjectiveMode();
    void ActivateScene();
    void KnockoutMode();  // the knockout's choice of road, once a time run has been finished
    void KnockoutDesert();
    void KnockoutCity();
    void BackKnockoutMode();
    void RiderNext();
    void RiderBack();
    void BikeNext();
    void BikeBack();
    void ChooseLevel(int n);  // objective level 1 to 6
    void SwitchBike();        // the turntable's other class: light model 1 <-> heavy model 2

    // ---- rules ----
    enum class BikeClass { None, Light, Heavy };
    static BikeClass classOf(int model);
    // The model the class switch shows next: the heavy model 2 after any light model, the
    // light model 1 after anything else.
    static int switchedModel(int model);
    // An arrow press: the arrow's new position and the skin number it stores (0: none).
    struct ArrowMove {
        int position;
        int stored;
    };
    static ArrowMove riderNextMove(int position);
    static ArrowMove riderBackMove(int position);
    static ArrowMove bikeNextMove(int position);
    static ArrowMove bikeBackMove(int position);
    // Level 1 is always open; level n opens on the clear key of level n - 1 being exactly "True".
    static bool levelOpen(int n);
    static bool knockoutOpen();
    static bool endlessOpen();
    // The race scene of a class on a road: "scene" / "sceneNewEnv" for the light bike,
    // "heavyBike" / "heavyBikeEnvoirment" for the heavy one; nullptr for no class.
    static const char* knockoutScene(BikeClass c, kr::racenotes::RaceEnv env);
    // The skin page (arrows, class switch) is up: no other page is open and no run loads.
    bool skinPageShown() const;
    // The lowest chosen level, 0 for none.
    int chosenLevel() const;

private:
    void click();
    void paintShowcase();
    void handOver();
    void startRun(bool timeRun);
    void startKnockout(kr::racenotes::RaceEnv env);
    // The heavy class's knockout stays shut while its races are not built: says so.
    static bool heavyRacesShut(BikeClass c);
    void arrow(bool rider, ArrowMove (*move)(int), int& position);
};
