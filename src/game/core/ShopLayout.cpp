#include "game/core/ShopLayout.h"

#include <algorithm>
#include <string>

#include "platform/render/ScrollList.h"
#include "platform/render/Ui.h"
#include "platform/render/UiGraphic.h"
#include "platform/render/UiRect.h"

namespace farm {

namespace {

constexpr float kTabGap = 16, kTabMaxWidth = 400, kTabLabelInset = 16, kTabFontPx = 48;
constexpr float kTabEdge = 24;
constexpr float kTabWeightPad = 4;  // letters' worth of a tab's width taken by its ends     // from the panel's edge to the tab row
constexpr float kCloseOut = 36;    // the close button's centre, out from the panel's corner
constexpr float kCloseRadius = 58;
constexpr float kScreenEdge = 8;   // kept between the close button and the window's edge

float span(int n, float cell, float gap) { return float(n) * cell + float(n - 1) * gap; }

// Letters, not bytes: a Vietnamese label is not wider for its accents.
int letters(const std::string& s) {
    return int(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

void resize(ObjectRef& o, Vec2 size) {
    if (GameObject* g = o.get())
        if (UiRect* r = g->get<UiRect>()) r->size = size;
}

}  // namespace

int ShopLayout::columnsFor(Vec2 canvas) {
    const float room = canvas.x - 2 * (kFitMargin + kSide) + kGap;
    return std::clamp(int(room / (kCard.x + kGap)), kMinColumns, kMaxColumns);
}

float ShopLayout::panelRoom(Vec2 canvas) {
    const float top = canvas.y > canvas.x ? kHudTop + kCloseOverhang : kFitMargin;
    return canvas.y - top - kFitMargin;
}

float ShopLayout::panelDrop(Vec2 canvas) {
    // Centred in the room below the HUD on an upright canvas; a little low otherwise, for the
    // title ribbon above it.
    return canvas.y > canvas.x ? (kHudTop + kCloseOverhang - kFitMargin) / 2 : 30;
}

float ShopLayout::sideFor(Vec2 canvas) {
    const float list = span(columnsFor(canvas), kCard.x, kGap);
    return std::clamp((canvas.x - 2 * kFitMargin - list) / 2, kMinSide, kSide);
}

int ShopLayout::rowsFor(Vec2 canvas) {
    const float room = panelRoom(canvas) - kListTop - kBottom + kGap;
    return std::clamp(int(room / (kCard.y + kGap)), kMinRows, kMaxRows);
}

float ShopLayout::listHeightFor(Vec2 canvas) {
    const int rows = rowsFor(canvas);
    const float full = span(rows, kCard.y, kGap);
    // A part of the next row shows that the list scrolls on: as much as the canvas has room
    // for, when that is a fair part. A single row gets its fair part even at the cost of a
    // slightly smaller panel, or nothing would tell that the shop holds more.
    if (rows >= kMaxRows) return full;
    const float room = panelRoom(canvas) - kListTop - kBottom;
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
    const float side = sideFor(canvas);
    const Vec2 panelSize{list.x + 2 * side, kListTop + list.y + kBottom};
    resize(panel, panelSize);
    if (GameObject* p = panel.get())
        if (UiRect* r = p->get<UiRect>()) r->setAnchoredPosition({0, panelDrop(canvas)});
    // The close button keeps inside the window, moving in over the corner where it must.
    const float closeX = std::min(kCloseOut, (canvas.x - panelSize.x) / 2 - kCloseRadius - kScreenEdge);
    for (ObjectRef& c : closers)
        if (GameObject* g = c.get())
            if (UiRect* r = g->get<UiRect>()) r->setAnchoredPosition({closeX, r->anchoredPosition().y});
    layTabs(panelSize.x);

    for (List& l : lists) {
        resize(l.holder, panelSize);
        GameObject* viewport = l.viewport.get();
        GameObject* content = l.content.get();
        if (!viewport || !content) continue;
        UiRect* vr = viewport->get<UiRect>();
        // The seed list, with no tabs above it, takes their room too.
        const float top = l.seeds ? kSeedListTop : kListTop;
        vr->size = {list.x, list.y + kListTop - top};
        vr->setAnchoredPosition({side, top});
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

void ShopLayout::layTabs(float panelWidth) {
    struct Tab {
        UiRect* rect;
        UiRect* labelRect;
        UiText* label;
        float width;
    };
    std::vector<Tab> row;
    float letterTotal = 0;
    for (ObjectRef& ref : tabs) {
        GameObject* tab = ref.get();
        UiRect* r = tab ? tab->get<UiRect>() : nullptr;
        if (!r) continue;
        GameObject* label = tab->findChild("label");
        UiText* text = label ? label->get<UiText>() : nullptr;
        // A tab as wide as its label asks for, so that a long word in one tab need not shrink
        // below the smallest text size while a short one leaves room unused.
        const float weight = kTabWeightPad + float(text ? letters(text->text) : 0);
        row.push_back({r, label ? label->get<UiRect>() : nullptr, text, weight});
        letterTotal += weight;
    }
    const int n = int(row.size());
    if (n == 0) return;
    const float room = panelWidth - 2 * kTabEdge - float(n - 1) * kTabGap;
    // One text size for every label, from the tabs' mean width, so the row reads evenly.
    const float fontPx = std::clamp(1.25f * kTabFontPx * room / float(n) / kTabMaxWidth,
                                    Ui::kMinTextPx, kTabFontPx);
    float used = float(n - 1) * kTabGap;
    for (Tab& t : row) {
        t.width = std::min(kTabMaxWidth, room * t.width / letterTotal);
        used += t.width;
    }
    float x = (panelWidth - used) / 2;
    for (Tab& t : row) {
        t.rect->size.x = t.width;
        t.rect->setAnchoredPosition({x, t.rect->anchoredPosition().y});
        x += t.width + kTabGap;
        if (t.labelRect) t.labelRect->size.x = t.width - kTabLabelInset;
        if (t.label) t.label->fontPx = fontPx;
    }
}

}  // namespace farm
