#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Scene;
}

// The scenes `pictoria --scene NAME` can start with, by name. Each factory returns a new scene
// marked for automatic release (or null when it cannot be built).
class SceneRegistry {
public:
    using Factory = std::function<engine::Scene*()>;

    void add(const std::string& name, Factory factory);
    // The scene started when --scene is not given (the first one added, until set).
    void setDefault(const std::string& name) { _default = name; }
    const std::string& defaultName() const { return _default; }

    bool has(const std::string& name) const { return _factories.count(name) > 0; }
    // Null for an unknown name.
    engine::Scene* create(const std::string& name) const;
    std::vector<std::string> names() const;

private:
    std::map<std::string, Factory> _factories;
    std::string _default;
};
