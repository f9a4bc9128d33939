/*
 * Builds the table of sprites from a directory: load() walks it, measures each SVG from its root
 * start tag alone, and then lets the manifest set pivots and borders. The manifest has to come
 * last, because its entries must name sprites already found and borders are checked against the
 * measured size. Malformed content is thrown as a DataError, so a caller does not receive a
 * half-filled catalogue.
 */
#include "platform/render/SpriteCatalog.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <sstream>
#include <vector>

#include "platform/scene/DataFile.h"

namespace farm {

namespace {

namespace fs = std::filesystem;

// Reported as the place inside an SVG file, where a JSON file would give a pointer.
constexpr const char* kSvgRoot = "<svg>";

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

/// The attributes of the document's root element, which must be <svg>. Prolog parts (XML
/// declaration, comments, doctype) are skipped; nothing past the root's start tag is read.
std::vector<std::pair<std::string, std::string>> rootSvgAttributes(const std::string& text,
                                                                   const std::string& file) {
    // Skips a UTF-8 byte order mark, which would otherwise stand where the first '<' is expected.
    size_t pos = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    // Throws, so the code after a call to it may rely on the condition it checked.
    auto fail = [&](const std::string& why) -> void { throw DataError(file, kSvgRoot, why); };
    auto skipPast = [&](const char* end) {
        size_t at = text.find(end, pos);
        if (at == std::string::npos) fail(std::string("unterminated markup, expected '") + end + "'");
        pos = at + std::strlen(end);
    };
    for (;;) {
        while (pos < text.size() && isSpace(text[pos])) ++pos;
        if (pos >= text.size() || text[pos] != '<') fail("no <svg> root element");
        // Comments are tested before the general "<!" form, which matches them too and would stop
        // at a '>' inside the comment.
        if (text.compare(pos, 2, "<?") == 0) skipPast("?>");
        else if (text.compare(pos, 4, "<!--") == 0) skipPast("-->");
        else if (text.compare(pos, 2, "<!") == 0) {
            // A doctype may carry an internal subset in brackets, itself containing '>'.
            size_t open = text.find('[', pos), close = text.find('>', pos);
            // A bracket counts only if it comes before the first '>'; a later one belongs to other
            // content. In <!DOCTYPE svg [ <!ENTITY x "<>"> ]> the scan jumps to ']' first and then
            // takes the '>' after it.
            if (open != std::string::npos && open < close) {
                pos = open;
                skipPast("]");
            }
            skipPast(">");
        } else break;
    }
    size_t nameEnd = pos + 1;
    while (nameEnd < text.size() && !isSpace(text[nameEnd]) && text[nameEnd] != '>' &&
           text[nameEnd] != '/')
        ++nameEnd;
    std::string name = text.substr(pos + 1, nameEnd - pos - 1);
    // A namespace prefix is accepted, as in svg:svg; the length test refuses an empty prefix,
    // ":svg".
    if (name != "svg" && !(name.size() > 4 && name.ends_with(":svg")))
        fail("the root element is <" + name + ">, not <svg>");

    std::vector<std::pair<std::string, std::string>> attrs;
    pos = nameEnd;
    for (;;) {
        while (pos < text.size() && isSpace(text[pos])) ++pos;
        if (pos >= text.size()) fail("unterminated <svg> start tag");
        // Either the end of the tag or the slash of a self-closing one.
        if (text[pos] == '>' || text[pos] == '/') return attrs;
        size_t eq = text.find('=', pos);
        if (eq == std::string::npos) fail("malformed attribute in the <svg> start tag");
        std::string key = text.substr(pos, eq - pos);
        while (!key.empty() && isSpace(key.back())) key.pop_back();
        pos = eq + 1;
        while (pos < text.size() && isSpace(text[pos])) ++pos;
        if (pos >= text.size() || (text[pos] != '"' && text[pos] != '\''))
            fail("attribute '" + key + "' has no quoted value");
        // The value ends at the same kind of quote that opened it, so the other kind may appear
        // inside. The text is kept raw, with entities left as written.
        size_t close = text.find(text[pos], pos + 1);
        if (close == std::string::npos) fail("attribute '" + key + "' has an unterminated value");
        attrs.emplace_back(std::move(key), text.substr(pos + 1, close - pos - 1));
        pos = close + 1;
    }
}

/// A length in pixels (96 per inch, as the rasteriser counts), or nothing for a missing,
/// relative (%, em) or non-positive one.
std::optional<float> absoluteLength(const std::string& value) {
    const char* begin = value.data();
    const char* end = begin + value.size();
    while (begin < end && isSpace(*begin)) ++begin;
    float number = 0;
    // from_chars ignores the locale and does not skip blanks, hence the loop above. `rest` is left
    // at the first character after the number, where the unit begins: "72pt" gives 72 and "pt",
    // and so 72 * 96 / 72 = 96 pixels.
    auto [rest, ec] = std::from_chars(begin, end, number);
    // from_chars also reads "inf" and "nan", which the finiteness test turns away.
    if (ec != std::errc() || !std::isfinite(number) || number <= 0) return std::nullopt;
    std::string unit(rest, end);
    while (!unit.empty() && isSpace(unit.back())) unit.pop_back();
    static const std::pair<const char*, float> kUnits[] = {
        {"", 1}, {"px", 1}, {"pt", 96.f / 72}, {"pc", 16}, {"mm", 96 / 25.4f},
        {"cm", 96 / 2.54f}, {"in", 96}};
    for (auto [name, factor] : kUnits)
        if (unit == name) return number * factor;
    return std::nullopt;
}

/// The width and height of a viewBox "minx miny width height" (blanks or commas between).
std::optional<Vec2> viewBoxSize(const std::string& value) {
    std::string spaced = value;
    std::replace(spaced.begin(), spaced.end(), ',', ' ');
    std::istringstream in(spaced);
    float v[4];
    // The origin may be negative, as only the size is checked below. Text after the fourth number
    // is not looked at.
    for (float& x : v)
        if (!(in >> x) || !std::isfinite(x)) return std::nullopt;
    if (v[2] <= 0 || v[3] <= 0) return std::nullopt;
    return Vec2{v[2], v[3]};
}

// Absolute width and height win over the viewBox. With one side given the other follows from the
// box: width 200 and a box of 100 x 50 give 200 * 50 / 100 = 100. The divisions are by positive
// numbers, since viewBoxSize() refuses others.
Vec2 naturalSize(const fs::path& file) {
    const std::string name = file.string();
    std::optional<float> width, height;
    std::optional<Vec2> box;
    for (auto& [key, value] : rootSvgAttributes(DataFile::readText(file), name)) {
        if (key == "width") width = absoluteLength(value);
        else if (key == "height") height = absoluteLength(value);
        else if (key == "viewBox") box = viewBoxSize(value);
    }
    if (width && height) return {*width, *height};
    if (!box)
        throw DataError(name, kSvgRoot,
                        "no usable size: give absolute width and height, or a viewBox");
    // A single given side keeps the viewBox's aspect ratio, as SVG renderers do.
    if (width) return {*width, *width * box->y / box->x};
    if (height) return {*height * box->x / box->y, *height};
    return *box;
}

// A template because the map's hash is a private type of SpriteCatalog and cannot be named here.
template <class SpriteMap>
void applyManifest(const fs::path& manifest, SpriteMap& sprites) {
    DataFile file = DataFile::load(manifest);
    DataNode root = file.root();
    if (!root.json().is_object()) root.fail("expected an object of sprite names");
    for (const std::string& name : root.keys()) {
        DataNode entry = root.at(name);
        auto it = sprites.find(name);
        // fail() throws, so `it` is valid from here on.
        if (it == sprites.end()) entry.fail("no such sprite: there is no " + name + ".svg");
        // Turns a misspelt field into an error instead of leaving it without effect.
        entry.allowOnly({"pivot", "slice"});
        SpriteInfo& info = it->second;
        if (auto pivot = entry.find("pivot")) {
            auto xy = pivot->itemsExactly(2);
            info.pivot = {float(xy[0].asNumber()), float(xy[1].asNumber())};
        }
        if (auto slice = entry.find("slice")) {
            auto borders = slice->itemsExactly(4);
            // The argument is the least value accepted, so a negative border fails at its own
            // index.
            for (int i = 0; i < 4; ++i) info.slice[i] = float(borders[i].asNumber(0));
            // Opposite borders may meet but not overlap: 20 + 20 on art 30 pixels wide is refused,
            // 15 + 15 is not.
            if (info.slice[0] + info.slice[2] > info.size.x ||
                info.slice[1] + info.slice[3] > info.size.y)
                slice->fail("borders do not fit the sprite's " + std::to_string(int(info.size.x)) +
                            " x " + std::to_string(int(info.size.y)) + " px");
        }
    }
}

}  // namespace

SpriteCatalog SpriteCatalog::load(const fs::path& artDir) {
    SpriteCatalog catalog;
    std::error_code ec;
    // The overload with an error code returns false for a missing path instead of throwing, so the
    // caller gets a DataError.
    if (!fs::is_directory(artDir, ec))
        throw DataError(artDir.string(), "", "not a directory of art");
    for (auto it = fs::recursive_directory_iterator(artDir); it != fs::recursive_directory_iterator();
         ++it) {
        // The comparison is case-sensitive: a file ending in .SVG is passed over.
        if (!it->is_regular_file() || it->path().extension() != ".svg") continue;
        // The iterator's paths extend artDir, so the name is read off lexically; resolving both
        // paths for each file (fs::relative) is slow and would misname art behind a link.
        std::string name = it->path().lexically_relative(artDir).replace_extension().generic_string();
        // By now crops/wheat.svg has become "crops/wheat", with forward slashes on any platform.
        catalog.add(std::move(name), SpriteInfo{it->path(), naturalSize(it->path())});
    }
    fs::path manifest = artDir / "sprites.json";
    // The manifest is optional; without it sprites keep the centred pivot and no borders.
    if (fs::exists(manifest, ec)) applyManifest(manifest, catalog.sprites_);
    return catalog;
}

// The pointer stays valid while other sprites are added, since an unordered_map does not move its
// elements when it grows.
const SpriteInfo* SpriteCatalog::find(std::string_view name) const {
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : &it->second;
}

void SpriteCatalog::add(std::string name, SpriteInfo info) {
    // A name already present gets the new info in the same element, so pointers handed out earlier
    // see the change.
    sprites_.insert_or_assign(std::move(name), std::move(info));
}

}  // namespace farm
