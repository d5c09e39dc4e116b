#pragma once

#include <rapidjson/document.h>

#include <functional>
#include <string>

namespace engine {
class Node;
}

// The scene graph as JSON for `print scene`, and searches over it for the script's taps.
class SceneDump {
public:
    // A node and its subtree: "type", "name", "tag", "rect" ([x, y, w, h], world design
    // units), "visible", "opacity", "color" ([r, g, b]), "text" (labels), "frame" or "file"
    // (pictures), "url" (web views), "children" (in draw order).
    static rapidjson::Value toJson(const engine::Node& node, rapidjson::Document::AllocatorType& allocator);
    // One line of compact JSON.
    static std::string toJsonText(const engine::Node& node);

    // The node's class name without its namespace ("Sprite", "GameScene").
    static std::string typeName(const engine::Node& node);
    // The node's content rectangle in world design units (the hull when turned).
    static void worldRect(const engine::Node& node, float out[4]);

    // The last node in draw order under `root` that is visible with all its ancestors and
    // matches, or null: the one on top.
    static engine::Node* topmost(engine::Node* root, const std::function<bool(const engine::Node&)>& matches);
};
