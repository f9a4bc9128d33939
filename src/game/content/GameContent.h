#pragma once
// The game's content tables: crops, products, animals, object kinds, decorations, recipes,
// level-locked items and texts, loaded from data/content/*.json and cross-checked as a whole.
//
// Units: durations in game-clock seconds, prices and rewards in coins, experience in points.
// Every index in one table that names an entry of another (an animal's feed, a recipe's
// inputs, a pen's animal, an unlocked item) is checked at load, so code that holds a loaded
// GameContent may index its tables with ids taken from it. Ids read from the store must still
// be checked against the table sizes.
#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace farm {

enum class Language { English, Vietnamese };

/// The device language's name decides: "Vietnamese" gives Vietnamese, any other English.
Language languageFromName(std::string_view deviceLanguage);

/// A text in both languages (UTF-8).
struct LocalizedText {
    std::string en;
    std::string vi;
    const std::string& in(Language lang) const { return lang == Language::Vietnamese ? vi : en; }
};

/// The warehouse's three product groups, numbered as the warehouse dialog numbers them.
enum class ProductGroup { Crop = 0, AnimalProduct = 1, FactoryGood = 2 };

struct ProductRef {
    ProductGroup group = ProductGroup::Crop;
    int id = 0;
};

/// What the warehouse knows of any product.
struct ProductDef {
    LocalizedText name;
    std::string icon;   ///< sprite name, "items/<name>"
    int sellCoins = 1;  ///< coins per unit sold (ltgoldcay, ltgoldchuong, ltgoldnhamay)
    int sellExp = 0;    ///< experience per unit sold (ltexpcay, ltexpchuong, ltexpnhamay)
};

/// Crop ids run from 0 to 10; the first four are the quick crops the tutorial sows.
inline constexpr int kCropCount = 11;

/// Coins per harvest by crop id. Fixed by the field plot's rules rather than tuned as data.
inline constexpr std::array<int, kCropCount> kHarvestCoins{10, 15, 20, 25, 30, 40,
                                                           50, 60, 80, 90, 100};

struct CropDef : ProductDef {
    int growSeconds = 30;  ///< planting to ripe, seconds (timepttungcay)
    int seedPrice = 5;     ///< coins per seed (giamuacay)
    int harvestExp = 1;    ///< experience per harvest (expList)
    /// Growth looks: first stage, middle stage, ripe (caymam, caytrung, caythuhoach).
    std::array<std::string, 3> looks;
};

struct FactoryGoodDef : ProductDef {
    bool feed = false;  ///< an animal feed, made by the feed mill; feeds come first
};

struct AnimalDef {
    LocalizedText name;
    std::string sprite;       ///< "animals/<name>"
    int feed = 0;             ///< factory good it eats (idthucan); always a feed
    int product = 0;          ///< animal product it yields (idsp)
    int produceSeconds = 300; ///< fed to ready, seconds (timept)
    int exp = 1;              ///< experience per collection (expAdd)
};

struct RecipeInput {
    ProductRef product;
    int amount = 1;  ///< units taken when a run starts (nbcanco1, nbcanco2)
};

/// A run of a production building or of the feed mill: two inputs in, one factory good out.
struct RecipeDef {
    int kind = -1;  ///< production buildings: the object kind that runs it; -1 for the mill
    std::array<RecipeInput, 2> inputs;
    int output = 0;    ///< factory good made (idsp); mill recipe k makes good k
    int seconds = 60;  ///< run length (timeptsp)
    int exp = 1;       ///< experience per finished run (exp, expLt)
};

struct IntSpan {
    int min = 0;  ///< inclusive
    int max = 0;  ///< inclusive
};

/// A fruit tree's random cycle and picking reward, each drawn uniformly from its span.
struct FruitTreeDef {
    IntSpan cycleSeconds{1800, 3598};
    IntSpan exp{10, 19};
    IntSpan coins{10, 14};
    std::string fruit;  ///< one fruit, "effects/<name>": flies up when picked, marks a ripe tree
};

/// What an object kind is; kinds 0 to 9 have the classes in this order.
enum class KindClass {
    Empty, FieldPlot, Shovel, Decoration, FruitTree, Pen,
    Production1, Production2, Production3, FeedMill
};

struct KindDef {
    KindClass kindClass = KindClass::Empty;
    LocalizedText name;
    int price = 0;           ///< coins paid at placement (giaSanPham)
    std::string modeSprite;  ///< indicator of the placing mode (ListImgStt), "modes/<name>"
    /// The object's art, "buildings/<name>" ("plots/<name>" for the field plot): field plot
    /// {bare, tilled}; fruit tree {without fruit, growing, with fruit}; pen {back, front};
    /// production building {building}; feed mill {building, turning part}; none otherwise.
    std::vector<std::string> looks;
    int shopTab = -1;        ///< shop list 0 to 2 that offers it; -1 when not sold
    int animal = -1;         ///< pens: the animal kept, four of it
    int recipe = -1;         ///< production buildings: index into productionRecipes()
    FruitTreeDef fruitTree;  ///< fruit trees only
};

