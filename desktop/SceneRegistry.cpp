/*
 * Keeps named scene factories and runs one on request. The first name added becomes the default
 * while none is set.
 */
#include "desktop/SceneRegistry.h"

#include <utility>

void SceneRegistry::add(const std::string& name, Factory factory) {
    if (_default.empty()) _default = name;
    // Adding a known name replaces its factory but leaves the default alone.
    _factories[name] = std::move(factory);
}

engine::Scene* SceneRegistry::create(const std::string& name) const {
    auto found = _factories.find(name);
    return found == _factories.end() ? nullptr : found->second();
}

std::vector<std::string> SceneRegistry::names() const {
    std::vector<std::string> out;
    // The map keeps its keys sorted, so the names come out alphabetically.
    for (const auto& [name, factory] : _factories) out.push_back(name);
    return out;
}
