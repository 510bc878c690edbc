/*
 * Derives a template's name from its path: "UI/Window/DialogWindow" gives "DialogWindow", "Boot"
 * stays "Boot".
 */
#include "platform/engine/resources/Template.h"

namespace engine {

Template::Template(std::string path, Factory factory) : path_(std::move(path)), factory_(std::move(factory)) {
    const auto slash = path_.rfind('/');
    name_ = slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

}  // namespace engine