struct DecorationDef {
    LocalizedText name;
    std::string sprite;  ///< "decor/<name>" (ListVatTrangTri)
    int price = 10;      ///< coins paid at placement (giavattrangtri)
    int exp = 0;         ///< experience granted when chosen (expvattrangtri)
};

enum class UnlockType { Crop, Kind, Decoration };

/// A level-locked item (an entry of the level controller's mokhoa).
struct UnlockDef {
    int level = 2;  ///< the level that unlocks it
    UnlockType type = UnlockType::Crop;
    int id = 0;     ///< crop id, kind or decoration id
};

class GameContent {
public:
    /// Loads dataDir/content/*.json; throws DataError naming file, path and reason.
    static GameContent load(const std::filesystem::path& dataDir);

    // ---- tables, index = id ------------------------------------------------------------
    const std::vector<CropDef>& crops() const { return crops_; }
    const std::vector<ProductDef>& animalProducts() const { return animalProducts_; }
    const std::vector<FactoryGoodDef>& factoryGoods() const { return factoryGoods_; }
    const std::vector<AnimalDef>& animals() const { return animals_; }
    const std::vector<KindDef>& kinds() const { return kinds_; }
    const std::vector<DecorationDef>& decorations() const { return decorations_; }
    const std::vector<RecipeDef>& productionRecipes() const { return production_; }
    /// Recipe k makes factory good k, the feed of animals whose feed is k.
    const std::vector<RecipeDef>& feedMillRecipes() const { return feedMill_; }
    /// In level order: entry i unlocks at level i + 2 (mokhoa[i + 1]; mokhoa[0] is unused).
    const std::vector<UnlockDef>& unlocks() const { return unlocks_; }

    // ---- arrays the components' fields are filled from --------------------------------
    std::vector<int> timepttungcay() const;
    std::vector<int> giamuacay() const;
    std::vector<int> expList() const;
    std::vector<int> giaSanPham() const;
    std::vector<int> giavattrangtri() const;
    std::vector<int> expvattrangtri() const;
    std::vector<std::string> caymam() const;
    std::vector<std::string> caytrung() const;
    std::vector<std::string> caythuhoach() const;
    std::vector<std::string> listImgStt() const;       ///< mode indicator by kind
    std::vector<std::string> listVatTrangTri() const;  ///< decoration sprite by id

    // ---- the warehouse, by group --------------------------------------------------------
    std::size_t productCount(ProductGroup group) const;
    /// Null when `ref` names no product (an id read from the store may be anything).
    const ProductDef* findProduct(ProductRef ref) const;
    std::vector<int> sellCoins(ProductGroup group) const;
    std::vector<int> sellExp(ProductGroup group) const;
    std::vector<std::string> productNames(ProductGroup group, Language lang) const;
    std::vector<std::string> productIcons(ProductGroup group) const;

    // ---- kinds and unlocks --------------------------------------------------------------
    /// The first kind of a class (the feed mill's is 9), or -1.
    int kindOf(KindClass kindClass) const;
    /// The number of feeds: factory goods 0 to feedCount() - 1, one feed-mill recipe each.
    int feedCount() const;
    /// The level that unlocks an item; 1 for items that are never locked.
    int unlockLevel(UnlockType type, int id) const;
    /// The first level at which a player can come by a product: its crop's unlock, or the
    /// latest unlock among the building or pen that yields it and everything that needs;
    /// INT_MAX when nothing yields it or `product` names none.
    int availableAt(ProductRef product) const;
    /// The picture the level-up dialog shows for an unlocked item (VatPham).
    const std::string& unlockIcon(const UnlockDef& unlock) const;

    // ---- texts --------------------------------------------------------------------------
    /// Messages by id (0 coins short, 1 nothing left to sell) in one language (txtshow).
    std::vector<std::string> messageTexts(Language lang) const;
    /// The warehouse labels in stringReal order: before the price, before the experience,
    /// before the count, after the price.
    std::vector<std::string> warehouseLabels(Language lang) const;
    /// A text by key; throws DataError (naming texts.json and the key) for an unknown key.
    const std::string& text(std::string_view key, Language lang) const;
    const std::map<std::string, LocalizedText, std::less<>>& texts() const { return texts_; }

private:
    friend class ContentLoader;
    std::vector<const ProductDef*> group(ProductGroup g) const;

    std::vector<CropDef> crops_;
    std::vector<ProductDef> animalProducts_;
    std::vector<FactoryGoodDef> factoryGoods_;
    std::vector<AnimalDef> animals_;
    std::vector<KindDef> kinds_;
    std::vector<DecorationDef> decorations_;
    std::vector<RecipeDef> production_;
    std::vector<RecipeDef> feedMill_;
    std::vector<UnlockDef> unlocks_;
    std::vector<LocalizedText> messages_;
    std::map<std::string, LocalizedText, std::less<>> texts_;
    std::string textsFile_;
};

}  // namespace farm
