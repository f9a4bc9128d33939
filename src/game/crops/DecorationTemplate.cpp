#include "game/crops/DecorationTemplate.h"

#include "game/content/GameContent.h"
#include "game/core/EffectTemplate.h"
#include "game/core/MapObjectParts.h"
#include "game/core/MoveObjAll.h"
#include "game/crops/ObjTrangTri.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"

namespace farm {

namespace {

// Most of a decoration's art, from its cell's centre up: a tap there reaches it.
constexpr BoxShape kClickBox{{1.3f, 1.3f}, {0, 0.45f}};
constexpr Vec3 kShovelBadgeAt{0, 1.35f, 0};

}  // namespace

Template decorationTemplate(const GameContent& content) {
    const std::string look =
        content.decorations().empty() ? std::string() : content.decorations().front().sprite;
    Template shovel = effectTemplate("ShovelEffect", "effects/shovel", ObjTrangTri::kShovelSeconds);
    return {"Decoration", [look, shovel](GameObject& root) {
                Engine& e = root.engine();
                root.add<SpriteRenderer>(look);
                root.add<Collider>(cellArea(), true);

                GameObject& box = e.create("ObjTrangTri.boxclick", &root);  // first child
                box.setTag("boxclick");
                Collider& boxArea = box.add<Collider>(kClickBox, true);
                boxArea.probed = false;  // it reaches over the cells behind: not standing there
                box.setActive(false);

                // The shovel mode marks the cell and floats a shovel over it: a tap digs it up.
                GameObject& marker = e.create("ObjTrangTri.shovelMarker", &root);
                marker.add<SpriteRenderer>("ui/shovel_target");
                badge(e, "badge", marker, kShovelBadgeAt, "ui/shovel_badge");
                marker.setActive(false);

                MoveObjAll& move = root.add<MoveObjAll>();
                move.imgmuiten = moveMarker();
                move.boxPhu = &boxArea;
                ObjTrangTri& decoration = root.add<ObjTrangTri>();
                decoration.xeng = shovel;
                decoration.shovelMarker = &marker;
            }};
}

}  // namespace farm
