/*
 * Reads style sheets into a flat list of rules, each with one selector, its media query and its
 * declarations. A Parser blanks the comments and then walks the text statement by statement,
 * handing rules, variables, media blocks and imports to their own methods. An imported sheet gets
 * its own Parser on the same Collection, so its rules and variables arrive at the place of the
 * import. Variables are replaced while reading, and a Mistake leaves as an error with file and
 * line.
 */
#include "engine/ui/StyleSheet.h"

#include "engine/core/Errors.h"
#include "engine/resources/Resources.h"
#include "engine/ui/StyleProperties.h"
#include "engine/ui/StyleText.h"

#include <fmt/core.h>

namespace Brindax::Engine {

namespace {

using namespace StyleText;

constexpr auto NOWHERE = std::string_view::npos;

/// What a sheet and those that it imports build up together.
struct Collection {
    // Kept in reading order, by which ties between equally specific rules are settled.
    std::vector<StyleRule> Rules;
    // Keyed with the leading "--". The transparent comparison allows a lookup by string_view.
    std::map<std::string, std::string, std::less<>> Variables;
    // The sheets already begun, not just those finished, which is what ends a circle of imports.
    std::set<std::string, std::less<>> Files;
};

std::string fileOf(std::string_view path) {
    return fmt::format("{}.css", path);
}

// Splits at the first colon only, so a value may contain further ones.
std::pair<std::string_view, std::string_view> splitAtColon(std::string_view text) {
    const std::size_t colon = text.find(':');
    if (colon == NOWHERE) throw Mistake("Expected a colon in", text);
    return {Trim(text.substr(0, colon)), Trim(text.substr(colon + 1))};
}

// Sets the one limit that the condition names and leaves the rest of the query alone: "(max-width:
// 500px)" makes MaxSize.x 500.
void narrow(MediaQuery& query, std::string_view condition) {
    // With an empty function name, ArgumentOf accepts bare parentheses.
    const auto inside = ArgumentOf("", condition);
    if (!inside) throw Mistake("Expected parentheses around", condition);
    const auto [feature, value] = splitAtColon(*inside);
    const std::pair<std::string_view, float*> limits[]{{"min-width", &query.MinSize.x},
                                                       {"min-height", &query.MinSize.y},
                                                       {"max-width", &query.MaxSize.x},
                                                       {"max-height", &query.MaxSize.y}};
    for (const auto& [name, limit] : limits) {
        if (name != feature) continue;
        *limit = ToNumber(value);
        return;
    }
    if (feature != "orientation" || (value != "landscape" && value != "portrait")) {
        throw Mistake("Unknown condition", condition);
    }
    query.IsLandscape = value == "landscape";
}

/// Reads one file.
class Parser {
public:
    Parser(Resources& resources, Collection& collection, std::string_view file, std::string_view text)
        : mResources(resources), mCollection(collection), mFile(file), mText(text) {}

    void Run() {
        // Must come before the reading, or a sheet that imports itself would be read without end.
        mCollection.Files.insert(mFile);
        try {
            blankComments();
            readRules(nullptr);
        } catch (const Mistake& mistake) {
            const auto line = 1 + std::ranges::count(std::string_view(mText).substr(0, mStatementStart), '\n');
            throw InvalidOperationError(fmt::format("{}:{}: {}", mFile, line, mistake.what()));
        }
    }

private:
    /// The text up to the next brace or semicolon, and that mark; 0 at the end of the file.
    struct Statement {
        std::string_view Text;
        char End;
    };

    // Overwrites comments with spaces but keeps their line breaks, so that offsets and line
    // numbers stay true. It has to run before next() hands out views of the text.
    void blankComments() {
        for (std::size_t start = 0; (start = mText.find("/*", start)) != NOWHERE;) {
            const std::size_t end = mText.find("*/", start + 2);
            // An unclosed comment is then reported at the line where it opens.
            mStatementStart = start;
            if (end == NOWHERE) throw Mistake("Missing", "*/");
            for (; start < end + 2; ++start) mText[start] = mText[start] == '\n' ? '\n' : ' ';
        }
    }

    Statement next() {
        const std::size_t end = std::min(mText.find_first_of("{};", mPosition), mText.size());
        const std::string_view text = Trim(std::string_view(mText).substr(mPosition, end - mPosition));
        // Trim returns a view into mText even when nothing is left, so the difference is always a
        // valid offset.
        mStatementStart = static_cast<std::size_t>(text.data() - mText.data());
        // Stays at the end once there, so that further calls keep returning an empty text and 0.
        mPosition = std::min(end + 1, mText.size());
        // At the end of the file this reads the terminating 0 of the string, which is allowed for
        // index size().
        return {text, mText[end]};
    }

