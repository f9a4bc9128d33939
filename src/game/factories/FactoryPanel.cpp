/*
 * Builds the floating panels of a building out of canvas controls and connects them to the code
 * that runs them. Both kinds of panel come from floatingPanel, which ties them to a point above
 * the building and leaves them hidden. productionPanel stores its controls in the owner's fields,
 * and FactoryBuilding::fillPanel later supplies their pictures, texts and colours. recipeDialog is
 * complete when built and only reports the chosen index.
 */
#include "game/factories/FactoryPanel.h"

#include "game/core/ObjectPanel.h"
#include "game/core/PanelParts.h"
#include "game/core/UiBuild.h"
#include "platform/render/ScreenAnchor.h"
#include "platform/render/UiButton.h"
#include "platform/render/UiRect.h"

namespace farm {

using namespace uibuild;

namespace {

constexpr int kCanvasOrder = 3;  // above the HUD, below the shop, the warehouse and messages
constexpr Vec3 kAbove{0, 2.05f, 0};  // world units over the building's foot: above its roof
constexpr float kPad = 26;
constexpr Vec2 kSlot{160, 158};  // wide enough for "✓ 20 / 2"
constexpr float kGap = 14;
constexpr Vec2 kArrow{64, 50};
constexpr float kPicture = 96;
constexpr Vec2 kCard{150, 196};

/// A hidden panel of `size` standing on the point over `building`.
GameObject& floatingPanel(Engine& e, const std::string& name, GameObject& canvas,
                          GameObject& building, Vec2 size) {
    GameObject& panel = control(e, name, canvas, {0, 0}, {0, 0}, size);
    // The pivot is the middle of the bottom edge, as y runs downwards here. The panel therefore
    // grows upwards from its anchor point, and a taller one does not cover the roof.
    panel.get<UiRect>()->pivot = {0.5f, 1};
    image(panel, "ui/panel");
    ScreenAnchor& anchor = panel.add<ScreenAnchor>();
    anchor.target = &building;
    anchor.offset = kAbove;
    panel.add<ObjectPanel>();
    panel.setActive(false);
    return panel;
}

/// An input's slot: its picture (returned through `picture`) and its have/need text.
GameObject& inputSlot(Engine& e, GameObject& panel, const std::string& cls, int n, float x,
                      GameObject*& picture) {
    GameObject& slot = control(e, "slot" + std::to_string(n), panel, {0, 0}, {x, kPad}, kSlot);
    image(slot, "ui/slot", false);
    picture = &control(e, cls + ".yeucau" + std::to_string(n), slot, {0.5f, 0}, {0, 10},
                       {kPicture, kPicture});
    // Left without a picture, since the recipe is not known yet; fillPanel sets the sprite each
    // time it fills the panel.
    image(*picture, "", false);
    GameObject& have = control(e, cls + ".showyeu" + std::to_string(n), slot, {0.5f, 1}, {0, -8},
                               {kSlot.x - 10, 44});
    text(have, "", 36, false, kUiBrown);
    return have;
}

}  // namespace

GameObject& buildingCanvas(Engine& e, GameObject& building) {
    GameObject& canvas = e.create("FactoryCanvas", &building);
    canvas.add<Canvas>().sortOrder = kCanvasOrder;
    return canvas;
}

void productionPanel(Engine& e, GameObject& canvas, GameObject& building, const std::string& cls,
                     FactoryBuilding& owner) {
    const float width = 2 * kPad + 3 * kSlot.x + 2 * kGap + kArrow.x + 2 * kGap;
    GameObject& panel = floatingPanel(e, cls + ".objchay", canvas, building,
                                      {width, kSlot.y + 2 * kPad});
    GameObject* picture1 = nullptr;
    GameObject* picture2 = nullptr;
    GameObject& have1 = inputSlot(e, panel, cls, 1, kPad, picture1);
    GameObject& have2 = inputSlot(e, panel, cls, 2, kPad + kSlot.x + kGap, picture2);
    // Positions run from the left edge: slots at 26 and 200, the arrow at 26 + 320 + 28 = 374, the
    // output slot at 374 + 64 + 14 = 452. The arrow sits (158 - 50) / 2 = 54 below the slots' top,
    // which centres it beside them.
    const float arrowX = kPad + 2 * kSlot.x + 2 * kGap;
    image(control(e, "arrow", panel, {0, 0}, {arrowX, kPad + (kSlot.y - kArrow.y) / 2}, kArrow),
          "ui/arrow_right", false);

    GameObject& out = control(e, "output", panel, {0, 0}, {arrowX + kArrow.x + kGap, kPad}, kSlot);
    image(out, "ui/slot", false);
    GameObject& run = control(e, cls + ".btchay", out, kCentre, {0, 0}, {118, 118});
    run.addName(cls + ".ChaySanXuat");
    image(run, "");
    run.add<UiButton>().onClick = bound(owner, &FactoryBuilding::ChaySanXuat);
    // fillPanel shows and hides the badge as child(0) of the run button, so a child added to the
    // button before it would be switched in its place.
    image(control(e, "make", run, {1, 1}, {14, 14}, {60, 60}), "ui/make_badge", false);  // first child

    // FactoryBuilding::Awake registers objchay with the back key and skips it when empty, so this
    // wiring has to be done before Awake runs.
    owner.objchay = &panel;
    owner.btchay = &run;
    owner.yeucau1 = picture1;
    owner.yeucau2 = picture2;
    owner.showyeu1 = &have1;
    owner.showyeu2 = &have2;
}

GameObject& recipeDialog(Engine& e, GameObject& canvas, GameObject& building,
                         const std::vector<RecipeCard>& cards, std::function<void(int)> choose) {
    const float n = float(cards.size());
    // Three cards give a width of 52 + 450 + 28 = 530. They start at 26, 190 and 354, and the last
    // ends at 504, which leaves the same 26 on the right.
    GameObject& dialog = floatingPanel(e, "NhaMayThucAn.dailogchon", canvas, building,
                                       {2 * kPad + n * kCard.x + (n - 1) * kGap, kCard.y + 2 * kPad});
    for (size_t k = 0; k < cards.size(); ++k) {
        const RecipeCard& c = cards[k];
        GameObject& b = control(e, "NhaMayThucAn.chonloai[" + std::to_string(k) + "]", dialog,
                                {0, 0}, {kPad + float(k) * (kCard.x + kGap), kPad}, kCard);
        image(b, "ui/slot");
        // Each button holds its own copy of choose and of its index, so both outlast this call and
        // the loop.
        b.add<UiButton>().onClick = [choose, k] { choose(int(k)); };
        image(control(e, "output", b, {0.5f, 0}, {0, 8}, {110, 110}), c.output, false);
        // Both inputs under the output, each picture with its amount.
        const std::pair<const std::string*, int> inputs[] = {{&c.input1, c.need1}, {&c.input2, c.need2}};
        for (int i = 0; i < 2; ++i) {
            // The pictures start at 8 and 78 and the amounts at 52 and 122; the second amount, 28
            // wide, ends exactly at the card's edge of 150.
            const float x = 8 + float(i) * 70;
            image(control(e, "input", b, {0, 1}, {x, -14}, {48, 48}), *inputs[i].first, false);
            text(control(e, "amount", b, {0, 1}, {x + 44, -14}, {28, 40}),
                 std::to_string(inputs[i].second), 30, false, kUiBrown);
        }
    }
    return dialog;
}

}  // namespace farm
