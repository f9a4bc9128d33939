// Accessors of the loaded content; loading and cross-checking live in GameContentLoader.cpp.
#include "game/content/GameContent.h"

#include <algorithm>
#include <climits>
#include <type_traits>

#include "platform/scene/DataFile.h"

namespace farm {

namespace {

// Copies one member of every row into a list whose positions are the row numbers, so an id indexes
// the table and the list alike. The decltype below is never evaluated, so an empty table is fine
// and gives an empty list.
template <typename Def, typename Field>
auto column(const std::vector<Def>& table, Field field) {
    using Value = std::decay_t<decltype(table.front().*field)>;
    std::vector<Value> out;
    out.reserve(table.size());
    for (const Def& d : table) out.push_back(d.*field);
    return out;
}

// Stage 0 is used by caymam, 1 by caytrung and 2 by caythuhoach, so each crop needs three looks;
// the access is not checked. Entry i of each list belongs to crop i.
std::vector<std::string> cropLooks(const std::vector<CropDef>& crops, std::size_t stage) {
    std::vector<std::string> out;
    for (const CropDef& c : crops) out.push_back(c.looks[stage]);
    return out;
}

}  // namespace

// Only the exact name "Vietnamese" selects that language; every other name, in whatever spelling,
// gives English.
Language languageFromName(std::string_view deviceLanguage) {
    return deviceLanguage == "Vietnamese" ? Language::Vietnamese : Language::English;
}

std::vector<int> GameContent::timepttungcay() const {
    return column(crops_, &CropDef::growSeconds);
}
std::vector<int> GameContent::giamuacay() const { return column(crops_, &CropDef::seedPrice); }
std::vector<int> GameContent::expList() const { return column(crops_, &CropDef::harvestExp); }
std::vector<int> GameContent::giaSanPham() const { return column(kinds_, &KindDef::price); }
std::vector<int> GameContent::giavattrangtri() const {
    return column(decorations_, &DecorationDef::price);
}
std::vector<int> GameContent::expvattrangtri() const {
    return column(decorations_, &DecorationDef::exp);
}
std::vector<std::string> GameContent::caymam() const { return cropLooks(crops_, 0); }
std::vector<std::string> GameContent::caytrung() const { return cropLooks(crops_, 1); }
std::vector<std::string> GameContent::caythuhoach() const { return cropLooks(crops_, 2); }
std::vector<std::string> GameContent::listImgStt() const {
    return column(kinds_, &KindDef::modeSprite);
}
std::vector<std::string> GameContent::listVatTrangTri() const {
    return column(decorations_, &DecorationDef::sprite);
}

std::size_t GameContent::productCount(ProductGroup group) const {
    switch (group) {
    case ProductGroup::Crop: return crops_.size();
    case ProductGroup::AnimalProduct: return animalProducts_.size();
    case ProductGroup::FactoryGood: return factoryGoods_.size();
    }
    // Reached only by a value outside the enum; a count of 0 makes findProduct reject every id of
    // such a group.
    return 0;
}

// An id is the position in its group's table. The result points into that table, so it must not be
// kept beyond a change to the table; a negative id or one past the end gives null.
const ProductDef* GameContent::findProduct(ProductRef ref) const {
    if (ref.id < 0 || static_cast<std::size_t>(ref.id) >= productCount(ref.group)) return nullptr;
    const auto i = static_cast<std::size_t>(ref.id);
    switch (ref.group) {
    case ProductGroup::Crop: return &crops_[i];
    case ProductGroup::AnimalProduct: return &animalProducts_[i];
    case ProductGroup::FactoryGood: return &factoryGoods_[i];
    }
    return nullptr;
}

// Every id tried is below productCount, so no entry is null and the lists built from this one
// dereference without a test.
std::vector<const ProductDef*> GameContent::group(ProductGroup g) const {
    std::vector<const ProductDef*> out;
    const int n = static_cast<int>(productCount(g));
    for (int i = 0; i < n; ++i) out.push_back(findProduct({g, i}));
    return out;
}

std::vector<int> GameContent::sellCoins(ProductGroup g) const {
    std::vector<int> out;
    for (const ProductDef* p : group(g)) out.push_back(p->sellCoins);
    return out;
}

std::vector<int> GameContent::sellExp(ProductGroup g) const {
    std::vector<int> out;
    for (const ProductDef* p : group(g)) out.push_back(p->sellExp);
    return out;
}

std::vector<std::string> GameContent::productNames(ProductGroup g, Language lang) const {
    std::vector<std::string> out;
    for (const ProductDef* p : group(g)) out.push_back(p->name.in(lang));
    return out;
}

std::vector<std::string> GameContent::productIcons(ProductGroup g) const {
    std::vector<std::string> out;
    for (const ProductDef* p : group(g)) out.push_back(p->icon);
    return out;
}

// Returns the first kind of the class, as its position in the table, or -1 if there is none.
int GameContent::kindOf(KindClass kindClass) const {
    auto it = std::find_if(kinds_.begin(), kinds_.end(),
                           [&](const KindDef& k) { return k.kindClass == kindClass; });
    return it == kinds_.end() ? -1 : static_cast<int>(it - kinds_.begin());
}

int GameContent::feedCount() const {
    return static_cast<int>(std::count_if(factoryGoods_.begin(), factoryGoods_.end(),
                                          [](const FactoryGoodDef& g) { return g.feed; }));
}

// Finds the lowest level at which a product can be had: the highest level among the things one way
// of making it needs, then the lowest among the ways. If one maker opens at 5 with inputs at 3 and
// 7, and another at 6 with inputs at 2 and 4, they give 7 and 6, so the answer is 6. The recursion
// ends at crops and unknown products, so recipes and feeds must not form a circle.
int GameContent::availableAt(ProductRef r) const {
    auto levelOfKind = [&](int kind) { return unlockLevel(UnlockType::Kind, kind); };
    // Both inputs are needed, so the later one decides.
    auto inputsAt = [&](const RecipeDef& rec) {
        return std::max(availableAt(rec.inputs[0].product), availableAt(rec.inputs[1].product));
    };
    // As the largest int, an unknown product outweighs the rest in a max and loses to any
    // reachable way in a min.
    if (!findProduct(r)) return INT_MAX;
    if (r.group == ProductGroup::Crop) return unlockLevel(UnlockType::Crop, r.id);
    // Relies on the feeds coming first among the factory goods, in the order of the feed mill's
    // recipes: with 3 feeds, ids 0 to 2 are milled and id 3 goes on to the production recipes.
    if (r.group == ProductGroup::FactoryGood && r.id < feedCount())
        return std::max(levelOfKind(kindOf(KindClass::FeedMill)), inputsAt(feedMill_.at(r.id)));
    int best = INT_MAX;
    if (r.group == ProductGroup::FactoryGood) {
        // Several recipes may yield the same good; with none, the result stays INT_MAX.
        for (const RecipeDef& rec : production_)
            if (rec.output == r.id)
                best = std::min(best, std::max(levelOfKind(rec.kind), inputsAt(rec)));
        return best;
    }
    // An animal product comes from the cheapest-to-reach pen whose animals yield it, once
    // their feed can be milled.
    for (std::size_t k = 0; k < kinds_.size(); ++k) {
        const int animal = kinds_[k].animal;
        // The sign is tested first because a kind without an animal has a negative index, which
        // must not reach at().
        if (animal < 0 || animals_.at(animal).product != r.id) continue;
        const int feedAt = availableAt({ProductGroup::FactoryGood, animals_.at(animal).feed});
        // The pen and its feed are both required, so the later of the two counts for this pen.
        best = std::min(best, std::max(levelOfKind(static_cast<int>(k)), feedAt));
    }
    return best;
}

// The first matching entry wins, and an item without an entry counts as open from level 1.
int GameContent::unlockLevel(UnlockType type, int id) const {
    for (const UnlockDef& u : unlocks_)
        if (u.type == type && u.id == id) return u.level;
    return 1;
}

// at() throws on an id outside its table, so a bad unlock entry fails here instead of returning a
// stray reference.
const std::string& GameContent::unlockIcon(const UnlockDef& unlock) const {
    const auto i = static_cast<std::size_t>(unlock.id);
    switch (unlock.type) {
    case UnlockType::Crop: return crops_.at(i).icon;
    case UnlockType::Kind: return kinds_.at(i).modeSprite;
    case UnlockType::Decoration: return decorations_.at(i).sprite;
    }
    // Only a type outside the enum gets here; the function still has to return a reference to
    // something.
    return crops_.at(i).icon;
}

std::vector<std::string> GameContent::messageTexts(Language lang) const {
    std::vector<std::string> out;
    for (const LocalizedText& m : messages_) out.push_back(m.in(lang));
    return out;
}

// The order is the contract, since the caller gets bare strings: price prefix, experience prefix,
// count prefix, price suffix.
std::vector<std::string> GameContent::warehouseLabels(Language lang) const {
    return {text("warehouse.pricePrefix", lang), text("warehouse.expPrefix", lang),
            text("warehouse.countPrefix", lang), text("warehouse.priceSuffix", lang)};
}

// A missing key throws instead of giving an empty text, and the error names the place in the data
// file: "trough.hint" is reported as "/texts/trough.hint".
const std::string& GameContent::text(std::string_view key, Language lang) const {
    auto it = texts_.find(key);
    if (it == texts_.end())
        throw DataError(textsFile_, "/texts/" + std::string(key), "no such text");
    return it->second.in(lang);
}

}  // namespace farm
