// Loading data/content/*.json into GameContent. Tables load in dependency order, so every
// cross reference is checked where it is read and reported with its own path; the checks that
// need a whole table (nothing unreachable, nothing unlocked before what it needs) follow.
#include <algorithm>
#include <climits>
#include <string_view>

#include "game/content/GameContent.h"
#include "platform/scene/DataFile.h"

namespace farm {

namespace {

// The order must follow KindClass, because readClass turns a name's position here straight into
// the enumerator: "pen" is at 5, and KindClass::Pen is 5. The length matters too, since it marks
// where the fixed kinds end and the freely added ones begin.
constexpr std::array<const char*, 10> kClassNames{
    "empty", "fieldPlot",   "shovel",      "decoration",  "fruitTree",
    "pen",   "production1", "production2", "production3", "feedMill"};
// Indexed by the numeric value of ProductGroup. readRecipe compares these strings with the "group"
// field of each input in recipes.json, so renaming one here means changing the data as well.
constexpr std::array<const char*, 3> kGroupNames{"crops", "animalProducts", "factoryGoods"};

// Texts the game's screens look up by key, separated by spaces; a file that lacks one fails at
// load rather than when a screen first asks for it.
constexpr std::string_view kRequiredTexts =
    "warehouse.title warehouse.pricePrefix warehouse.priceSuffix warehouse.expPrefix "
    "warehouse.countPrefix warehouse.sell warehouse.next warehouse.group0 "
    "warehouse.group1 warehouse.group2 shop.title shop.tab0 shop.tab1 shop.tab2 "
    "shop.seeds shop.unlockPrefix shop.back levelup.title levelup.levelPrefix "
    "levelup.unlocked levelup.noItem levelup.ok hud.exp production.start feedmill.choose "
    "trough.hint trough.empty offer.question offer.yes offer.no offer.networkHint offer.notice "
    "gift.question gift.congratulate gift.noWatchesLeft gift.noVideo gift.reward "
    "gift.confirm gift.yes gift.no gift.videoTitle gift.videoCountdown gift.videoReady "
    "gift.videoClose loading.title title.play title.name title.tagline settings.music "
    "settings.sound settings.exit settings.languageCode settings.language "
    "settings.textSize settings.motionFull settings.motionReduced exit.question "
    "exit.yes exit.no exit.thanks tutorial.welcome tutorial.seeds tutorial.harvest "
    "tutorial.sell tutorial.sellTap tutorial.decoration tutorial.openShop "
    "tutorial.placeDecoration tutorial.factory tutorial.feedMill "
    "tutorial.produce tutorial.pen tutorial.help tutorial.shovel tutorial.wellDone tutorial.ok "
    "tutorial.go tutorial.close";

constexpr int kShopTabs = 3;  // shop lists 0 to 2; list 3 is the seed list

bool isProduction(KindClass c) {
    return c == KindClass::Production1 || c == KindClass::Production2 ||
           c == KindClass::Production3;
}

/// The number of looks each class draws (see KindDef::looks).
std::size_t looksFor(KindClass c) {
    // loadKinds passes a non-zero count on as the exact number of art names to read. Zero means
    // that the "looks" key must not be present at all. A class that starts drawing art therefore
    // needs a case here first.
    switch (c) {
    case KindClass::FieldPlot:
    case KindClass::Pen:
    case KindClass::FeedMill: return 2;
    case KindClass::FruitTree: return 3;
    case KindClass::Production1:
    case KindClass::Production2:
    case KindClass::Production3: return 1;
    default: return 0;
    }
}

/// The warehouse groups of a production building's two inputs.
std::array<ProductGroup, 2> inputGroups(KindClass c) {
    // Production1 has no line of its own and gets the final pair, two crops. So would any other
    // class, which is why loadRecipes tests isProduction before it asks. No pair contains
    // FactoryGood, so a building cannot consume what another one makes.
    if (c == KindClass::Production2) return {ProductGroup::Crop, ProductGroup::AnimalProduct};
    if (c == KindClass::Production3)
        return {ProductGroup::AnimalProduct, ProductGroup::AnimalProduct};
    return {ProductGroup::Crop, ProductGroup::Crop};
}

// The braces fill LocalizedText by position, so the order here has to match its members, en before
// vi.
LocalizedText readText(const DataNode& n) {
    n.allowOnly({"en", "vi"});
    return {n.getText("en"), n.getText("vi")};
}

/// Sprite names are "<folder>/<name>" with a lowercase name, the form the art is drawn under.
std::string readSprite(const DataNode& n, std::string_view folder) {
    const std::string s = n.asString();
    // The length test comes first so that s[folder.size()] exists and at least one character
    // follows the slash. For folder "items" and "items/egg", the length 9 exceeds 6, the slash is
    // at 5 and the loop checks "egg" from 6. "items/" fails on length, and "items/a/b" fails in
    // the loop because a second slash is not an allowed character.
    bool ok = s.size() > folder.size() + 1 && s.compare(0, folder.size(), folder) == 0 &&
              s[folder.size()] == '/';
    for (std::size_t i = folder.size() + 1; ok && i < s.size(); ++i) {
        const char c = s[i];
        ok = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    }
    if (!ok)
        n.fail("expected a sprite name \"" + std::string(folder) +
               "/<name>\" in lowercase letters, digits and _, got \"" + s + "\"");
    return s;
}

/// An index into another table of `count` entries.
int readRef(const DataNode& n, std::size_t count, const std::string& what) {
    // `count` is the size of the target table at this moment, so that table must be loaded before
    // anything that refers to it. With 11 crops, ids 0 to 10 pass and 11 fails; an empty table
    // rejects every id.
    const int v = n.asInt();
    if (v < 0 || static_cast<std::size_t>(v) >= count)
        n.fail("no " + what + " " + std::to_string(v) + " (there are " + std::to_string(count) +
               ", from 0)");
    return v;
}

/// Saved games store ids, so an entry's id must stay its position: a reorder is caught here.
void checkId(const DataNode& entry, std::size_t index) {
    // Comparing with the position also catches duplicates and gaps: ids 0, 2 fail at the second
    // entry, which has to be 1.
    if (entry.getInt("id") != static_cast<int>(index))
        entry.at("id").fail("expected " + std::to_string(index) + ", the entry's position");
}

// Fills just the part shared by crops, animal products and factory goods. A CropDef or
// FactoryGoodDef is passed as its base by reference, so the caller reads the remaining fields into
// the same object, and has already named the allowed keys.
void readProduct(const DataNode& e, ProductDef& d) {
    d.name = readText(e.at("name"));
    d.icon = readSprite(e.at("icon"), "items");
    d.sellCoins = e.getInt("sellCoins", IntRange::nonNegative());
    d.sellExp = e.getInt("sellExp", IntRange::nonNegative());
}

IntSpan readSpan(const DataNode& n) {
    n.allowOnly({"min", "max"});
    IntSpan s;
    // `min` has to be read first because it is the lower bound for `max`. A span with both ends
    // equal is accepted and stands for a fixed value.
    s.min = n.getInt("min", IntRange::positive());
    s.max = n.getInt("max", IntRange::between(s.min, INT_MAX));
    return s;
}

}  // namespace

// Writes directly into the private tables of a GameContent, as its friend, and keeps only a
// reference to it, so the content must outlive the loader. Each load step appends to tables that
// start empty, so a loader is meant for a single run. The first problem found ends the run with an
// exception, leaving the tables partly filled.
class ContentLoader {
public:
    ContentLoader(const std::filesystem::path& dataDir, GameContent& c)
        : dir_(dataDir / "content"), c_(c) {}

