/*
 * Walks a tree of nodes, either to describe it as JSON or to find the frontmost node that meets a
 * condition. toJson() builds one object for a node and calls itself for the children, with all the
 * values drawn from one document's allocator; toJsonText() supplies that document and writes the
 * result out. The two walks treat hidden nodes differently: the dump includes them with their
 * `visible` flag, while topmost() passes over a hidden or zero-scaled node together with
 * everything below it.
 */
#include "desktop/SceneDump.h"

#include <cxxabi.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "desktop/JsonValues.h"
#include "engine/nodes/ImageView.h"
#include "engine/text/Label.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/pages/WebView.h"

namespace {

using jsonvalues::text;
using rapidjson::Value;

// Keeps two decimals: 12.3456 becomes 1234.56, then 1235, then 12.35. The arithmetic is in double,
// so 0.1f is written as 0.1 without the float's stray digits. NaN and infinity pass through the
// rounding and end as null.
Value rounded(float value) { return jsonvalues::number(std::round(value * 100.0) / 100.0); }

// The picture a node shows: {"frame": name} or {"file": name}.
void addPicture(const engine::Node& node, Value& out, rapidjson::Document::AllocatorType& allocator) {
    std::string frame, file;
    // The first type that matches decides, and a node of another type leaves both names empty.
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node)) {
        frame = sprite->getFrameName();
        file = sprite->getFileName();
    } else if (const auto* nine = dynamic_cast<const engine::Scale9Sprite*>(&node)) {
        frame = nine->getFrameName();
        file = nine->getFileName();
    } else if (const auto* view = dynamic_cast<const engine::ImageView*>(&node)) {
        (view->getTextureType() == engine::ImageView::TextureType::Plist ? frame : file) = view->getImageName();
    } else if (const auto* particles = dynamic_cast<const engine::ParticleSystem*>(&node)) {
        file = particles->getFileName();
    }
    // At most one key is written: a frame name wins over a file name, and with neither the node
    // gets no picture key.
    if (!frame.empty()) out.AddMember("frame", text(frame, allocator), allocator);
    if (frame.empty() && !file.empty()) out.AddMember("file", text(file, allocator), allocator);
}

const char* stateName(engine::WebView::PageState state) {
    switch (state) {
        case engine::WebView::PageState::Empty:
            return "empty";
        case engine::WebView::PageState::Loading:
            return "loading";
        case engine::WebView::PageState::Shown:
            return "shown";
        case engine::WebView::PageState::Failed:
            return "failed";
    }
    // Reached only by a value outside the enumerators. Leaving out a default case lets compilers
    // warn here when a new state has no name.
    return "";
}

Value rectJson(const engine::Rect& rect, rapidjson::Document::AllocatorType& allocator) {
    Value box(rapidjson::kArrayType);
    // The order is x, y, width, height, and readers of the dump depend on it because the array
    // carries no keys.
    for (float v : {rect.origin.x, rect.origin.y, rect.size.width, rect.size.height}) box.PushBack(rounded(v), allocator);
    return box;
}

// What the page shows: its state, title, text, scroll position and links (each with the
// part of it on screen).
Value pageJson(const engine::WebView& web, rapidjson::Document::AllocatorType& allocator) {
    Value page(rapidjson::kObjectType);
    page.AddMember("state", Value(stateName(web.getPageState()), allocator), allocator);
    page.AddMember("title", text(web.getPageTitle(), allocator), allocator);
    page.AddMember("text", text(web.getPageText(), allocator), allocator);
    page.AddMember("scroll", rounded(web.getScroll()), allocator);
    page.AddMember("maxScroll", rounded(web.getMaxScroll()), allocator);
    Value links(rapidjson::kArrayType);
    for (const engine::WebView::Link& link : web.getLinks()) {
        Value entry(rapidjson::kObjectType);
        entry.AddMember("text", text(link.text, allocator), allocator);
        entry.AddMember("url", text(link.url, allocator), allocator);
        entry.AddMember("rect", rectJson(link.rect, allocator), allocator);
        // PushBack moves the value and leaves `entry` null, so each link needs a fresh object.
        links.PushBack(entry, allocator);
    }
    page.AddMember("links", links, allocator);
    return page;
}

