#include "game/core/ShopLayout.h"

#include <algorithm>

#include "platform/render/ScrollList.h"
#include "platform/render/UiGraphic.h"
#include "platform/render/UiRect.h"

namespace farm {

namespace {

constexpr float kTabGap = 24, kTabMaxWidth = 400, kTabLabelInset = 30, kTabFontPx = 48;

float span(int n, float cell, float gap) { return float(n) * cell + float(n - 1) * gap; }

void resize(ObjectRef& o, Vec2 size) {
    if (GameObject* g = o.get())
        if (UiRect* r = g->get<UiRect>()) r->size = size;
}

}  // namespace

int ShopLayout::columnsFor(Vec2 canvas) {
    const float room = canvas.x - 2 * (kFitMargin + kSide) + kGap;
    return std::clamp(int(room / (kCard.x + kGap)), kMinColumns, kMaxColumns);
}

int ShopLayout::rowsFor(Vec2 canvas) {
    const float room = canvas.y - 2 * kFitMargin - kListTop - kBottom + kGap;
    return std::clamp(int(room / (kCard.y + kGap)), kMinRows, kMaxRows);
}

float ShopLayout::listHeightFor(Vec2 canvas) {
    const int rows = rowsFor(canvas);
    const float full = span(rows, kCard.y, kGap);
    // A part of the next row shows that the list scrolls on: as much as the canvas has room
    // for, when that is a fair part. A single row gets its fair part even at the cost of a
    // slightly smaller panel, or nothing would tell that the shop holds more.
    if (rows >= kMaxRows) return full;
    const float room = canvas.y - 2 * kFitMargin - kListTop - kBottom;
    const float peek = room - full - kGap, fair = kCard.y / 4;
    if (peek >= fair) return full + kGap + peek;
    return rows == 1 ? full + kGap + fair : full;
}

void ShopLayout::Update() {
    if (engine().ui().canvasSize() != laidOutFor_) relayout();
}

void ShopLayout::relayout() {
    const Vec2 canvas = engine().ui().canvasSize();
    laidOutFor_ = canvas;
    const int columns = columnsFor(canvas);
    const Vec2 list{span(columns, kCard.x, kGap), listHeightFor(canvas)};
    const Vec2 panelSize{list.x + 2 * kSide, kListTop + list.y + kBottom};
    resize(panel, panelSize);

    const float tabWidth = std::min(kTabMaxWidth, (list.x - 2 * kTabGap) / 3);
    const float tabsFrom = kSide + (list.x - span(int(tabs.size()), tabWidth, kTabGap)) / 2;
    for (size_t i = 0; i < tabs.size(); ++i) {
        GameObject* tab = tabs[i].get();
        UiRect* r = tab ? tab->get<UiRect>() : nullptr;
        if (!r) continue;
        r->size.x = tabWidth;
        r->setAnchoredPosition({tabsFrom + float(i) * (tabWidth + kTabGap), r->anchoredPosition().y});
        // The labels shrink with the tabs, so they keep reading as one row (a long word may
        // still shrink further to fit its own tab).
        if (GameObject* label = tab->findChild("label")) {
            if (UiRect* lr = label->get<UiRect>()) lr->size.x = tabWidth - kTabLabelInset;
            if (UiText* t = label->get<UiText>())
                t->fontPx = std::min(kTabFontPx, 1.25f * kTabFontPx * tabWidth / kTabMaxWidth);
        }
    }

    for (List& l : lists) {
        resize(l.holder, panelSize);
        GameObject* viewport = l.viewport.get();
        GameObject* content = l.content.get();
        if (!viewport || !content) continue;
        UiRect* vr = viewport->get<UiRect>();
        // The seed list, with no tabs above it, takes their room too.
        const float top = l.seeds ? kSeedListTop : kListTop;
        vr->size = {list.x, list.y + kListTop - top};
        vr->setAnchoredPosition({kSide, top});
        const auto& cards = content->children();
        const int rows = (int(cards.size()) + columns - 1) / columns;
        content->get<UiRect>()->size = {list.x, std::max(0.f, span(rows, kCard.y, kGap))};
        for (size_t i = 0; i < cards.size(); ++i)
            if (UiRect* cr = cards[i]->get<UiRect>())
                cr->setAnchoredPosition({float(int(i) % columns) * (kCard.x + kGap),
                                         float(int(i) / columns) * (kCard.y + kGap)});
        if (auto* scroll = viewport->get<ScrollList>()) scroll->clampContent();
    }
}

}  // namespace farm
