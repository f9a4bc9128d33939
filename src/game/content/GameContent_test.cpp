// The content tables: the shipped data loads and holds together, and a broken copy of it is
// refused with the file, the place and the reason.
#include "game/content/GameContent.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "platform/scene/DataFile.h"

namespace farm {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// The FARM_DATA_DIR macro has to come from the build. The tables sit in the `content` folder below
// it, and `GameContent::load` is given the parent, here as well as for a scratch copy.
const fs::path kDataDir = FARM_DATA_DIR;

/// A scratch copy of the shipped content tables that a test may break.
class ContentCopy {
public:
    ContentCopy() {
        // Copies made in one process differ by the counter, and test processes running side by
        // side differ by the process id, so no two tests share a directory that one of them would
        // break or delete.
        static std::atomic<int> counter{0};
        root_ = fs::temp_directory_path() /
                ("farm-content-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // Makes both the root and its `content` folder, because `copy_file` does not create a
        // missing target directory.
        fs::create_directories(root_ / "content");
        // The listing does not descend into subfolders, and `copy_file` takes regular files, so
        // the content folder has to stay flat for this copy to work.
        for (const auto& entry : fs::directory_iterator(kDataDir / "content"))
            fs::copy_file(entry.path(), root_ / "content" / entry.path().filename());
    }
    ~ContentCopy() { fs::remove_all(root_); }
    // The destructor deletes the directory, so a second object holding the same path would remove
    // the files while the first still used them.
    ContentCopy(const ContentCopy&) = delete;
    ContentCopy& operator=(const ContentCopy&) = delete;

    // The parent of `content`, the form `GameContent::load` expects, and not the folder that holds
    // the tables.
    const fs::path& dir() const { return root_; }
    fs::path file(const std::string& name) const { return root_ / "content" / name; }
    // Parses the whole table, lets `change` alter it in memory and writes it back over the file.
    // It is const because the members stay the same; what changes is on disk. The ordered JSON
    // type keeps the fields in their order in the file, so an edit touches nothing but what
    // `change` altered.
    void edit(const std::string& name, const std::function<void(Json&)>& change) const {
        Json j;
        // The stream is a temporary that closes at the end of this statement, before the write
        // below truncates the same file.
        std::ifstream(file(name)) >> j;
        change(j);
        std::ofstream(file(name)) << j.dump(2);
    }

private:
    fs::path root_;
};

// ---- the shipped data --------------------------------------------------------------------

class ShippedContent : public ::testing::Test {
protected:
    // Loads the tables once for the whole suite. The tests share the object and reach it through
    // the const reference from `c()`, so none can disturb another. `c()` is valid only between
    // this call and the tear-down, since it dereferences the pointer unchecked.
    static void SetUpTestSuite() { content_ = new GameContent(GameContent::load(kDataDir)); }
    static void TearDownTestSuite() { delete content_; }
    static const GameContent& c() { return *content_; }

private:
    static inline GameContent* content_ = nullptr;
};

// The tables are handed out as parallel arrays, so an index that is good for one must be good for
// its partners. The per-crop arrays are pinned to 11, the same count the loader demands in the "a
// crop missing" case below.
TEST_F(ShippedContent, ComponentArraysAgreeInLength) {
    EXPECT_EQ(c().timepttungcay().size(), 11u);
    EXPECT_EQ(c().giamuacay().size(), 11u);
    EXPECT_EQ(c().expList().size(), 11u);
    EXPECT_EQ(c().caythuhoach().size(), 11u);
    // These two are indexed by kind: entry 1 of `giaSanPham` is used further down as the price of
    // a field plot, and entry 2 of `listImgStt` is the shovel's picture.
    EXPECT_EQ(c().giaSanPham().size(), c().kinds().size());
    EXPECT_EQ(c().listImgStt().size(), c().kinds().size());
    // Prices and experience run parallel to the decorations. Their number is free to grow, so only
    // a lower bound of 5 is fixed.
    EXPECT_EQ(c().giavattrangtri().size(), c().decorations().size());
    EXPECT_EQ(c().expvattrangtri().size(), c().decorations().size());
    EXPECT_GE(c().decorations().size(), 5u);
    EXPECT_EQ(c().messageTexts(Language::Vietnamese).size(), 2u);
}

TEST_F(ShippedContent, KindsKeepTheNumbersTheGameCodesAgainst) {
    // The position in this list is the kind number, so moving a line here means that code using
    // the number would meet another class.
    const KindClass expected[] = {KindClass::Empty, KindClass::FieldPlot, KindClass::Shovel,
                                  KindClass::Decoration, KindClass::FruitTree, KindClass::Pen,
                                  KindClass::Production1, KindClass::Production2,
                                  KindClass::Production3, KindClass::FeedMill};
    // Stops at 10 although the table is longer: kinds from 10 on may be added, as further pens or
    // fruit trees, without breaking this test.
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(c().kinds()[k].kindClass, expected[k]) << "kind " << k;
    // The lookup in the other direction, from class to number. The mill is the last of the ten
    // fixed kinds, and the loader refuses a second one, so the answer is unambiguous.
    EXPECT_EQ(c().kindOf(KindClass::FeedMill), 9);
    EXPECT_EQ(c().listImgStt()[2], "modes/shovel");
}

// One index serves three tables: recipe k of the mill, factory good k and the feed number stored
// with an animal. This works because feeds stand before all other factory goods.
TEST_F(ShippedContent, FeedMillRecipeKFeedsTheAnimalsOfFeedK) {
    for (std::size_t k = 0; k < c().feedMillRecipes().size(); ++k) {
        EXPECT_EQ(c().feedMillRecipes()[k].output, static_cast<int>(k));
        EXPECT_TRUE(c().factoryGoods()[k].feed);
    }
    // The cast turns a negative feed number into a very large one, so the single comparison
    // rejects both ends of the range.
    for (const AnimalDef& a : c().animals())
        EXPECT_LT(static_cast<std::size_t>(a.feed), c().feedMillRecipes().size()) << a.name.en;
}

TEST_F(ShippedContent, TutorialCropsHaveTheTimesTheTutorialRestores) {
    // The tutorial puts 30, 40, 50 and 60 back as "the normal times" after its 5-second crop.
    const std::vector<int> times = c().timepttungcay();
    // Compares just the first four growth times, those of the crops the tutorial uses; later crops
    // may take any time.
    EXPECT_EQ(std::vector<int>(times.begin(), times.begin() + 4),
              (std::vector<int>{30, 40, 50, 60}));
    // Level 1 means open from the start, since the unlock table hands out its items from level 2
    // on.
    for (int crop = 0; crop < 4; ++crop) EXPECT_EQ(c().unlockLevel(UnlockType::Crop, crop), 1);
}

// Guards against a crop that drains the player's coins. The comparison is strict: with a seed at 5
// coins, the harvest, the 1 coin for tilling and the sale must bring back at least 6.
TEST_F(ShippedContent, EveryCropPaysMoreThanItsSeed) {
    for (std::size_t i = 0; i < c().crops().size(); ++i) {
        const CropDef& crop = c().crops()[i];
        const int back = kHarvestCoins[i] + 1 + crop.sellCoins;  // harvest, tilling, sale
        EXPECT_GT(back, crop.seedPrice) << crop.name.en;
    }
}

TEST_F(ShippedContent, ProcessingIsWorthMoreThanSellingTheInputs) {
    // Adds up what the inputs would fetch if sold as they are: two at 3 coins and one at 5 give
    // 11, so the product must sell for 12 or more. The pointer from `findProduct` is used
    // unchecked because the loader has already refused recipes whose input ids are out of range.
    auto worth = [&](const RecipeDef& r) {
        int sum = 0;
        for (const RecipeInput& in : r.inputs)
            sum += in.amount * c().findProduct(in.product)->sellCoins;
        return sum;
    };
    // A recipe's `output` is a position in the factory goods, not in the recipe list.
    for (const RecipeDef& r : c().productionRecipes()) {
        const FactoryGoodDef& out = c().factoryGoods()[r.output];
        EXPECT_GT(out.sellCoins, worth(r)) << out.name.en;
    }
    // Here the raw ingredients of the feed are weighed against what the animal gives. `a.feed` can
    // index the mill recipes directly because recipe k makes feed k.
    for (const AnimalDef& a : c().animals())
        EXPECT_GT(c().animalProducts()[a.product].sellCoins, worth(c().feedMillRecipes()[a.feed]))
            << a.name.en;
}

TEST_F(ShippedContent, FirstLevelComesWithinAFewMinutesOfQuickCrops) {
    // A new player with the starting 200 coins builds up to six fields of the best quick crop;
    // each cycle takes the growth time plus a few seconds of tapping.
    constexpr int kStartCoins = 200, kFirstTarget = 100, kHandlingSeconds = 5;
    double bestPerMinute = 0;
    // Limited to the four crops that are open at level 1, because a new player can sow no others.
    for (int i = 0; i < 4; ++i) {
        const CropDef& crop = c().crops()[i];
        // Each field costs the plot (kind 1) plus its seed, and the integer division drops a field
        // that cannot be paid in full. With a plot at 30 and a seed at 10, 200 coins give 5
        // fields; cheaper ones stop at 6.
        const int fields = std::min(6, kStartCoins / (c().giaSanPham()[1] + crop.seedPrice));
        // A crop of 30 seconds takes 35 with the handling, about 0.58 minutes. Dividing by 60.0
        // keeps the fraction that integer division would lose.
        const double cycleMinutes = (crop.growSeconds + kHandlingSeconds) / 60.0;
        const double perMinute = fields * (crop.harvestExp + crop.sellExp) / cycleMinutes;
        bestPerMinute = std::max(bestPerMinute, perMinute);
    }
    // At 20 experience a minute the target of 100 takes exactly 5 minutes, which still passes.
    // Were no crop to earn anything, the floating-point division would give infinity and the check
    // would fail.
    EXPECT_LE(kFirstTarget / bestPerMinute, 5.0);
}

TEST_F(ShippedContent, TextsComeInTheDevicesLanguage) {
    // The spaces at the ends belong to the labels, so trimming them in the data fails here.
    EXPECT_EQ(c().warehouseLabels(Language::Vietnamese),
              (std::vector<std::string>{"Giá: ", "Kinh nghiệm: ", "Trong kho: ", " xu"}));
    EXPECT_EQ(c().text("exit.yes", languageFromName("Vietnamese")), "Có");
    // Each name tried here other than Vietnamese ends in the English text; the name is added to
    // the message to show which one failed.
    for (const char* other : {"English", "French", ""})
        EXPECT_EQ(c().text("exit.yes", languageFromName(other)), "Yes") << other;
    // Catches by hand instead of using `EXPECT_THROW`, because the exception's file and path are
    // checked too, not only its type.
    try {
        c().text("no.such.text", Language::English);
        FAIL() << "unknown key accepted";
    } catch (const DataError& e) {
        EXPECT_EQ(e.file(), (kDataDir / "content" / "texts.json").string());
        // The slash separates the steps of the path, while the dots are part of the text's key.
        EXPECT_EQ(e.path(), "/texts/no.such.text");
    }
}

// Tests both edges of each table: ids run from 0 to n - 1, so n - 1 is found while n and -1 give
// null. Asking `productCount` for n keeps the test valid when a table grows.
TEST_F(ShippedContent, ProductLookupRefusesIdsOutsideTheTables) {
    for (ProductGroup g :
         {ProductGroup::Crop, ProductGroup::AnimalProduct, ProductGroup::FactoryGood}) {
        const int n = static_cast<int>(c().productCount(g));
        EXPECT_NE(c().findProduct({g, n - 1}), nullptr);
        EXPECT_EQ(c().findProduct({g, n}), nullptr);
        EXPECT_EQ(c().findProduct({g, -1}), nullptr);
    }
}

// ---- broken copies -----------------------------------------------------------------------

struct BrokenCase {
    // Identifies the case in test output and in the message when a broken copy is accepted.
    const char* what;
    const char* file;
    std::function<void(Json&)> change;
    // Slash-separated place of the fault, with array positions counted from 0.
    const char* path;
    // Compared in full, so rewording a message in the loader needs the same change here.
    const char* reason;
    // For example, "animal kept by no pen" edits kinds.json, giving kind 10 animal 0, but the
    // error belongs to animals.json, whose animal 1 is then left without a pen.
    const char* reportedIn = nullptr;  // when a whole-table check names another file
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// `BrokenCase`. Without it, a failing case would be printed as raw bytes.
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.what; }

class BrokenContent : public ::testing::TestWithParam<BrokenCase> {};

// Starts each case from a fresh copy, so edits never add up. The load has to throw `DataError`;
// returning normally reaches the `FAIL`, and another exception type passes the handler and fails
// the test.
TEST_P(BrokenContent, IsRefusedWithFilePathAndReason) {
    const BrokenCase& bc = GetParam();
    ContentCopy copy;
    copy.edit(bc.file, bc.change);
    try {
        GameContent::load(copy.dir());
        FAIL() << "accepted: " << bc.what;
    } catch (const DataError& e) {
        // The expected file is the edited one unless the case names another. The full path is
        // compared, which also shows that the loader read the copy and not the shipped tables.
        EXPECT_EQ(e.file(), copy.file(bc.reportedIn ? bc.reportedIn : bc.file).string());
        EXPECT_EQ(e.path(), bc.path);
        EXPECT_EQ(e.reason(), bc.reason);
    }
}

// An edit should break one rule only, since the loader reports a single fault and another one
// might be met first. Many cases lean on shipped values, such as three animals or Strawberry at
// level 7, so changing the data can require changes here.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenContent,
    ::testing::Values(
        BrokenCase{"negative growth time", "crops.json",
                   [](Json& j) { j["crops"][3]["growSeconds"] = -5; }, "/crops/3/growSeconds",
                   "expected a positive integer, got -5"},
        BrokenCase{"a crop missing", "crops.json", [](Json& j) { j["crops"].erase(10); },
                   "/crops", "expected an array of 11 entries, got 10"},
        BrokenCase{"crops reordered", "crops.json", [](Json& j) { j["crops"][2]["id"] = 3; },
                   "/crops/2/id", "expected 2, the entry's position"},
        BrokenCase{"sprite name of the wrong form", "crops.json",
                   [](Json& j) { j["crops"][0]["looks"][1] = "Crops/Wheat"; }, "/crops/0/looks/1",
                   "expected a sprite name \"crops/<name>\" in lowercase letters, digits and _, "
                   "got \"Crops/Wheat\""},
        BrokenCase{"Vietnamese name missing", "crops.json",
                   [](Json& j) { j["crops"][0]["name"].erase("vi"); }, "/crops/0/name/vi",
                   "required field is missing"},
        BrokenCase{"misspelt field", "crops.json",
                   [](Json& j) { j["crops"][1]["sellcoins"] = 3; }, "/crops/1/sellcoins",
                   "unknown field (expected one of: id, name, icon, sellCoins, sellExp, "
                   "growSeconds, seedPrice, harvestExp, looks)"},
        BrokenCase{"feed after a plain good", "goods.json",
                   [](Json& j) { j["factoryGoods"][0]["feed"] = false; }, "/factoryGoods/1/feed",
                   "feeds must come before every other factory good"},
        BrokenCase{"animal eats a feed that does not exist", "animals.json",
                   [](Json& j) { j["animals"][1]["feed"] = 7; }, "/animals/1/feed",
                   "no feed 7 (there are 3, from 0)"},
        BrokenCase{"animal yields an unknown product", "animals.json",
                   [](Json& j) { j["animals"][0]["product"] = -1; }, "/animals/0/product",
                   "no animal product -1 (there are 3, from 0)"},
        BrokenCase{"kind 6 renumbered", "kinds.json",
                   [](Json& j) { j["kinds"][6]["class"] = "pen"; }, "/kinds/6/class",
                   "kind 6 must be \"production1\""},
        BrokenCase{"a second feed mill", "kinds.json",
                   [](Json& j) {
                       // A real mill entry is copied so that its fields are all valid and only its
                       // class is out of place.
                       Json mill = j["kinds"][9];
                       // The id must equal the entry's position. Appended after kinds 0 to 13, the
                       // copy becomes entry 14; any other id would risk being refused for that
                       // instead.
                       mill["id"] = 14;
                       j["kinds"].push_back(mill);
                   },
                   "/kinds/14/class", "kinds from 10 on may only be further pens or fruit trees"},
        BrokenCase{"pen keeps an unknown animal", "kinds.json",
                   [](Json& j) { j["kinds"][5]["animal"] = 3; }, "/kinds/5/animal",
                   "no animal 3 (there are 3, from 0)"},
        BrokenCase{"building with animals", "kinds.json",
                   [](Json& j) { j["kinds"][6]["animal"] = 0; }, "/kinds/6/animal",
                   "only pens keep animals"},
        BrokenCase{"animal kept by no pen", "kinds.json",
                   [](Json& j) { j["kinds"][10]["animal"] = 0; }, "/animals/1",
                   "no pen keeps this animal", "animals.json"},
        BrokenCase{"input from the wrong group", "recipes.json",
                   [](Json& j) { j["production"][1]["inputs"][1]["group"] = "crops"; },
                   "/production/1/inputs/1/group",
                   "expected \"animalProducts\": this building takes input 2 from that group"},
        BrokenCase{"one stock checked twice", "recipes.json",
                   [](Json& j) { j["production"][2]["inputs"][1]["id"] = 1; },
                   "/production/2/inputs/1/id",
                   "the same product as input 1; use two different products"},
        BrokenCase{"recipe input out of range", "recipes.json",
                   [](Json& j) { j["feedMill"][0]["inputs"][0]["id"] = 11; },
                   "/feedMill/0/inputs/0/id", "no entry of crops 11 (there are 11, from 0)"},
        BrokenCase{"a feed without a mill recipe", "recipes.json",
                   [](Json& j) { j["feedMill"].erase(2); }, "/feedMill",
                   "expected an array of 3 entries, got 2"},
        BrokenCase{"mill recipe making another feed", "recipes.json",
                   [](Json& j) { j["feedMill"][1]["output"] = 2; }, "/feedMill/1/output",
                   "expected 1: recipe k makes feed k"},
        BrokenCase{"building making a feed", "recipes.json",
                   [](Json& j) { j["production"][0]["output"] = 0; }, "/production/0/output",
                   "a feed; feeds are made by the feed mill"},
        BrokenCase{"tutorial crop locked", "unlocks.json",
                   [](Json& j) { j["unlocks"][0]["crop"] = 2; }, "/unlocks/0/crop",
                   "crops 0 to 3 are sown in the tutorial and stay open"},
        BrokenCase{"a level skipped", "unlocks.json",
                   [](Json& j) { j["unlocks"][3]["level"] = 6; }, "/unlocks/3/level",
                   "expected 5: each level from 2 on unlocks one item, in order"},
        BrokenCase{"an item unlocked twice", "unlocks.json",
                   [](Json& j) { j["unlocks"][2] = Json{{"level", 4}, {"crop", 4}}; },
                   "/unlocks/2", "this item is already unlocked earlier"},
        BrokenCase{"pen before the feed mill", "unlocks.json",
                   [](Json& j) {
                       // Entry i unlocks at level i + 2, so the pen moves to level 2 while the
                       // level sequence stays intact.
                       j["unlocks"][0] = Json{{"level", 2}, {"kind", 5}};
                       // The displaced crop takes the slot at level 6. This way no item is listed
                       // twice or left out, and the order of pen and feed is the only rule broken.
                       j["unlocks"][4] = Json{{"level", 6}, {"crop", 4}};
                   },
                   "/kinds/5/animal",
                   "its feed, Chicken feed, is first had at level 5, after the pen unlocks at "
                   "level 2",
                   "kinds.json"},
        BrokenCase{"building before its inputs", "unlocks.json",
                   [](Json& j) {
                       // Kind 7 is the second production building, which is why the fault is
                       // reported under `/production/1`. Opening at level 3, it comes before its
                       // Strawberry at level 7.
                       j["unlocks"][1] = Json{{"level", 3}, {"kind", 7}};
                       // Gives the fruit tree the slot at level 12, keeping each level filled and
                       // each item unlocked once.
                       j["unlocks"][10] = Json{{"level", 12}, {"kind", 4}};
                   },
                   "/production/1/inputs/0",
                   "Strawberry is first had at level 7, after this building unlocks at level 3",
                   "recipes.json"},
        BrokenCase{"required text missing", "texts.json",
                   [](Json& j) { j["texts"].erase("exit.thanks"); }, "/texts/exit.thanks",
                   "required text is missing"},
        BrokenCase{"empty Vietnamese message", "texts.json",
                   [](Json& j) { j["messages"][1]["vi"] = ""; }, "/messages/1/vi",
                   "expected a non-empty string"}));

TEST(GameContentFiles, AFileThatIsNotJsonNamesItsLine) {
    ContentCopy copy;
    std::ofstream(copy.file("decorations.json")) << "{\n  \"decorations\": [\n    {,}\n  ]\n}\n";
    try {
        GameContent::load(copy.dir());
        FAIL() << "accepted";
    } catch (const DataError& e) {
        EXPECT_EQ(e.file(), copy.file("decorations.json").string());
        // `rfind` with position 0 matches only at the start of the string. Just the place is
        // checked, because the words after it may come from the JSON parser.
        EXPECT_EQ(e.reason().rfind("line 3, column 6: ", 0), 0u) << e.reason();
    }
}

// Only the file is checked here; the path and the reason are left open.
TEST(GameContentFiles, AMissingFileIsNamed) {
    ContentCopy copy;
    fs::remove(copy.file("animals.json"));
    try {
        GameContent::load(copy.dir());
        FAIL() << "accepted";
    } catch (const DataError& e) {
        EXPECT_EQ(e.file(), copy.file("animals.json").string());
    }
}

}  // namespace
}  // namespace farm
