// Draws a skeleton's skins and clips through the real runtime, for finding gaps at joints and ill-fitting clothes.

#include "engine/nodes/ColorLayer.h"
#include "engine/render/RenderTarget.h"
#include "engine/storage/Files.h"
#include "engine/text/Label.h"
#include "rig/Folders.h"
#include "rig/Machine.h"
#include "skeleton/SkeletonNode.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

using namespace vellora;

namespace {

// The defaults named here repeat those in Request, so the two must be changed together.
constexpr const char* kUsage =
    R"(usage: skeleton_sheet <stem> [skin or clip...] [slot=picture...] [--cell N] [--moments N] [--to name]
  stem          such as game/skeleton/cat; it and the pictures lie under build/content/
  skin or clip  draws only these (default: all); clips wear the first skin named, else the skeleton's first
  slot=picture  shows a picture in a slot, as the game does with clothes; "slot=" empties the slot
  --cell N      the height of each drawing (260)
  --moments N   drawings per clip, from its start to its end (6)
  --to name     writes build/screens/<name>.png, then <name>-2.png... (skeletons/<the stem's name>)
)";

constexpr Size kPage{1920, 1440};
constexpr float kGap = 6;
constexpr float kCaptionHeight = 22;
// Keeps room for a caption above a very slim figure.
constexpr float kNarrowestCell = 130;
constexpr float kLargestZoom = 2;
constexpr Rgba kPaper{255, 255, 255, 255};
constexpr Rgba kInk{70, 50, 90, 255};
constexpr Color kBackdrop{214, 226, 238};

struct Request {
    std::string stem;
    std::string output;
    std::vector<std::string> names;
    std::vector<std::pair<std::string, std::string>> swaps;
    int cell = 260;
    int moments = 6;
};

// The node is a plain pointer and is not kept alive by the figure; addCell hands it to a cell of
// the page.
struct Figure {
    SkeletonNode* node;
    std::string caption;
};

/// Figures that are drawn at one scale.
using Series = std::vector<Figure>;

// Ends the process on the spot, without running destructors, so it can be called from any depth
// while the machine and its nodes exist.
[[noreturn]] void quit(const std::string& reason) {
    std::fprintf(stderr, "%s\n", reason.c_str());
    std::_Exit(EXIT_FAILURE);
}

Request parse(const std::vector<std::string>& words) {
    if (words.empty() || words[0].starts_with('-'))
        quit(kUsage);
    // A stem given with its ending works too: if ".json" is not found, the whole word is taken.
    Request request{words[0].substr(0, words[0].rfind(".json"))};
    request.output = "skeletons/" + request.stem.substr(Files::folderOf(request.stem).size());
    for (std::size_t i = 1; i < words.size(); ++i) {
        const std::string& word = words[i];
        // An option that comes last has no value; it then falls through to the test for a dash and
        // ends with the usage text.
        const bool hasValue = i + 1 < words.size();
        if (word == "--cell" && hasValue)
            request.cell = std::clamp(std::atoi(words[++i].c_str()), 64, 1400);
        else if (word == "--moments" && hasValue)
            request.moments = std::clamp(std::atoi(words[++i].c_str()), 2, 60);
        else if (word == "--to" && hasValue)
            request.output = words[++i];
        else if (word.starts_with('-'))
            quit(kUsage);
        else if (const std::size_t equals = word.find('='); equals != std::string::npos)
            request.swaps.emplace_back(word.substr(0, equals), word.substr(equals + 1));
        else
            request.names.push_back(word);
    }
    return request;
}

// Shows another picture in a slot, using the place, size and turn of the one in the setup pose. A
// slot that has no region there offers no such place, and the program quits.
void swapPicture(SkeletonNode& node, const std::string& slotName, const std::string& picture) {
    skeleton::Slot* slot = node.findSlot(slotName);
    const skeleton::SharedAttachment setup = slot ? node.getPose().setupAttachment(*slot) : nullptr;
    if (!setup || !setup->isRegion())
        quit("no slot \"" + slotName + "\" has a picture's place in its setup pose");
    // Emptied first, so "slot=" needs nothing more.
    slot->attachment = nullptr;
    if (picture.empty())
        return;

    const Handle<Texture> texture = skeleton::pageTexture(picture);
    if (!texture)
        quit("cannot show " + picture);
    // Changes a copy, because the setup attachment is shared and other figures are made from the
    // same data.
    auto attachment = std::make_shared<skeleton::Attachment>(*setup);
    // The picture is a texture of its own and not a part cut from an atlas, so both sizes are
    // those of the whole texture.
    attachment->region = {.texture = texture, .size = texture->size(), .uncutSize = texture->size()};
    slot->attachment = attachment;
}

// Turns the request into series: the first holds the skins and may be empty, and each clip adds
// one of its own.
std::vector<Series> pose(const Request& request, const std::shared_ptr<const skeleton::Data>& data) {
    std::vector<std::string> skins;
    std::vector<const skeleton::Clip*> clips;
    for (const std::string& name : request.names) {
        // Skins are tried first, so a name that belongs to both a skin and a clip means the skin.
        if (data->findSkin(name))
            skins.push_back(name);
        else if (!clips.emplace_back(data->findClip(name)))
            quit(data->file + " has no skin or clip \"" + name + "\"");
    }
    // Decided before the lists are filled with defaults. If just clips were named, the skins found
    // below only dress the clips and are not drawn themselves.
    const bool showsSkins = request.names.empty() || !skins.empty();
    if (request.names.empty()) {
        for (const skeleton::Clip& clip : data->clips)
            clips.push_back(&clip);
    }
    if (skins.empty()) {
        for (const skeleton::Skin& skin : data->skins) {
            if (&skin != data->defaultSkin())
                skins.push_back(skin.name);
        }
    }
    // A skeleton without further skins still needs one entry, as the clips wear the first; the
    // empty name is captioned as the setup pose.
    if (skins.empty())
        skins.emplace_back();

    const auto dressed = [&](const std::string& skin) {
        SkeletonNode* node = SkeletonNode::create(data);
        node->setSkin(skin);
        // Follows the choice of the skin, which could otherwise put its own pictures over the
        // swapped ones.
        for (const auto& [slot, picture] : request.swaps)
            swapPicture(*node, slot, picture);
        return node;
    };

    std::vector<Series> all(1);
    for (const std::string& skin : showsSkins ? skins : std::vector<std::string>())
        all[0].push_back({dressed(skin), skin.empty() ? "setup pose" : "skin " + skin});
    for (const skeleton::Clip* clip : clips) {
        Series& series = all.emplace_back();
        for (int i = 0; i < request.moments; ++i) {
            // Dividing by one less than the count puts the last drawing at the very end: six
            // moments of a 1 s clip fall at 0, 0.2, 0.4, 0.6, 0.8 and 1.
            const float time = clip->duration * static_cast<float>(i) / static_cast<float>(request.moments - 1);
            // The page is painted only later, so each moment needs a node that keeps its own pose.
            SkeletonNode* node = dressed(skins.front());
            node->playClip(0, clip->name, false);
            node->update(time);
            series.push_back({node, i == 0 ? clip->name : formatText("%.2f s", time)});
        }
    }
    return all;
}

/// Lays cells out like words on pages, and saves each page when it is full.
class Sheet {
public:
    explicit Sheet(const Request& request) : m_output(request.output), m_cell(static_cast<float>(request.cell)) {}

