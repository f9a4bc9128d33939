/*
 * Builds a pen from its content tables in two stages. penTemplate first resolves the kind into its
 * animal, product, feed and texts; the returned builder then creates the objects each time the
 * template is instantiated. The builder makes the trough before the animals because all four refer
 * to the same panel. The feed id links the parts: the trough stamps it on its bags and each animal
 * compares it with its own.
 */
#include "game/animals/PenTemplate.h"

#include <string>

#include "game/animals/BaoChoAn.h"
#include "game/animals/ChuongCs.h"
#include "game/animals/ConVat.h"
#include "game/animals/ObjThucAnChuong.h"
#include "game/content/GameContent.h"
#include "game/core/EffectTemplate.h"
#include "game/core/FarmLayout.h"
#include "game/core/MapObjectParts.h"
#include "game/core/ObjectPanel.h"
#include "game/core/UiBuild.h"
#include "platform/device/Log.h"
#include "platform/physics/Collider.h"
#include "platform/render/ScreenAnchor.h"
#include "platform/render/SpriteAnimator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/UiButton.h"
#include "platform/render/UiRect.h"

namespace farm {

using namespace uibuild;

namespace {

// The animals stand at the centres of the four cells, on the pen's raised floor.
constexpr float kFloor = 0.06f;
// An animal's area, from its feet: the centre of its cell lies inside it, no other cell's.
constexpr BoxShape kAnimalArea{{0.8f, 0.8f}, {0, 0.3f}};
// Measured from the animal's own position, as is kReadyAt, because both are placed on objects made
// under the animal.
constexpr Vec3 kClockAt{0, 1.0f, 0};
constexpr Vec3 kReadyAt{0.3f, 0.85f, 0};  // the ready bubble's tip, over the animal's back
constexpr float kReadyItemScale = 0.45f;  // the product's 96 px picture in the bubble
constexpr int kPopupOrder = 5000;
constexpr Vec2 kTroughSize{470, 200};
constexpr Vec3 kTroughOver{0, 1.9f, 0};  // the trough stands over the pen's roof
// Indexed by ConVat's states: 0 hungry, 1 producing, 2 ready. The same strings key animalClips and
// fill nameani, so a new order or name has to hold for both.
const char* const kClips[] = {"wait", "eat", "proud"};

// The pen stands on 2 × 2 cells: its anchor and the three behind it, drawn in a little.
PolygonShape footprint() {
    const float halfW = layout::kCellWidth * 0.95f, halfH = layout::kCellHeight * 0.95f;
    // The block's centre lies half a cell height above the anchor's centre, which is the pen's
    // origin. In cell heights the full block reaches from -0.5 to 1.5; drawn in to 95 percent,
    // this shape reaches from -0.45 to 1.45.
    const float cy = layout::kCellHeight / 2;
    return PolygonShape{{{0, cy + halfH}, {halfW, cy}, {0, cy - halfH}, {-halfW, cy}}};
}

// Alive in every state: a slow breath while waiting, eating in turns with the hungry look,
// a proud little bounce when ready.
std::map<std::string, AnimationClip, std::less<>> animalClips(const std::string& look) {
    // The picture names are derived from the animal's sprite: a look "x" also needs "x_eat" and
    // "x_ready".
    return {{kClips[0], {{look}, 1, 0.03f, 2.4}},
            {kClips[1], {{look, look + "_eat"}, 3, 0, 1}},
            {kClips[2], {{look + "_ready"}, 1, 0.08f, 0.8}}};
}

// The bag is made without a picture or a feed; ObjThucAnChuong::InsBao supplies both for the feed
// at hand.
Template feedBag() {
    return {"baocam", [](GameObject& root) {
                root.add<SpriteRenderer>().order = kPopupOrder;
                root.add<Collider>(CircleShape{0.3f}, true);
                root.add<BaoChoAn>();
            }};
}

// The trough: a panel over the pen with the bag to drag, the stock and a hint.
GameObject* trough(GameObject& hud, const std::string& feedLook, int feed,
                   const std::string& hint, const std::string& empty) {
    Engine& e = hud.engine();
    GameObject& panel = control(e, "ConVat.thucan", hud, {0, 0}, {0, 0}, kTroughSize);
    panel.get<UiRect>()->pivot = {0.5f, 1};  // stands on the point over the pen
    image(panel, "ui/panel");
    ObjThucAnChuong& t = panel.add<ObjThucAnChuong>();
    // Must be the feed of the pen's animals: InsBao copies it to the bag, and ConVat refuses a bag
    // with another id.
    t.idthucan = feed;
    t.baothucan = feedBag();
    t.imgbaota = feedLook;
    GameObject& bag = control(e, "ObjThucAnChuong.InsBao", panel, {0, 0.5f}, {24, -6}, {130, 130});
    image(bag, feedLook);
    // The handler keeps a ComponentRef and tests it before the call, so a press does nothing once
    // the reference is empty.
    bag.add<UiButton>().onPress = [ref = ComponentRef<ObjThucAnChuong>(&t)] {
        if (ref) ref->InsBao();
    };
    GameObject& count = control(e, "ObjThucAnChuong.txtshow", panel, {0, 0}, {170, 26}, {220, 80});
    text(count, "0", 64, true);
    t.txtshow = &count;
    GameObject& hintLine = control(e, "ObjThucAnChuong.hint", panel, {0, 0}, {166, 104}, {280, 80});
    text(hintLine, hint, 26, false, kUiBrown);
    t.hint = &hintLine;
    // Both texts are stored because showCount switches between them whenever the stock is shown;
    // the text set above is only the initial one.
    t.hintText = hint;
    t.emptyText = empty;
    // Starts hidden. A tap on a hungry animal activates it, and that activation reads the stock
    // and starts the hide timer.
    panel.setActive(false);
    return &panel;
}

}  // namespace

// Spawned by ConVat::chaytimeclock at the end of a countdown; an animal restored as already ready
// shows its bubble without it.
Template readyMarkerTemplate() { return effectTemplate("ClickNut", "effects/pick_sparkle", 1.0); }

Template penTemplate(const GameContent& content, int kind) {
    // These lookups are not range-checked, so the kind has to name an animal: a kind without one
    // has a negative index, which would read outside the table.
    const KindDef& k = content.kinds()[size_t(kind)];
    const AnimalDef& animal = content.animals()[size_t(k.animal)];
    const std::string product = content.animalProducts()[size_t(animal.product)].icon;
    const std::string feedLook = content.factoryGoods()[size_t(animal.feed)].icon;
    // The first look is the back picture and the second the front fences; a kind with fewer looks
    // gets an empty name instead of a read past the end.
    const std::string back = k.looks.size() > 0 ? k.looks[0] : std::string();
    const std::string front = k.looks.size() > 1 ? k.looks[1] : std::string();
    // Shared by the pen and its animals. Its length comes from ChuongCs::kShovelSeconds, while
    // ConVat waits for its own constant; both are 1 and should change together.
    Template shovel = effectTemplate("ShovelEffect", "effects/shovel", ChuongCs::kShovelSeconds);
    Template popup = risingProduct();
    Template arrow = moveMarker();
    // Both languages are kept because the choice is made only when a pen is built.
    const LocalizedText hint{content.text("trough.hint", Language::English),
                             content.text("trough.hint", Language::Vietnamese)};
    const LocalizedText empty{content.text("trough.empty", Language::English),
                              content.text("trough.empty", Language::Vietnamese)};
    // Capturing by value copies the AnimalDef behind the reference as well as the strings, so the
    // builder does not depend on the content object still being there.
    return {"Pen", [=](GameObject& root) {
                Engine& e = root.engine();
                root.add<SpriteRenderer>(back);
                root.add<Collider>(footprint(), true);
                e.create("ChuongCs.chuong2", &root).add<SpriteRenderer>(front);  // first child

                GameObject* hud = e.findAny("HUD");
                const Language lang = languageFromName(e.services().language);
                GameObject* troughPanel =
                    hud ? trough(*hud, feedLook, animal.feed, hint.in(lang), empty.in(lang))
                        : nullptr;
                // The panel is a child of the HUD, not of the pen, so it needs an anchor to stay
                // over the pen as the pen moves.
                if (troughPanel) {
                    ScreenAnchor& anchor = troughPanel->add<ScreenAnchor>();
                    anchor.target = &root;
                    anchor.offset = kTroughOver;
                    troughPanel->add<ObjectPanel>();
                } else {
                    // The pen is still built; its animals then have no trough, and a tap on a
                    // hungry one does nothing.
                    e.log().error("scene", "no HUD for a pen's trough");
                }

                ChuongCs& pen = root.add<ChuongCs>();
                for (int i = 0; i < ChuongCs::kCells; ++i) {
                    // Each animal must be a direct child of the root, where ConVat::OnEnable looks
                    // for the pen.
                    GameObject& a = e.create("ChuongCs.ltBo[" + std::to_string(i) + "]", &root);
                    const Vec2 at = ChuongCs::slotCell(i);
                    // Slot i stands on the centre of cell i, raised by kFloor, which keeps the
                    // picture in line with the cell whose record holds the animal's state.
                    a.setLocalPosition({at.x, at.y + kFloor, 0});
                    a.add<SpriteRenderer>(animal.sprite);
                    a.add<Collider>(kAnimalArea, true);
                    a.add<SpriteAnimator>().clips = animalClips(animal.sprite);
                    GameObject& clock = countdownClock(e, "ConVat.dongho", a, kClockAt);
                    GameObject& ready = readyBubble(e, "ConVat.readyMarker", a, kReadyAt,
                                                    product, kReadyItemScale);
                    ConVat& v = a.add<ConVat>();
                    v.idthucan = animal.feed;
                    v.idsp = animal.product;
                    v.expAdd = animal.exp;
                    v.timept = animal.produceSeconds;
                    v.nameani = {kClips[0], kClips[1], kClips[2]};
                    v.dongho = &clock;
                    v.thucan = troughPanel;
                    v.sp = popup;
                    v.imgsp = product;
                    v.readyMarker = &ready;
                    v.idamthanh = 6;  // the selection chirp
                    v.xeng = shovel;
                    pen.ltBo[size_t(i)] = &a;
                }
                pen.muiten = arrow;
                pen.idInShop = kind;
                pen.xeng = shovel;
                // The pen needs its own reference because the panel, being on the HUD, is not
                // among its children.
                pen.thucan = troughPanel;
            }};
}

}  // namespace farm
