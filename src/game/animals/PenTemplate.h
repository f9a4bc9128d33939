#pragma once
// The template of a pen kind: the pen (ChuongCs, the back picture, its collider over the four
// cells) with the front fences as first child and its four animals (ConVat, with their
// animations, countdown clock, product pop-up) standing on the four cells; the feed trough
// panel (ObjThucAnChuong, a screen control on the HUD) made with each pen.
#include "platform/scene/Engine.h"

namespace farm {

class GameContent;

/// `kind` must be a pen kind of the loaded content.
Template penTemplate(const GameContent& content, int kind);

/// What an animal shows once its product is ready (loaded by the asset path "ClickNut").
Template readyMarkerTemplate();

}  // namespace farm
