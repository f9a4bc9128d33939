#pragma once
// What the production buildings and the feed mill share: a building on one grid cell that
// turns two warehouse goods into one factory good on a countdown.
//
// It finds its cell by probing straight down when it starts, and resumes a run stored in the
// cell's record (stage 1 = producing, with the run's start). A quick tap bounces it and, while
// it produces, shows the time left; on an idle building it opens what the building offers
// (the production panel, or the mill's recipe choice). A press held 0.2 s is no tap: it is the
// start of a move (MoveObjAll, on the same object), after which the building takes its new
// cell. In the shovel mode a release removes it a second later: nothing is refunded and a run
// in progress is lost with its inputs.
//
// The production panel shows both inputs with "have/need" and the run button with the
// output's picture, grey and disabled while the stock is short. The run takes the inputs when
// it starts (checked again then: the warehouse may have sold them while the panel was open),
// counts down once a second, and puts one unit of the output into the warehouse with its
// experience, the output's picture rising from the roof with "+1". Every opening of a panel starts timers that hide it 5 s later; earlier ones are
// not cancelled, so a panel hides 5 s after the earliest opening still waiting.
//
// A building whose probe met no cell has no record: it never runs and writes nothing.
#include <optional>
#include <string>

#include "platform/input/PointerHandler.h"
#include "platform/scene/Engine.h"

namespace farm {

class DongHoAllGame;
class MoveObjAll;
class SpriteRenderer;

class FactoryBuilding : public Component, public PointerHandler {
public:
    static constexpr int kIdle = 0, kProducing = 1;
    static constexpr double kHoldSeconds = 0.2;   ///< a press this long is not a tap
    static constexpr double kBounceSeconds = 0.1;
    static constexpr float kBounce = 0.1f;        ///< added to the scale by a tap, then taken off
    static constexpr double kHideSeconds = 5;     ///< a panel's life after it is shown
    static constexpr double kShovelSeconds = 1;
    static constexpr float kGreyButton = 0.392f;  ///< colour of a disabled run button's image
    /// The clips of a building's animation: at rest, and while a run goes on.
    static constexpr const char* kIdleClip = "idle";
    static constexpr const char* kWorkingClip = "working";

    /// One run as the building offers it now: the two inputs (warehouse group, product,
    /// amount), the output, its length and experience, and the panel's pictures.
    struct Recipe {
        int group1 = 0, id1 = 0, need1 = 0;
        int group2 = 0, id2 = 0, need2 = 0;
        int output = 0;
        int seconds = 0;
        int exp = 0;
        std::string picture1, picture2, outputPicture;
    };

    int idme = 0;             ///< the cell the building stands on (valid once onCell())
    ObjectRef postarget;      ///< that cell
    bool khoa = true;         ///< armed: a release counts as a tap
    ObjectRef objchay;        ///< the production panel
    ObjectRef dongho;         ///< carries the countdown clock (DongHoAllGame)
    int idgiaidoan = kIdle;   ///< kIdle or kProducing
    int nbnow1 = 0, nbnow2 = 0;  ///< the stock of both inputs when the panel was filled
    ObjectRef btchay;         ///< the run button (UiImage + UiButton) on the panel
    ObjectRef yeucau1, yeucau2;    ///< the input pictures (UiImages)
    ObjectRef showyeu1, showyeu2;  ///< the have/need texts (UiTexts)
    Template effect;          ///< created at the building when a run finishes
    Template productPopup;    ///< and this, showing the output rising from the roof (risingProduct)
    int timedachay = 0;       ///< seconds of the run elapsed when restored; 0 otherwise
    int timeclock = 0;        ///< seconds left of the run
    Template xeng;            ///< the shovel effect

    /// Takes the sprite, the clock and the move component; the whole tree is built.
    void Awake() override;
    /// Arrival: probes for the cell, then resumes a stored run.
    void Start() override;
    /// Forgets the panels the back key closes.
    void OnDestroy() override;
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;

    /// Starts a run of the recipe on offer: the run button's action.
    void ChaySanXuat();

    /// True once the arrival probe found the building's cell.
    bool onCell() const { return hasCell_; }
    /// The countdown of a run is going.
    bool counting() const { return engine().scheduler().running(demsanxuat); }

protected:
    /// The recipe on offer; nothing when the building has none to run (logged by the caller).
    virtual std::optional<Recipe> recipe() const = 0;
    /// The cell was found; `order` is the cell sprite's sorting order.
    virtual void arrived(int order) { (void)order; }
    /// A stored run is being resumed; false leaves the building idle.
    virtual bool resumeRecipe() { return true; }
    /// A quick tap on an idle building.
    virtual void openIdle() = 0;
    /// A release over a screen control is ignored entirely (the hold stays disarmed).
    virtual bool ignoresReleaseOverControl() const { return false; }
    /// Every second of a run while time is left.
    virtual void whileProducing() {}
    /// A run has just started through the run button.
    virtual void started() {}
    /// A run has just finished.
    virtual void finished() {}
    /// A panel's 5-second timer is up, just before it hides its panel.
    virtual void beforeAutoHide() {}

    /// Fills the production panel for `r`: pictures, have/need texts, the run button's look.
    void fillPanel(const Recipe& r);
    /// Hides `vat` kHideSeconds from now (kept in demtatluachon).
    void hideLater(GameObject* vat);
    /// Stops the latest panel timer.
    void stopHideTimer() { stopSequence(demtatluachon); }
    /// Writes the state into the building and its cell's record.
    void setState(int state);
    /// Lets the back key close `panel` (hidden, as its timer would) while it shows.
    void closeOnBack(GameObject* panel);
    SpriteRenderer* sprite() const { return msprite; }

private:
    void findCell();
    void resume();
    void bounce();
    Sequence vanhanh();            // the countdown
    Sequence demkhoa();            // the hold timer
    Sequence tat(ObjectRef vat);   // hides a panel after 5 s
    Sequence traScale();           // second half of the tap bounce
    Sequence delayXucdat(Vec3 at); // removal

    SpriteRenderer* msprite = nullptr;
    DongHoAllGame* mdongho = nullptr;
    MoveObjAll* move_ = nullptr;
    SequenceHandle dem, demtatluachon, demsanxuat;
    Vec3 restScale_{1, 1, 1};
    bool hasCell_ = false;
    std::vector<const void*> backPanels_;  // the back key's keys for this building's panels
};

}  // namespace farm