    /// Reads to the end of the `media` block, or without one to the end of the file.
    void readRules(const MediaQuery* media) {
        constexpr std::string_view IMPORT = "@import ";
        constexpr std::string_view MEDIA = "@media ";
        while (true) {
            const auto [text, end] = next();
            // A closing brace ends only a media block, and the end of the file only the outermost
            // level. The other combinations fall through to the mistake below.
            if (text.empty() && end == (media ? '}' : '\0')) return;
            if (end == ';' && text.starts_with(IMPORT) && !media) {
                import(Unquote(Trim(text.substr(IMPORT.size()))));
            } else if (end != '{' || text.empty()) {
                throw Mistake("Expected a rule, or a brace is astray, at", text);
            } else if (text.starts_with(MEDIA)) {
                // A nested block starts from a copy of the query around it.
                readMedia(text.substr(MEDIA.size()), media ? *media : MediaQuery());
            } else if (text == ":root" && !media) {
                // Variables carry no media query, so they are declared only outside such blocks.
                readVariables();
            } else {
                readRule(text, media ? *media : MediaQuery());
            }
        }
    }

    void import(std::string_view path) {
        const std::string file = fileOf(path);
        // A second import of the same sheet does nothing; its rules keep their first place.
        if (mCollection.Files.contains(file)) return;
        const auto text = mResources.LoadText(file);
        if (!text) throw Mistake("There is no sheet", path);
        Parser(mResources, mCollection, file, *text).Run();
    }

    void readMedia(std::string_view conditions, MediaQuery query) {
        for (const std::string_view condition : Split(conditions, ' ')) {
            // The word "and" can be dropped, because Matches requires all limits of the query
            // together.
            if (condition != "and") narrow(query, condition);
        }
        readRules(&query);
    }

    // Values arrive with their own variables already replaced, so a later change of one does not
    // reach those built from it.
    void readVariables() {
        readBlock([this](std::string_view name, const std::string& value) {
            if (!name.starts_with("--")) throw Mistake("Expected a variable in place of", name);
            mCollection.Variables.insert_or_assign(std::string(name), value);
        });
    }

    void readRule(std::string_view selectorList, const MediaQuery& media) {
        std::vector<Selector> selectors;
        for (const std::string_view selector : Split(selectorList, ',')) selectors.emplace_back(selector);
        std::vector<Declaration> declarations;
        readBlock([&](std::string_view name, const std::string& value) {
            std::ranges::move(ParseProperty(mResources, name, value), std::back_inserter(declarations));
        });
        // Each selector of the list becomes a rule with its own copy of the declarations.
        for (Selector& selector : selectors) mCollection.Rules.push_back({std::move(selector), media, declarations});
    }

    void readBlock(const std::function<void(std::string_view, const std::string&)>& declare) {
        while (true) {
            const auto [text, end] = next();
            // The last declaration may end at the closing brace without a semicolon. An opening
            // brace or the end of the file means that this block was never closed.
            if (end != ';' && end != '}') throw Mistake("A closing brace is missing before", text);
            if (!text.empty()) {
                const auto [name, value] = splitAtColon(text);
                declare(name, substituteVariables(value));
            }
            if (end == '}') return;
        }
    }

    // Replaces the first var(...) and calls itself for what follows: with --c as #fff, "2px
    // var(--c)" becomes "2px #fff". The inserted value is not searched again. Without a complete
    // var(...) the text is returned as it is.
    std::string substituteVariables(std::string_view value) const {
        constexpr std::string_view OPENING = "var(";
        const std::size_t start = value.find(OPENING);
        const std::size_t end = value.find(')', start);
        if (end == NOWHERE) return std::string(value);
        const std::string_view name = Trim(value.substr(0, end).substr(start + OPENING.size()));
        const auto variable = mCollection.Variables.find(name);
        if (variable == mCollection.Variables.end()) throw Mistake("Unknown variable", name);
        return fmt::format("{}{}{}", value.substr(0, start), variable->second,
                           substituteVariables(value.substr(end + 1)));
    }

    Resources& mResources;
    Collection& mCollection;
    std::string mFile;
    // An own copy, since comments are blanked in place. Statements are views into it, so it must
    // not change once they are read.
    std::string mText;
    std::size_t mPosition = 0;
    std::size_t mStatementStart = 0;
};

} // namespace

// Limits are inclusive, and those not set let every size pass. A panel of 600 by 400 fails a
// portrait query, as false differs from 600 > 400.
bool MediaQuery::Matches(Vec2 panelSize) const {
    return panelSize.x >= MinSize.x && panelSize.y >= MinSize.y && panelSize.x <= MaxSize.x &&
           panelSize.y <= MaxSize.y && (!IsLandscape || *IsLandscape == (panelSize.x > panelSize.y));
}

StyleSheetPtr StyleSheet::Load(Resources& resources, std::string_view path) {
    const std::string file = fileOf(path);
    const auto text = resources.LoadText(file);
    // A missing sheet is null here, whereas a missing import is a mistake.
    return text ? Parse(resources, file, *text) : nullptr;
}

StyleSheetPtr StyleSheet::Parse(Resources& resources, std::string_view file, std::string_view text) {
    Collection collection;
    Parser(resources, collection, file, text).Run();
    // The variables can go, as their values already stand in the declarations.
    return std::make_shared<const StyleSheet>(StyleSheet{std::move(collection.Rules)});
}

} // namespace Brindax::Engine