    // Animals need the feed count and animal products from loadGoods; kinds need the animals;
    // recipes need crops, goods and kinds; unlocks need crops, kinds and decorations.
    // checkAvailability needs both the recipes and the unlock levels, so it cannot move up.
    // Decorations only have to precede unlocks, and the texts depend on no other table.
    void run() {
        loadCrops();
        loadGoods();
        loadAnimals();
        loadDecorations();
        loadKinds();
        loadRecipes();
        loadUnlocks();
        checkAvailability();
        loadTexts();
    }

private:
    // Callers go on using the node after the DataFile temporary is gone, so they rely on nodes
    // keeping their data alive by themselves.
    DataNode open(const char* name) { return DataFile::load(dir_ / name).root(); }
    std::string file(const char* name) const { return (dir_ / name).string(); }
    // For the checks over whole tables, where no DataNode is at hand to report its own place. The
    // caller writes the path itself, for example "/kinds/12", relative to the root of the named
    // file.
    [[noreturn]] void fail(const char* name, const std::string& path, const std::string& why) {
        throw DataError(file(name), path, why);
    }
    /// Fails on the first entry i in [from, to) of a table that no element of `users` names
    /// through `field`: nothing could ever make, eat or keep it.
    template <typename Def>
    void requireUsed(const std::vector<Def>& users, int Def::*field, std::size_t from,
                     std::size_t to, const char* name, const char* table, const char* why) {
        // The lowest unused index is the one reported. Users that name nothing may hold -1 in the
        // field, as kinds without an animal do: `i` starts at 0 or above, so -1 never counts as a
        // use.
        for (std::size_t i = from; i < to; ++i)
            if (std::none_of(users.begin(), users.end(),
                             [&](const Def& u) { return u.*field == static_cast<int>(i); }))
                fail(name, "/" + std::string(table) + "/" + std::to_string(i), why);
    }
    // Dereferences the lookup without a null test, so pass only references that readRef has
    // already checked. The name is used in error messages, hence always the English one.
    const std::string& nameOf(ProductRef r) const { return c_.findProduct(r)->name.en; }

