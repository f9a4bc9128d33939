/*
 * Turns the feed-mill recipes of the game content into a template that builds a complete mill. The
 * recipes are first flattened into tables, once per template; each mill built from it then gets
 * its own copy. The builder adds the sprite, the collider and the turning wheel, then the mill
 * component with its tables, and last the canvas with the recipe dialog and the production panel,
 * which need the component to connect to.
 */
#include "game/factories/FeedMillTemplate.h"

#include <string>
#include <vector>

#include "game/content/GameContent.h"
#include "game/core/MapObjectParts.h"
#include "game/factories/FactoryPanel.h"
#include "game/factories/NhaMayThucAn.h"
#include "game/factories/ProductionTemplate.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteAnimator.h"
#include "platform/render/SpriteRenderer.h"

namespace farm {

namespace {

// The wheel's hub from the mill's foot (data/art/README.md gives it).
constexpr Vec3 kWheelAt{-0.22f, 0.17f, 0};
constexpr float kWheelDegreesPerSecond = 120;

// The mill's recipe tables, one entry per feed-mill recipe.
struct MillTables {
    // Parallel lists: index k means the same recipe in each of them and in cards. The dialog
    // reports its choice as that k, so every list must grow together and in the same order.
    std::vector<std::string> ltyc1, ltyc2, imgloai;
    std::vector<int> nbcanco1, nbcanco2, idnow1, idnow2, timeptsp, expLt;
    std::vector<RecipeCard> cards;

    void into(NhaMayThucAn& m) const {
        m.ltyc1 = ltyc1;
        m.ltyc2 = ltyc2;
        m.imgloai = imgloai;
        m.nbcanco1 = nbcanco1;
        m.nbcanco2 = nbcanco2;
        m.idnow1 = idnow1;
        m.idnow2 = idnow2;
        m.timeptsp = timeptsp;
        m.expLt = expLt;
    }
};

MillTables millTables(const GameContent& content) {
    MillTables t;
    for (const RecipeDef& r : content.feedMillRecipes()) {
        // Each recipe must have two inputs, as both are read by index without a check.
        const std::string in1 = productIcon(content, r.inputs[0].product);
        const std::string in2 = productIcon(content, r.inputs[1].product);
        const std::string out = productIcon(content, {ProductGroup::FactoryGood, r.output});
        t.ltyc1.push_back(in1);
        t.ltyc2.push_back(in2);
        t.imgloai.push_back(out);
        t.idnow1.push_back(r.inputs[0].product.id);
        t.idnow2.push_back(r.inputs[1].product.id);
        t.nbcanco1.push_back(r.inputs[0].amount);
        t.nbcanco2.push_back(r.inputs[1].amount);
        t.timeptsp.push_back(r.seconds);
        t.expLt.push_back(r.exp);
        t.cards.push_back({out, in1, in2, r.inputs[0].amount, r.inputs[1].amount});
    }
    return t;
}

}  // namespace

Template feedMillTemplate(const GameContent& content) {
    const int kind = content.kindOf(KindClass::FeedMill);
    // Yields an empty template if the content has no feed mill or gives it fewer than two looks,
    // since the builder uses looks[0] for the house and looks[1] for the wheel. The test for a
    // negative kind comes first because kind is then used as an index.
    if (kind < 0 || content.kinds()[size_t(kind)].looks.size() < 2) return {};
    const std::vector<std::string> looks = content.kinds()[size_t(kind)].looks;
    return {"NhaMayThucAn", [looks, tables = millTables(content)](GameObject& root) {
                Engine& e = root.engine();
                root.add<SpriteRenderer>(looks[0]);
                root.add<Collider>(cellArea(), true);
                GameObject& wheel = e.create("NhaMayThucAn.ngoay", &root);  // first child
                wheel.setLocalPosition(kWheelAt);
                wheel.add<SpriteRenderer>(looks[1]);
                // Neither clip has picture frames. At rest the wheel stands still; while working
                // it only turns, at 120 degrees a second, which is one full turn in 3 seconds.
                wheel.add<SpriteAnimator>().clips = {
                    {FactoryBuilding::kIdleClip, {}}, {FactoryBuilding::kWorkingClip, {.frames = {}, .turnDegreesPerSecond = kWheelDegreesPerSecond}}};

                NhaMayThucAn& mill = root.add<NhaMayThucAn>();
                tables.into(mill);
                buildingParts(e, root, mill);
                GameObject& canvas = buildingCanvas(e, root);
                // The dialog's buttons reach the mill through a ComponentRef, so a press that
                // comes after the mill is gone does nothing.
                mill.dailogchon = &recipeDialog(e, canvas, root, tables.cards,
                                                [ref = ComponentRef<NhaMayThucAn>(&mill)](int k) {
                                                    if (NhaMayThucAn* m = ref.get()) m->chonloai(k);
                                                });
                productionPanel(e, canvas, root, "NhaMayThucAn", mill);
            }};
}

}  // namespace farm
