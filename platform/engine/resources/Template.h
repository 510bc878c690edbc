#pragma once

#include <functional>
#include <string>
#include <utility>

namespace engine {

class GameObject;

// A scene-object template: a factory that builds an object tree under the root it is given
// (components, children, placement, names). Registered in Resources by path, or held directly by
// whoever instantiates it. Its name is the last component of its path.
class Template {
public:
    using Factory = std::function<void(GameObject& root)>;

    Template(std::string path, Factory factory);

    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }
    void Build(GameObject& root) const {
        if (factory_) factory_(root);
    }

private:
    std::string path_;
    std::string name_;
    Factory factory_;
};

}  // namespace engine