    void loadCrops() {
        const DataNode root = open("crops.json");
        root.allowOnly({"crops"});
        // The count is fixed because kHarvestCoins holds one entry per crop id. Adding a crop
        // means raising kCropCount and extending that array along with the data.
        const auto entries = root.at("crops").itemsExactly(kCropCount);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const DataNode& e = entries[i];
            e.allowOnly({"id", "name", "icon", "sellCoins", "sellExp", "growSeconds", "seedPrice",
                         "harvestExp", "looks"});
            checkId(e, i);
            CropDef d;
            readProduct(e, d);
            d.growSeconds = e.getInt("growSeconds", IntRange::positive());
            d.seedPrice = e.getInt("seedPrice", IntRange::nonNegative());
            d.harvestExp = e.getInt("harvestExp", IntRange::nonNegative());
            const auto looks = e.at("looks").itemsExactly(3);
            // Position carries the meaning: 0 is the first stage, 1 the middle stage and 2 the
            // ripe crop.
            for (std::size_t s = 0; s < 3; ++s) d.looks[s] = readSprite(looks[s], "crops");
            c_.crops_.push_back(std::move(d));
        }
    }

    void loadGoods() {
        const DataNode root = open("goods.json");
        root.allowOnly({"animalProducts", "factoryGoods"});
        const auto products = root.at("animalProducts").items(1);
        for (std::size_t i = 0; i < products.size(); ++i) {
            products[i].allowOnly({"id", "name", "icon", "sellCoins", "sellExp"});
            checkId(products[i], i);
            // Read in place, since an animal product has no fields beyond the shared ones. If
            // reading throws, the half-filled entry remains in the table, but load() then discards
            // the whole content.
            readProduct(products[i], c_.animalProducts_.emplace_back());
        }
        const auto goods = root.at("factoryGoods").items(1);
        for (std::size_t i = 0; i < goods.size(); ++i) {
            const DataNode& e = goods[i];
            e.allowOnly({"id", "name", "icon", "sellCoins", "sellExp", "feed"});
            checkId(e, i);
            FactoryGoodDef d;
            readProduct(e, d);
            // An entry without the key is an ordinary good. The test below compares only with the
            // previous entry, which is enough to keep the feeds in one block at the front: true,
            // true, false passes, while true, false, true fails at good 2.
            d.feed = e.getBool("feed", false);
            // Feed-mill recipe k makes good k, so the feeds must be goods 0 to n-1.
            if (d.feed && i > 0 && !c_.factoryGoods_.back().feed)
                e.at("feed").fail("feeds must come before every other factory good");
            // Because the feeds form an unbroken block from 0, this count is also the first id
            // that is not a feed. With 2 feeds, goods 0 and 1 are feeds and 2 is the first other
            // good.
            feedCount_ += d.feed ? 1 : 0;
            c_.factoryGoods_.push_back(std::move(d));
        }
        // Caught here, where the cause lies; otherwise every animal would fail later for naming a
        // feed that does not exist.
        if (feedCount_ == 0) root.at("factoryGoods").fail("expected at least one feed");
    }