    // Measures all figures of a series together and gives them one zoom and one position in their
    // cells, so that a clip's movement can be compared from cell to cell.
    void add(const Series& series) {
        Rect view;
        for (const Figure& figure : series)
            view = view.united(figure.node->getPose().bounds());
        view = view.grown(kGap);
        // The tightest limit counts. With a cell of 260, a view 520 wide and 400 high could be
        // zoomed by 0.75 for its width but only by 0.65 for its height, so 0.65 is used.
        const float zoom = std::min({m_cell / view.height, 1.5f * m_cell / view.width, kLargestZoom});
        const float width = std::min(std::max(view.width * zoom, kNarrowestCell), kPage.width - 2 * kGap);

        // Tries to keep a series on one line. If it is longer than a whole line, addCell breaks it
        // further.
        if (!fits((width + kGap) * static_cast<float>(series.size())))
            breakLine();
        for (const Figure& figure : series) {
            figure.node->setScale(zoom);
            // Brings the centre of the common view to the centre of the cell. The view was
            // measured before scaling, hence the zoom.
            figure.node->setPosition(Vec2(width, m_cell) / 2.0f - view.center() * zoom);
            addCell(figure, width);
        }
        m_x += 3 * kGap;
    }

    void save() {
        // The first page gets no number, and the second ends in "-2".
        const std::string suffix = ++m_pageCount > 1 ? "-" + std::to_string(m_pageCount) : "";
        const std::string path = buildFolder() + "screens/" + m_output + suffix + ".png";
        // Only as large as the part in use, so a page that is not full is saved without empty
        // paper.
        RenderTarget* target = RenderTarget::create(static_cast<int>(m_used.width), static_cast<int>(m_used.height));
        // The cells lie below the page's origin. With cells of 260 the first stands at 6 - 288 =
        // -282, and lifting the page by 288 puts it 6 above the lower edge.
        m_page->setPositionY(m_used.height);
        target->beginWithClear(kPaper);
        target->paint(*m_page);
        target->end();
        if (!Files::instance().createFolder(Files::folderOf(path)) || !target->readImage().save(path, false))
            quit("cannot save " + path);
        std::printf("%s\n", path.c_str());
        // The position across needs no reset: a page fills up only through breakLine, which has
        // already gone back to the left edge.
        m_page = Node::create();
        m_used = {};
        m_y = 0;
    }

private:
    float lineHeight() const { return m_cell + kCaptionHeight + kGap; }
    bool fits(float width) const { return m_x + width <= kPage.width; }