// Visits nodes in drawing order and overwrites `found` at every match, so the last match, the one
// drawn on top, remains. Children with a negative z order come before their parent and the others
// after it. If a parent P has children A at -1 and B at 0 and all three match, `found` goes from A
// to P to B. The first loop stops at the first child that is not negative, so it relies on the
// children being sorted by z order.
void collect(engine::Node* node, const std::function<bool(const engine::Node&)>& matches, engine::Node*& found) {
    // A node shrunk to nothing (a closed dialog's box) draws nothing of itself or its children.
    if (!node->isVisible() || node->getScaleX() == 0 || node->getScaleY() == 0) return;
    const auto& children = node->getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) collect(children[i], matches, found);
    if (matches(*node)) found = node;
    for (; i < children.size(); ++i) collect(children[i], matches, found);
}

}  // namespace

// Gives the node's actual class without its namespaces: "engine::Sprite" has its last "::" at 6,
// so the text from 8 on, "Sprite", is returned. If demangling fails, the raw name is used.
std::string SceneDump::typeName(const engine::Node& node) {
    const char* mangled = typeid(node).name();
    int status = 0;
    // __cxa_demangle returns memory from malloc, so the pointer must be released with free, not
    // delete.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    const auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

// Only the node's own content box is transformed, starting at its local origin; children that
// reach outside it do not enlarge the result. `out` must have room for four floats.
void SceneDump::worldRect(const engine::Node& node, float out[4]) {
    const engine::Rect rect =
        node.getNodeToWorldTransform().apply(engine::Rect(engine::Vec2(), node.getContentSize()));
    out[0] = rect.origin.x;
    out[1] = rect.origin.y;
    out[2] = rect.size.width;
    out[3] = rect.size.height;
}

// `allocator` must belong to the document that will hold the result, and that document must
// outlive the returned value.
Value SceneDump::toJson(const engine::Node& node, rapidjson::Document::AllocatorType& allocator) {
    Value out(rapidjson::kObjectType);
    out.AddMember("type", text(typeName(node), allocator), allocator);
    out.AddMember("name", text(node.getName(), allocator), allocator);
    out.AddMember("tag", node.getTag(), allocator);
    float rect[4];
    worldRect(node, rect);
    out.AddMember("rect", rectJson(engine::Rect(rect[0], rect[1], rect[2], rect[3]), allocator), allocator);
    out.AddMember("visible", node.isVisible(), allocator);
    out.AddMember("opacity", static_cast<unsigned>(node.getOpacity()), allocator);
    Value color(rapidjson::kArrayType);
    const engine::Color3B c = node.getColor();
    color.PushBack(unsigned{c.r}, allocator).PushBack(unsigned{c.g}, allocator).PushBack(unsigned{c.b}, allocator);
    out.AddMember("color", color, allocator);
    if (const auto* label = dynamic_cast<const engine::Label*>(&node)) {
        out.AddMember("text", text(label->getString(), allocator), allocator);
    }
    if (const auto* web = dynamic_cast<const engine::WebView*>(&node)) {
        out.AddMember("url", text(web->getUrl(), allocator), allocator);
        out.AddMember("page", pageJson(*web, allocator), allocator);
    }
    addPicture(node, out, allocator);
    Value children(rapidjson::kArrayType);
    // Children keep the order in which the node holds them, and a node without any still gets an
    // empty array.
    for (const engine::Node* child : node.getChildren()) children.PushBack(toJson(*child, allocator), allocator);
    out.AddMember("children", children, allocator);
    return out;
}

std::string SceneDump::toJsonText(const engine::Node& node) {
    // Declared before `json` so that it is destroyed after it: the document's allocator owns the
    // memory the tree points into.
    rapidjson::Document document;
    Value json = toJson(node, document.GetAllocator());
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    json.Accept(writer);
    return buffer.GetString();
}

// Gives nullptr for a null root or when nothing matches. The root itself can be the answer, and a
// hidden root rules out its whole tree.
engine::Node* SceneDump::topmost(engine::Node* root, const std::function<bool(const engine::Node&)>& matches) {
    engine::Node* found = nullptr;
    if (root != nullptr) collect(root, matches, found);
    return found;
}
