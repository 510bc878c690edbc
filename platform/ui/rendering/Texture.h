#pragma once

#include <cstdint>
#include <string>

namespace ui {

// An image by name; nothing is decoded or drawn, the name is what a renderer would load.
class Texture {
public:
    explicit Texture(std::string name, std::int32_t width = 0, std::int32_t height = 0)
        : name_(std::move(name)), width_(width), height_(height) {}
    virtual ~Texture() = default;

    const std::string& name() const { return name_; }
    std::int32_t width() const { return width_; }
    std::int32_t height() const { return height_; }

private:
    std::string name_;
    std::int32_t width_;
    std::int32_t height_;
};

}  // namespace ui