    void breakLine() {
        // At the start of a line there is nothing to leave behind, so no empty line is added.
        if (m_x > kGap)
            m_y += lineHeight();
        m_x = kGap;
    }

    void addCell(const Figure& figure, float width) {
        if (!fits(width + kGap))
            breakLine();
        // Saves before the cell is added, so the cell opens the next page and the last page is
        // never left empty.
        if (m_y + lineHeight() > kPage.height)
            save();

        Node* cell = ColorLayer::create(kBackdrop, 255, {width, m_cell});
        cell->setPosition(m_x, kGap - m_y - lineHeight());
        Node* ground = ColorLayer::create(kGray, 255, {width, 1});
        // The line marks the height of the skeleton's own origin.
        ground->setPositionY(figure.node->getPositionY());
        Label* caption = Label::createWithSystemFont(figure.caption, "", kCaptionHeight - kGap);
        caption->setTextColor(kInk);
        caption->setAnchorPoint({0, 0});
        caption->setPositionY(m_cell);
        // Children added later are drawn over earlier ones, so the figure stands in front of the
        // ground line.
        for (Node* part : std::initializer_list<Node*>{ground, figure.node, caption})
            cell->addChild(part);
        m_page->addChild(cell);

        m_x += width + kGap;
        // The gap after the cell is included and becomes the margin on the right.
        m_used = {std::max(m_used.width, m_x), m_y + lineHeight()};
    }

    std::string m_output;
    float m_cell;
    Node* m_page = Node::create();
    int m_pageCount = 0;
    float m_x = kGap;
    float m_y = 0; ///< Down from the top of the page.
    Size m_used;
};

} // namespace

int main(int count, char** words) {
    // Done before the machine is started, so wrong arguments end the program at once.
    const Request request = parse({words + 1, words + count});
    const Machine machine;
    const auto data = skeleton::Data::load(request.stem + ".json", request.stem + ".atlas");
    if (!data)
        return EXIT_FAILURE;

    Sheet sheet(request);
    for (const Series& series : pose(request, data))
        sheet.add(series);
    // The pages saved along the way were the full ones; this writes the last.
    sheet.save();
    return EXIT_SUCCESS;
}
