/*
 * Builds the templates of the one-recipe buildings, and the parts they share with other buildings.
 * productionTemplate checks the kind against the content tables, copies out its recipe, look and
 * pictures, and returns a builder holding those copies. Run on a root object, the builder adds the
 * picture, area and animator, then the smoke, then the building component with its recipe, and
 * last the shared parts and the panel, which are wired to that component.
 */
#include "game/factories/ProductionTemplate.h"

#include <string>

#include "game/core/EffectTemplate.h"
#include "game/core/MapObjectParts.h"
#include "game/core/MoveObjAll.h"
#include "game/factories/FactoryPanel.h"
#include "game/factories/NhaMaySanXuat1.h"
#include "game/factories/NhaMaySanXuat2.h"
#include "game/factories/NhaMaySanXuat3.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteAnimator.h"
#include "platform/render/SpriteRenderer.h"

namespace farm {

namespace {

// The walls and roof above the cell (art 170 × 232 px, the foot 196 px down).
constexpr BoxShape kClickBox{{1.3f, 1.9f}, {0, 0.75f}};
constexpr Vec3 kClockAt{0, 2.25f, 0};
constexpr Vec3 kSmokeAt{0.32f, 1.55f, 0};  // over the roof's back, where the chimney stands
// The working clip has two frames, so one cycle lasts 2 / 2.5 = 0.8 seconds.
constexpr float kWorkFramesPerSecond = 2.5f;

// productionTemplate builds production kinds only: the rest are the third class.
NhaMaySanXuat& addBuilding(GameObject& root, KindClass kindClass) {
    // The class picked here also fixes the warehouse groups of both inputs, through its
    // constructor; callers go on with the common base.
    switch (kindClass) {
    case KindClass::Production1: return root.add<NhaMaySanXuat1>();
    case KindClass::Production2: return root.add<NhaMaySanXuat2>();
    default: return root.add<NhaMaySanXuat3>();
    }
}

const char* className(KindClass kindClass) {
    switch (kindClass) {
    case KindClass::Production1: return "NhaMaySanXuat1";
    case KindClass::Production2: return "NhaMaySanXuat2";
    default: return "NhaMaySanXuat3";
    }
}

}  // namespace

std::string productIcon(const GameContent& content, ProductRef ref) {
    const ProductDef* p = content.findProduct(ref);
    return p ? p->icon : std::string();
}

void buildingParts(Engine& e, GameObject& root, FactoryBuilding& owner) {
    // The building's own area comes on once its arrival probe has found the cell.
    root.get<Collider>()->setEnabled(false);
    // The click box is a child with a collider of its own, so it does not depend on the root's
    // area, which is off until arrival.
    GameObject& box = e.create("clickbox", &root);
    box.setTag("boxclick");
    Collider& boxArea = box.add<Collider>(kClickBox, true);
    owner.dongho = &countdownClock(e, "dongho", root, kClockAt);
    MoveObjAll& move = root.add<MoveObjAll>();
    move.imgmuiten = moveMarker();
    move.boxPhu = &boxArea;
    owner.effect = effectTemplate("ProductionDoneEffect", "effects/production_done", 1.0);
    owner.productPopup = risingProduct();
    owner.xeng = effectTemplate("ShovelEffect", "effects/shovel", FactoryBuilding::kShovelSeconds);
}

Template productionTemplate(const GameContent& content, int kind) {
    // The sign is tested before the cast, so the size comparison sees a true index; with 10 kinds,
    // 9 passes and 10 is refused.
    if (kind < 0 || size_t(kind) >= content.kinds().size()) return {};
    const KindDef& def = content.kinds()[size_t(kind)];
    const KindClass kindClass = def.kindClass;
    if (kindClass != KindClass::Production1 && kindClass != KindClass::Production2 &&
        kindClass != KindClass::Production3)
        return {};
    // Past this test the recipe subscript and looks.front() below cannot go out of range.
    if (def.recipe < 0 || size_t(def.recipe) >= content.productionRecipes().size() || def.looks.empty())
        return {};
    // A copy, not a reference: the builder captures by value and may run long after this call, so
    // it must not lean on content.
    const RecipeDef recipe = content.productionRecipes()[size_t(def.recipe)];
    const std::string look = def.looks.front();
    const std::string picture1 = productIcon(content, recipe.inputs[0].product);
    const std::string picture2 = productIcon(content, recipe.inputs[1].product);
    const std::string output = productIcon(content, {ProductGroup::FactoryGood, recipe.output});
    const std::string cls = className(kindClass);
    return {cls, [=](GameObject& root) {
                Engine& e = root.engine();
                root.add<SpriteRenderer>(look);
                root.add<Collider>(cellArea(), true);
                // Working frame names are derived from the look: a look "mill" needs the pictures
                // "mill_work_1" and "mill_work_2".
                root.add<SpriteAnimator>().clips = {
                    {FactoryBuilding::kIdleClip, {.frames = {look}}},
                    {FactoryBuilding::kWorkingClip,
                     {.frames = {look + "_work_1", look + "_work_2"}, .fps = kWorkFramesPerSecond}}};

                GameObject& smoke = e.create(cls + ".khoi", &root);  // first child
                smoke.setLocalPosition(kSmokeAt);
                smoke.add<SpriteRenderer>("effects/smoke");  // drawn above the building once it stands
                smoke.setActive(false);

                NhaMaySanXuat* b = &addBuilding(root, kindClass);
                b->ltyc1 = picture1;
                b->ltyc2 = picture2;
                b->imgloai = output;
                // Only the ids are copied. The group each id is looked up in comes from the class
                // addBuilding chose, so the content's recipe must list its inputs in that class's
                // order of groups.
                b->idnow1 = recipe.inputs[0].product.id;
                b->idnow2 = recipe.inputs[1].product.id;
                b->nbcanco1 = recipe.inputs[0].amount;
                b->nbcanco2 = recipe.inputs[1].amount;
                b->timeptsp = recipe.seconds;
                b->idsp = recipe.output;
                b->exp = recipe.exp;
                b->khoi = &smoke;
                // Comes after the smoke, so that the click box and clock do not take its place as
                // first child, and after addBuilding, because it writes into the component.
                buildingParts(e, root, *b);
                productionPanel(e, buildingCanvas(e, root), root, cls, *b);
            }};
}

}  // namespace farm