    void loadAnimals() {
        const auto entries = open("animals.json").at("animals").items(1);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const DataNode& e = entries[i];
            e.allowOnly({"id", "name", "sprite", "feed", "product", "produceSeconds", "exp"});
            checkId(e, i);
            AnimalDef d;
            d.name = readText(e.at("name"));
            d.sprite = readSprite(e.at("sprite"), "animals");
            // Bounded by the number of feeds, not of factory goods, so an animal that names a good
            // outside the feed block is refused by the range check alone.
            d.feed = readRef(e.at("feed"), feedCount_, "feed");
            d.product = readRef(e.at("product"), c_.animalProducts_.size(), "animal product");
            d.produceSeconds = e.getInt("produceSeconds", IntRange::positive());
            d.exp = e.getInt("exp", IntRange::nonNegative());
            c_.animals_.push_back(std::move(d));
        }
        // The reverse direction of the references read above: those prove that each animal names
        // existing entries, these that no feed or animal product is left without an animal.
        // Several animals may share one. The errors point at goods.json because that is where the
        // orphaned entry stands.
        requireUsed(c_.animals_, &AnimalDef::feed, 0, feedCount_, "goods.json", "factoryGoods",
                    "no animal eats this feed");
        requireUsed(c_.animals_, &AnimalDef::product, 0, c_.animalProducts_.size(), "goods.json",
                    "animalProducts", "no animal yields this product");
    }

    void loadDecorations() {
        const auto entries = open("decorations.json").at("decorations").items(1);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const DataNode& e = entries[i];
            e.allowOnly({"id", "name", "sprite", "price", "exp"});
            checkId(e, i);
            // Filled by position, so the order must match DecorationDef. Price and experience are
            // both int, and swapping them would compile without complaint.
            c_.decorations_.push_back({readText(e.at("name")), readSprite(e.at("sprite"), "decor"),
                                       e.getInt("price", IntRange::nonNegative()),
                                       e.getInt("exp", IntRange::nonNegative())});
        }
    }

    void loadKinds() {
        // The ten fixed kinds are the minimum, not the exact number; readClass decides what may
        // follow them.
        const auto entries = open("kinds.json").at("kinds").items(kClassNames.size());
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const DataNode& e = entries[i];
            e.allowOnly({"id", "class", "name", "price", "modeSprite", "shopTab", "looks", "animal",
                         "fruitTree"});
            checkId(e, i);
            KindDef d;
            d.kindClass = readClass(e.at("class"), i);
            d.name = readText(e.at("name"));
            d.price = e.getInt("price", IntRange::nonNegative());
            d.modeSprite = readSprite(e.at("modeSprite"), "modes");
            // The default for an absent key is -1, which lies outside the range 0 to 2 allowed for
            // a given value and marks a kind that the shop does not offer.
            d.shopTab = e.getInt("shopTab", -1, IntRange::between(0, kShopTabs - 1));
            const std::size_t looks = looksFor(d.kindClass);
            // Data that the class would ignore is refused rather than dropped, here and for
            // "animal" and "fruitTree" below, so a misplaced key or a wrong class shows up at
            // load.
            if (looks == 0 && e.find("looks")) e.at("looks").fail("this class draws no looks");
            if (looks > 0)
                for (const DataNode& n : e.at("looks").itemsExactly(looks))
                    d.looks.push_back(
                        readSprite(n, d.kindClass == KindClass::FieldPlot ? "plots" : "buildings"));
            const bool pen = d.kindClass == KindClass::Pen;
            // Kinds other than pens keep the default -1, which checkAvailability uses to skip
            // them.
            if (pen)
                d.animal = readRef(e.at("animal"), c_.animals_.size(), "animal");
            else if (e.find("animal"))
                e.at("animal").fail("only pens keep animals");
            // The braces below follow the member order of FruitTreeDef: cycle, experience, coins,
            // fruit. The first three are all spans, so an exchanged pair would go unnoticed by the
            // compiler.
            if (d.kindClass == KindClass::FruitTree) {
                const DataNode t = e.at("fruitTree");
                t.allowOnly({"cycleSeconds", "exp", "coins", "fruit"});
                d.fruitTree = {readSpan(t.at("cycleSeconds")), readSpan(t.at("exp")),
                               readSpan(t.at("coins")), readSprite(t.at("fruit"), "effects")};
            } else if (e.find("fruitTree")) {
                e.at("fruitTree").fail("only fruit trees have a fruit cycle");
            }
            c_.kinds_.push_back(std::move(d));
        }
        // At least one pen per animal is required, but further pens for the same animal are
        // allowed.
        requireUsed(c_.kinds_, &KindDef::animal, 0, c_.animals_.size(), "animals.json", "animals",
                    "no pen keeps this animal");
    }

    /// Kinds 0 to 9 are numbered by the game's code; later kinds add further pens or trees.
    static KindClass readClass(const DataNode& n, std::size_t kind) {
        const std::string s = n.asString();
        auto it = std::find(kClassNames.begin(), kClassNames.end(), s);
        if (it == kClassNames.end()) n.fail("unknown class \"" + s + "\"");
        // The position in kClassNames is the enumerator's value. The two tests after it depend on
        // the kind's own number: kind 5 must be "pen", while kind 12 may be "pen" or "fruitTree".
        // As a result there is never more than one kind of each production class, nor more than
        // one feed mill.
        const auto c = static_cast<KindClass>(it - kClassNames.begin());
        if (kind < kClassNames.size() && c != static_cast<KindClass>(kind))
            n.fail("kind " + std::to_string(kind) + " must be \"" + kClassNames[kind] + "\"");
        if (kind >= kClassNames.size() && c != KindClass::Pen && c != KindClass::FruitTree)
            n.fail("kinds from 10 on may only be further pens or fruit trees");
        return c;
    }

    // Reads what production and feed-mill recipes have in common. Kind and output stay at their
    // defaults for the caller to set, because the rules for them differ; the caller also checks
    // the allowed keys.
    RecipeDef readRecipe(const DataNode& e, std::array<ProductGroup, 2> groups) {
        RecipeDef r;
        const auto inputs = e.at("inputs").itemsExactly(2);
        for (std::size_t j = 0; j < 2; ++j) {
            const DataNode& in = inputs[j];
            in.allowOnly({"group", "id", "amount"});
            const auto group = static_cast<std::size_t>(groups[j]);
            // The group in the file is a cross-check and not a choice: the building's class
            // dictates it through `groups`, and only that value is stored. Without the check, an
            // id meant for another group could pass as a valid id of this one.
            if (in.getString("group") != kGroupNames[group])
                in.at("group").fail(std::string("expected \"") + kGroupNames[group] +
                                    "\": this building takes input " + std::to_string(j + 1) +
                                    " from that group");
            r.inputs[j].product = {groups[j],
                                   readRef(in.at("id"), c_.productCount(groups[j]),
                                           std::string("entry of ") + kGroupNames[group])};
            r.inputs[j].amount = in.getInt("amount", IntRange::positive());
        }
        // One stock checked twice would pass with less than both amounts together.
        if (r.inputs[0].product.group == r.inputs[1].product.group &&
            r.inputs[0].product.id == r.inputs[1].product.id)
            inputs[1].at("id").fail("the same product as input 1; use two different products");
        r.seconds = e.getInt("seconds", IntRange::positive());
        r.exp = e.getInt("exp", IntRange::nonNegative());
        return r;
    }

    void loadRecipes() {
        const DataNode root = open("recipes.json");
        root.allowOnly({"production", "feedMill"});
        // No minimum is asked for here; a building left without a recipe is found by the loop over
        // the kinds below, which can name it.
        const auto production = root.at("production").items();
        for (std::size_t i = 0; i < production.size(); ++i) {
            const DataNode& e = production[i];
            e.allowOnly({"kind", "inputs", "output", "seconds", "exp"});
            const int kind = readRef(e.at("kind"), c_.kinds_.size(), "kind");
            KindDef& k = c_.kinds_[static_cast<std::size_t>(kind)];
            if (!isProduction(k.kindClass)) e.at("kind").fail("not a production building");
            if (k.recipe >= 0) e.at("kind").fail("this building already has a recipe");
            // Serves as the link from building to recipe and as the mark that makes a second
            // recipe for the same building fail. The index is right because each turn of the loop
            // appends exactly one recipe.
            k.recipe = static_cast<int>(i);
            RecipeDef r = readRecipe(e, inputGroups(k.kindClass));
            r.kind = kind;
            r.output = readRef(e.at("output"), c_.factoryGoods_.size(), "factory good");
            if (c_.factoryGoods_[static_cast<std::size_t>(r.output)].feed)
                e.at("output").fail("a feed; feeds are made by the feed mill");
            c_.production_.push_back(r);
        }
        // Has to wait until all production recipes are read, since they may come in any order of
        // buildings.
        for (std::size_t k = 0; k < c_.kinds_.size(); ++k)
            if (isProduction(c_.kinds_[k].kindClass) && c_.kinds_[k].recipe < 0)
                fail("kinds.json", "/kinds/" + std::to_string(k), "no recipe runs this building");
        // Starts after the feeds, which the mill makes. With at most three production buildings
        // and one recipe each, no more than three goods that are not feeds can pass this check; a
        // fourth needs a further production kind first.
        requireUsed(c_.production_, &RecipeDef::output, feedCount_, c_.factoryGoods_.size(),
                    "goods.json", "factoryGoods", "no recipe makes this good");

        // One recipe per feed, in feed order. Together with the output test in the loop, this lets
        // a feed's id serve as its recipe's index. The kind of these recipes stays -1.
        const auto mill = root.at("feedMill").itemsExactly(feedCount_);
        for (std::size_t i = 0; i < mill.size(); ++i) {
            const DataNode& e = mill[i];
            e.allowOnly({"inputs", "output", "seconds", "exp"});
            RecipeDef r = readRecipe(e, {ProductGroup::Crop, ProductGroup::Crop});
            r.output = e.getInt("output");
            if (r.output != static_cast<int>(i))
                e.at("output").fail("expected " + std::to_string(i) + ": recipe k makes feed k");
            c_.feedMill_.push_back(r);
        }
    }

    void loadUnlocks() {
        const auto entries = open("unlocks.json").at("unlocks").items();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const DataNode& e = entries[i];
            e.allowOnly({"level", "crop", "kind", "decoration"});
            UnlockDef u;
            // Entry 0 must say level 2 and entry 3 level 5, so levels can be neither skipped nor
            // shared. Inserting an item in the middle means renumbering all entries after it.
            u.level = e.getInt("level");
            if (u.level != static_cast<int>(i) + 2)
                e.at("level").fail("expected " + std::to_string(i + 2) +
                                   ": each level from 2 on unlocks one item, in order");
            const auto crop = e.find("crop"), kind = e.find("kind"), decor = e.find("decoration");
            // Each present key counts as 1, so the sum is 0 when the item is missing and 2 or 3
            // when the entry names several.
            if (int{crop.has_value()} + int{kind.has_value()} + int{decor.has_value()} != 1)
                e.fail("expected exactly one of crop, kind or decoration");
            if (crop) {
                u = {u.level, UnlockType::Crop, readRef(*crop, c_.crops_.size(), "crop")};
                if (u.id < 4) crop->fail("crops 0 to 3 are sown in the tutorial and stay open");
            } else if (kind) {
                u = {u.level, UnlockType::Kind, readRef(*kind, c_.kinds_.size(), "kind")};
                // Relies on the order of KindClass: Empty, FieldPlot, Shovel and Decoration stand
                // before FruitTree and are refused. A new enumerator has to be placed on the
                // proper side of FruitTree.
                if (c_.kinds_[static_cast<std::size_t>(u.id)].kindClass < KindClass::FruitTree)
                    kind->fail("only buildings, pens and trees can be locked");
            } else {
                u = {u.level, UnlockType::Decoration,
                     readRef(*decor, c_.decorations_.size(), "decoration")};
            }
            // unlockLevel gives 1 for an item that no entry locks, so any other value means an
            // earlier entry has it. The test must stay before the push_back, or each entry would
            // find itself.
            if (c_.unlockLevel(u.type, u.id) != 1) e.fail("this item is already unlocked earlier");
            c_.unlocks_.push_back(u);
        }
    }

    // ---- nothing may unlock before the goods it needs can be had ------------------------

    int kindLevel(int kind) const { return c_.unlockLevel(UnlockType::Kind, kind); }

    // Compares when each building opens with when its supplies can first be had. Equal levels
    // pass: an input first had at level 5 suits a building unlocked at 5, but one from level 6
    // does not. An input that nothing yields comes back as INT_MAX and fails as well.
    void checkAvailability() {
        for (std::size_t i = 0; i < c_.production_.size(); ++i) {
            const RecipeDef& r = c_.production_[i];
            for (std::size_t j = 0; j < 2; ++j) {
                const int at = c_.availableAt(r.inputs[j].product);
                if (at > kindLevel(r.kind))
                    fail("recipes.json",
                         "/production/" + std::to_string(i) + "/inputs/" + std::to_string(j),
                         nameOf(r.inputs[j].product) + " is first had at level " +
                             std::to_string(at) + ", after this building unlocks at level " +
                             std::to_string(kindLevel(r.kind)));
            }
        }
        // A pen's product depends on its feed, and the feed on the mill and its crops. availableAt
        // follows that chain, so a mill or feed crop that unlocks later than the pen is caught
        // here without a separate pass over the mill's recipes.
        for (std::size_t k = 0; k < c_.kinds_.size(); ++k) {
            const int animal = c_.kinds_[k].animal;
            if (animal < 0) continue;
            const int feed = c_.animals_[static_cast<std::size_t>(animal)].feed;
            const int at = c_.availableAt({ProductGroup::FactoryGood, feed});
            if (at > kindLevel(static_cast<int>(k)))
                fail("kinds.json", "/kinds/" + std::to_string(k) + "/animal",
                     "its feed, " + nameOf({ProductGroup::FactoryGood, feed}) +
                         ", is first had at level " + std::to_string(at) +
                         ", after the pen unlocks at level " +
                         std::to_string(kindLevel(static_cast<int>(k))));
        }
    }

    void loadTexts() {
        const DataNode root = open("texts.json");
        root.allowOnly({"messages", "texts"});
        // Message ids 0 (coins short) and 1 (nothing to sell) are the ones callers pass.
        for (const DataNode& m : root.at("messages").items(2)) c_.messages_.push_back(readText(m));
        const DataNode texts = root.at("texts");
        // Keys beyond the required ones are accepted and stored too.
        for (const std::string& key : texts.keys()) c_.texts_[key] = readText(texts.at(key));
        // Walks the list word by word. For "ab cd", the first turn takes 0 to 2 and goes on at 3;
        // there find returns npos, min cuts it to the length 5, "cd" is taken, and 6 ends the
        // loop. Keys must be separated by exactly one space: two would produce an empty key, and a
        // missing one at the end of a literal would join two keys.
        for (std::size_t at = 0; at < kRequiredTexts.size();) {
            const std::size_t end = std::min(kRequiredTexts.find(' ', at), kRequiredTexts.size());
            const std::string key(kRequiredTexts.substr(at, end - at));
            if (!c_.texts_.count(key))
                fail("texts.json", "/texts/" + key, "required text is missing");
            at = end + 1;
        }
        // Kept in the content because GameContent::text names the file when a key is unknown, long
        // after the loader is gone.
        c_.textsFile_ = file("texts.json");
    }

    // Already includes the "content" folder, so file names are appended to it directly.
    std::filesystem::path dir_;
    GameContent& c_;
    // Set by loadGoods and then used as the bound for feed ids, the start of the other goods and
    // the number of mill recipes.
    std::size_t feedCount_ = 0;
};

// The caller gets a completely checked content or an exception, never a partial one: `content` is
// local and is destroyed if run() throws. The loader is a temporary that ends with its statement,
// so its reference does not outlast the object.
GameContent GameContent::load(const std::filesystem::path& dataDir) {
    GameContent content;
    ContentLoader(dataDir, content).run();
    return content;
}

}  // namespace farm
